// The desktop shell on Linux: opening files, folders and addresses,
// starting programs detached from the launcher, desktop shortcuts, and the
// desktop's stand-ins for the Windows programs that lists name.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

#include "core/lists/textfile.h"
#include "core/run/commandline.h"
#include "platform/linux/desktopapps.h"
#include "platform/linux/desktopentry.h"
#include "platform/linux/linuxplatform.h"

namespace {

using desktopapps::Role;

// The codes callers have always examined: above 32 started, 2 not found.
constexpr int kStarted = 42;
// Failure codes returned by execute; each stays at or below 32, so callers tell them apart from
// kStarted.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// Upper bound on what runCompletions returns, for folder listings and PATH programs alike.
constexpr int kMaxCompletions = 500;

// A resolved program start, filled by entryLaunch or roleLaunch and carried out by start.
struct Launch {
    QString program;  // an absolute path
    QStringList args;
    QString dir;  // working directory; empty keeps the launcher's
};

// What an attempt came to; `problem` is for the user when something that
// exists could not be started.
struct Outcome {
    // A default Outcome means started with no message, which is what start and entryLaunch return
    // on success.
    int code = kStarted;
    QString problem;
};

bool isAddress(const QString& s) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(s).hasMatch() ||
           s.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

// Both tests are needed because folders usually carry the execute bit too.
bool isExecutableFile(const QFileInfo& fi) {
    return fi.isFile() && fi.isExecutable();
}

// A program on PATH, also found under its name without ".exe".
QString onPath(const QString& name) {
    // A name with a slash is a path, not something to look up, so it yields empty; "notepad.exe"
    // is looked up as given first, then under the stripped name if withoutExe changes it.
    if (name.isEmpty() || name.contains(u'/')) return {};
    QString found = QStandardPaths::findExecutable(name);
    const QString bare = desktopapps::withoutExe(name);
    if (found.isEmpty() && bare != name && !bare.isEmpty())
        found = QStandardPaths::findExecutable(bare);
    return found;
}

std::optional<desktopentry::Entry> readEntry(const QString& path) {
    QByteArray text;
    // Unreadable files and files over desktopentry::kMaxFileSize yield nothing, the same as
    // invalid entries.
    if (textfile::readBytes(path, text, desktopentry::kMaxFileSize) != textfile::ReadStatus::Ok)
        return std::nullopt;
    // Named (%c) as the menus name it.
    desktopentry::Entry e =
        desktopentry::parse(QString::fromUtf8(text), desktopentry::userLanguages());
    // An entry the parser rejects yields nothing; openDesktopFile then hands the file to the
    // desktop opener.
    if (!e.valid) return std::nullopt;
    return e;
}

Outcome start(const Launch& l) {
    // A missing working folder is reported as code 3 with its own message, before any process is
    // tried.
    if (!l.dir.isEmpty() && !QFileInfo(l.dir).isDir())
        return {kPathNotFound,
                LinuxPlatform::tr("Could not start \"%1\": the folder \"%2\" does not exist.")
                    .arg(l.program, l.dir)};
    QProcess p;
    p.setProgram(l.program);
    p.setArguments(l.args);
    // An empty dir leaves the working directory unset, so the child inherits the launcher's.
    p.setWorkingDirectory(l.dir);
    // Detached: the program lives on when the launcher ends.
    if (!p.startDetached()) {
        QString text = LinuxPlatform::tr("Could not start \"%1\".").arg(l.program);
        if (!p.errorString().isEmpty()) text += u'\n' + p.errorString();
        // Any failure to start a program that exists is reported as access denied, with Qt's
        // reason appended when there is one.
        return {kAccessDenied, text};
    }
    return {};
}

// The desktop's default application for a MIME type, as its desktop file.
QString defaultApplicationFile(const QString& mimeType) {
    // A missing tool, a run over three seconds, or an unusable answer all give empty, so
    // roleLaunch moves on to its other sources.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The query is waited on synchronously; a hung tool is killed and given one more second to end
    // instead of being left running.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    // Only the first line of the answer counts; an answer such as "firefox.desktop" is an id to
    // locate among the application folders, and one containing "/" is refused.
    const QString id = QString::fromUtf8(p.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    if (id.isEmpty() || id.contains(u'/')) return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

// Declared ahead because entryLaunch and roleLaunch call each other: a terminal entry asks for the
// terminal role, whose default application entry is launched in turn.
bool roleLaunch(Role role, const QStringList& args, const QString& dir, Launch& out);

// How a desktop entry of type Application starts, with `files` for its
// field codes. Code 2 when its program is not installed.
Outcome entryLaunch(const desktopentry::Entry& e, const QString& location, const QStringList& files,
                    const QString& dir, Launch& out) {
    QStringList words;
    // splitExec fails only on an unclosed quote; an Exec line with no words left after field-code
    // expansion counts as naming nothing.
    if (!desktopentry::splitExec(e.exec, words))
        return {kNoAssociation,
                LinuxPlatform::tr("The Exec line of \"%1\" has an unclosed quote.").arg(location)};
    words = desktopentry::expandFieldCodes(words, files, e, location);
    if (words.isEmpty())
        return {kNoAssociation,
                LinuxPlatform::tr("\"%1\" names no program to start.").arg(location)};
    // The first word is the program: one with a slash is taken as a path, with "~" expanded and
    // made absolute against the current folder; otherwise it is looked up on PATH.
    const QString program = words.takeFirst();
    const QString resolved = program.contains(u'/')
                                 ? QFileInfo(LinuxPlatform::expandHome(program)).absoluteFilePath()
                                 : onPath(program);
    // Missing and non-executable programs both give code 2 with no message, which lets roleLaunch
    // quietly try its next source.
    if (resolved.isEmpty() || !isExecutableFile(QFileInfo(resolved))) return {kFileNotFound, {}};
    // The entry's own Path key takes precedence over the caller's folder.
    out.dir = e.path.isEmpty() ? dir : LinuxPlatform::expandHome(e.path);
    if (!e.terminal) {
        out.program = resolved;
        out.args = words;
        return {};
    }
    // With Terminal=true the emulator becomes the program, and the resolved command with its words
    // is passed to it through terminalArguments, placed after any arguments the terminal launch
    // already carries.
    Launch terminal;
    if (!roleLaunch(Role::Terminal, {}, {}, terminal))
        return {
            kNoAssociation,
            LinuxPlatform::tr("No terminal emulator is installed to run \"%1\".").arg(location)};
    out.program = terminal.program;
    out.args = terminal.args +
               desktopentry::terminalArguments(terminal.program, QStringList{resolved} + words);
    return {};
}

// The installed program standing in for `role`, handed `args`.
bool roleLaunch(Role role, const QStringList& args, const QString& dir, Launch& out) {
    // Three sources are tried in order: the desktop default for the role's MIME type, the role's
    // environment variable, then each listed program name on PATH; the first one that works fills
    // out.
    const desktopapps::Candidates c = desktopapps::candidatesFor(role);
    if (!c.mimeType.isEmpty()) {
        const QString file = defaultApplicationFile(c.mimeType);
        if (!file.isEmpty()) {
            const std::optional<desktopentry::Entry> e = readEntry(file);
            // A default whose entry cannot be read or started falls through to the next source
            // rather than failing.
            if (e && entryLaunch(*e, file, args, dir, out).code == kStarted) return true;
        }
    }
    if (!c.environment.isEmpty()) {
        // Such variables may list several programs, ":"-separated.
        QStringList words =
            commandline::split(qEnvironmentVariable(c.environment.toLatin1()).section(u':', 0, 0));
        if (!words.isEmpty()) {
            const QString first = words.takeFirst();
            const QString program = first.contains(u'/') ? first : onPath(first);
            if (!program.isEmpty() && isExecutableFile(QFileInfo(program))) {
                out = {program, words + args, dir};
                return true;
            }
        }
    }
    // Listed names are tried in order, each only by PATH lookup; false means none of them is
    // installed.
    for (const QString& name : c.programs) {
        const QString program = onPath(name);
        if (!program.isEmpty()) {
            out = {program, args, dir};
            return true;
        }
    }
    return false;
}

// Hands a document, folder or address to the desktop's opener.
Outcome openWithDesktop(const QString& target, Role fallback) {
    // xdg-open is preferred, then "gio open"; the role fallback is reached only when neither is on
    // PATH, and its program gets the target as its one argument.
    if (const QString opener = onPath(QStringLiteral("xdg-open")); !opener.isEmpty())
        return start({opener, {target}, {}});
    if (const QString gio = onPath(QStringLiteral("gio")); !gio.isEmpty())
        return start({gio, {QStringLiteral("open"), target}, {}});
    Launch l;
    if (fallback != Role::None && roleLaunch(fallback, {target}, {}, l)) return start(l);
    // Say what was looked for, so the user knows what to install.
    QString why = LinuxPlatform::tr("neither xdg-open nor gio is on PATH");
    // Only for the web browser does the message spell out the names that were searched.
    if (fallback == Role::WebBrowser)
        why += LinuxPlatform::tr(", and no web browser was found ($BROWSER, %1)")
                   .arg(desktopapps::candidatesFor(fallback).programs.join(QStringLiteral(", ")));
    return {kNoAssociation,
            LinuxPlatform::tr("There is no program to open \"%1\": %2.").arg(target, why)};
}

// A file that does not parse still goes to the desktop opener, a Link entry opens its URL with a
// browser fallback, and any other type goes through entryLaunch with files filling its field
// codes.
Outcome openDesktopFile(const QString& path, const QStringList& files, const QString& dir) {
    const std::optional<desktopentry::Entry> e = readEntry(path);
    if (!e) return openWithDesktop(path, Role::None);
    if (e->type == u"Link") {
        if (e->url.isEmpty())
            return {kNoAssociation, LinuxPlatform::tr("\"%1\" holds no address.").arg(path)};
        return openWithDesktop(e->url, Role::WebBrowser);
    }
    Launch l;
    const Outcome o = entryLaunch(*e, path, files, dir, l);
    if (o.code != kStarted) return o;
    return start(l);
}

// Resolution order: a blank file is not found; addresses go to the opener; a bare name is looked
// for in dir, then as a well-known role, then on PATH; a relative path is joined to dir or the
// current folder; the file found is then opened as a folder, a desktop entry, an executable or a
// document.
Outcome execute(const QString& file, const QString& params, const QString& dirGiven) {
    if (file.trimmed().isEmpty()) return {kFileNotFound, {}};
    const QString dir = LinuxPlatform::expandHome(dirGiven);
    // params is split once, and the same words go to programs and roles and serve as the files of
    // desktop entries.
    const QStringList args = commandline::split(params);
    if (isAddress(file)) return openWithDesktop(file, Role::WebBrowser);

    QString path = LinuxPlatform::expandHome(file);
    if (!path.contains(u'/')) {
        // A bare name: a file in the working directory first, then the
        // desktop's stand-ins for well-known programs, then PATH.
        QString inDir;
        if (!dir.isEmpty()) {
            // Tries "notepad.exe" as given, then "notepad"; an empty stripped name is skipped.
            for (const QString& name : {path, desktopapps::withoutExe(path)}) {
                const QString candidate = QDir(dir).filePath(name);
                // Existence, not executability, is tested, so a folder or data file found here is
                // opened below like any other path.
                if (!name.isEmpty() && QFileInfo::exists(candidate)) {
                    inDir = candidate;
                    break;
                }
            }
        }
        if (inDir.isEmpty()) {
            const Role role = desktopapps::wellKnownRole(path);
            Launch l;
            if (role != Role::None) {
                if (!roleLaunch(role, args, dir, l)) return {kFileNotFound, {}};
                return start(l);
            }
            const QString program = onPath(path);
            if (program.isEmpty()) return {kFileNotFound, {}};
            return start({program, args, dir});
        }
        path = inDir;
    } else if (!path.startsWith(u'/')) {
        // With dir "/home/u", "bin/tool" becomes "/home/u/bin/tool".
        path = QDir(dir.isEmpty() ? QDir::currentPath() : dir).filePath(path);
    }

    const QFileInfo fi(path);
    if (!fi.exists()) return {kFileNotFound, {}};
    // cleanPath folds "." and ".." parts, so "/tmp/a/../b" is opened as "/tmp/b".
    if (fi.isDir())
        return openWithDesktop(QDir::cleanPath(fi.absoluteFilePath()), Role::FileManager);
    // The .desktop test comes before the executable test, so an entry file with the execute bit is
    // still read as an entry, not run.
    if (path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return openDesktopFile(fi.absoluteFilePath(), args, dir);
    if (fi.isExecutable()) return start({fi.absoluteFilePath(), args, dir});
    // Other files go to the desktop opener with no role fallback.
    return openWithDesktop(fi.absoluteFilePath(), Role::None);
}

// Names from all PATH folders, each listed once even if several folders hold it; the sorted order
// is the order runCompletions offers them in.
QStringList scanPath(const QString& pathVariable) {
    QStringList programs;
    for (const QString& folder : pathVariable.split(u':', Qt::SkipEmptyParts)) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        for (const QFileInfo& fi : files) programs << fi.fileName();
    }
    programs.sort();
    programs.removeDuplicates();
    return programs;
}

}  // namespace

// Only failures that carry a message emit programNotStarted; a bare not-found code is left to the
// caller.
int LinuxPlatform::shellExecute(const QString& file, const QString& params, const QString& dir) {
    const Outcome o = execute(file, params, dir);
    if (!o.problem.isEmpty()) emit programNotStarted(o.problem);
    return o.code;
}

bool LinuxPlatform::startCommandLine(const QString& commandLine, int showState) {
    Q_UNUSED(showState);  // window states are only requests; none is made
    // The first word names the program, tried as a path, then as a well-known role, then on PATH;
    // the other words become its arguments, and no working folder is set.
    QStringList words = commandline::split(commandLine);
    if (words.isEmpty()) return false;
    const QString name = words.takeFirst();
    Launch l;
    bool found = false;
    if (name.contains(u'/')) {
        const QFileInfo fi(LinuxPlatform::expandHome(name));
        // l is filled even for a file that is not executable, but it is used only when found is
        // true.
        found = isExecutableFile(fi);
        l = {fi.absoluteFilePath(), words, {}};
    } else if (const Role role = desktopapps::wellKnownRole(name); role != Role::None) {
        found = roleLaunch(role, words, {}, l);
    } else if (const QString program = onPath(name); !program.isEmpty()) {
        found = true;
        l = {program, words, {}};
    }
    if (!found) {
        // Unlike shellExecute, which returns code 2 silently, a program that cannot be found is
        // always announced here.
        emit programNotStarted(LinuxPlatform::tr("Could not find the program \"%1\".").arg(name));
        return false;
    }
    const Outcome o = start(l);
    if (!o.problem.isEmpty()) emit programNotStarted(o.problem);
    return o.code == kStarted;
}

bool LinuxPlatform::openRunDialog() {
    // Only the first command whose program is on PATH is tried; if it fails to start, later ones
    // are not attempted.
    for (const QStringList& command : desktopapps::runDialogCommands()) {
        const QString program = onPath(command.first());
        if (program.isEmpty()) continue;
        const Outcome o = start({program, command.mid(1), {}});
        if (!o.problem.isEmpty()) emit programNotStarted(o.problem);
        return o.code == kStarted;
    }
    // No run dialog program on PATH gives false with no message.
    return false;
}

bool LinuxPlatform::readShortcut(const QString& path, Shortcut& out) {
    // Only Desktop Entry files can be read here; a Windows ".lnk" cannot.
    if (!path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive)) return false;
    const std::optional<desktopentry::Entry> e = readEntry(LinuxPlatform::expandHome(path));
    if (!e) return false;
    Shortcut s;
    // Path and Icon are copied as written, without "~" expansion.
    s.workingDirectory = e->path;
    s.iconFile = e->icon;
    if (e->type == u"Link") {
        if (e->url.isEmpty()) return false;
        s.target = e->url;
        out = s;
        return true;
    }
    QStringList words;
    if (!desktopentry::splitExec(e->exec, words)) return false;
    words = desktopentry::expandFieldCodes(words, {}, *e, path);
    if (words.isEmpty()) return false;
    // Unlike entryLaunch, the program word is not resolved against PATH or checked; it stays as
    // the Exec line wrote it.
    if (e->terminal) {
        // The shortcut runs its command inside a terminal emulator: that
        // emulator is what starts.
        Launch terminal;
        if (!roleLaunch(Role::Terminal, {}, {}, terminal)) return false;
        s.target = terminal.program;
        words = terminal.args + desktopentry::terminalArguments(terminal.program, words);
    } else {
        s.target = words.takeFirst();
    }
    // The remaining words are joined back into one command-line string of arguments.
    s.arguments = commandline::join(words);
    out = s;
    return true;
}

QString LinuxPlatform::findProgram(const QString& name, const QString& programFolder) {
    // For "foo.exe" with programFolder "/opt/app", "/opt/app/foo" is checked first, then PATH; a
    // name that is empty after stripping or contains a slash gives empty.
    const QString base = desktopapps::withoutExe(name);
    if (base.isEmpty() || base.contains(u'/')) return {};
    if (!programFolder.isEmpty()) {
        const QFileInfo fi(QDir(programFolder).filePath(base));
        if (isExecutableFile(fi)) return fi.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(base);
}

QStringList LinuxPlatform::runCompletions(const QString& text) {
    QStringList out;
    if (text.isEmpty()) return out;
    // Text with a slash completes names in that folder; text without one completes program names
    // on PATH.
    const qsizetype cut = text.lastIndexOf(u'/');
    if (cut >= 0) {
        // For "~/Doc", folderPart is "~/" and namePart "Doc"; the folder is read with "~"
        // expanded, but results keep the typed prefix, as in "~/Documents/".
        const QString folderPart = text.left(cut + 1);
        const QString namePart = text.mid(cut + 1);
        QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
        // Hidden entries are offered only once the typed name starts with a dot.
        if (namePart.startsWith(u'.')) filters |= QDir::Hidden;
        const QFileInfoList entries =
            QDir(LinuxPlatform::expandHome(folderPart)).entryInfoList(filters, QDir::Name);
        for (const QFileInfo& fi : entries) {
            // Prefix matching here and on PATH is case-sensitive.
            if (!fi.fileName().startsWith(namePart)) continue;
            out << folderPart + fi.fileName() + (fi.isDir() ? QStringLiteral("/") : QString());
            if (out.size() >= kMaxCompletions) break;
        }
        return out;
    }
    // A word such as "~" or "~name" with no slash gets no completions.
    if (text.startsWith(u'~')) return out;
    const QString path = qEnvironmentVariable("PATH");
    // The cache is rebuilt when PATH changed since the last scan, or when the last scan found
    // nothing.
    if (path != pathScanned_ || pathPrograms_.isEmpty()) {
        pathScanned_ = path;
        pathPrograms_ = scanPath(path);
    }
    for (const QString& program : pathPrograms_) {
        if (!program.startsWith(text)) continue;
        out << program;
        if (out.size() >= kMaxCompletions) break;
    }
    return out;
}

QString LinuxPlatform::expandHome(const QString& p) {
    // Only "~" and "~/..." expand: "~/bin" becomes the home path plus "/bin", while "~name/x" is
    // returned unchanged.
    if (p == u"~") return QDir::homePath();
    if (p.startsWith(u"~/")) return QDir::homePath() + p.mid(1);
    return p;
}
