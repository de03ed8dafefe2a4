#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Desktop Entry files (".desktop"), the shortcuts of Linux desktops, read
// by the rules of the freedesktop.org Desktop Entry standard: the keys
// of the [Desktop Entry] group, string escapes in values, the quoting of the
// Exec key and its field codes.
namespace desktopentry {

// Entries are small; anything larger is not one worth reading.
inline constexpr qint64 kMaxFileSize = 1 << 20;

struct Entry {
    bool valid = false;  // the file has a [Desktop Entry] group
    QString type;        // "Application", "Link", ...
    QString name;        // in the first of the reader's languages it has, else untranslated
    QString exec;        // as unescaped from the file, still quoted
    QString path;        // working directory
    QString icon;
    QString url;  // of a Link
    bool terminal = false;
    // What decides whether menus show it.
    bool hidden = false;     // Hidden: the entry counts as deleted
    bool noDisplay = false;  // NoDisplay
    bool hasOnlyShowIn = false;
    QStringList onlyShowIn, notShowIn;
    QString tryExec;  // a program that must be installed
};

// The user's message languages as menus look them up, most wanted first:
// the list in $LANGUAGE, else the one locale of $LC_ALL, $LC_MESSAGES or
// $LANG, each with its less specific forms ("sr_RS.UTF-8@latin" gives
// sr_RS.UTF-8@latin, sr_RS@latin, sr.UTF-8@latin, sr@latin, sr_RS.UTF-8,
// sr_RS, sr.UTF-8, sr). Empty for the C locale.
QStringList userLanguages();

// A program named as Exec and TryExec name one: an absolute path, or a name
// looked up on $PATH; true when it is there and may be run.
bool programInstalled(const QString& program);

// How the menus of the session read entries.
struct Menus {
    QStringList languages;  // as userLanguages gives them
    QStringList desktops;   // the session's desktops, most specific first
    // Whether the program TryExec names is installed.
    std::function<bool(const QString&)> installed = programInstalled;
};
// The menus of this session: its languages and $XDG_CURRENT_DESKTOP.
Menus sessionMenus();

// Reads the [Desktop Entry] group of a file's text; other groups are
// ignored. Of a key given twice, the last counts. The Name is taken in the
// first of `languages` it is translated to ("Name[de]"), else untranslated.
Entry parse(const QString& text, const QStringList& languages = {});

// Whether the menus show the entry: not Hidden, not NoDisplay, its TryExec
// program (if it names one) installed, and, of the session's desktops, the
// first that OnlyShowIn or NotShowIn names is in OnlyShowIn (an entry with
// OnlyShowIn is shown on no other desktop).
bool shownInMenus(const Entry& e, const Menus& menus);

// Undoes the string escapes of a value: \s \n \t \r \\ .
QString unescapeValue(const QString& value);

// Splits an Exec value into words: blanks separate them, double quotes keep
// them together, and inside quotes a backslash escapes " ` $ and \ . False
// when a quote is left open.
bool splitExec(const QString& exec, QStringList& words);

// Replaces the field codes of Exec words: %f and %u by the first of `files`,
// %F and %U (standing alone) by all of them, %i by "--icon" and the icon,
// %c by the (translated) name, %k by the file's location, %% by "%"; any
// other code is removed. A word that held only a code that expands to
// nothing disappears.
QStringList expandFieldCodes(const QStringList& words, const QStringList& files, const Entry& e,
                             const QString& location);

// The words of a command run inside `terminal`: each emulator has its own
// way of taking a command with its arguments.
QStringList terminalArguments(const QString& terminal, const QStringList& command);

}  // namespace desktopentry
