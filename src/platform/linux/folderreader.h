#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/effects/folderitem.h"
#include "platform/linux/desktopentry.h"

// Reading folders and application entries for the file-system index. Every
// function here may run on a worker thread.
namespace folderreader {

// Lists a folder with one open and a few large directory reads, taking each
// name's type from the listing itself; only a name of unknown type is
// looked at more closely. A symbolic link (to a folder or not) counts as a
// file, and a folder that is itself a symbolic link is not read, so a walk
// never follows one. A name whose type cannot be found counts as a folder.
bool readFolder(const QByteArray& path, std::vector<FolderItem>& items);

// The title of a desktop entry for the index: its Name as the menus show
// it; empty when it has none or cannot be read. False when the menus leave
// the entry out (see desktopentry::shownInMenus).
bool desktopEntryTitle(const QByteArray& fileText, const desktopentry::Menus& menus,
                       QByteArray& title);

// The folders behind a special-folder number (0 desktop, 5 documents,
// 11 the user's start menu, 22 everyone's start menus; 25 and 46 have none
// here).
QStringList specialFolders(int number);

}  // namespace folderreader
