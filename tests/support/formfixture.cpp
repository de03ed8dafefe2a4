/*
 * Writes and reads files of the temporary program folder, and starts a Form1 over it: load, show
 * unless start-up ended it, then optionally the first timer tick.
 */
#include "formfixture.h"

#include <QFile>

void FormFixture::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // On failure the assertion returns from this method, so nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray FormFixture::readFile(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void FormFixture::writeList(const QString& stem, const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& l : lines) bytes += l.toUtf8() + "\r\n";
    writeFile(stem + QStringLiteral(".ini"), bytes);
}

Form1& FormFixture::start(const QString& cmd, bool ready) {
    form = std::make_unique<Form1>(plat, dlg, dir.path(), cmd);
    form->Form_Load();
    if (!form->Ended()) form->show();
    if (ready && !form->Ended()) form->Timer1_Timer();
    return *form;
}

QStringList FormFixture::titles() const {
    QStringList out;
    const ShownRows& shown = form->Model().shown();
    // Shown rows are numbered from 1 to count, inclusive.
    for (int i = 1; i <= shown.count(); ++i) out << shown.rows().title(i);
    return out;
}
