/*
 * Decides from the first raw argument alone whether a start runs, prints help, prints the version
 * or is refused, and turns that action into an exit code. decide fills a Decision that stays Run
 * with firstWord 1 unless the first argument is "--", "--help", "--version" or some other word
 * that begins with "--"; exitCode then maps the action to 0 or 2. Nothing here reads files,
 * reaches the link or needs Qt.
 */
#include "base/options.h"

namespace options {

namespace {

// Handed out as it stands as the Decision text for --help, so the words listed here must match the
// words the running copy actually reads.
constexpr std::string_view kHelp =
    "Usage: brennomix [word]\n"
    "       brennomix --help | --version\n"
    "\n"
    "Keyboard-first program launcher for your own lists. Only one copy runs:\n"
    "a later start hands its word to the running copy and ends.\n"
    "\n"
    "Words (the whole command line is one word):\n"
    "  (none)        show the running window (or hide it, with \"Hide when called\")\n"
    "  stem          open the list kept in stem.ini (\"mtools\" opens \"tools\")\n"
    "  /digits       run entries by position (/3 runs entry 3; 0 is entry 10)\n"
    "  /search       search the file index of your folders\n"
    "  /rescan       rebuild the file index\n"
    "  /hide         show the window where the pointer is, then hide it\n"
    "  /lock         lock the screen\n"
    "  /showdesktop  hide the desktop icons and minimise all windows\n"
    "  /r /command   start command as a new process and show the launcher\n"
    "  /install      create the menu entry with a keyboard shortcut\n"
    "  /resident     start resident in the notification area\n"
    "  /quit         end the running copy\n"
    "  -- word       take word as it stands, even when it begins with \"--\"\n"
    "\n"
    "Options:\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "Files, in the program folder ($BRENNOMIX_HOME; else the executable's\n"
    "folder when it holds Brennomix.ini; else $XDG_CONFIG_HOME/brennomix):\n"
    "  Brennomix.ini   the top list\n"
    "  mNAME.ini       the list NAME\n"
    "  Brennomix.cfg   the settings\n"
    "  FsSearch.txt    the cached file index; in $XDG_CACHE_HOME/brennomix\n"
    "                  when the program folder is $XDG_CONFIG_HOME/brennomix\n"
    "\n"
    "See brennomix(1) for the keys and the file formats.\n";

// substr clamps to the size of s, so a shorter s compares as a shorter view and fails: "-" does
// not start with "--".
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

Decision decide(int argc, const char* const* argv, std::string_view version) {
    Decision d;
    // No argument, or a null first argument, leaves the default Run decision with firstWord 1.
    if (argc < 2 || argv[1] == nullptr) return d;
    const std::string_view first = argv[1];
    // The exact "--" is tested before the prefix test below, which would otherwise refuse it; the
    // command line then starts at argv[2], so "brennomix -- --tools" hands on "--tools".
    if (first == "--") {
        d.firstWord = 2;
    } else if (first == "--help") {
        d.action = Action::Help;
        d.text = kHelp;
    } else if (first == "--version") {
        d.action = Action::Version;
        d.text = "brennomix " + std::string(version) + "\n";
    } else if (startsWith(first, "--")) {
        d.action = Action::Unknown;
        d.text = "brennomix: unknown option '" + std::string(first) +
                 "'\nTry 'brennomix --help' for the words and options.\n";
    }
    return d;
}

// Run, Help and Version give 0; Unknown leaves the switch and gives 2, as does any value outside
// the listed enumerators.
int exitCode(Action action) {
    switch (action) {
        case Action::Run:
        case Action::Help:
        case Action::Version:
            return 0;
        case Action::Unknown:
            break;
    }
    return 2;
}

}  // namespace options
