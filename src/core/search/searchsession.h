#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/search/fsindex.h"
#include "core/search/quicksearch.h"
#include "core/search/searchlines.h"

class IndexSources;
class ListDocument;
class ResultRows;
enum class ViewKind;

// What the search box filters and the file-system index the main window
// keeps between events: the index, the shown list's lines, which of them a
// search reads, the running filter, and the index build.
//
// Lines a search shows are shared with the list view, never changed in
// place: new lines replace the old ones, which live on while rows still
// refer to them.
class SearchSession : public QObject {
    Q_OBJECT

public:
    // The index is cached beside the lists in `programFolder` until
    // keepIndexIn names another folder.
    SearchSession(IndexSources& sources, const QString& programFolder, QObject* parent = nullptr);
    // Ends a running walk early and waits for it.
    ~SearchSession() override;

    // A build is running; the program must not end meanwhile.
    bool scanBusy() const { return scanBusy_; }
    void setScanBusy(bool on) { scanBusy_ = on; }
    // List2 holds the index of this run.
    bool fsIndexLoaded() const { return fsIndexLoaded_; }
    void setFsIndexLoaded(bool on) { fsIndexLoaded_ = on; }
    // The index is to be built anew: the file saved before is not loaded
    // any more, but stays until the new one replaces it.
    bool rebuildAsked() const { return rebuildAsked_; }
    void setRebuildAsked(bool on) { rebuildAsked_ = on; }

    // The file-system index.
    std::shared_ptr<const SearchLines> List2() const { return list2_; }
    void setList2(SearchLines lines);
    // Names of the lists met while reading every list.
    QStringList& List3() { return list3_; }
    // The shown list's lines, for the quick search.
    std::shared_ptr<const SearchLines> List4() const { return list4_; }
    void setList4(SearchLines lines);
    // The lines a list already holds, shared rather than copied.
    void setList4(std::shared_ptr<const SearchLines> lines);

    quicksearch::Filter& filter() { return filter_; }

    // The quick search of list `stem` of `folder` opens: List4 takes the
    // lines of its file. The lines `shown` holds serve when they are that
    // file's and the file has not changed since they were read; a file
    // changed by another program (an editor, a sync tool) is read again.
    void startQuickSearch(const ListDocument& shown, const QString& folder, const QString& stem);
    // The box closes: its filter goes, but List4 keeps its lines until the
    // next quick search, for the all-lists search that reads them.
    void boxClosed();

    // The lines a search of `kind` reads: the index for the file-system
    // search, and whenever the quick search of a list is switched off (so
    // that a letter searches everything); otherwise the shown list's lines.
    std::shared_ptr<const SearchLines> source(ViewKind kind, bool quickSearch) const;
    // The rows the text finds in those lines, each referring to its line.
    std::shared_ptr<ResultRows> find(const QString& text, ViewKind kind, bool quickSearch);

    // FsSearch.txt, where the index is cached between runs.
    const QString& indexFile() const { return indexFile_; }
    // Caches the index in `folder` from now on; the index cached so far
    // moves there when the folder holds none yet.
    void keepIndexIn(const QString& folder);

    // Walks the folders on a worker thread, appending their file lines to
    // List2, and writes the whole index to `indexFile`. `done` runs on this
    // object's thread once List2 holds the result, with the reason the file
    // could not be written (empty when it was).
    void walkFolders(std::vector<fsindex::FolderSetting> folders, const QString& indexFile,
                     std::function<void(const QString& notSaved)> done);
    bool walking() const { return worker_.joinable(); }

private:
    IndexSources& sources_;
    QString indexFile_;
    bool scanBusy_ = false;
    bool fsIndexLoaded_ = false;
    bool rebuildAsked_ = false;
    std::shared_ptr<const SearchLines> list2_;
    std::shared_ptr<const SearchLines> list4_;
    QStringList list3_;
    quicksearch::Filter filter_;

    std::thread worker_;
    std::atomic<bool> stop_{false};
};
