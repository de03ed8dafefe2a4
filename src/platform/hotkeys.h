#pragma once

class QString;
struct KeyCombination;

// Keys grabbed for the whole desktop: the global hotkey (Super + a letter
// or digit) and the menu entry's keyboard shortcut.
class Hotkeys {
public:
    virtual ~Hotkeys() = default;

    enum class HotkeyResult { Grabbed, Taken, Unavailable };
    // `keyCode` is the upper-case character code of the key (a letter or digit).
    virtual HotkeyResult grabHotkey(int keyCode) = 0;
    virtual void releaseHotkey() = 0;
    // Where no program may grab a key (grabHotkey answered Unavailable):
    // binds Super + `keyCode` to the command line `command` in the
    // desktop's own keyboard shortcuts. Grabbed when the desktop now runs
    // it on that key; Unavailable where it has no shortcuts the platform
    // can set, or setting one failed.
    virtual HotkeyResult bindDesktopHotkey(int keyCode, const QString& command) = 0;
    // True when the keyboard has a key that types the character `keyCode`.
    virtual bool hasKeyFor(int keyCode) = 0;
    // Replaces the shortcut grabbed before, if any.
    virtual HotkeyResult grabKeyCombination(const KeyCombination& keys) = 0;
};
