/*
 * Checks the key table's two mappings. listKeyDown turns a key press in a list, given a modifier
 * bit set and the list's state, into a command, an optional target row and a possibly rewritten
 * key code. formKeyUp turns a window key release into a list of commands and may also rewrite the
 * code. The helpers keep the code each call leaves, so tests check both the action and what the
 * key became. swallowsCharacter is checked for the characters the list keeps from type-to-select.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"

#include "core/run/keycodes.h"
#include "core/run/keytable.h"

using namespace keytable;
using keycodes::Numpad0;

namespace {

// A list whose rows all fit, so digits pick rows: the digit column is shown and browsing is on.
// Every other field keeps its default, so each test changes only what it checks.
ListKeyState fitting(int rows) {
    ListKeyState s;
    s.digitColumnShown = true;
    s.rows = rows;
    s.browseEnabled = true;
    return s;
}

// The action of a key press, and the key code it leaves.
struct Pressed {
    ListCommand command;
    // The key code after listKeyDown ran: 0 where the key was consumed, a substitute such as
    // Return for Right, or the code unchanged.
    int code;
};
// code is a local copy that listKeyDown can rewrite. Returning it beside the command shows what
// the key turned into.
Pressed press(int code, int shift, const ListKeyState& s) {
    ListCommand c = listKeyDown(code, shift, s);
    return {c, code};
}

// Unlike press, the caller's own variable is passed by reference, so tests read the rewritten code
// from it, as with F10 becoming 0. The default WindowKeyState means no search text and no run box.
std::vector<Command> release(int& code, int shift, WindowKeyState s = {}) {
    return formKeyUp(code, shift, s);
}

}  // namespace

// Digit d runs row d, with 0 standing for row 10, only while that row exists. With 9 rows, '0'
// asks for row 10 and gives nothing, while '9' still runs row 9.
TEST(KeyTable, DigitsRunTheRowAtTheirPositionWhileAllRowsFit) {
    EXPECT_EQ(press('3', 0, fitting(12)).command.row, 3);
    EXPECT_EQ(press('0', 0, fitting(12)).command.command, Command::Run);
    EXPECT_EQ(press('0', 0, fitting(12)).command.row, 10);
    EXPECT_EQ(press('0', 0, fitting(10)).command.row, 10);
    EXPECT_EQ(press('0', 0, fitting(9)).command.command, std::nullopt);
    EXPECT_EQ(press('9', 0, fitting(9)).command.row, 9);
    EXPECT_EQ(press('5', 0, fitting(2)).command.command, std::nullopt);
    // Keypad digits: 1 to 9 become the main digits, keypad 0 keeps its code.
    Pressed pad5 = press(Numpad0 + 5, 0, fitting(12));
    EXPECT_EQ(pad5.command.row, 5);
    EXPECT_EQ(pad5.code, '5');
    Pressed pad0 = press(Numpad0, 0, fitting(12));
    EXPECT_EQ(pad0.command.row, 10);
    EXPECT_EQ(pad0.code, Numpad0);

    // A scrolling list, or any modifier: digits are ordinary keys.
    ListKeyState scrolling = fitting(30);
    // With the digit column hidden the list scrolls, so digits no longer pick rows.
    scrolling.digitColumnShown = false;
    EXPECT_EQ(press('3', 0, scrolling).command.command, std::nullopt);
    EXPECT_EQ(press('3', 1, fitting(12)).command.command, std::nullopt);
}

TEST(KeyTable, ArrowsAndPageKeysWrap) {
    ListKeyState s = fitting(5);
    s.current = 1;
    s.currentIsFirstByText = true;
    // From row 1, flagged as first by text, Up wraps to the last row, 5. The code is set to 0, so
    // the list does not also move by itself.
    Pressed up = press(keycodes::Up, 0, s);
    EXPECT_EQ(up.command.command, std::nullopt);
    EXPECT_EQ(up.command.row, 5);
    EXPECT_EQ(up.code, 0);
    s.currentIsFirstByText = false;
    s.current = 3;
    Pressed inside = press(keycodes::Up, 0, s);
    EXPECT_EQ(inside.command.command, std::nullopt);
    EXPECT_EQ(inside.code, keycodes::Up);  // the list moves by itself

    s.current = 5;
    s.currentIsLast = true;
    // From the last row, 5, Down wraps to row 1 and is consumed the same way.
    Pressed down = press(keycodes::Down, 0, s);
    EXPECT_EQ(down.command.row, 1);
    EXPECT_EQ(down.code, 0);

    // Page keys move as arrows only when the setting says so.
    EXPECT_EQ(press(keycodes::PageDown, 0, s).command.command, std::nullopt);
    s.pageKeysAsArrows = true;
    // With pageKeysAsArrows set, page keys move one row: from 5 PageDown wraps to 1, from 1 PageUp
    // wraps to 5, and from 3 they give rows 2 and 4.
    EXPECT_EQ(press(keycodes::PageDown, 0, s).command.row, 1);
    s.current = 1;
    EXPECT_EQ(press(keycodes::PageUp, 0, s).command.row, 5);
    s.current = 3;
    EXPECT_EQ(press(keycodes::PageUp, 0, s).command.row, 2);
    EXPECT_EQ(press(keycodes::PageDown, 0, s).command.row, 4);
}

TEST(KeyTable, RunBackAndTopListKeys) {
    ListKeyState s = fitting(3);
    // Right runs the current row and is rewritten to Return, so later handling sees Return.
    Pressed right = press(keycodes::Right, 0, s);
    EXPECT_EQ(right.command.command, Command::Run);
    EXPECT_EQ(right.code, keycodes::Return);
    EXPECT_EQ(press(keycodes::Space, 0, s).command.command, Command::Run);
    EXPECT_EQ(press(keycodes::Return, 2, s).command.command, std::nullopt);
    EXPECT_EQ(press(keycodes::Left, 0, s).command.command, Command::Back);

    // Backspace goes to the top list, even with modifier 4. Once the search box shows, plain
    // Backspace focuses the search and modifier 2 gives nothing.
    EXPECT_EQ(press(keycodes::Back, 4, s).command.command, Command::Top);
    s.searchBoxShown = true;
    EXPECT_EQ(press(keycodes::Back, 0, s).command.command, Command::FocusSearch);
    EXPECT_EQ(press(keycodes::Back, 2, s).command.command, std::nullopt);
    s.searchBoxShown = false;

    // Plain Oem3 goes to the top, but with modifier 1 it does not. Oem8, Subtract and Decimal go
    // to the top even with modifier 3.
    EXPECT_EQ(press(keycodes::Oem3, 0, s).command.command, Command::Top);
    EXPECT_EQ(press(keycodes::Oem3, 1, s).command.command, std::nullopt);
    for (int code : {int(keycodes::Oem8), int(keycodes::Subtract), int(keycodes::Decimal)})
        EXPECT_EQ(press(code, 3, s).command.command, Command::Top) << code;
    // In edit mode these keys stay in the list; Backspace still leaves it.
    s.editMode = true;
    EXPECT_EQ(press(keycodes::Oem3, 0, s).command.command, std::nullopt);
    EXPECT_EQ(press(keycodes::Subtract, 0, s).command.command, std::nullopt);
    EXPECT_EQ(press(keycodes::Back, 0, s).command.command, Command::Top);
}

TEST(KeyTable, CtrlKeysAndTheQuickSearchLetters) {
    ListKeyState s = fitting(3);
    const struct {
        int code;
        Command action;
    } ctrl[] = {{keycodes::Down, Command::MoveDown},     {keycodes::Up, Command::MoveUp},
                {keycodes::Right, Command::RunStayOpen}, {keycodes::Left, Command::Top},
                {keycodes::Insert, Command::Copy},       {keycodes::F8, Command::CheckEntries}};
    for (const auto& k : ctrl) {
        Pressed p = press(k.code, 2, s);
        EXPECT_EQ(p.command.command, k.action) << k.code;
        // The arrow keys, Left through Down, are consumed with code 0, and the other Ctrl keys
        // keep their code. This check relies on Left to Down being one contiguous range.
        EXPECT_EQ(p.code, k.code >= keycodes::Left && k.code <= keycodes::Down ? 0 : k.code);
    }
    // Insert and Delete with modifier 1 paste and cut while browsing is enabled. Delete also cuts
    // with modifier 2.
    EXPECT_EQ(press(keycodes::Insert, 1, s).command.command, Command::Paste);
    EXPECT_EQ(press(keycodes::Delete, 1, s).command.command, Command::Cut);
    EXPECT_EQ(press(keycodes::Delete, 2, s).command.command, Command::Cut);
    s.browseEnabled = false;  // search results: nothing to paste into or cut from
    EXPECT_EQ(press(keycodes::Insert, 1, s).command.command, std::nullopt);
    EXPECT_EQ(press(keycodes::Delete, 1, s).command.command, std::nullopt);

    // Ctrl+K starts a quick search with the letter lowercased. Other K presses do so only once
    // quickSearch is on, and none do while the search box is shown.
    Pressed ctrlK = press('K', 2, s);
    EXPECT_EQ(ctrlK.command.command, Command::QuickSearch);
    EXPECT_EQ(ctrlK.command.letter, QChar(u'k'));
    EXPECT_EQ(press('K', 0, s).command.command, std::nullopt);
    s.quickSearch = true;
    EXPECT_EQ(press('K', 0, s).command.command, Command::QuickSearch);
    EXPECT_EQ(press('K', 6, s).command.command, Command::QuickSearch);
    s.searchBoxShown = true;
    EXPECT_EQ(press('K', 0, s).command.command, std::nullopt);

    EXPECT_EQ(press(keycodes::F4, 0, s).command.command, Command::SetColor);
    EXPECT_EQ(press(keycodes::F6, 0, s).command.command, Command::Rename);
    EXPECT_EQ(press(keycodes::F9, 0, s).command.command, Command::EditArguments);
    EXPECT_EQ(press(keycodes::F9, 1, s).command.command, std::nullopt);
}

TEST(KeyTable, CharactersTheListNeverTypesToSelect) {
    // The digits and the characters of list keys above (*, -, . and `) are swallowed. Letters,
    // space, + and / are not.
    for (char c : std::string("*-.0123456789`")) EXPECT_TRUE(swallowsCharacter(c)) << c;
    for (char c : std::string("aZ +/")) EXPECT_FALSE(swallowsCharacter(c)) << c;
}

TEST(KeyTable, WindowKeysOnRelease) {
    using A = Command;
    // F10 gives the context menu on release and its code is set to 0. Apps gives the same command.
    int k = keycodes::F10;
    EXPECT_EQ(release(k, 0), std::vector<A>{A::ContextMenu});
    EXPECT_EQ(k, 0);
    k = keycodes::Apps;
    EXPECT_EQ(release(k, 0), std::vector<A>{A::ContextMenu});

    const struct {
        int code, shift;
        A action;
    } single[] = {{keycodes::F1, 0, A::Help},
                  {keycodes::F8, 0, A::EditMode},
                  {keycodes::F11, 0, A::OnTop},
                  {keycodes::Return, 1, A::OpenFolder},
                  {keycodes::Oem3, 2, A::RunBox},
                  {keycodes::Oem3, 3, A::RunBox},
                  {keycodes::Tab, 2, A::RunDialog},
                  {keycodes::Space, 3, A::AllListsSearch},
                  {keycodes::Return, 2, A::RunStayOpen},
                  {keycodes::Return, 3, A::RunStayOpen},
                  {keycodes::F3, 5, A::FileSystemSearch},
                  {'F', 6, A::FileSystemSearch},
                  {keycodes::F12, 4, A::Columns},
                  {keycodes::F5, 7, A::StayOpen},
                  {'A', 4, A::StayOpen},
                  {keycodes::F7, 1, A::Tray},
                  {'S', 4, A::Tray},
                  {'S', 6, A::Save},
                  {keycodes::Escape, 3, A::CloseSearch},
                  {keycodes::Multiply, 0, A::CloseSearch}};
    for (const auto& r : single) {
        // code is copied so the table entry stays intact when formKeyUp rewrites it.
        int code = r.code;
        EXPECT_EQ(release(code, r.shift), std::vector<A>{r.action}) << r.code << "/" << r.shift;
    }
    // These combinations have no window action on release, such as plain Return or F12 without
    // search text.
    for (const auto& [code0, shift] : std::vector<std::pair<int, int>>{{keycodes::F1, 2},
                                                                       {keycodes::Return, 0},
                                                                       {keycodes::Oem3, 4},
                                                                       {'A', 0},
                                                                       {'S', 2},
                                                                       {keycodes::F12, 0},
                                                                       {keycodes::F12, 1}}) {
        int code = code0;
        EXPECT_TRUE(release(code, shift).empty()) << code0 << "/" << shift;
    }

    // F12 with search text starts the file finder, then acts as Escape.
    WindowKeyState searching;
    searching.searchTextPresent = true;
    k = keycodes::F12;
    // With search text, F12 gives two commands in this order and becomes Escape.
    EXPECT_EQ(release(k, 0, searching), (std::vector<A>{A::FileFinder, A::CloseSearch}));
    EXPECT_EQ(k, keycodes::Escape);
    k = keycodes::F12;
    // With modifier 1, F12 gives only FileLocator and does not close the search.
    EXPECT_EQ(release(k, 1, searching), std::vector<A>{A::FileLocator});

    // Down gives the list the focus unless the run box is open.
    k = keycodes::PageDown;
    EXPECT_EQ(release(k, 0), std::vector<A>{A::FocusList});
    WindowKeyState running;
    running.runBoxShown = true;
    k = keycodes::Down;
    EXPECT_TRUE(release(k, 0, running).empty());
    // Escape and "*" belong to the open run box, never closing the window.
    k = keycodes::Escape;
    EXPECT_TRUE(release(k, 0, running).empty());
    k = keycodes::Multiply;
    EXPECT_TRUE(release(k, 0, running).empty());
}
