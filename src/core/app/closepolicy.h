#pragma once

// What a close request does, whichever way it came (the window's close
// box, the end of a run, a word, Escape): while the launcher lives in the
// tray the window only hides, ready for the next recall; otherwise the
// program ends, unless an index build is running or a changed list could
// not be saved.
namespace closepolicy {

struct Facts {
    // The list had changes the user wanted saved, and saving failed.
    bool saveFailed = false;
    bool resident = false;
    bool scanBusy = false;
    bool stayOpen = false;
    bool editMode = false;
    bool columnsShown = false;
};

struct Steps {
    enum class Outcome { Keep, Hide, End };
    Outcome outcome = Outcome::Keep;
    // Hide: the window comes back as a fresh start would show it.
    bool leaveEditMode = false;
    bool loadTopList = false;
    bool hideColumns = false;
};

Steps decide(const Facts& f);

}  // namespace closepolicy
