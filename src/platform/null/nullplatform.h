/*
 * Pairs a Platform whose facets answer with fixed values with a Dialogs that shows nothing. The
 * only state kept is the pointer position: setCursorPos stores it and cursorPos returns it, so
 * code that moves the pointer and reads it back sees its own move. Every other call ignores its
 * arguments, and no signal of Platform is ever emitted.
 */
#pragma once

#include "core/effects/dialogs.h"
#include "platform/platform.h"

// A system that does nothing: no program starts, no file outside the
// program folder exists, every dialog is answered No or left empty, the
// screen is one work area of 1920 by 1080 pixels at 96 dots per inch. For
// builds without a real platform and for tests that need none of its effects.
class NullPlatform : public Platform {
public:
    using Platform::Platform;
    // A fixed value of 2 whatever the program, arguments or folder.
    int shellExecute(const QString&, const QString&, const QString&) override { return 2; }
    bool startCommandLine(const QString&, int) override { return false; }
    bool openRunDialog() override { return false; }
    bool readShortcut(const QString&, Shortcut&) override { return false; }
    QString findProgram(const QString&, const QString&) override { return QString(); }
    QStringList runCompletions(const QString&) override { return {}; }
    bool fileExists(const QString&) override { return false; }
    QString userFolder(UserFolder) override { return QString(); }
    QString programFile() override { return QString(); }
    // The reason is written only when the caller passed a place for it; the write fails in every
    // case.
    bool writeUserFile(const QString&, const QByteArray&, QString* error) override {
        if (error) *error = QStringLiteral("This system has no files outside the program folder.");
        return false;
    }
    // Removing reports success although nothing is removed, unlike the write above, which reports
    // failure.
    bool removeUserFile(const QString&) override { return true; }
    QByteArray readUserFile(const QString&) override { return QByteArray(); }
    QByteArray installedEntry(const QString&) override { return QByteArray(); }
    bool readFolder(const QByteArray&, std::vector<FolderItem>&) override { return false; }
    QStringList specialFolders(int) override { return {}; }
    bool desktopEntryTitle(const QByteArray&, QByteArray&) override { return false; }
    void raisePriority() override {}
    QString osFamily() override { return QStringLiteral("xp"); }
    qint64 uptimeMs() override;
    // The clock is the one facet that reads the real system rather than a fixed answer.
    QDateTime currentDateTime() override { return QDateTime::currentDateTime(); }
    void beep() override {}
    // Before any setCursorPos this is a default QPoint, (0, 0).
    QPoint cursorPos() override { return cursor_; }
    void setCursorPos(const QPoint& pos) override { cursor_ = pos; }
    // The work area equals the whole screen: no panel takes room, and the point asked about makes
    // no difference.
    QRect workArea(const QPoint&) override { return QRect(0, 0, 1920, 1080); }
    QRect screenGeometry(const QPoint&) override { return QRect(0, 0, 1920, 1080); }
    double screenDpiX(const QPoint&) override { return 96; }
    double screenDpiY(const QPoint&) override { return 96; }
    bool activateWindow(QWidget*) override { return false; }
    bool isForegroundWindow(QWidget*) override { return false; }
    void setTopmost(QWidget*, bool) override {}
    void keepAtScreenEdge(QWidget*) override {}
    QMarginsF frameMargins(QWidget*) override { return QMarginsF(); }
    bool setDesktopIconsShown(bool) override { return false; }
    void showDesktop() override {}
    // The callback runs at once, inside this call, with false, before lockSession returns.
    void lockSession(std::function<void(bool)> done) override { done(false); }
    void setClipboardText(const QString&) override {}
    bool trayAvailable() override { return false; }
    void trayAdd(const QIcon&, const QString&, QMenu*) override {}
    void trayModify(const QIcon&, const QString&) override {}
    void trayRemove() override {}
    // No global key can be taken; hasKeyFor below also denies every key, so callers see no key to
    // bind.
    HotkeyResult grabHotkey(int) override { return HotkeyResult::Unavailable; }
    void releaseHotkey() override {}
    HotkeyResult bindDesktopHotkey(int, const QString&) override {
        return HotkeyResult::Unavailable;
    }
    bool hasKeyFor(int) override { return false; }
    HotkeyResult grabKeyCombination(const KeyCombination&) override {
        return HotkeyResult::Unavailable;
    }

private:
    QPoint cursor_;
};

// Every question is answered No and every input is cancelled; file and folder choices come back
// empty.
class NullDialogs : public Dialogs {
public:
    void message(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
    // No value at all rather than an empty text, so callers see the prompt as not answered.
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&) override { return QString(); }
    QString folderName(const QString&, const QString&) override { return QString(); }
};
