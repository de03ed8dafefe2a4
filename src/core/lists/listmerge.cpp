#include "core/lists/listmerge.h"

#include <algorithm>
#include <list>
#include <string_view>
#include <unordered_map>

namespace listmerge {

namespace {

std::string_view viewOf(QByteArrayView b) {
    return {b.data(), size_t(b.size())};
}

// Which of `values` (distinct) form the longest run that rises from first to
// last: the entries that kept their order, the others having moved.
std::vector<char> longestRising(const std::vector<int>& values) {
    std::vector<int> tails;
    std::vector<int> before(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[size_t(i)],
                                         [&](int t, int v) { return values[size_t(t)] < v; });
        if (at != tails.begin()) before[size_t(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<char> in(values.size(), 0);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[size_t(i)])
        in[size_t(i)] = 1;
    return in;
}

// Rows of one side waiting for a partner, looked up by a key.
class Waiting {
public:
    void add(const QString& key, int row) { rows_[key].push_back(row); }
    // The first row with `key` not yet taken, or 0.
    int take(const QString& key, const std::vector<int>& partner) {
        const auto it = rows_.find(key);
        if (it == rows_.end()) return 0;
        for (int row : it->second)
            if (!partner[size_t(row)]) return row;
        return 0;
    }

private:
    std::unordered_map<QString, std::vector<int>> rows_;
};

// How the other program's file follows from the one read: for each entry
// read, its row there (0: removed) and whether it moved or changed there.
struct Followed {
    std::vector<int> theirOf, baseOf;
    std::vector<char> moved, changed;
};

Followed follow(const FileRows& base, const FileRows& theirs) {
    const int n = base.count(), t = theirs.count();
    Followed f{std::vector<int>(size_t(n) + 1, 0), std::vector<int>(size_t(t) + 1, 0),
               std::vector<char>(size_t(n) + 1, 0), std::vector<char>(size_t(n) + 1, 0)};
    // Lines the same to the byte are the same entry; of lines repeated,
    // the first read goes with the first there.
    std::vector<int> matched;
    auto match = [&](int b, int k) {
        f.baseOf[size_t(k)] = b;
        f.theirOf[size_t(b)] = k;
        matched.push_back(b);
    };
    auto same = [&](int b, int k) { return base.bytes(b) == theirs.bytes(k); };
    // An edit touches a few lines of a long list: the lines before and after
    // it are taken as they stand, and only those between are looked up.
    int head = 0, tail = 0;
    while (head < n && head < t && same(head + 1, head + 1)) ++head;
    while (tail < n - head && tail < t - head && same(n - tail, t - tail)) ++tail;
    for (int x = 1; x <= head; ++x) match(x, x);
    struct Rows {
        std::vector<int> rows;
        size_t next = 0;
    };
    std::unordered_map<std::string_view, Rows> read;
    for (int b = head + 1; b <= n - tail; ++b) read[viewOf(base.bytes(b))].rows.push_back(b);
    for (int k = head + 1; k <= t - tail; ++k) {
        const auto it = read.find(viewOf(theirs.bytes(k)));
        if (it == read.end() || it->second.next == it->second.rows.size()) continue;
        match(it->second.rows[it->second.next++], k);
    }
    for (int x = tail; x >= 1; --x) match(n - x + 1, t - x + 1);
    const std::vector<char> inOrder = longestRising(matched);
    std::vector<std::pair<int, int>> anchors;
    for (size_t x = 0; x < matched.size(); ++x) {
        const int b = matched[x];
        if (inOrder[x])
            anchors.emplace_back(b, f.theirOf[size_t(b)]);
        else
            f.moved[size_t(b)] = 1;
    }
    anchors.emplace_back(n + 1, t + 1);
    // Between two entries that stayed in place, an entry read and not found
    // and an entry there that is new are one entry changed: paired by title,
    // then by file, then in order.
    int fromB = 1, fromK = 1;
    for (const auto& [toB, toK] : anchors) {
        std::vector<int> gone, fresh;
        for (int b = fromB; b < toB; ++b)
            if (!f.theirOf[size_t(b)]) gone.push_back(b);
        for (int k = fromK; k < toK; ++k)
            if (!f.baseOf[size_t(k)]) fresh.push_back(k);
        fromB = toB + 1;
        fromK = toK + 1;
        if (gone.empty() || fresh.empty()) continue;
        auto join = [&](int b, int k) {
            f.theirOf[size_t(b)] = k;
            f.baseOf[size_t(k)] = b;
            f.changed[size_t(b)] = !(base.entry(b) == theirs.entry(k));
        };
        for (const int field : {0, 1}) {
            Waiting waiting;
            for (int k : fresh)
                if (!f.baseOf[size_t(k)])
                    waiting.add(field ? theirs.entry(k).fields[0] : theirs.title(k), k);
            for (int b : gone) {
                if (f.theirOf[size_t(b)]) continue;
                const QString key = field ? base.entry(b).fields[0] : base.title(b);
                if (const int k = waiting.take(key, f.baseOf)) join(b, k);
            }
        }
        auto k = fresh.begin();
        for (int b : gone) {
            if (f.theirOf[size_t(b)]) continue;
            while (k != fresh.end() && f.baseOf[size_t(*k)]) ++k;
            if (k == fresh.end()) break;
            join(b, *k);
        }
    }
    return f;
}

enum class Take { Gone, Theirs, Ours, Both };

// One entry of the merged list: row `theirsRow` of the other program's
// file, or the row here `held` names, standing for `origin` there.
struct Item {
    int theirsRow = 0;
    int origin = 0;
    int held = 0;
    bool addedThere = false;
    int ourRow = 0;
};

}  // namespace

std::optional<Result> merge(const FileRows& base, const EditedRows& ours, const FileRows& theirs,
                            const Keep& keep) {
    const int n = base.count(), m = ours.count(), t = theirs.count();
    const Followed there = follow(base, theirs);

    // The same for the rows here, whose origins are known.
    std::vector<int> ourRow(size_t(n) + 1, 0);
    std::vector<char> ourChanged(size_t(n) + 1, 0), ourMoved(size_t(n) + 1, 0);
    std::vector<int> origins;
    for (int i = 1; i <= m; ++i) {
        const int o = ours.originRow(i);
        if (o < 1 || o > n) continue;
        ourRow[size_t(o)] = i;
        ourChanged[size_t(o)] = !ours.baseRow(i) && !(ours.entry(i) == base.entry(o));
        origins.push_back(o);
    }
    const std::vector<char> ourInOrder = longestRising(origins);
    for (size_t x = 0; x < origins.size(); ++x)
        if (!ourInOrder[x]) ourMoved[size_t(origins[x])] = 1;

    // What becomes of each entry read.
    std::vector<Take> take(size_t(n) + 1, Take::Gone);
    for (int b = 1; b <= n; ++b) {
        const int i = ourRow[size_t(b)], k = there.theirOf[size_t(b)];
        const bool mine = ourChanged[size_t(b)], theirsToo = there.changed[size_t(b)];
        Conflict conflict;
        Take kept = Take::Gone, settled = Take::Gone;
        if (!i || !k) {
            // Removed on one side: gone, unless changed on the other.
            if (i ? !mine : !k || !theirsToo) continue;
            conflict = i ? Conflict{Conflict::Kind::RemovedThere, ours.entry(i), base.entry(b)}
                         : Conflict{Conflict::Kind::RemovedHere, base.entry(b), theirs.entry(k)};
            kept = i ? Take::Ours : Take::Theirs;
        } else if (mine && theirsToo && !(ours.entry(i) == theirs.entry(k))) {
            conflict = Conflict{Conflict::Kind::BothChanged, ours.entry(i), theirs.entry(k)};
            kept = Take::Both;
            settled = Take::Ours;
        } else {
            take[size_t(b)] = mine ? Take::Ours : Take::Theirs;
            continue;
        }
        if (!keep) return std::nullopt;
        take[size_t(b)] = keep(conflict) ? kept : settled;
    }

    // The order is the other program's, with every entry moved or added
    // here put after the entry it follows here.
    std::list<Item> out;
    std::vector<std::list<Item>::iterator> placed(size_t(m) + 1, out.end());
    std::vector<char> hasPlace(size_t(m) + 1, 0);
    auto put = [&](const Item& item, std::list<Item>::iterator at) {
        const int i = item.ourRow;
        const auto it = out.insert(at, item);
        if (i) {
            placed[size_t(i)] = it;
            hasPlace[size_t(i)] = 1;
        }
    };
    for (int k = 1; k <= t; ++k) {
        const int b = there.baseOf[size_t(k)];
        if (!b) {
            put(Item{k, 0, 0, true, 0}, out.end());
            continue;
        }
        const int i = ourRow[size_t(b)];
        const bool hereMoves = i && ourMoved[size_t(b)];
        switch (take[size_t(b)]) {
            case Take::Gone:
                break;
            case Take::Theirs:
                if (!hereMoves) put(Item{k, 0, 0, false, i}, out.end());
                break;
            case Take::Ours:
            case Take::Both:
                if (!hereMoves) put(Item{0, k, i, false, i}, out.end());
                if (take[size_t(b)] == Take::Both) put(Item{k, 0, 0, false, 0}, out.end());
                break;
        }
    }
    int above = 0;
    for (int i = 1; i <= m; ++i) {
        if (!hasPlace[size_t(i)]) {
            const int o = ours.originRow(i);
            const Take what = o >= 1 && o <= n ? take[size_t(o)] : Take::Ours;
            if (what == Take::Gone) continue;
            const int k = o >= 1 && o <= n ? there.theirOf[size_t(o)] : 0;
            const Item item =
                what == Take::Theirs ? Item{k, 0, 0, false, i} : Item{0, k, i, false, i};
            auto at = above ? std::next(placed[size_t(above)]) : out.begin();
            // Entries the other program added at that place come first.
            while (at != out.end() && at->addedThere) ++at;
            put(item, at);
        }
        above = i;
    }

    Result r;
    r.rowOf.assign(size_t(m) + 1, 0);
    r.arrangement.reserve(out.size());
    r.sameAsTheirs = int(out.size()) == t;
    for (const Item& item : out) {
        const int row = int(r.arrangement.size()) + 1;
        if (item.ourRow) r.rowOf[size_t(item.ourRow)] = row;
        if (item.held || item.theirsRow != row) r.sameAsTheirs = false;
        if (item.held)
            r.arrangement.push_back(EditedRows::Slot{0, item.origin, ours.entry(item.held)});
        else
            r.arrangement.push_back(EditedRows::Slot{item.theirsRow, 0, {}});
    }
    return r;
}

}  // namespace listmerge
