#include "platform/linux/qtdialogs.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace {
QString titleOr(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title;
}
// Message texts keep the CR LF line breaks of the program's messages.
QString shown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A message box whose text Ctrl+C copies, as message boxes of the system
// the launcher comes from do: a message can be pasted into a report or a
// search (Qt does this on Windows only).
class CopyableBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(windowTitle() + u'\n' + text() + u'\n');
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
};
}  // namespace

void QtDialogs::message(const QString& text, const QString& title) {
    CopyableBox box(QMessageBox::NoIcon, titleOr(title), shown(text), QMessageBox::Ok, owner_);
    box.exec();
}

bool QtDialogs::question(const QString& text, const QString& title) {
    CopyableBox box(QMessageBox::NoIcon, titleOr(title), shown(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    // Enter answers Yes on every desktop: the save questions are answered
    // that way by habit, and a desktop whose buttons read No first would
    // otherwise give the focus, and Enter, to No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(owner_, titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

QString QtDialogs::openFileName(const QString& title, const QString& dir) {
    return QFileDialog::getOpenFileName(owner_, titleOr(title), dir);
}

QString QtDialogs::folderName(const QString& title, const QString& dir) {
    return QFileDialog::getExistingDirectory(owner_, titleOr(title), dir);
}
