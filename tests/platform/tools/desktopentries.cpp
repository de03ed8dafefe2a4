// Prints how the launcher reads desktop entries, for the comparison with
// GLib (compare_desktop_entries.py): for each file named, one JSON object
// a line with whether the menus of this session show it, the title the
// file-system index gives it, and what %c of its Exec line becomes.
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#include "core/lists/filename.h"
#include "core/lists/textfile.h"
#include "platform/linux/desktopentry.h"
#include "platform/linux/folderreader.h"

int main(int argc, char* argv[]) {
    const desktopentry::Menus menus = desktopentry::sessionMenus();
    for (int i = 1; i < argc; ++i) {
        const QString path = filename::decode(argv[i]);
        QByteArray text;
        if (textfile::readBytes(path, text, desktopentry::kMaxFileSize) !=
            textfile::ReadStatus::Ok) {
            std::fprintf(stderr, "desktopentries: cannot read %s\n", argv[i]);
            return 1;
        }
        QByteArray title;
        const bool shown = folderreader::desktopEntryTitle(text, menus, title);
        const desktopentry::Entry e = desktopentry::parse(QString::fromUtf8(text), menus.languages);
        const QStringList named = desktopentry::expandFieldCodes({"%c"}, {}, e, path);
        QJsonObject line{{"file", path},
                         {"shown", shown},
                         {"title", QString::fromUtf8(title)},
                         {"c", named.join(u' ')}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}
