#include "core/app/listopener.h"

#include <QCoreApplication>

#include "core/app/launchermodel.h"
#include "core/effects/dialogs.h"
#include "core/effects/shell.h"
#include "core/lists/filename.h"
#include "core/lists/listfile.h"
#include "core/lists/textfile.h"

ListOpener::Opened ListOpener::open(QString& name) {
    name = listfile::cleanName(name);
    if (!listfile::isSafeStem(name)) {
        QString shown = name;
        shown.replace(QChar(u'\0'), QStringLiteral("\\0"));
        dlg_.message(QCoreApplication::translate(
                         "ListOpener",
                         "Not a valid list name: \"%1\"\r\nA list name may not contain "
                         "\"/\" or a NUL character.")
                         .arg(shown));
        // The rows stay on screen, but they are no list that may be saved.
        model_.showList(name);
        return Opened::Refused;
    }
    model_.setCaption(listfile::captionFor(name));

    Opened opened = Opened::Shown;
    const QString file = listfile::pathFor(model_.programFolder(), name);
    if (!shell_.fileExists(file)) {
        dlg_.message(QCoreApplication::translate("ListOpener", "New list? Trying to create it."));
        // Only where nothing stands yet: a folder or special file of that
        // name is left alone and the list simply stays empty.
        if (!filename::exists(file) && textfile::writeLines(file, listfile::newListLines()))
            opened = Opened::Created;
    }
    // Going back to a list of a million entries costs one reset of the
    // view, not a read, while its file holds what was read.
    if (!model_.reshowList(name)) {
        dlg_.message(QCoreApplication::translate(
                         "ListOpener",
                         "Could not read the list file \"%1\": %2\r\nThe list is shown "
                         "empty and cannot be changed or saved.")
                         .arg(model_.list().path(), model_.list().error()));
        return Opened::Unreadable;
    }
    return opened;
}
