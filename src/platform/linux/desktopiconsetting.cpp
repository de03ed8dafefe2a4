#include "platform/linux/desktopiconsetting.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

bool onBus(const QString& service) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service);
}

QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m);
}

// xfdesktop keeps its settings in Xfconf, and follows a change at once.
QDBusMessage xfconf(const QString& method, const QVariantList& args) {
    return call(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                QStringLiteral("org.xfce.Xfconf"), method, args);
}
const QString kXfdesktopChannel = QStringLiteral("xfce4-desktop");
const QString kXfdesktopStyle = QStringLiteral("/desktop-icons/style");
// xfdesktop's icon styles: none, minimised windows, file icons (its default).
constexpr int kNoIcons = 0;
constexpr int kFileIcons = 2;

// GNOME Shell's desktop icons are an extension of the shell.
const QString kDing = QStringLiteral("ding@rastersoft.com");
QDBusMessage shellExtensions(const QString& method) {
    return call(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                QStringLiteral("org.gnome.Shell.Extensions"), method, {kDing});
}
bool answeredTrue(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}
// The extension's state as the shell reports it: 1 is enabled.
bool dingEnabled() {
    const QDBusReply<QVariantMap> info = shellExtensions(QStringLiteral("GetExtensionInfo"));
    return info.isValid() && info.value().value(QStringLiteral("state")).toDouble() == 1;
}

}  // namespace

bool DesktopIconSetting::setShown(bool shown) {
    if (onBus(QStringLiteral("org.xfce.xfdesktop")) && onBus(QStringLiteral("org.xfce.Xfconf"))) {
        if (!shown) {
            const QDBusReply<QDBusVariant> now =
                xfconf(QStringLiteral("GetProperty"), {kXfdesktopChannel, kXfdesktopStyle});
            const QVariant style = now.isValid() ? now.value().variant() : QVariant();
            // Icons hidden before this run are shown as file icons later.
            xfdesktopStyle_ =
                style.isValid() && style.toInt() != kNoIcons ? style : QVariant(kFileIcons);
        }
        const QVariant style =
            shown ? (xfdesktopStyle_.isValid() ? xfdesktopStyle_ : QVariant(kFileIcons))
                  : QVariant(kNoIcons);
        return xfconf(QStringLiteral("SetProperty"), {kXfdesktopChannel, kXfdesktopStyle,
                                                      QVariant::fromValue(QDBusVariant(style))})
                   .type() == QDBusMessage::ReplyMessage;
    }
    if (onBus(QStringLiteral("org.gnome.Shell"))) {
        // Shown again only when the launcher hid them: icons the user
        // switched off stay off.
        if (!shown && dingEnabled()) {
            dingDisabled_ = answeredTrue(shellExtensions(QStringLiteral("DisableExtension")));
            return dingDisabled_;
        }
        if (shown && dingDisabled_) {
            dingDisabled_ = false;
            return answeredTrue(shellExtensions(QStringLiteral("EnableExtension")));
        }
    }
    return false;
}
