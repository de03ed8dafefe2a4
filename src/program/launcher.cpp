#include "program/launcher.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

#include "core/app/uilanguage.h"
#include "core/effects/dialogs.h"
#include "core/lists/filename.h"
#include "platform/windowsystem.h"
#include "windows/appicon.h"
#include "windows/form1/form1.h"

namespace {

// Gives every window the launcher's icon once the first window has painted:
// the rows are on screen sooner, and the window manager takes the icon as
// well a moment later. Then `done` runs: start-up is over.
class IconAfterFirstPaint : public QObject {
public:
    IconAfterFirstPaint(QObject* parent, std::function<void()> done)
        : QObject(parent), done_(std::move(done)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(appIcon());
                qApp->removeEventFilter(this);
                done_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool painted_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int brennomix_run_launcher(
    const LauncherStart* start) {
    QApplication app(*start->argc, start->argv);
    QApplication::setApplicationName(QStringLiteral("Brennomix"));
    // The desktop can match the windows to the installed menu entry.
    QApplication::setDesktopFileName(QStringLiteral("io.github.brennomix.Brennomix"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's language, before any window or message is made: the
    // translations beside the executable in a build folder, else where
    // they are installed.
    const QString bin = QCoreApplication::applicationDirPath();
    uilanguage::install(
        app, uilanguage::wanted(),
        {bin + QStringLiteral("/translations"),
         QDir::cleanPath(bin + QStringLiteral("/" BRENNOMIX_TRANSLATIONS_FROM_BIN))},
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // Listening starts before the window is built, so copies started in the
    // meantime wait only for the event loop to take their words.
    const std::unique_ptr<WindowSystem> system = makeWindowSystem();
    // Every window, message box included, carries the launcher's icon; once
    // it is set, what start-up freed is returned.
    app.installEventFilter(
        new IconAfterFirstPaint(&app, [s = system.get()] { s->returnFreedMemory(); }));
    QString error;
    const QString linkSocket = filename::decode(start->linkSocket);
    if (!linkSocket.isEmpty() && !system->listen(linkSocket, &error))
        std::fprintf(stderr, "brennomix: later copies cannot reach this one: %s\n",
                     qPrintable(error));

    // The folder's name as the system's bytes, whatever their encoding.
    Form1 form(system->platform(), system->dialogs(), filename::decode(start->programFolder),
               QString::fromLocal8Bit(start->commandLine));
    system->setDialogOwner(&form);
    form.Search().keepIndexIn(filename::decode(start->indexFolder));
    // An ending program stops answering before anything else: a copy
    // started now must not have its words taken and then dropped.
    QObject::connect(&form, &Form1::programEnded, system.get(), &WindowSystem::stopListening);
    QObject::connect(&form, &Form1::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(system.get(), &WindowSystem::wordsReceived, &form, &Form1::DeliverWords);
    form.Form_Load();
    if (form.Ended()) return 0;
    // The start-up window is shown once its load handler has run.
    form.show();
    // A user who starts the launcher again would otherwise meet a second
    // copy without knowing why.
    const QString linkProblem = QString::fromLocal8Bit(start->linkProblem);
    if (!linkProblem.isEmpty())
        QTimer::singleShot(0, &form, [&system, linkProblem] {
            system->dialogs().message(
                QCoreApplication::translate(
                    "Launcher",
                    "Brennomix could not set up the link between its copies (%1).\r\n"
                    "This copy runs on its own: starting Brennomix again opens "
                    "another copy instead of calling this one.")
                    .arg(linkProblem));
        });
    return app.exec();
}
