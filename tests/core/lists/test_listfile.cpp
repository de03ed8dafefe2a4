/*
 * Checks how one list line is read and written: parseLine splits a tab-separated line into at most
 * six fields and derives its colour and boldness, and formatLine writes six fields back.
 * cleanName, captionFor and isSafeStem turn a list's file name into the stem and caption used for
 * the list.
 */
#include <gtest/gtest.h>

#include "core/lists/listfile.h"

using namespace listfile;

TEST(ListLine, SublistLookFollowsAnEmptyFilename) {
    // Every form has an empty second field, so each gets the sublist colour and bold.
    for (const char* line : {"tools", "tools\t", "tools\t\t\\apps\\", "tools\t\t\t\t\t"}) {
        const ParsedLine p = parseLine(QString::fromLatin1(line));
        EXPECT_EQ(p.color, kSublistColor) << line;
        EXPECT_TRUE(p.bold) << line;
        EXPECT_EQ(p.fields[0], "tools");
    }
    const ParsedLine program = parseLine("Calc\tcalc.exe");
    EXPECT_EQ(program.color, kDefaultTextColor);
    EXPECT_FALSE(program.bold);
}

TEST(ListLine, FieldsBeyondTheSixthAreDroppedAndEmptyFieldsKept) {
    // The fifth field "1,2,3" becomes the colour, the sixth makes the line bold, and the seventh
    // field onwards is dropped.
    const ParsedLine p = parseLine("t\tf\t\targs\t1,2,3\tBold\textra\tmore");
    EXPECT_EQ(p.fields, (QStringList{"t", "f", "", "args", "1,2,3", "Bold"}));
    EXPECT_EQ(p.color, rgb(1, 2, 3));
    EXPECT_TRUE(p.bold);
}

TEST(ListLine, BoldFieldIsCaseInsensitiveButExact) {
    EXPECT_TRUE(parseLine("t\tf\t\t\t\tbold").bold);
    EXPECT_TRUE(parseLine("t\tf\t\t\t\tBOLD").bold);
    // A trailing space keeps the field from matching "bold".
    EXPECT_FALSE(parseLine("t\tf\t\t\t\tBold ").bold);
}

TEST(ListColor, ValidAndInvalidColourFields) {
    EXPECT_EQ(parseColor("255,0,0"), rgb(255, 0, 0));
    // 300 is clamped to 255.
    EXPECT_EQ(parseColor("300,0,0"), rgb(255, 0, 0));
    // Halves round to even: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    EXPECT_EQ(parseColor("0.5,1.5,2.5"), rgb(0, 2, 2));  // halves to even
    // Spaces around each number are trimmed and a fourth value is ignored.
    EXPECT_EQ(parseColor(" 10 , 20 , 30 ,99"), rgb(10, 20, 30));
    EXPECT_FALSE(parseColor("255,0"));
    EXPECT_FALSE(parseColor("red,0,0"));
    // Negative values are rejected.
    EXPECT_FALSE(parseColor("-1,0,0"));
    EXPECT_FALSE(parseColor(""));
    // A bad colour keeps the colour the line had: the sublist one here.
    EXPECT_EQ(parseLine("sub\t\t\t\tred,0,0").color, kSublistColor);
}

TEST(ListLine, FormatAlwaysWritesSixFields) {
    EXPECT_EQ(formatLine("tools", {}), "tools\t\t\t\t\t");
    EXPECT_EQ(formatLine("a", {"b", "c", "d", "e", "f"}), "a\tb\tc\td\te\tf");
    EXPECT_EQ(parseLine(formatLine("tools", {})).color, kSublistColor);
    // A tab or line break inside a field never splits the line.
    const QString line = formatLine("a\tb", {"/x/c\nd", "", "-e\r\n", "", ""});
    // A tab and a line break each become one space, so "\r\n" turns into two spaces.
    EXPECT_EQ(line, "a b\t/x/c d\t\t-e  \t\t");
    EXPECT_EQ(parseLine(line).fields.size(), kFields);
    EXPECT_FALSE(isStorableField("/tmp/a\tb"));
    EXPECT_TRUE(isStorableField("/tmp/a b"));
}

TEST(ListIdentity, NamesCleanToStems) {
    EXPECT_EQ(cleanName(""), "Brennomix");
    EXPECT_EQ(cleanName("/123"), "Brennomix");
    // The empty name, "/123" and "/install" all fall back to the default stem.
    EXPECT_EQ(cleanName("/install"), "Brennomix");
    EXPECT_EQ(cleanName("\"mtools\""), "mtools");
    EXPECT_EQ(cleanName("mtools.ini"), "mtools");
    // Only the last ".ini" is removed.
    EXPECT_EQ(cleanName("a.b.ini"), "a.b");
    // Short names are cleaned like long ones.
    EXPECT_EQ(cleanName("mx.ini"), "mx");
    EXPECT_EQ(cleanName("\"m\""), "m");
}

TEST(ListIdentity, CaptionNamesTheList) {
    EXPECT_EQ(captionFor("Brennomix"), "Brennomix Launcher");
    // The default stem gets " Launcher"; for "mtools" the leading "m" is dropped and the rest is
    // shown after "Brennomix".
    EXPECT_EQ(captionFor("mtools"), "Brennomix tools");
}

TEST(ListIdentity, UnsafeStemsAreRefused) {
    EXPECT_TRUE(isSafeStem("mtools"));
    EXPECT_TRUE(isSafeStem("m.."));
    EXPECT_FALSE(isSafeStem(""));
    // A name containing a separator is refused, while "m.." on its own is accepted.
    EXPECT_FALSE(isSafeStem("m/../../etc/passwd"));
    EXPECT_FALSE(isSafeStem("a/b"));
    // An embedded NUL is refused.
    EXPECT_FALSE(isSafeStem(QStringLiteral("m") + QChar(u'\0') + "x"));
}
