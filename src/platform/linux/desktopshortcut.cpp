/*
 * Binds Super plus a letter or digit to a command in the desktop's own settings: bindSuperKey
 * checks the key and picks GNOME or KDE by the names in XDG_CURRENT_DESKTOP. For GNOME it runs
 * gsettings to write a name, command and binding under one fixed custom-keybinding path, then adds
 * that path to the list of custom keybindings, which withKeybinding edits as text. For KDE it
 * registers a "_launch" action with kglobalaccel over D-Bus and sets its key. Each path ends in
 * Set, in Unsupported when the tool or service is absent, or in Failed.
 */
#include "platform/linux/desktopshortcut.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

#include "platform/linux/desktopsession.h"

namespace desktopshortcut {

namespace {

const QString kMediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
// One fixed path, so binding again overwrites the same entry instead of adding another; it ends in
// "/", as a relocatable schema path must.
const QString kOurBinding =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/brennomix/");

// Runs a short tool and waits for it; its output, or nothing when it failed.
std::optional<QString> runTool(const QString& program, const QStringList& args) {
    QProcess p;
    // The tool's errors go to this process's stderr; only its stdout is read.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // After 5 s without an end the tool is killed and given a second to be reaped, and the call
    // counts as failed.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    // Trimming drops the newline gsettings ends its output with.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A GVariant string literal.
QString quoted(const QString& s) {
    QString out = s;
    // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
    // not doubled again: a'b becomes 'a\'b'.
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + out + u'\'';
}

Result bindGnome(const QString& key, const QString& command, const QStringList& searchPath) {
    const QString gsettings =
        QStandardPaths::findExecutable(QStringLiteral("gsettings"), searchPath);
    if (gsettings.isEmpty()) return Result::Unsupported;
    const std::optional<QString> list = runTool(
        gsettings, {QStringLiteral("get"), kMediaKeys, QStringLiteral("custom-keybindings")});
    // The list is read before anything is set, so a failed read changes nothing.
    if (!list) return Result::Failed;
    const QString schema = kMediaKeys + QStringLiteral(".custom-keybinding:") + kOurBinding;
    // The list is written last, so the path is listed only once its keys are set; a failure part
    // way leaves the earlier keys set.
    const QList<QStringList> steps = {
        {QStringLiteral("set"), schema, QStringLiteral("name"), QStringLiteral("Brennomix")},
        {QStringLiteral("set"), schema, QStringLiteral("command"), command},
        {QStringLiteral("set"), schema, QStringLiteral("binding"), QStringLiteral("<Super>") + key},
        {QStringLiteral("set"), kMediaKeys, QStringLiteral("custom-keybindings"),
         withKeybinding(*list, kOurBinding)},
    };
    for (const QStringList& args : steps)
        if (!runTool(gsettings, args)) return Result::Failed;
    return Result::Set;
}

// KDE's global shortcuts service launches the menu entry a component is
// named after when its "_launch" action's key is pressed.
Result bindKde(int keyCode) {
    const QString service = QStringLiteral("org.kde.kglobalaccel");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return Result::Unsupported;
    const QStringList action = {QStringLiteral("brennomix.desktop"), QStringLiteral("_launch"),
                                QStringLiteral("Brennomix"), QStringLiteral("Brennomix")};
    auto call = [&](const QString& method, const QVariantList& args) {
        QDBusMessage m =
            QDBusMessage::createMethodCall(service, QStringLiteral("/kglobalaccel"),
                                           QStringLiteral("org.kde.KGlobalAccel"), method);
        m.setArguments(args);
        return bus.call(m).type() == QDBusMessage::ReplyMessage;
    };
    // The key with the Meta modifier as one combined int, the form setForeignShortcut takes in its
    // list.
    const int keys =
        QKeySequence(QStringLiteral("Meta+") + QChar(char16_t(keyCode)))[0].toCombined();
    // The action must be registered before a shortcut can be set for it.
    if (!call(QStringLiteral("doRegister"), {action})) return Result::Failed;
    return call(QStringLiteral("setForeignShortcut"),
                {action, QVariant::fromValue(QList<int>{keys})})
               ? Result::Set
               : Result::Failed;
}

}  // namespace

QString withKeybinding(const QString& list, const QString& path) {
    // A path already listed leaves the list as it is, so binding again never lists it twice.
    if (list.contains(quoted(path))) return list;
    const qsizetype open = list.indexOf(u'[');
    const qsizetype close = list.lastIndexOf(u']');
    // Output without a bracketed list gives a list of the path alone.
    if (open < 0 || close < open) return u'[' + quoted(path) + u']';
    const QString inside = list.mid(open + 1, close - open - 1).trimmed();
    // "@as []" has nothing inside and gives "['/p/']"; "['/a/']" gives "['/a/', '/p/']".
    return u'[' + (inside.isEmpty() ? QString() : inside + QStringLiteral(", ")) + quoted(path) +
           u']';
}

Result bindSuperKey(int keyCode, const QString& command, const QStringList& searchPath) {
    // Only the low 16 bits of keyCode are kept.
    const QChar c{char16_t(keyCode)};
    // Keys by other names (";" is "semicolon") are not worth guessing at.
    if (c.unicode() > 0x7f || !c.isLetterOrNumber()) return Result::Unsupported;
    // GNOME's binding takes the key in lower case ("<Super>a"); KDE gets the upper-case code, as
    // QKeySequence names the key.
    if (desktopsession::desktopIs(QStringLiteral("gnome")))
        return bindGnome(QString(c.toLower()), command, searchPath);
    if (desktopsession::desktopIs(QStringLiteral("kde"))) return bindKde(c.toUpper().unicode());
    return Result::Unsupported;
}

}  // namespace desktopshortcut
