#include <stdexcept>

#include "core/app/commandword.h"
#include "core/app/failures.h"
#include "core/app/wordplan.h"
#include "core/lists/listfile.h"
#include "platform/platform.h"
#include "windows/form1/form1.h"

// Command words relayed by a second copy, each acted on as it comes; what a
// word asks is decided first. Any failure ends in a close request.
void Form1::Text1_Change(const QString& word) {
    try {
        const WordPlan p = wordplan::plan(
            word, config_.hideWhenRecalled, isVisible(),
            [this](const QString& name) { return FileExists(listfile::pathFor(appPath_, name)); });
        switch (p.kind) {
            case WordPlan::Kind::Nothing:
                return;
            case WordPlan::Kind::Command:
                if (p.showFirst) {
                    ShowWin();
                    ClickIntoWindow();
                }
                Do(*p.command);
                if (p.closeAfter) CloseRequest();
                return;
            case WordPlan::Kind::HideWindow:
                CloseRequest();
                return;
            case WordPlan::Kind::Recall:
                break;
        }
        ShowWin();
        ClickIntoWindow();
        if (p.start) {
            // The rest is handled as a word of its own before it is started.
            Text1_Change(*p.start);
            if (ended_) return;
            plat_.startCommandLine(*p.start, 2);
        }
        switch (p.then) {
            case WordPlan::Then::Hide:
                Do(Command::Hide);
                return;
            case WordPlan::Then::Lock:
                plat_.beep();
                Do(Command::Lock);
                return;
            case WordPlan::Then::ListAndDigits:
                break;
        }
        if (p.list) {
            QString name = *p.list;
            LoadList(name);
        }
        if (!RunDigitSequence(p.digits) || !isVisible()) CloseRequest();
    } catch (const std::exception& e) {
        qCWarning(lcFailures) << "the word" << word << "failed:" << e.what();
        CloseRequest();
    }
}

// "/123" runs entry 1, then entry 2 of whatever list is shown then, and so
// on while the window stays visible. The first character is not examined.
bool Form1::RunDigitSequence(const QString& word) {
    if (!commandword::isNumeric(QStringView(word).mid(std::min<qsizetype>(1, word.size()))))
        return true;
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (!isVisible()) continue;
        const int entry = commandword::digitEntry(word[i]);
        // A sign, point, exponent or blank, or an entry the list does not
        // have, ends the sequence here.
        if (entry == 0 || entry > model_.shown().count()) return false;
        model_.shown().setCurrent(entry, true);
        int mode = 0;
        RunSelection(mode, 0, 0);
    }
    if (!isVisible()) CloseRequest();
    return true;
}

// Makes the shown window the active one, the way the window manager wants
// it asked; nothing is clicked.
void Form1::ClickIntoWindow() {
    plat_.activateWindow(this);
}

void Form1::DeliverWords(const QStringList& words) {
    // A word whose handling opened a dialog is still on the stack: the new
    // words follow when it returns, so the order stays.
    model_.deliverWords(
        words, startedUp_, [this](const QString& word) { Text1_Change(word); },
        [this] { return ended_; });
}
