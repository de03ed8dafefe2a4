#pragma once

#include <memory>
#include <optional>

#include "platform/linux/desktopentry.h"
#include "platform/platform.h"

class DesktopIconSetting;
class QMenu;
class QSystemTrayIcon;
class SessionLocker;
class X11Desktop;

// The platform on a Linux desktop (X11 first).
class LinuxPlatform : public Platform {
    Q_OBJECT

public:
    explicit LinuxPlatform(QObject* parent = nullptr);
    ~LinuxPlatform() override;

    int shellExecute(const QString& file, const QString& params, const QString& dir) override;
    bool startCommandLine(const QString& commandLine, int showState) override;
    bool openRunDialog() override;
    bool readShortcut(const QString& path, Shortcut& out) override;
    QString findProgram(const QString& name, const QString& programFolder) override;
    QStringList runCompletions(const QString& text) override;
    bool fileExists(const QString& path) override;
    QString userFolder(UserFolder which) override;
    QString programFile() override;
    bool writeUserFile(const QString& path, const QByteArray& bytes, QString* error) override;
    bool removeUserFile(const QString& path) override;
    QByteArray readUserFile(const QString& path) override;
    QByteArray installedEntry(const QString& fileName) override;
    bool readFolder(const QByteArray& path, std::vector<FolderItem>& items) override;
    QStringList specialFolders(int number) override;
    bool desktopEntryTitle(const QByteArray& path, QByteArray& title) override;
    // "~" and "~/..." name the home folder, in entries as on a command line.
    static QString expandHome(const QString& path);
    void raisePriority() override;
    QString osFamily() override;
    qint64 uptimeMs() override;
    QDateTime currentDateTime() override;
    void beep() override;
    QPoint cursorPos() override;
    void setCursorPos(const QPoint& pos) override;
    QRect workArea(const QPoint& at) override;
    QRect screenGeometry(const QPoint& at) override;
    double screenDpiX(const QPoint& at) override;
    double screenDpiY(const QPoint& at) override;
    bool activateWindow(QWidget* w) override;
    bool isForegroundWindow(QWidget* w) override;
    void setTopmost(QWidget* w, bool on) override;
    void keepAtScreenEdge(QWidget* w) override;
    QMarginsF frameMargins(QWidget* w) override;
    bool setDesktopIconsShown(bool shown) override;
    void showDesktop() override;
    void lockSession(std::function<void(bool locked)> done) override;
    void setClipboardText(const QString& text) override;
    bool trayAvailable() override;
    void trayAdd(const QIcon& icon, const QString& tooltip, QMenu* menu) override;
    void trayModify(const QIcon& icon, const QString& tooltip) override;
    void trayRemove() override;
    HotkeyResult grabHotkey(int keyCode) override;
    void releaseHotkey() override;
    HotkeyResult bindDesktopHotkey(int keyCode, const QString& command) override;
    bool hasKeyFor(int keyCode) override;
    HotkeyResult grabKeyCombination(const KeyCombination& keys) override;
    void releaseKeyCombination();

    // The activation token and startup id a later copy was started with:
    // the next activation of a window uses them (empty ones change nothing).
    void takeActivation(const QString& token, const QString& startupId);

private:
    // The programs on PATH, for completion; read again when PATH changes.
    QString pathScanned_;
    QStringList pathPrograms_;

    // How the session's menus read application entries, for the index.
    const desktopentry::Menus menus_;

    std::unique_ptr<X11Desktop> x11_;
    SessionLocker* locker_ = nullptr;
    std::unique_ptr<DesktopIconSetting> icons_;
    QSystemTrayIcon* tray_ = nullptr;
    // The icon's menu where the notification area shows it.
    std::unique_ptr<QMenu> trayMenu_;
    // The pointer's position as last asked of the X server, kept until the
    // event loop runs again.
    std::optional<QPoint> cursor_;
    int hotkey_ = 0;
    QString activationToken_;
};
