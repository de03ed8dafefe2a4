#pragma once

#include <QString>
#include <QStringList>

// The desktop's own keyboard shortcuts, for a session where no program may
// grab a key for itself (Wayland): Super + a key is bound to a command line
// in the desktop's settings, and the desktop runs it. GNOME keeps custom
// keybindings in GSettings (set with the gsettings tool); KDE Plasma's
// global shortcuts service launches an application's menu entry.
namespace desktopshortcut {

enum class Result {
    Set,          // the desktop runs the command on Super + the key
    Unsupported,  // this desktop has no shortcuts set this way
    Failed,       // it has, but setting one failed
};

// Binds Super + the key typing `keyCode` (a letter or digit) to `command`,
// replacing the binding set before. `searchPath`: where the desktop's
// tools are looked for (empty for PATH).
Result bindSuperKey(int keyCode, const QString& command, const QStringList& searchPath = {});

// The list of GNOME's custom keybindings with `path` in it, from the list
// as gsettings prints it ("@as []" or "['/a/', '/b/']").
QString withKeybinding(const QString& list, const QString& path);

}  // namespace desktopshortcut
