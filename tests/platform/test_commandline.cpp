/*
 * Tests for splitting and quoting command lines and for reading desktop entry files: parsing an
 * entry, splitting its Exec line and expanding field codes, choosing the user's languages,
 * deciding whether menus show an entry, building terminal arguments and naming Windows programs.
 * Each test calls pure functions with literal text and checks the exact result. Only the language
 * test changes the environment, and only the programInstalled checks look at the real file system.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"

#include "core/run/commandline.h"
#include "platform/linux/desktopapps.h"
#include "platform/linux/desktopentry.h"
#include "scopedenv.h"

using Words = QStringList;

// Double quotes keep backslash escapes and single quotes keep everything, so 'it''s' is two
// adjacent quoted pieces that join into the word "its".
TEST(CommandLine, SplitsByShellRules) {
    EXPECT_EQ(commandline::split("  a  b\tc "), (Words{"a", "b", "c"}));
    EXPECT_EQ(commandline::split("alpha \"beta gamma\" 'it''s' x\\ y"),
              (Words{"alpha", "beta gamma", "its", "x y"}));
    // Inside double quotes \" gives a quote and \$ a dollar, but \n stays a backslash and n;
    // inside single quotes '\n' is kept as written.
    EXPECT_EQ(commandline::split(R"("a \"q\" \$HOME \n" '\n')"),
              (Words{R"(a "q" $HOME \n)", R"(\n)"}));
    // A pair of empty quotes still makes a word, so this line gives two empty words.
    EXPECT_EQ(commandline::split("'' \"\""), (Words{"", ""}));
    // An unclosed quote runs to the end of the line.
    EXPECT_EQ(commandline::split("run 'open end"), (Words{"run", "open end"}));
    // Blanks alone give no words, not one empty word.
    EXPECT_TRUE(commandline::split("   ").isEmpty());
}

// join has to quote every word so that split gives back the same list, including the empty word,
// the quote, the dollar, the backslash and the tab; quote leaves a word with no special characters
// bare.
TEST(CommandLine, QuotedWordsComeBackUnchanged) {
    const Words words{"plain", "two words",   "it's",      "",
                      "$HOME", "back\\slash", "tab\there", "/path/with:colon=and,comma"};
    EXPECT_EQ(commandline::split(commandline::join(words)), words);
    EXPECT_EQ(commandline::quote("/usr/bin/x"), "/usr/bin/x");
    EXPECT_EQ(commandline::quote("a b"), "'a b'");
}

// Of a key given twice the last counts, as the menus read it.
TEST(DesktopEntry, ReadsTheEntryGroupWithItsEscapes) {
    // Text before the group header is skipped and a CRLF line end is accepted. Name[de] is ignored
    // because no languages are given. In the second Exec, \s decodes to a space while its quotes
    // and %F stay for splitExec. The Exec under [Desktop Action new] does not count.
    const desktopentry::Entry e = desktopentry::parse(
        "# comment\n[Desktop Entry]\r\nType=Application\nName=Tool\nName[de]=Werkzeug\n"
        "Exec=first\nExec=\"/opt/my tools/run\" --title=A\\sB %F\nPath=/work\nIcon=tool\n"
        "Terminal=true\n[Desktop Action new]\nExec=other\n");
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(e.type, "Application");
    EXPECT_EQ(e.name, "Tool");
    EXPECT_EQ(e.exec, "\"/opt/my tools/run\" --title=A B %F");
    EXPECT_EQ(e.path, "/work");
    EXPECT_EQ(e.icon, "tool");
    EXPECT_TRUE(e.terminal);

    // Without a [Desktop Entry] group, or with binary bytes, the entry is invalid.
    EXPECT_FALSE(desktopentry::parse("Exec=x\n").valid);
    EXPECT_FALSE(desktopentry::parse(QString::fromLatin1("\x01\x02garbage\0\n", 12)).valid);
    EXPECT_EQ(desktopentry::parse("[Desktop Entry]\nType=Link\nURL=https://example.org/\n").url,
              "https://example.org/");
}

TEST(DesktopEntry, ExecQuotingAndFieldCodes) {
    Words w;
    // splitExec undoes the backslash escapes inside double quotes and leaves %f for
    // expandFieldCodes.
    ASSERT_TRUE(desktopentry::splitExec(R"(prog "a b" "q\"uote" "d\$x" "b\\s" %f)", w));
    EXPECT_EQ(w, (Words{"prog", "a b", "q\"uote", "d$x", "b\\s", "%f"}));
    // Unlike commandline::split, an unclosed quote here is a failure.
    EXPECT_FALSE(desktopentry::splitExec("prog \"open", w));

    desktopentry::Entry e;
    e.name = "Tool";
    e.icon = "tool-icon";
    const Words words{"prog", "%U", "--file=%f", "%i", "%c", "%k", "100%%", "%d", "%n"};
    // With no files, %U is dropped and --file=%f becomes --file=. %i turns into two words, %c into
    // the name, %k into the entry's path and %% into %. %d and %n are dropped.
    EXPECT_EQ(desktopentry::expandFieldCodes(words, {}, e, "/apps/t.desktop"),
              (Words{"prog", "--file=", "--icon", "tool-icon", "Tool", "/apps/t.desktop", "100%"}));
    // %U gives every file as its own word, while %f takes only the first.
    EXPECT_EQ(desktopentry::expandFieldCodes({"prog", "%U"}, {"a", "b"}, e, ""),
              (Words{"prog", "a", "b"}));
    EXPECT_EQ(desktopentry::expandFieldCodes({"prog", "%f"}, {"a", "b"}, e, ""),
              (Words{"prog", "a"}));
    e.icon.clear();
    // Without an icon, %i leaves nothing behind.
    EXPECT_EQ(desktopentry::expandFieldCodes({"prog", "%i"}, {}, e, ""), Words{"prog"});
}

// The Name in the user's languages: $LANGUAGE's list first, each locale
// with its less specific forms, the modifier before the territory; an
// empty translation is passed over. %c is that name.
TEST(DesktopEntry, NamedInTheUsersLanguages) {
    {
        // With LANGUAGE, LC_ALL and LC_MESSAGES emptied, LANG alone decides.
        ScopedEnv language("LANGUAGE", QByteArray());
        ScopedEnv all("LC_ALL", QByteArray());
        ScopedEnv messages("LC_MESSAGES", QByteArray());
        ScopedEnv lang("LANG", "sr_RS.UTF-8@latin");
        // Forms with the modifier come first, each one dropping the encoding and then the
        // territory, and then the same forms follow without it.
        EXPECT_EQ(desktopentry::userLanguages(),
                  (Words{"sr_RS.UTF-8@latin", "sr_RS@latin", "sr.UTF-8@latin", "sr@latin",
                         "sr_RS.UTF-8", "sr_RS", "sr.UTF-8", "sr"}));
        qputenv("LANGUAGE", "fr:de_AT");
        // LANGUAGE is a colon-separated list; de_AT brings its less specific form de after it.
        EXPECT_EQ(desktopentry::userLanguages(), (Words{"fr", "de_AT", "de"}));
        qputenv("LANGUAGE", "");
        qputenv("LANG", "C.UTF-8");
        // An empty LANGUAGE falls back to LANG, and the C locale gives no languages.
        EXPECT_TRUE(desktopentry::userLanguages().isEmpty());
    }

    const QString text =
        "[Desktop Entry]\nName=Help\nName[sr]=Pomoc\nName[sr@latin]=Pomoć\nName[fr]=\n"
        "Name[de]=Hilfe\nName[de]=Hilfe!\nExec=yelp --title %c\n";
    // sr_RS@latin has no Name, so the next form, sr@latin, wins over plain sr.
    EXPECT_EQ(desktopentry::parse(text, {"sr_RS@latin", "sr@latin", "sr_RS", "sr"}).name,
              QString::fromUtf8("Pomoć"));
    // fr's translation is empty and is skipped; of the two de keys the last counts.
    EXPECT_EQ(desktopentry::parse(text, {"fr", "de"}).name, "Hilfe!");
    EXPECT_EQ(desktopentry::parse(text, {"it"}).name, "Help");
    const desktopentry::Entry e = desktopentry::parse(text, {"de"});
    Words w;
    ASSERT_TRUE(desktopentry::splitExec(e.exec, w));
    // %c takes the translated name, not the plain Name.
    EXPECT_EQ(desktopentry::expandFieldCodes(w, {}, e, ""), (Words{"yelp", "--title", "Hilfe!"}));
}

// Which entries the menus show, where the sessions of the comparison with
// GLib (desktopentries.glib) do not reach: the first of the session's
// desktops the entry names decides, names compare with case, and booleans
// are "true" and "false" only.
TEST(DesktopEntry, ShownAsTheMenusOfTheDesktopShowIt) {
    desktopentry::Menus menus;
    // Only this path counts as installed, so the TryExec checks do not depend on the machine.
    menus.installed = [](const QString& p) { return p == u"/usr/bin/tool"; };
    auto shown = [&](const QString& keys, const QStringList& desktops) {
        menus.desktops = desktops;
        return desktopentry::shownInMenus(
            desktopentry::parse("[Desktop Entry]\nName=X\nExec=x\n" + keys), menus);
    };
    // Desktop names compare with case, so gnome does not match GNOME.
    EXPECT_FALSE(shown("OnlyShowIn=GNOME;\n", {"gnome"}));
    EXPECT_TRUE(shown("OnlyShowIn=XFCE;\nNotShowIn=GNOME;\n", {"XFCE", "GNOME"}));
    // The same keys with the session's desktops in the other order give the opposite answer.
    EXPECT_FALSE(shown("OnlyShowIn=XFCE;\nNotShowIn=GNOME;\n", {"GNOME", "XFCE"}));
    // \; is an escaped semicolon inside a list item, not a separator.
    EXPECT_TRUE(shown("OnlyShowIn=A\\;B;\n", {"A;B"}));
    EXPECT_TRUE(shown("TryExec=/usr/bin/tool\n", {}));
    EXPECT_FALSE(shown("TryExec=nosuchtool\n", {}));
    // 1 is not the boolean true, so NoDisplay does not hide the entry.
    EXPECT_TRUE(shown("NoDisplay=1\n", {}));

    // These checks use the real PATH and file system: a bare name is looked up, a path is taken as
    // given, and a file that is not executable does not count.
    EXPECT_TRUE(desktopentry::programInstalled("sh"));
    EXPECT_TRUE(desktopentry::programInstalled("/bin/sh"));
    EXPECT_FALSE(desktopentry::programInstalled("/etc/passwd"));
    EXPECT_FALSE(desktopentry::programInstalled("no-such-program-anywhere"));
}

// The terminal is chosen by its file name, with or without a folder; an unknown terminal such as
// kitty gets the command words alone.
TEST(DesktopEntry, TerminalsTakeTheirCommandTheirOwnWay) {
    EXPECT_EQ(desktopentry::terminalArguments("/usr/bin/xterm", {"vim", "a b"}),
              (Words{"-e", "vim", "a b"}));
    EXPECT_EQ(desktopentry::terminalArguments("/usr/bin/gnome-terminal", {"vim"}),
              (Words{"--", "vim"}));
    EXPECT_EQ(desktopentry::terminalArguments("xfce4-terminal", {"vim"}), (Words{"-x", "vim"}));
    EXPECT_EQ(desktopentry::terminalArguments("kitty", {"vim"}), Words{"vim"});
}

// Names match without regard to case and with or without .exe, but a name with a folder, or one
// not on the list, gives None.
TEST(DesktopApps, WellKnownWindowsNames) {
    using desktopapps::Role;
    EXPECT_EQ(desktopapps::wellKnownRole("notepad.exe"), Role::TextEditor);
    EXPECT_EQ(desktopapps::wellKnownRole("NOTEPAD"), Role::TextEditor);
    EXPECT_EQ(desktopapps::wellKnownRole("calc.exe"), Role::Calculator);
    EXPECT_EQ(desktopapps::wellKnownRole("IExplore.exe"), Role::WebBrowser);
    EXPECT_EQ(desktopapps::wellKnownRole("Explorer.EXE"), Role::FileManager);
    EXPECT_EQ(desktopapps::wellKnownRole("cmd"), Role::Terminal);
    EXPECT_EQ(desktopapps::wellKnownRole("command.com"), Role::Terminal);
    EXPECT_EQ(desktopapps::wellKnownRole("/opt/calc.exe"), Role::None);
    EXPECT_EQ(desktopapps::wellKnownRole("calculator"), Role::None);
    // withoutExe strips .exe in any case and leaves other extensions alone.
    EXPECT_EQ(desktopapps::withoutExe("Pendix.EXE"), "Pendix");
    EXPECT_EQ(desktopapps::withoutExe("run.sh"), "run.sh");
}
