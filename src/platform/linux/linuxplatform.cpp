#include "platform/linux/linuxplatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include "core/lists/filename.h"
#include "core/lists/textfile.h"
#include "core/settings/keycombination.h"
#include "platform/linux/desktopentry.h"
#include "platform/linux/desktopiconsetting.h"
#include "platform/linux/desktopsession.h"
#include "platform/linux/desktopshortcut.h"
#include "platform/linux/folderreader.h"
#include "platform/linux/sessionlocker.h"
#include "platform/linux/x11desktop.h"

LinuxPlatform::LinuxPlatform(QObject* parent)
    : Platform(parent), menus_(desktopentry::sessionMenus()), x11_(X11Desktop::create()) {
    // The desktop's resolution (its font DPI setting) changed while the
    // launcher runs.
    auto watch = [this](QScreen* s) {
        connect(s, &QScreen::logicalDotsPerInchChanged, this, &Platform::screenDpiChanged);
    };
    for (QScreen* s : QGuiApplication::screens()) watch(s);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
    if (!x11_) return;
    x11_->onHotkey = [this] { emit hotkeyPressed(hotkey_); };
    x11_->onCombination = [this] { emit keyCombinationPressed(); };
    // Qt reads the new frame only after it has seen the event itself.
    x11_->onFrameChanged = [this](WId id) {
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                if (QWidget* w = QWidget::find(id)) emit windowFrameChanged(w);
            },
            Qt::QueuedConnection);
    };
}

LinuxPlatform::~LinuxPlatform() {
    trayRemove();
    releaseHotkey();
    releaseKeyCombination();
}

// Starting programs and the desktop shell live in linuxshell.cpp.

bool LinuxPlatform::fileExists(const QString& path) {
    // An entry's "~/" is the home folder when it runs, so also when checked.
    struct stat st {};
    return !path.isEmpty() && ::stat(filename::encode(expandHome(path)).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

bool LinuxPlatform::readFolder(const QByteArray& path, std::vector<FolderItem>& items) {
    return folderreader::readFolder(path, items);
}

QStringList LinuxPlatform::specialFolders(int number) {
    return folderreader::specialFolders(number);
}

bool LinuxPlatform::desktopEntryTitle(const QByteArray& path, QByteArray& title) {
    title.clear();
    // Entries are small; a huge file is not one worth reading whole. One
    // that cannot be read is still listed, under its file name.
    QByteArray text;
    if (textfile::readBytes(filename::decode(path), text, desktopentry::kMaxFileSize) !=
        textfile::ReadStatus::Ok)
        return true;
    return folderreader::desktopEntryTitle(text, menus_, title);
}

void LinuxPlatform::raisePriority() {
    // Unprivileged users may not raise their priority; the launcher simply
    // runs at the normal one then.
    setpriority(PRIO_PROCESS, 0, -5);
}

QString LinuxPlatform::osFamily() {
    return QStringLiteral("xp");
}

qint64 LinuxPlatform::uptimeMs() {
    // The clock /proc/uptime shows, suspended time included, read without
    // opening a file: window placement asks for it at every resize.
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void LinuxPlatform::beep() {
    QApplication::beep();
}

QPoint LinuxPlatform::cursorPos() {
    // Each asking is a round trip to the X server, and window placement
    // asks for every measure it converts: a first start asked some 160
    // times before its window was up. Within one pass of the event loop the
    // pointer is where it was; the next pass asks again.
    if (!cursor_) {
        cursor_ = QCursor::pos();
        QTimer::singleShot(0, this, [this] { cursor_.reset(); });
    }
    return *cursor_;
}

void LinuxPlatform::setCursorPos(const QPoint& pos) {
    cursor_.reset();
    QCursor::setPos(pos);
}

namespace {
QScreen* screenAt(const QPoint& at) {
    QScreen* s = QGuiApplication::screenAt(at);
    return s ? s : QGuiApplication::primaryScreen();
}
}  // namespace

QRect LinuxPlatform::workArea(const QPoint& at) {
    QScreen* s = screenAt(at);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect LinuxPlatform::screenGeometry(const QPoint& at) {
    QScreen* s = screenAt(at);
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

double LinuxPlatform::screenDpiX(const QPoint& at) {
    QScreen* s = screenAt(at);
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double LinuxPlatform::screenDpiY(const QPoint& at) {
    QScreen* s = screenAt(at);
    return s ? s->logicalDotsPerInchY() : 96.0;
}

void LinuxPlatform::takeActivation(const QString& token, const QString& startupId) {
    activationToken_ = token;
    if (x11_ && !startupId.isEmpty()) x11_->takeStartupId(startupId.toStdString());
}

bool LinuxPlatform::activateWindow(QWidget* w) {
    // On a Wayland compositor the window may take the focus only with a
    // token the compositor gave out for a user's action: the one a later
    // copy was started with. Qt hands the token in this variable to the
    // compositor at the next activation, and then drops it.
    if (!activationToken_.isEmpty() && QGuiApplication::platformName() == u"wayland") {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken_.toUtf8());
        activationToken_.clear();
        w->raise();
        if (QWindow* handle = w->windowHandle()) handle->requestActivate();
        return true;
    }
    w->raise();
    // Through the window manager as a user action, so the window comes to
    // the front with the focus even when another application has it.
    if (x11_ && x11_->requestActivation(w)) return true;
    w->activateWindow();
    return w->isActiveWindow();
}

bool LinuxPlatform::isForegroundWindow(QWidget* w) {
    if (x11_) {
        const std::optional<WId> active = x11_->activeWindow();
        if (active) return w->isVisible() && *active == w->winId();
    }
    return w->isActiveWindow();
}

void LinuxPlatform::setTopmost(QWidget* w, bool on) {
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* handle = w->windowHandle()) {
        // Told to the existing window (_NET_WM_STATE_ABOVE on X11): changing
        // the widget's flags would recreate and hide it.
        w->overrideWindowFlags(flags);
        Qt::WindowFlags native = handle->flags();
        native.setFlag(Qt::WindowStaysOnTopHint, on);
        handle->setFlags(native);
    } else {
        w->setWindowFlags(flags);
    }
}

QMarginsF LinuxPlatform::frameMargins(QWidget* w) {
    QWindow* handle = w->windowHandle();
    if (!handle || !w->isVisible()) return QMarginsF();
    // The window manager's own word first. Qt reads the frame again only
    // after the window is next configured, so word of a new frame can come
    // while Qt still holds the frame it read before there was one.
    if (x11_) {
        if (const std::optional<QMargins> e = x11_->frameExtents(w->winId()))
            return QMarginsF(*e) / handle->devicePixelRatio();
        // A window manager that never announces its frame may draw more than
        // a frame around the window: weston's Xwayland frame holds a wide
        // shadow, which counted as frame would leave the window's own
        // controls too little room. Its frame is not known.
        if (!x11_->announcesFrames()) return QMarginsF();
    }
    // While the window manager is still taking the window over, the window
    // tree can give a frame that ends inside the window: not a frame yet.
    const QMargins m = handle->frameMargins();
    return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMarginsF()
                                                                          : QMarginsF(m);
}

void LinuxPlatform::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool LinuxPlatform::trayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void LinuxPlatform::trayAdd(const QIcon& icon, const QString& tooltip, QMenu* menu) {
    if (!tray_) {
        tray_ = new QSystemTrayIcon(this);
        // A StatusNotifierItem host shows the icon's menu itself, from the
        // menu the item exports: without one it shows its own menu on a
        // right click. An XEmbed tray reports the click instead, and the
        // menu opens as the window's own (a menu set here would open twice).
        const bool hostShowsMenu = desktopsession::statusNotifierHost();
        if (menu && hostShowsMenu) {
            // A menu of the same items: the window's menu keeps popping up
            // as a widget where it opens from a button.
            trayMenu_ = std::make_unique<QMenu>();
            trayMenu_->addActions(menu->actions());
            tray_->setContextMenu(trayMenu_.get());
        }
        connect(tray_, &QSystemTrayIcon::activated, this,
                [this, hostShowsMenu](QSystemTrayIcon::ActivationReason reason) {
                    switch (reason) {
                        case QSystemTrayIcon::Trigger:
                            emit trayMouseDown(1);
                            emit trayMouseUp(1);
                            break;
                        case QSystemTrayIcon::DoubleClick:
                            // The second click of a double click: it
                            // toggles the window like the first one.
                            emit trayMouseDblClick(1);
                            emit trayMouseUp(1);
                            break;
                        case QSystemTrayIcon::Context:
                            emit trayMouseDown(2);
                            emit trayMouseUp(2);
                            break;
                        case QSystemTrayIcon::MiddleClick:
                            // An item's secondary activation (a middle
                            // click on most hosts) is the host's other way
                            // of calling the program: it toggles too.
                            if (hostShowsMenu) {
                                emit trayMouseDown(1);
                                emit trayMouseUp(1);
                            }
                            break;
                        default:
                            break;
                    }
                });
    }
    tray_->setIcon(icon);
    tray_->setToolTip(tooltip);
    tray_->show();
}

void LinuxPlatform::trayModify(const QIcon& icon, const QString& tooltip) {
    if (!tray_) return;
    tray_->setIcon(icon);
    tray_->setToolTip(tooltip);
}

void LinuxPlatform::trayRemove() {
    if (!tray_) return;
    tray_->hide();
    delete tray_;
    tray_ = nullptr;
    trayMenu_.reset();
}

namespace {
Platform::HotkeyResult resultOf(X11Desktop::Grab grab) {
    switch (grab) {
        case X11Desktop::Grab::Grabbed:
            return Platform::HotkeyResult::Grabbed;
        case X11Desktop::Grab::Taken:
            return Platform::HotkeyResult::Taken;
        case X11Desktop::Grab::NoSuchKey:
            break;
    }
    return Platform::HotkeyResult::Unavailable;
}
}  // namespace

Platform::HotkeyResult LinuxPlatform::grabHotkey(int keyCode) {
    // Under Wayland, Xwayland sees the keyboard only while one of its own
    // windows has the focus: a grab there would work only now and then.
    if (!x11_ || desktopsession::wayland()) return HotkeyResult::Unavailable;
    const HotkeyResult result = resultOf(x11_->grabSuperKey(keyCode));
    if (result == HotkeyResult::Grabbed) hotkey_ = keyCode;
    return result;
}

Platform::HotkeyResult LinuxPlatform::grabKeyCombination(const KeyCombination& keys) {
    if (!x11_) return HotkeyResult::Unavailable;
    return resultOf(x11_->grabCombination(keycombination::keysym(keys), keys.shift, keys.ctrl,
                                          keys.alt, keys.super));
}

Platform::HotkeyResult LinuxPlatform::bindDesktopHotkey(int keyCode, const QString& command) {
    return desktopshortcut::bindSuperKey(keyCode, command) == desktopshortcut::Result::Set
               ? HotkeyResult::Grabbed
               : HotkeyResult::Unavailable;
}

void LinuxPlatform::releaseHotkey() {
    if (x11_) x11_->ungrab();
    hotkey_ = 0;
}
