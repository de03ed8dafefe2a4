// The Linux shell layer for real: programs are started and record what they
// were given; the desktop's opener, terminal and calculator are recording
// stand-ins placed on a PATH of the test's own.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "core/run/commandline.h"
#include "platform/linux/linuxplatform.h"
#include "waitfor.h"

namespace {

// Writes "<working directory>\n[arg][arg]...\nEND\n" to $RECORD/<own name>.
const char* const kRecorder =
    "#!/bin/sh\n"
    "{ pwd; for a in \"$@\"; do printf '[%s]' \"$a\"; done; printf '\\nEND\\n'; }"
    " > \"$RECORD/${0##*/}\"\n";

// Each test gets a new temporary folder and platform object; SetUp leaves PATH naming only the
// folder's bin, so the only programs found are the recording scripts a test writes there, and
// TearDown restores the environment.
class ShellLayer : public ::testing::Test {
protected:
    // Removed with its contents when the fixture goes away, so no recording is left over for the
    // next test.
    QTemporaryDir tmp;
    LinuxPlatform plat;
    QByteArray oldPath, oldBrowser, oldTerminal;

    // No path cleaning: a trailing slash or ".." in rel stays in the result.
    QString at(const QString& rel) const { return tmp.path() + u'/' + rel; }

    // ASSERT_TRUE in a void helper ends only this helper on failure; the calling test goes on.
    void write(const QString& rel, const QByteArray& bytes, bool executable) const {
        QFile f(at(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Owner-only rights; a file written with executable false stays data that cannot be run.
        if (executable) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // All recording scripts share one text and name their record file after $0, so the same script
    // under another name writes a separate record.
    void recorder(const QString& rel) const { write(rel, kRecorder, true); }

    // What the program named `name` recorded: working directory and arguments.
    QStringList recorded(const QString& name) const {
        // The started programs run on their own, so the record is polled until it is complete.
        QStringList lines;
        const bool done = waitFor([&] {
            QFile f(at("record/" + name));
            if (!f.open(QIODevice::ReadOnly)) return false;
            lines = QString::fromUtf8(f.readAll()).split(u'\n');
            // For "dir\n[x]\nEND\n" the split gives "dir", "[x]", "END" and an empty string;
            // waiting for END on the third line keeps a half-written record from being taken.
            return lines.size() >= 3 && lines[2] == u"END";
        });
        // On timeout the list is empty, so the caller's comparison fails and shows what was
        // expected.
        if (!done) return {};
        return lines.mid(0, 2);
    }

    void SetUp() override {
        oldPath = qgetenv("PATH");
        oldBrowser = qgetenv("BROWSER");
        oldTerminal = qgetenv("TERMINAL");
        // "work dir" has a space so that working directories with spaces are covered.
        for (const char* d : {"bin", "apps", "work dir", "record", "prog"}) QDir().mkpath(at(d));
        qputenv("PATH", at("bin").toUtf8());
        // RECORD is where the recording scripts write.
        qputenv("RECORD", at("record").toUtf8());
        // Unset so lookups use the platform's own list of names; one test sets BROWSER itself.
        qunsetenv("BROWSER");
        qunsetenv("TERMINAL");
        // apps/rec is outside PATH, so it is started only by path or from the working directory.
        recorder("apps/rec");
    }
    void TearDown() override {
        qputenv("PATH", oldPath);
        qputenv("BROWSER", oldBrowser);
        qputenv("TERMINAL", oldTerminal);
        qunsetenv("RECORD");
    }
};

}  // namespace

// A result above 32 goes with a started program in these tests; the three parameters show words in
// double quotes staying whole and 'it''s', two single-quoted pieces back to back, joining into one
// word without quotes.
TEST_F(ShellLayer, ExecutablesStartWithArgumentsAndWorkingDirectory) {
    EXPECT_GT(plat.shellExecute(at("apps/rec"), "alpha \"beta gamma\" 'it''s'", at("work dir")),
              32);
    EXPECT_EQ(recorded("rec"), (QStringList{at("work dir"), "[alpha][beta gamma][its]"}));

    // A relative name is found from the working directory.
    QFile::remove(at("record/rec"));
    // The relative path apps/rec is resolved against the working directory passed, not the test's
    // own.
    EXPECT_GT(plat.shellExecute("apps/rec", "x", tmp.path()), 32);
    EXPECT_EQ(recorded("rec"), (QStringList{tmp.path(), "[x]"}));
}

TEST_F(ShellLayer, BareNamesAreLookedForInTheWorkingDirectoryThenOnPath) {
    // The trailing slash of the working directory is gone in the recorded pwd.
    EXPECT_GT(plat.shellExecute("rec", "in-dir", at("apps/")), 32);
    EXPECT_EQ(recorded("rec"), (QStringList{at("apps"), "[in-dir]"}));

    recorder("bin/onpath");
    EXPECT_GT(plat.shellExecute("onpath", "1 2", at("work dir")), 32);
    EXPECT_EQ(recorded("onpath"), (QStringList{at("work dir"), "[1][2]"}));
    // Windows lists name programs with ".exe".
    QFile::remove(at("record/onpath"));
    // With no working directory given, only the arguments line is compared; an empty parameter
    // string starts the program with no arguments.
    EXPECT_GT(plat.shellExecute("onpath.exe", "", ""), 32);
    EXPECT_EQ(recorded("onpath").value(1), "");

    // 2 is returned for a bare name found nowhere, a full path that does not exist and an empty
    // name alike.
    EXPECT_EQ(plat.shellExecute("no-such-program", "", at("apps")), 2);
    EXPECT_EQ(plat.shellExecute(at("apps/missing"), "", ""), 2);
    EXPECT_EQ(plat.shellExecute("", "", ""), 2);
}

// %c becomes the entry's Name, %F the files passed as parameters, %i the word --icon followed by
// Icon, and Path sets the working directory when none is given.
TEST_F(ShellLayer, DesktopFilesLaunchTheirExecLine) {
    write("apps/tool.desktop",
          ("[Desktop Entry]\nType=Application\nName=Tool\nIcon=tool-icon\nPath=" + at("work dir") +
           "\nExec=" + at("apps/rec") + " --name=%c %F --flag \"two words\" %i\n")
              .toUtf8(),
          false);
    // The parameter string is split like a command line, so 'file 2' reaches the program as one
    // word in the place of %F.
    EXPECT_GT(plat.shellExecute(at("apps/tool.desktop"), "file1 'file 2'", ""), 32);
    EXPECT_EQ(recorded("rec"),
              (QStringList{at("work dir"),
                           "[--name=Tool][file1][file 2][--flag][two words][--icon][tool-icon]"}));

    // Read as a shortcut: the field codes are gone, the arguments quoted.
    Platform::Shortcut s;
    // As a shortcut no files are given, so %F adds nothing and the fixed words are joined back
    // quoted, which commandline::split then undoes.
    ASSERT_TRUE(plat.readShortcut(at("apps/tool.desktop"), s));
    EXPECT_EQ(s.target, at("apps/rec"));
    EXPECT_EQ(commandline::split(s.arguments),
              (QStringList{"--name=Tool", "--flag", "two words", "--icon", "tool-icon"}));
    EXPECT_EQ(s.workingDirectory, at("work dir"));
    EXPECT_EQ(s.iconFile, "tool-icon");

    // Long texts come back whole.
    const QString longArgument(300, u'x');
    write("apps/long.desktop",
          ("[Desktop Entry]\nExec=" + at("apps/rec") + " " + longArgument + "\n").toUtf8(), false);
    ASSERT_TRUE(plat.readShortcut(at("apps/long.desktop"), s));
    // A 300-character argument is returned at full length.
    EXPECT_EQ(s.arguments, longArgument);

    // Nothing readable: a Windows shortcut, a file that is no entry.
    write("apps/old.lnk", "L\0\0\0garbage", false);
    write("apps/junk.desktop",
          "\x7f"
          "ELF\x01\x02",
          false);
    EXPECT_FALSE(plat.readShortcut(at("apps/old.lnk"), s));
    EXPECT_FALSE(plat.readShortcut(at("apps/junk.desktop"), s));
    // A file that does not exist also gives false.
    EXPECT_FALSE(plat.readShortcut(at("apps/none.desktop"), s));
}

// Terminal=true makes the entry depend on a terminal program found on PATH.
TEST_F(ShellLayer, TerminalEntriesRunInATerminalEmulator) {
    write("apps/top.desktop",
          ("[Desktop Entry]\nType=Application\nName=Top\nTerminal=true\nExec=" + at("apps/rec") +
           " -d 1\n")
              .toUtf8(),
          false);
    Platform::Shortcut s;
    // No terminal installed: the entry cannot be resolved, and running it says why.
    EXPECT_FALSE(plat.readShortcut(at("apps/top.desktop"), s));
    QSignalSpy reports(&plat, &Platform::programNotStarted);
    // With no terminal found the result is 31 and programNotStarted is emitted once.
    EXPECT_EQ(plat.shellExecute(at("apps/top.desktop"), "", ""), 31);
    EXPECT_EQ(reports.size(), 1);

    recorder("bin/xterm");
    ASSERT_TRUE(plat.readShortcut(at("apps/top.desktop"), s));
    // Once a terminal script is on PATH, the entry's target is that script and its arguments are
    // "-e" followed by the Exec words.
    EXPECT_EQ(s.target, at("bin/xterm"));
    EXPECT_EQ(commandline::split(s.arguments), (QStringList{"-e", at("apps/rec"), "-d", "1"}));
    EXPECT_GT(plat.shellExecute(at("apps/top.desktop"), "", ""), 32);
    EXPECT_EQ(recorded("xterm").value(1), "[-e][" + at("apps/rec") + "][-d][1]");
}

// Documents, addresses and folders are handed to xdg-open from PATH; with none, 31 is returned and
// one report is emitted per attempt.
TEST_F(ShellLayer, DocumentsFoldersAndAddressesGoToTheDesktopsOpener) {
    write("work dir/notes.txt", "hello", false);
    QSignalSpy reports(&plat, &Platform::programNotStarted);
    // Without an opener the user hears why nothing opened.
    EXPECT_EQ(plat.shellExecute("notes.txt", "", at("work dir")), 31);
    EXPECT_EQ(reports.size(), 1);
    // An address without any browser names the address and what is missing.
    EXPECT_EQ(plat.shellExecute("https://example.org/", "", ""), 31);
    ASSERT_EQ(reports.size(), 2);
    const QString noBrowser = reports[1][0].toString();
    // The report quotes the address and names the programs that were looked for.
    EXPECT_TRUE(noBrowser.contains("\"https://example.org/\"") && noBrowser.contains("xdg-open") &&
                noBrowser.contains("firefox"))
        << noBrowser.toStdString();

    recorder("bin/xdg-open");
    // Parameters are dropped for documents, and the relative name is made absolute against the
    // working directory.
    EXPECT_GT(plat.shellExecute("notes.txt", "ignored", at("work dir")), 32);
    EXPECT_EQ(recorded("xdg-open").value(1), "[" + at("work dir/notes.txt") + "]");
    QFile::remove(at("record/xdg-open"));
    // The query, ampersand included, arrives as one unchanged word.
    EXPECT_GT(plat.shellExecute("https://example.org/a?b=1&c", "", ""), 32);
    EXPECT_EQ(recorded("xdg-open").value(1), "[https://example.org/a?b=1&c]");
    QFile::remove(at("record/xdg-open"));
    EXPECT_GT(plat.shellExecute("mailto:someone@example.org", "", ""), 32);
    EXPECT_EQ(recorded("xdg-open").value(1), "[mailto:someone@example.org]");
    QFile::remove(at("record/xdg-open"));
    // The folder's trailing slash is dropped before it is handed on.
    EXPECT_GT(plat.shellExecute(at("work dir/"), "", ""), 32);
    EXPECT_EQ(recorded("xdg-open").value(1), "[" + at("work dir") + "]");
}

// Before the matching desktop programs exist, each of these names gives 2.
TEST_F(ShellLayer, WellKnownWindowsProgramsAreTheDesktopsOwn) {
    EXPECT_EQ(plat.shellExecute("calc.exe", "", ""), 2);
    EXPECT_EQ(plat.shellExecute("notepad.exe", "", ""), 2);
    EXPECT_EQ(plat.shellExecute("IExplore.exe", "", ""), 2);

    recorder("bin/gnome-calculator");
    recorder("bin/gedit");
    recorder("bin/firefox");
    recorder("bin/xterm");
    // Matching ignores case; the parameters and working directory are passed on to the program
    // chosen.
    EXPECT_GT(plat.shellExecute("CALC.EXE", "", ""), 32);
    EXPECT_EQ(recorded("gnome-calculator").value(1), "");
    EXPECT_GT(plat.shellExecute("notepad.exe", "notes.txt", at("work dir")), 32);
    EXPECT_EQ(recorded("gedit"), (QStringList{at("work dir"), "[notes.txt]"}));
    EXPECT_GT(plat.shellExecute("IExplore.exe", "https://example.org/", ""), 32);
    EXPECT_EQ(recorded("firefox").value(1), "[https://example.org/]");
    // "cmd" starts the terminal program in the given working directory.
    EXPECT_GT(plat.shellExecute("cmd", "", at("work dir")), 32);
    EXPECT_EQ(recorded("xterm").value(0), at("work dir"));

    // A program named in the environment comes before the usual names.
    recorder("bin/mybrowser");
    qputenv("BROWSER", "mybrowser");
    // The name without ".exe" maps to the browser as well; BROWSER is tried before the usual
    // names.
    EXPECT_GT(plat.shellExecute("iexplore", "https://example.org/", ""), 32);
    EXPECT_EQ(recorded("mybrowser").value(1), "[https://example.org/]");
}

TEST_F(ShellLayer, ProgramsThatCannotStartAreReported) {
    QSignalSpy reports(&plat, &Platform::programNotStarted);
    // Executable but not a program: the start fails, giving neither 2 nor a value above 32, with
    // one report.
    write("apps/broken", "\x01\x02 not a program", true);
    const int code = plat.shellExecute(at("apps/broken"), "", "");
    EXPECT_TRUE(code != 2 && code <= 32) << code;
    EXPECT_EQ(reports.size(), 1);

    // A working directory that does not exist gives 3, and the report names that directory.
    EXPECT_EQ(plat.shellExecute(at("apps/rec"), "", at("gone")), 3);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[1][0].toString().contains(at("gone")));

    // A missing program is "not found" to the caller, which says so itself:
    // no second report.
    EXPECT_EQ(plat.shellExecute("no-such-program", "/x", ""), 2);
    EXPECT_EQ(reports.size(), 2);
    EXPECT_FALSE(plat.startCommandLine("no-such-program /x", 1));
    EXPECT_EQ(reports.size(), 3);
}

TEST_F(ShellLayer, CommandLinesAndProgramsTheLauncherNames) {
    recorder("bin/onpath");
    // The command line is split with shell-like quoting; the second argument is the show state.
    EXPECT_TRUE(plat.startCommandLine("onpath /300 /quit '/cmd:a b'", 2));
    EXPECT_EQ(recorded("onpath").value(1), "[/300][/quit][/cmd:a b]");

    // With no match in the program folder or on PATH the result is empty.
    EXPECT_EQ(plat.findProgram("Pendix.exe", at("prog")), "");
    recorder("bin/Pendix");
    // ".exe" is dropped and PATH is searched when the program folder has no match.
    EXPECT_EQ(plat.findProgram("Pendix.exe", at("prog")), at("bin/Pendix"));
    recorder("prog/Pendix");
    // A match in the program folder wins over one on PATH.
    EXPECT_EQ(plat.findProgram("Pendix.exe", at("prog")), at("prog/Pendix"));
    // A name leading out of the program folder with "../" gives nothing, even though the file it
    // points to exists.
    EXPECT_EQ(plat.findProgram("../bin/Pendix", at("prog")), "");

    // The run dialog opens only once a program for it is on PATH, and is started with no
    // arguments.
    EXPECT_FALSE(plat.openRunDialog());
    recorder("bin/gmrun");
    EXPECT_TRUE(plat.openRunDialog());
    EXPECT_EQ(recorded("gmrun").value(1), "");
}

TEST_F(ShellLayer, RunBoxCompletesFileNamesAndPrograms) {
    recorder("bin/recorder-one");
    recorder("bin/recorder-two");
    recorder("bin/other");
    write("bin/not-executable", "x", false);
    // Only executables on PATH whose names start with the text are offered, sorted; the
    // non-executable file is left out.
    EXPECT_EQ(plat.runCompletions("recorder-"), (QStringList{"recorder-one", "recorder-two"}));
    EXPECT_EQ(plat.runCompletions("zzz"), QStringList{});

    write("apps/readme.txt", "x", false);
    QDir().mkpath(at("apps/resources"));
    // For a path prefix, the folder's entries that start with it are offered, sorted, folders with
    // a trailing slash; empty text gives nothing.
    EXPECT_EQ(plat.runCompletions(at("apps/re")),
              (QStringList{at("apps/readme.txt"), at("apps/rec"), at("apps/resources/")}));
    EXPECT_EQ(plat.runCompletions(""), QStringList{});
}
