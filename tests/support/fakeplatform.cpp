/*
 * Answers Platform calls from public fields a test sets beforehand and appends a '|'-joined line
 * to calls for most calls with effects, so tests can check what was asked and in what order. A few
 * calls reach the real file system: fileExists after the existing and missing lists, readFolder,
 * desktopEntryTitle, and the user-file reads and writes. readFolder first takes walkGate, so a
 * test holding that mutex holds folder walks back until it lets go.
 */
#include "fakeplatform.h"

#include "core/settings/keycombination.h"
#include "scripted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

QStringList FakePlatform::callsStartingWith(const QString& prefix) const {
    QStringList out;
    // Calls are kept in the order they were made.
    for (const QString& c : calls)
        if (c.startsWith(prefix)) out << c;
    return out;
}

int FakePlatform::shellExecute(const QString& file, const QString& params, const QString& dir) {
    calls << QStringLiteral("shellExecute|%1|%2|%3").arg(file, params, dir);
    // 42 is returned once shellResults is used up.
    return nextScripted(shellResults, 42);
}

bool FakePlatform::startCommandLine(const QString& commandLine, int showState) {
    calls << QStringLiteral("startCommandLine|%1|%2").arg(commandLine).arg(showState);
    return startResult;
}

bool FakePlatform::openRunDialog() {
    calls << QStringLiteral("openRunDialog");
    return runDialogResult;
}

bool FakePlatform::readShortcut(const QString& path, Shortcut& out) {
    calls << QStringLiteral("readShortcut|%1").arg(path);
    // A path not in shortcuts gives false and leaves out untouched.
    if (!shortcuts.contains(path)) return false;
    out = shortcuts.value(path);
    return true;
}

QString FakePlatform::findProgram(const QString& name, const QString& programFolder) {
    calls << QStringLiteral("findProgram|%1|%2").arg(name, programFolder);
    // An unknown name gives an empty string.
    return programs.value(name);
}

QStringList FakePlatform::runCompletions(const QString& text) {
    calls << QStringLiteral("runCompletions|%1").arg(text);
    return completions;
}

bool FakePlatform::fileExists(const QString& path) {
    // existing is checked before missing, so a path in both counts as present; otherwise only a
    // real regular file counts, and an empty path never does.
    if (existing.contains(path)) return true;
    if (missing.contains(path)) return false;
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FakePlatform::readFolder(const QByteArray& path, std::vector<FolderItem>& items) {
    { const std::lock_guard<std::mutex> wait(walkGate); }
    items.clear();
    const QString folder = QFile::decodeName(path);
    // A path that is no folder, or a symbolic link to one, gives false with items already cleared.
    if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink()) return false;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& i : infos)
        items.push_back({QFile::encodeName(i.fileName()), i.isDir() && !i.isSymLink()});
    return true;
}

QStringList FakePlatform::specialFolders(int number) {
    return special.value(number);
}

bool FakePlatform::desktopEntryTitle(const QByteArray& path, QByteArray& title) {
    title.clear();
    QFile f(QFile::decodeName(path));
    // An unreadable file counts as shown, with an empty title.
    if (!f.open(QIODevice::ReadOnly)) return true;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // NoDisplay=true anywhere hides the entry, even after a title was found.
        if (line.trimmed() == "NoDisplay=true") return false;
        // Only the first "Name=" line sets the title; localised "Name[..]=" lines do not start
        // with "Name=" and are skipped.
        if (line.startsWith("Name=") && title.isEmpty()) title = line.mid(5).trimmed();
    }
    return true;
}

QString FakePlatform::userFolder(UserFolder which) {
    // Every value other than Applications gives the autostart folder.
    return which == UserFolder::Applications ? applications : autostart;
}

QString FakePlatform::programFile() {
    return program;
}

bool FakePlatform::writeUserFile(const QString& path, const QByteArray& bytes, QString* error) {
    calls << QStringLiteral("writeUserFile|%1").arg(path);
    // Parent folders are created first; a short write counts as a failure and fills error when
    // given.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool FakePlatform::removeUserFile(const QString& path) {
    calls << QStringLiteral("removeUserFile|%1").arg(path);
    // Also true when the file was already gone.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

QByteArray FakePlatform::readUserFile(const QString& path) {
    QFile f(path);
    // An unreadable file gives empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FakePlatform::installedEntry(const QString& fileName) {
    return installed.value(fileName);
}

QDateTime FakePlatform::currentDateTime() {
    return now;
}
QRect FakePlatform::screenGeometry(const QPoint&) {
    return screen;
}

bool FakePlatform::setDesktopIconsShown(bool shown) {
    calls << QStringLiteral("setDesktopIconsShown|%1").arg(shown ? 1 : 0);
    return desktopIcons;
}
void FakePlatform::showDesktop() {
    calls << QStringLiteral("showDesktop");
}
void FakePlatform::lockSession(std::function<void(bool)> done) {
    calls << QStringLiteral("lockSession");
    done(lockResult);
}

bool FakePlatform::hasKeyFor(int keyCode) {
    // The key code is cut to 16 bits; ASCII letters and digits always have a key, any other
    // character only when it is in keys.
    const QChar c{char16_t(keyCode)};
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || keys.contains(c);
}

Platform::HotkeyResult FakePlatform::grabKeyCombination(const KeyCombination& k) {
    QStringList mods;
    if (k.ctrl) mods << QStringLiteral("CTRL");
    if (k.alt) mods << QStringLiteral("ALT");
    if (k.shift) mods << QStringLiteral("SHIFT");
    if (k.super) mods << QStringLiteral("SUPER");
    // Modifiers are joined in the fixed order CTRL, ALT, SHIFT, SUPER before the key: Ctrl and Alt
    // with key A record "grabKeyCombination|CTRL+ALT+A".
    calls << QStringLiteral("grabKeyCombination|%1").arg((mods << k.key).join(u'+'));
    return combinationResult;
}

void FakePlatform::keepAtScreenEdge(QWidget*) {
    calls << QStringLiteral("keepAtScreenEdge");
}

void FakePlatform::raisePriority() {
    calls << QStringLiteral("raisePriority");
}
QString FakePlatform::osFamily() {
    return QStringLiteral("xp");
}
qint64 FakePlatform::uptimeMs() {
    return uptime;
}
void FakePlatform::beep() {
    calls << QStringLiteral("beep");
}
QPoint FakePlatform::cursorPos() {
    return cursor;
}

void FakePlatform::setCursorPos(const QPoint& pos) {
    calls << QStringLiteral("setCursorPos|%1|%2").arg(pos.x()).arg(pos.y());
    cursor = pos;
}

QRect FakePlatform::workArea(const QPoint&) {
    return work;
}
double FakePlatform::screenDpiX(const QPoint&) {
    return dpiX;
}
double FakePlatform::screenDpiY(const QPoint&) {
    return dpiY;
}

bool FakePlatform::activateWindow(QWidget* w) {
    calls << QStringLiteral("activateWindow");
    // The widget is really raised and activated; the result is the active field, not whether that
    // worked.
    w->raise();
    w->activateWindow();
    return active;
}

bool FakePlatform::isForegroundWindow(QWidget* w) {
    return w->isActiveWindow();
}

void FakePlatform::setTopmost(QWidget*, bool on) {
    calls << QStringLiteral("setTopmost|%1").arg(on ? 1 : 0);
}

QMarginsF FakePlatform::frameMargins(QWidget* w) {
    // A hidden widget gets zero margins.
    return w->isVisible() ? frame : QMarginsF();
}

void FakePlatform::setClipboardText(const QString& text) {
    calls << QStringLiteral("setClipboardText|%1").arg(text);
    clipboard = text;
}

bool FakePlatform::trayAvailable() {
    return tray;
}
void FakePlatform::trayAdd(const QIcon&, const QString& tip, QMenu* menu) {
    // The menu is kept in trayMenu so tests can reach it.
    trayMenu = menu;
    calls << QStringLiteral("trayAdd|%1").arg(tip);
}
void FakePlatform::trayModify(const QIcon&, const QString& tip) {
    calls << QStringLiteral("trayModify|%1").arg(tip);
}
void FakePlatform::trayRemove() {
    calls << QStringLiteral("trayRemove");
}

Platform::HotkeyResult FakePlatform::grabHotkey(int keyCode) {
    calls << QStringLiteral("grabHotkey|%1").arg(keyCode);
    return hotkeyResult;
}

Platform::HotkeyResult FakePlatform::bindDesktopHotkey(int keyCode, const QString& command) {
    // Key code and command are recorded, the result comes from desktopHotkeyResult.
    calls << QStringLiteral("bindDesktopHotkey|%1|%2").arg(keyCode).arg(command);
    return desktopHotkeyResult;
}

void FakePlatform::releaseHotkey() {
    calls << QStringLiteral("releaseHotkey");
}
