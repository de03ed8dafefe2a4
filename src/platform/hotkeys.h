#pragma once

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
    // True when the keyboard has a key that types the character `keyCode`.
    virtual bool hasKeyFor(int keyCode) = 0;
    // Replaces the shortcut grabbed before, if any.
    virtual HotkeyResult grabKeyCombination(const KeyCombination& keys) = 0;
};
