/*
 * The file-system index walk runs on one worker thread and hands its result back on the object's
 * thread. walkFolders builds a new index from a copy of List2 and then queues a callback that
 * joins the worker, replaces list2_ and calls done. Until that callback runs, walking() stays
 * true. The destructor raises stop_ and joins, so the walk never outlives the session.
 */
#include "search/searchsession.h"

#include "platform/platform.h"

SearchSession::SearchSession(Platform& platform, QObject* parent)
    : QObject(parent),
      plat_(platform),
      list2_(std::make_shared<SearchLines>()),
      list4_(std::make_shared<SearchLines>()) {}

SearchSession::~SearchSession() {
    // The walker reads this flag, so the walk ends early and its save is skipped.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void SearchSession::setList2(SearchLines lines) {
    list2_ = std::make_shared<const SearchLines>(std::move(lines));
}

void SearchSession::setList4(SearchLines lines) {
    list4_ = std::make_shared<const SearchLines>(std::move(lines));
}

void SearchSession::setList4(std::shared_ptr<const SearchLines> lines) {
    // A null pointer becomes empty lines, so List4 never returns null.
    list4_ = lines ? std::move(lines) : std::make_shared<const SearchLines>();
}

void SearchSession::walkFolders(std::vector<fsindex::FolderSetting> folders,
                                const QString& indexFile,
                                std::function<void(const QString& notSaved)> done) {
    // A second call while a walk runs, or before its result is delivered, is ignored and its done
    // never runs.
    if (worker_.joinable()) return;
    stop_ = false;
    // The walk starts from the lines read so far and hands the whole index
    // back; the window keeps answering meanwhile.
    worker_ = std::thread([this, folders = std::move(folders), indexFile, lists = list2_,
                           done = std::move(done)]() mutable {
        fsindex::Walker walker;
        walker.readFolder = [this](const QByteArray& path, std::vector<FolderItem>& items) {
            return plat_.readFolder(path, items);
        };
        walker.desktopEntryTitle = [this](const QByteArray& path, QByteArray& title) {
            return plat_.desktopEntryTitle(path, title);
        };
        walker.stop = &stop_;
        // The walk appends to its own copy; the shared list2_ stays unchanged for readers
        // meanwhile.
        auto index = std::make_shared<SearchLines>(*lists);
        for (const fsindex::FolderSetting& entry : folders)
            fsindex::IndexFolderSetting(entry, walker, *index);
        // A failed save always says why.
        QString notSaved;
        // A stopped walk writes nothing, and notSaved stays empty.
        if (!stop_) fsindex::SaveFsIndex(indexFile, *index, &notSaved);
        QMetaObject::invokeMethod(
            this,
            [this, index, notSaved, done = std::move(done)] {
                // The worker has finished its lambda by now. Joining makes worker_ not joinable,
                // so walking() turns false and a new walk may start.
                if (worker_.joinable()) worker_.join();
                list2_ = index;
                if (done) done(notSaved);
            },
            Qt::QueuedConnection);
    });
}
