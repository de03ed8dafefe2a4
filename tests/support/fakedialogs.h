#pragma once

#include <QStringList>

#include <deque>
#include <optional>

#include "core/effects/dialogs.h"

// Dialogs that answer from scripts and record every prompt they were shown:
// "message|title|text", "question|title|text", "input|title|prompt|default".
class FakeDialogs : public Dialogs {
public:
    QStringList shown;
    std::deque<bool> answers;                   // question: true = Yes; No when empty
    std::deque<std::optional<QString>> inputs;  // input boxes; nullopt = Cancel, also when empty
    std::deque<QString> fileNames;              // file and folder pickers

    // Texts of the messages shown so far.
    QStringList messages() const;

    void message(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const QString& title, const QString& dir) override;
    QString folderName(const QString& title, const QString& dir) override;
};
