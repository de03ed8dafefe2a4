// The desktop's own shortcut for the hotkey, with GNOME's settings tool
// replaced by a stand-in that records what it is asked and keeps the list
// of custom keybindings in a file.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/linux/desktopshortcut.h"
#include "qtprinters.h"

using desktopshortcut::Result;

namespace {

// The settings path of the program's own custom keybinding; it ends in a slash, like the other
// entries in GNOME's list.
const char* const kOurs =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/brennomix/";

class DesktopShortcut : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    // Each test sets XDG_CURRENT_DESKTOP, so the value saved at construction is put back
    // afterwards.
    void TearDown() override { qputenv("XDG_CURRENT_DESKTOP", oldDesktop); }

    // Writes an executable gsettings script into tmp. The script appends its arguments to calls,
    // each followed by |, so every run makes one line such as get|schema|key|. It prints list only
    // for get and exits with status.
    void gsettings(const QByteArray& list, int status = 0) {
        QFile f(tmp.path() + "/gsettings");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s|' \"$@\" >>'" + tmp.path().toUtf8() + "/calls'\necho >>'" +
                tmp.path().toUtf8() + "/calls'\n[ \"$1\" = get ] && echo \"" + list + "\"\nexit " +
                QByteArray::number(status) + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList calls() {
        QFile f(tmp.path() + "/calls");
        // If the script never ran, there is no calls file and the list is empty.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    Result bind(int key) {
        // tmp is the only folder searched, so the script written by gsettings is the one that
        // runs; the command path has a space in it.
        return desktopshortcut::bindSuperKey(key, "/opt/b x/brennomix", {tmp.path()});
    }
};

}  // namespace

TEST_F(DesktopShortcut, GnomeGetsACustomKeybindingBesideTheUsersOwn) {
    // GNOME is found inside a colon-separated desktop list.
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    gsettings("['/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/']");
    // 'K' is bound as <Super>k, and the user's custom0 stays in the list ahead of ours.
    EXPECT_EQ(bind('K'), Result::Set);
    const QString schema =
        QString("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:") + kOurs;
    EXPECT_EQ(
        calls(),
        (QStringList{"get|org.gnome.settings-daemon.plugins.media-keys|custom-keybindings|",
                     "set|" + schema + "|name|Brennomix|",
                     "set|" + schema + "|command|/opt/b x/brennomix|",
                     "set|" + schema + "|binding|<Super>k|",
                     "set|org.gnome.settings-daemon.plugins.media-keys|custom-keybindings|['/org/"
                     "gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/', '" +
                         QString(kOurs) + "']|"}));
}

TEST_F(DesktopShortcut, TheListOfKeybindingsHoldsOursOnce) {
    using desktopshortcut::withKeybinding;
    // The empty typed list @as [] and an empty string both start a new list, a path already
    // present is not added twice, and a single quote is escaped with a backslash.
    EXPECT_EQ(withKeybinding("@as []", "/a/"), "['/a/']");
    EXPECT_EQ(withKeybinding("['/a/']", "/a/"), "['/a/']");
    EXPECT_EQ(withKeybinding("['/x/', '/y/']", "/a/"), "['/x/', '/y/', '/a/']");
    EXPECT_EQ(withKeybinding("", "/it's/"), "['/it\\'s/']");
}

TEST_F(DesktopShortcut, WhereItCannotBeSetItIsNotClaimed) {
    gsettings("@as []", 1);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // The get exits with 1, so nothing is set and the shortcut is reported as failed.
    EXPECT_EQ(bind('K'), Result::Failed);
    // Keys that go by other names, and desktops without such shortcuts.
    EXPECT_EQ(bind(';'), Result::Unsupported);
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    EXPECT_EQ(bind('K'), Result::Unsupported);
    // Only the first call reached the script: ';' and sway are turned away before gsettings runs.
    EXPECT_EQ(calls().size(), 1);
}
