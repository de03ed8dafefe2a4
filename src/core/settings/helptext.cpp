/*
 * Builds the settings window's help text as a list of translated lines. It starts with a product
 * line holding the version and, optionally, the home page. Then come a usage block, a search and
 * command-line block, a keyboard block and an optional closing home-page line. Empty strings stand
 * as blank lines between the blocks, and text joins the whole list with CR LF.
 */
#include "core/settings/helptext.h"

#include <QCoreApplication>

namespace helptext {

// Both values come from macros the build defines, so each is fixed when this file is compiled and
// cannot change at run time.
QString version() {
    return QStringLiteral(BRENNOMIX_VERSION);
}
QString homepage() {
    return QStringLiteral(BRENNOMIX_HOMEPAGE);
}

// The result depends only on these two arguments and the translations installed, not on version()
// or homepage() directly.
QStringList lines(const QString& version, const QString& homepage) {
    QStringList l;
    // Every string uses the one context "helptext", so translations must be listed under it. The
    // version is appended right after the colon with no space, so "1.2" gives a line ending in
    // ":1.2".
    QString product = QCoreApplication::translate("helptext", "Brennomix version:") + version;
    // The home page joins the first line only when it is given; an empty one leaves that line
    // ending at the version.
    if (!homepage.isEmpty())
        product += QCoreApplication::translate("helptext", "    Latest version at ") + homepage;
    // Pieces joined with + form a single line whose halves are translated separately; each default
    // QString becomes an empty line that separates the blocks once they are joined.
    l << product << QString()
      << QCoreApplication::translate(
             "helptext",
             "Add files by draging and droping them on the list or by clicking the Browse "
             "button.")
      << QCoreApplication::translate("helptext",
                                     "Click New (in 'Edit List' mode) to add a sublist.")
      << QCoreApplication::translate(
             "helptext",
             "If you want to edit manually, right click on 'Edit List' to edit the current "
             "loaded list in the text editor, ")
      << QCoreApplication::translate(
             "helptext",
             "  syntax is: Title <tab> filename <tab> path <tab> arguments <tab> RGB color <tab> "
             "bold")
      << QString()
      << QCoreApplication::translate("helptext", "Left click to run an item.") +
             QCoreApplication::translate("helptext", " Hold control key to run multiple items.")
      << QCoreApplication::translate("helptext", "Type items name to autoselect it")
      << QCoreApplication::translate(
             "helptext",
             "Hold control key and type letters to search all lists and the indexed files (with "
             "'Quick Search' on: the loaded list).")
      << QCoreApplication::translate("helptext", "Press keyboard number 0-9 to run item or ") +
             QCoreApplication::translate("helptext", "press space or enter to run selected item.")
      << QCoreApplication::translate("helptext",
                                     "Press ` or Backspace (or keypad - or .) to go to top list.")
      << QCoreApplication::translate("helptext", "Press Escape or * to exit.")
      << QCoreApplication::translate(
             "helptext", "Hold Shift key when clicking an item to open its parent folder.")
      << QString();
    // The search-folder and command-line block.
    l << QCoreApplication::translate(
             "helptext",
             "Right click (keyboard:F3) to search the desktop, the desktop's menu, Documents and "
             "all lists. ")
      << QCoreApplication::translate("helptext", "   (FS Search: File System Search)")
      << QCoreApplication::translate("helptext", "   Default search paths for 'FS Search' are:") +
             QCoreApplication::translate("helptext",
                                         "the desktop, documents and the desktop's menu, ")
      << QCoreApplication::translate(
             "helptext",
             "   you can add your own folders in FS search by pressing the 'Add path to FS "
             "search' button")
      << QCoreApplication::translate("helptext", "   above.")
      << QCoreApplication::translate(
             "helptext", "   Use menu or right click the Help button to copy the selected item, ")
      << QCoreApplication::translate(
             "helptext", "   and when you are in a list use menu to paste the item in that list.")
      << QString() << QCoreApplication::translate("helptext", "Command line arguments:")
      << QCoreApplication::translate("helptext", "   /resident (makes program stick to the tray.)")
      << QCoreApplication::translate(
             "helptext",
             "   /install (makes a shortcut in the desktop's menu along with a keyboard shortcut.)")
      << QCoreApplication::translate("helptext", "   /quit (quits running instance)")
      << QCoreApplication::translate("helptext",
                                     "   /lock (locks the session, like pressing Super+L)")
      << QCoreApplication::translate("helptext", "   /search (go to FS search)")
      << QCoreApplication::translate("helptext",
                                     "   /rescan (refreshes the cached filesystem scan.)")
      << QCoreApplication::translate(
             "helptext", "   /123 (Simulates selecting items 1 then 2 and then 3 from the lists)")
      << QCoreApplication::translate("helptext",
                                     "   mtools (opens a list you have made (named mTools.ini))")
      << QString();
    // The keyboard block.
    l << QCoreApplication::translate("helptext", "Other keyboard shortcuts:")
      << QCoreApplication::translate("helptext", " Ctrl+Space All list search.")
      << QCoreApplication::translate("helptext", " F3 (or ctrl+alt+f) File system search.")
      << QCoreApplication::translate("helptext", " F4 Change items color in the list.")
      << QCoreApplication::translate(
             "helptext", " F5 or alt+a Make the list stay open (so you can click many items)")
      << QCoreApplication::translate("helptext", " F6 Rename the selected items title.")
      << QCoreApplication::translate("helptext", " F7 or alt+s Make program resident in tray.")
      << QCoreApplication::translate("helptext", " F8 Toggle 'Edit List' mode.")
      << QCoreApplication::translate("helptext", " F9 Edit the arguments for the selected entry.")
      << QCoreApplication::translate("helptext", " F10 Bring up popup menu.")
      << QCoreApplication::translate("helptext", " F11 Toggle 'Always on Top' feature.")
      << QCoreApplication::translate("helptext", " Ctrl+alt+s Save list.")
      << QCoreApplication::translate("helptext", " Ctrl+F8 Check if items in list are valid.")
      << QCoreApplication::translate("helptext",
                                     " Ctrl+TAB or ctrl+shift+tab Opens the desktop's Run dialog")
      << QCoreApplication::translate("helptext",
                                     " Ctrl+` or ctrl+shift+` Opens an alternate Run dialog");
    // The home page appears a second time, as the last line, and that line is also dropped when
    // the home page is empty, so the list then ends with the keyboard block.
    if (!homepage.isEmpty())
        l << QCoreApplication::translate("helptext", "Latest version: ") + homepage;
    // No empty string is appended at the end, which is why the joined text ends without a line
    // break.
    return l;
}

QString text(const QString& version, const QString& homepage) {
    // For example, the lines "a", "" and "b" give a CR LF, CR LF, b: an empty line shows as two CR
    // LF in a row, and nothing follows the last line.
    return lines(version, homepage).join(QStringLiteral("\r\n"));
}

}  // namespace helptext
