/*
 * Records every dialog shown as one '|'-joined line in shown and answers from the scripted queues
 * through nextScripted, each call passing the answer used when its queue is empty; messages()
 * pulls the message texts back out of that record.
 */
#include "fakedialogs.h"

#include "scripted.h"

QStringList FakeDialogs::messages() const {
    QStringList out;
    for (const QString& s : shown)
        if (s.startsWith(u"message|")) out << s.section(u'|', 2);
    return out;
}

void FakeDialogs::message(const QString& text, const QString& title) {
    shown << QStringLiteral("message|%1|%2").arg(title, text);
}

bool FakeDialogs::question(const QString& text, const QString& title) {
    shown << QStringLiteral("question|%1|%2").arg(title, text);
    return nextScripted(answers, false);
}

std::optional<QString> FakeDialogs::input(const QString& prompt, const QString& title,
                                          const QString& defaultText) {
    shown << QStringLiteral("input|%1|%2|%3").arg(title, prompt, defaultText);
    return nextScripted(inputs, std::optional<QString>());
}

QString FakeDialogs::openFileName(const QString& title, const QString& dir) {
    shown << QStringLiteral("openFileName|%1|%2").arg(title, dir);
    return nextScripted(fileNames, QString());
}

QString FakeDialogs::folderName(const QString& title, const QString& dir) {
    shown << QStringLiteral("folderName|%1|%2").arg(title, dir);
    // Folder pickers take their answers from the same fileNames queue as file pickers, in call
    // order.
    return nextScripted(fileNames, QString());
}
