/*
 * Holds the two line sets a search can read: the file-system index and the shown list's lines.
 * Each is a shared pointer to const lines that is replaced whole and never edited. A quick search
 * fills the list lines from the list's held lines or from its file. A walk builds a fresh index on
 * one worker thread from a copy of the current one and swaps it in on this object's thread. find
 * picks one set, runs the single filter over it and wraps the matches as rows.
 */
#include "core/search/searchsession.h"

#include "core/app/shownview.h"
#include "core/effects/indexsources.h"
#include "core/lists/listdocument.h"
#include "core/lists/listfile.h"
#include "core/lists/listrows.h"

SearchSession::SearchSession(IndexSources& sources, const QString& programFolder, QObject* parent)
    : QObject(parent),
      sources_(sources),
      indexFile_(fsindex::indexFile(programFolder)),
      list2_(std::make_shared<SearchLines>()),
      list4_(std::make_shared<SearchLines>()) {}

SearchSession::~SearchSession() {
    // Set before joining because the walker polls stop_, so a running walk ends early instead of
    // finishing every folder.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void SearchSession::keepIndexIn(const QString& folder) {
    const QString file = fsindex::indexFile(folder);
    fsindex::MoveFsIndex(indexFile_, file);
    indexFile_ = file;
}

void SearchSession::setList2(SearchLines lines) {
    list2_ = std::make_shared<const SearchLines>(std::move(lines));
}

void SearchSession::setList4(SearchLines lines) {
    list4_ = std::make_shared<const SearchLines>(std::move(lines));
}

void SearchSession::setList4(std::shared_ptr<const SearchLines> lines) {
    // A null pointer becomes empty lines, so list4_ is never null and find can dereference it
    // without a check.
    list4_ = lines ? std::move(lines) : std::make_shared<const SearchLines>();
}

void SearchSession::startQuickSearch(const ListDocument& shown, const QString& folder,
                                     const QString& stem) {
    // Cleared first so that a list whose file cannot be read, or whose stem is refused, gives a
    // search no lines rather than the previous list's lines.
    list4_ = std::make_shared<const SearchLines>();
    // A stat tells whether the file is still what was read; the lines
    // held are then not read again, however long the list.
    if (shown.loaded() && shown.stem() == stem && shown.folder() == folder && shown.heldLines() &&
        !shown.changedOnDisk(ListDocument::Check::Quick)) {
        list4_ = shown.heldLines();
        return;
    }
    SearchLines lines;
    if (listfile::isSafeStem(stem) && lines.readFile(listfile::pathFor(folder, stem)))
        list4_ = std::make_shared<const SearchLines>(std::move(lines));
}

void SearchSession::boxClosed() {
    filter_.reset();
}

void SearchSession::walkFolders(std::vector<fsindex::FolderSetting> folders,
                                const QString& indexFile,
                                std::function<void(const QString& notSaved)> done) {
    // Only one walk runs at a time: a call made while one is running returns at once, and its done
    // never runs.
    if (worker_.joinable()) return;
    stop_ = false;
    // The walk starts from the lines read so far and hands the whole index
    // back; the window keeps answering meanwhile.
    worker_ = std::thread([this, folders = std::move(folders), indexFile, lists = list2_,
                           done = std::move(done)]() mutable {
        fsindex::Walker walker;
        walker.readFolder = [this](const QByteArray& path, std::vector<FolderItem>& items) {
            return sources_.readFolder(path, items);
        };
        walker.desktopEntryTitle = [this](const QByteArray& path, QByteArray& title) {
            return sources_.desktopEntryTitle(path, title);
        };
        walker.stop = &stop_;
        // The walk appends to a copy, so searches keep reading the unchanged list2_ until the
        // queued swap below replaces it.
        auto index = std::make_shared<SearchLines>(*lists);
        for (const fsindex::FolderSetting& entry : folders)
            fsindex::IndexFolderSetting(entry, walker, *index);
        // A failed save always says why.
        QString notSaved;
        // A stopped walk's partial index is never written, and notSaved then stays empty.
        if (!stop_) fsindex::SaveFsIndex(indexFile, *index, &notSaved);
        QMetaObject::invokeMethod(
            this,
            [this, index, notSaved, done = std::move(done)] {
                // Joined here, on this object's thread, so walking() is false again before done
                // runs and done may start the next walk.
                if (worker_.joinable()) worker_.join();
                list2_ = index;
                if (done) done(notSaved);
            },
            Qt::QueuedConnection);
    });
}

std::shared_ptr<const SearchLines> SearchSession::source(ViewKind kind, bool quickSearch) const {
    // For example, a file-system view, or a list view with quick search off, reads list2_; only a
    // list view with quick search on reads list4_.
    return kind == ViewKind::FileSystem || !quickSearch ? list2_ : list4_;
}

std::shared_ptr<ResultRows> SearchSession::find(const QString& text, ViewKind kind,
                                                bool quickSearch) {
    const std::shared_ptr<const SearchLines> lines = source(kind, quickSearch);
    const std::vector<int>& found = filter_.update(*lines, text);
    // Rows refer to their lines: however many are found, no line is copied.
    auto rows = std::make_shared<ResultRows>(
        lines->size(), [lines](int i) { return lines->line(i); }, &quicksearch::rowText,
        &quicksearch::rowColor);
    rows->assign(found);
    return rows;
}
