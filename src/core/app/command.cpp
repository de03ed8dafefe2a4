/*
 * Ties commands and relayed words to the Command enumeration. changesList splits commands into
 * those that touch the list and the rest. fromWord picks the few words that are acted on directly.
 * runPrefixRest cuts the command line out of a "/r /" word.
 */
#include "core/app/command.h"

namespace command {

bool changesList(Command c) {
    switch (c) {
        case Command::Save:
        case Command::Drop:
        case Command::Paste:
        case Command::NewSublist:
        case Command::Rename:
        case Command::SetColor:
        case Command::Bold:
        case Command::EditArguments:
        case Command::Delete:
        case Command::Cut:
        case Command::MoveUp:
        case Command::MoveDown:
        case Command::BrowseForEntry:
        case Command::AddFromFile:
        case Command::EditMode:
        case Command::EditListFile:
        case Command::AskSave:
            return true;
        // Every enumerator not named above counts as leaving the list alone.
        default:
            return false;
    }
}

std::optional<Command> fromWord(const QString& word) {
    // "quit" matches only in lower case, the form relayWords produces for "/quit" in any case; the
    // slash words below match in any case.
    if (word == u"quit") return Command::Quit;
    const QString lower = word.toLower();
    if (lower == u"/showdesktop") return Command::ShowDesktop;
    if (lower == u"/rescan") return Command::RefreshIndex;
    if (lower == u"/search") return Command::FileSystemSearch;
    return std::nullopt;
}

std::optional<QString> runPrefixRest(const QString& word) {
    // The rest is taken from the fifth character on wherever the prefix
    // stands, as the word has always been read.
    if (!word.toLower().contains(u"/r /")) return std::nullopt;
    // The contains test runs on the lower-cased word, but the rest keeps its case: "/R /ls -l"
    // gives "/ls -l".
    return word.mid(4);
}

}  // namespace command
