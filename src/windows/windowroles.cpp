/*
 * Registers a Qt accessibility factory giving Form1, Form2 and the QFrame named Frame1 their
 * roles; any other object gets null, leaving it to Qt's usual interface.
 */
#include "windows/windowroles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* windowRole(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (className == u"Form1") return new QAccessibleWidget(w, QAccessible::Window);
    if (className == u"Form2") return new QAccessibleWidget(w, QAccessible::Dialog);
    // The edit bar is a row of buttons, not a window's frame.
    if (className == u"QFrame" && w->objectName() == u"Frame1")
        return new QAccessibleWidget(w, QAccessible::ToolBar);
    return nullptr;
}

}  // namespace

void installWindowRoles() {
    // The static's initializer runs only on the first call, so repeated calls register nothing
    // more.
    static const bool installed = (QAccessible::installFactory(&windowRole), true);
    (void)installed;
}
