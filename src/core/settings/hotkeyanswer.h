#pragma once

#include <QString>

#include <optional>

// The answer to "Set Hotkey": one character names the hotkey's letter;
// nothing at all, Cancel as well as an answer left empty, removes the
// hotkey, as the prompt tells the user; more than one character is refused
// and changes nothing.
namespace hotkeyanswer {

struct Answer {
    enum class Kind { Remove, Set, TooLong };
    Kind kind = Kind::Remove;
    // Set: the character's code in upper case.
    int code = 0;
};

Answer read(const std::optional<QString>& given);

}  // namespace hotkeyanswer
