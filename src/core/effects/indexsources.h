#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

#include "core/effects/folderitem.h"

// What the file-system index is built from. May be called from the thread
// that builds the index.
class IndexSources {
public:
    virtual ~IndexSources() = default;

    // Lists a folder (see ReadFolder); a symbolic link is never a folder.
    virtual bool readFolder(const QByteArray& path, std::vector<FolderItem>& items) = 0;
    // The folders behind a special-folder number (0 the user's desktop,
    // 5 documents, 11 start menu; 25, 46, 22 everyone's); none, one or several.
    virtual QStringList specialFolders(int number) = 0;
    // The title of the application entry file at `path` as menus show it;
    // false when menus hide it. An unreadable entry gives an empty title.
    virtual bool desktopEntryTitle(const QByteArray& path, QByteArray& title) = 0;
};
