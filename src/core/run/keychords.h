#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include <vector>

// The keys pressed in a window, each with the modifiers held as it went
// down. A key belongs to the window it was pressed in: the release of a key
// pressed in a dialog (Escape cancelling it) or before the window had the
// keyboard (the hotkey's letter) is not the window's to act on. And a
// chord counts with the modifiers of its press: a hand (or a tool such as
// xdotool) that lets go of Ctrl and Alt before S still meant Ctrl+Alt+S.
class KeyChords {
public:
    // `key` went down in the window with the modifier sum `shift` (1 Shift,
    // 2 Ctrl, 4 Alt).
    void pressed(int key, int shift);
    // The modifiers the release of `key` acts with, those of its press;
    // nothing when the window did not see the press, or saw this release.
    std::optional<int> released(int key);
    // `key` went down in another window.
    void pressedElsewhere(int key) { down_.remove(key); }
    // The window lost the keyboard: presses seen so far end elsewhere.
    void clear() { down_.clear(); }

private:
    QHash<int, int> down_;
};

// Key events that reach the window before its first tick has finished
// start-up. Nothing may act on a window not set up yet, but what the user
// typed as the window appeared is held and acted on at that tick, in
// order. A release (or a repeat) whose press came before the window existed
// belongs to whatever had the keyboard then, and is not held.
class HeldKeys {
public:
    struct Key {
        bool press = true;
        int key = 0;        // the toolkit's key code
        int modifiers = 0;  // the toolkit's modifier flags
        QString text;
        bool autoRepeat = false;
    };

    // True when `k` was held; false when it is to be ignored.
    bool hold(const Key& k);
    // The held keys in the order they came; the queue is empty afterwards.
    std::vector<Key> take();
    bool empty() const { return keys_.empty(); }

    // More than anyone types in the moment before the first tick.
    static constexpr size_t kLimit = 256;

private:
    std::vector<Key> keys_;
    QHash<int, bool> down_;
};
