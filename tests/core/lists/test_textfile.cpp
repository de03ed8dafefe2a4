#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include "core/lists/filename.h"
#include "core/lists/textfile.h"

using textfile::splitLines;

TEST(TextFile, LineEndsCrLfCrAndLfMixed) {
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\n\r\nb\r\r"), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(splitLines("only\r\n"), QStringList{"only"});
    EXPECT_TRUE(splitLines("").isEmpty());
    // No field can end in a stray CR, whatever the line ends.
    for (const QString& l : splitLines("x\t\r\ny\t\rz\t\n\r")) EXPECT_FALSE(l.contains(u'\r'));
}

TEST(TextFile, InvalidUtf8LineFallsBackToWindows1252PerLine) {
    // Line 1 UTF-8, line 2 Windows-1252 (e-acute, euro sign, en dash).
    const QByteArray data = "caf\xC3\xA9\r\ncaf\xE9 \x80 \x96\r\n";
    const QStringList lines = splitLines(data);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("café"));
    EXPECT_EQ(lines[1], QString::fromUtf8("café € –"));
}

TEST(TextFile, Utf8ValidatorRejectsMalformedSequences) {
    EXPECT_TRUE(textfile::isValidUtf8("plain ascii"));
    EXPECT_TRUE(textfile::isValidUtf8("\xF0\x9F\x98\x80"));   // emoji
    EXPECT_FALSE(textfile::isValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(textfile::isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(textfile::isValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_FALSE(textfile::isValidUtf8("\xE2\x82"));          // cut short
}

TEST(TextFile, BinaryGarbageAndNulsDecodeWithoutLoss) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(char((i * 7919) & 0xFF));
    const QStringList lines = splitLines(garbage);
    EXPECT_FALSE(lines.isEmpty());
    const QStringList nul = splitLines(QByteArray("a\0b\tc\r\n", 7));
    ASSERT_EQ(nul.size(), 1);
    EXPECT_EQ(nul[0].size(), 5);
    EXPECT_EQ(nul[0][1], QChar(u'\0'));
}

// One mark is dropped; a first line that begins with U+FEFF itself is
// written behind a mark of its own and so reads back whole.
TEST(TextFile, ByteOrderMarkIsDroppedOnceAndAFirstLineKeepsItsOwn) {
    EXPECT_EQ(splitLines("\xEF\xBB\xBFtitle\tfile\r\n"), QStringList{"title\tfile"});
    for (const QString& first : {QString(QChar(0xFEFF)) + "  x", QString(3, QChar(0xFEFF)) + "x"}) {
        const QStringList lines{first, "y"};
        EXPECT_EQ(splitLines(textfile::encodeLines(lines)), lines);
    }
    // Further lines keep it too, in a file that is UTF-8 and in one that is not.
    EXPECT_EQ(splitLines("a\r\n\xEF\xBB\xBF"
                         "b"),
              (QStringList{"a", QChar(0xFEFF) + QString("b")}));
    EXPECT_EQ(splitLines("\xE9\r\n\xEF\xBB\xBF"
                         "b"),
              (QStringList{"\u00E9", QChar(0xFEFF) + QString("b")}));
}

TEST(TextFile, WriteThenReadRoundTripsEveryLineWithCrLf) {
    QTemporaryDir dir;
    const QString p = dir.filePath("x.ini");
    const QStringList lines{"one\ttwo", "", QString::fromUtf8("ünï\tcödé"), QString(QChar(0))};
    ASSERT_TRUE(textfile::writeLines(p, lines));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_EQ(raw.count("\r\n"), 4);
    QStringList back;
    ASSERT_EQ(textfile::readLines(p, back), textfile::ReadStatus::Ok);
    EXPECT_EQ(back, lines);
}

TEST(TextFile, ReadReportsMissingAndUnreadable) {
    QTemporaryDir dir;
    QStringList lines{"stale"};
    EXPECT_EQ(textfile::readLines(dir.filePath("none"), lines), textfile::ReadStatus::Missing);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(textfile::readLines(dir.path(), lines), textfile::ReadStatus::Unreadable);
}

// A pipe or a link to a device named like a list neither holds the reader
// (open and read) nor makes it read for ever; both are unreadable files.
TEST(TextFile, PipesAndDevicesAreRefusedWithoutWaiting) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("mPipe.ini"), zero = dir.filePath("mZero.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(zero).constData()), 0);
    QStringList lines;
    EXPECT_EQ(textfile::readLines(fifo, lines), textfile::ReadStatus::Unreadable);
    EXPECT_EQ(textfile::readLines(zero, lines), textfile::ReadStatus::Unreadable);
    QByteArray bytes;
    EXPECT_EQ(textfile::readBytes(zero, bytes, 100), textfile::ReadStatus::Unreadable);
}

TEST(TextFile, AFileLongerThanItsFormatAllowsIsNotRead) {
    QTemporaryDir dir;
    const QString p = dir.filePath("Brennomix.cfg");
    ASSERT_TRUE(textfile::writeLines(p, {"12345678"}));  // ten bytes with CR LF
    QByteArray bytes;
    EXPECT_EQ(textfile::readBytes(p, bytes, 10), textfile::ReadStatus::Ok);
    EXPECT_EQ(bytes, "12345678\r\n");
    EXPECT_EQ(textfile::readBytes(p, bytes, 9), textfile::ReadStatus::Unreadable);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(TextFile, TenMegabyteLineSurvives) {
    QTemporaryDir dir;
    const QString p = dir.filePath("big.ini");
    const QString big(10 * 1024 * 1024, u'x');
    ASSERT_TRUE(textfile::writeLines(p, {big, "tail"}));
    QStringList back;
    ASSERT_EQ(textfile::readLines(p, back), textfile::ReadStatus::Ok);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].size(), big.size());
}

// A full disk: writes beyond the file-size limit come back short. The old
// file must stay byte-identical and the failure must be reported.
TEST(TextFile, FailedWriteLeavesPreviousFileIntact) {
    QTemporaryDir dir;
    const QString p = dir.filePath("list.ini");
    ASSERT_TRUE(textfile::writeLines(p, {"keep\tme"}));
    QStringList big;
    for (int i = 0; i < 20000; ++i) big << QStringLiteral("entry %1\tfile%1.exe").arg(i);

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = textfile::writeLines(p, big, &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep\tme\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.ini"});
}

TEST(TextFile, WriteIntoMissingFolderFails) {
    QTemporaryDir dir;
    EXPECT_FALSE(textfile::writeLines(dir.filePath("no/such/folder/x.ini"), {"a"}));
}

// Names come back as the system's bytes, whatever their encoding; UTF-8
// ones decode as Qt decodes them.
TEST(FileName, EveryNameComesBackAsItsBytes) {
    QByteArray every;
    for (int b = 1; b < 256; ++b) every += char(b);
    for (const QByteArray& bytes :
         {QByteArray("/home/us\xff"
                     "er/.config"),
          QByteArray("caf\xc3\xa9"), QByteArray("\xed\xa0\x80"), QByteArray("cut \xe2\x82"),
          QByteArray("\xf0\x90\x82\x80"), every}) {
        EXPECT_EQ(filename::encode(filename::decode(bytes)), bytes) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(filename::decode("caf\xc3\xa9 \xf0\x9f\x98\x80"),
              QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80"));
    EXPECT_EQ(filename::encode(u"caf\u00e9"), QByteArray("caf\xc3\xa9"));
}

// A folder whose name is not UTF-8 holds files like any other; a save keeps
// a link and the permissions of the file it replaces, clears what a save
// killed halfway left, and never replaces what is no plain file.
TEST(TextFile, FilesKeepTheirNamesLinksAndPermissions) {
    QTemporaryDir dir;
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(bytes.constData(), 0700), 0);
    const QString folder = filename::decode(bytes);
    const QString list = folder + "/list.ini";
    ASSERT_TRUE(textfile::writeLines(list, {"one\tone.exe"}));
    EXPECT_TRUE(filename::exists(list));
    EXPECT_TRUE(textfile::stateOf(list).has_value());
    QStringList lines;
    ASSERT_EQ(textfile::readLines(list, lines), textfile::ReadStatus::Ok);
    EXPECT_EQ(lines, QStringList{"one\tone.exe"});
    EXPECT_FALSE(filename::exists(QFile::decodeName(bytes) + "/list.ini"));

    const QByteArray real = bytes + "/real.ini";
    const QByteArray link = bytes + "/link.ini";
    ASSERT_TRUE(textfile::writeLines(filename::decode(real), {"old"}));
    ASSERT_EQ(::chmod(real.constData(), 0640), 0);
    ASSERT_EQ(::symlink("real.ini", link.constData()), 0);
    ASSERT_EQ(::close(::open((real + ".saving-aB3dE9").constData(), O_WRONLY | O_CREAT, 0600)), 0);
    ASSERT_TRUE(textfile::writeLines(filename::decode(link), {"new"}));
    struct stat st {};
    ASSERT_EQ(::lstat(link.constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(real.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(textfile::readLines(filename::decode(real), lines), textfile::ReadStatus::Ok);
    EXPECT_EQ(lines, QStringList{"new"});
    EXPECT_EQ(::access((real + ".saving-aB3dE9").constData(), F_OK), -1);

    // A pipe of that name stays a pipe.
    const QByteArray pipe = bytes + "/pipe.ini";
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    QString why;
    EXPECT_FALSE(textfile::writeLines(filename::decode(pipe), {"x"}, &why));
    EXPECT_FALSE(why.isEmpty());
    ASSERT_EQ(::lstat(pipe.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
