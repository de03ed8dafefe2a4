// Reading a list file of 60 MB into memory as a fresh process does, as the
// launcher reads it (small pages) and into a buffer asking for large pages,
// next to `cat` writing the same file into a pipe (timed as a whole
// process, exec included; the reads from their start).
//
//   read [megabytes [runs]]    (default 60 MB, 40 runs)
//
// Each sample is a process of its own, so each read meets fresh memory;
// the three run in turn, so all see the same load of the machine. Large
// pages are faster on the median on most machines; where the kernel clears
// each 2 MB page as the read first touches it, their slowest reads can be
// slower than the small pages' slowest: the p95 and the maximum tell.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchutil.h"
#include "core/lists/textfile.h"

namespace {

// One read in this process: prints its milliseconds.
int readOnce(const QString& path, bool large) {
    const auto t = bench::Clock::now();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    QByteArray data;
    if (large) {
        data = QByteArray(qsizetype(f.size()), Qt::Uninitialized);
        textfile::preferLargePages(data.constData(), data.size());
        qint64 at = 0;
        for (qint64 n; at < data.size() && (n = f.read(data.data() + at, data.size() - at)) > 0;)
            at += n;
        data.resize(qsizetype(at));
    } else {
        data = textfile::readRest(f);
    }
    const double ms = bench::msSince(t);
    if (data.size() != f.size()) return 1;
    std::printf("%f\n", ms);
    return 0;
}

struct Series {
    const char* name;
    std::vector<double> ms;
    void print(double referenceMedian) const {
        const double median = bench::median(ms);
        std::printf("%-22s median %6.1f ms  p95 %6.1f  max %6.1f  median / cat %.2f\n", name,
                    median, bench::percentile(ms, 0.95), bench::percentile(ms, 1.0),
                    median / referenceMedian);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--read-once")
        return readOnce(QFile::decodeName(argv[2]), std::string(argv[3]) == "large");
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 60;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 40;
    QTemporaryDir dir;
    const QString path = dir.path() + "/Brennomix.ini";
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        const QByteArray line = "Entry\tprogram\t/usr/lib/program/\t--option\t\t\r\n";
        QByteArray block;
        while (block.size() < (1 << 20)) block += line;
        for (int m = 0; m < megabytes; ++m)
            if (f.write(block) != block.size()) return 1;
    }
    const std::string file = QFile::encodeName(path).toStdString();
    Series small{"small pages (as read)", {}}, large{"large pages", {}}, cat{"cat | pipe", {}};
    for (Series* s : {&small, &large, &cat}) s->ms.reserve(size_t(std::max(runs, 1)));
    for (int r = 0; r < runs; ++r) {
        for (Series* s : {&small, &large}) {
            std::string out;
            bench::timeTool({argv[0], "--read-once", file, s == &large ? "large" : "small"}, &out);
            const double ms = std::atof(out.c_str());
            if (ms <= 0) return 2;
            s->ms.push_back(ms);
        }
        cat.ms.push_back(bench::timeTool({"cat", file}));
    }
    std::printf("a %d MB file read whole, %d fresh processes each, in turn\n", megabytes, runs);
    const double reference = bench::median(cat.ms);
    for (const Series* s : {&small, &large, &cat}) s->print(reference);
    return 0;
}
