// The link message on its own: words go over the link unchanged.
#include <gtest/gtest.h>

#include "core/app/linkmessage.h"
#include "qtprinters.h"

using namespace linkmessage;

// U+FEFF at a word's start is a character of the word like any other.
TEST(LinkMessage, WordsDecodeAsTheyWereEncodedEvenWithAByteOrderMarkFirst) {
    const QStringList words{QChar(0xFEFF) + QString("name"), "", "ünï\tcödé"};
    const QByteArray message = encode(words);
    const Decoded d = decode(message);
    ASSERT_EQ(d.status, Status::Complete);
    EXPECT_EQ(d.words, words);
    EXPECT_EQ(decode(QByteArrayView(message).chopped(1)).status, Status::Incomplete);
}

// What the executable relays from its raw arguments, read back by the
// running copy's decoder.
TEST(LinkWire, ACommandLineOfAnyBytesArrivesAsTheWordsThatWereSent) {
    using linkwire::relayWords;
    EXPECT_EQ(relayWords("/QuIt"), (std::vector<std::string>{"aa", "quit"}));
    EXPECT_EQ(relayWords("/quit now")[1], "/quit now");
    // Bytes that are no UTF-8 (a file name in another encoding, a cut
    // sequence, an overlong form, a surrogate) stand as U+FFFD, so the
    // running copy accepts the words instead of dropping them as garbage.
    const std::string raw(
        "a\xff"
        "b\xc0\x80"
        "c\xed\xa0\x80"
        "d\xe2\x82",
        12);
    const std::vector<std::string> words = relayWords(raw);
    const Decoded d = decode(QByteArray::fromStdString(linkwire::encode(words)));
    ASSERT_EQ(d.status, Status::Complete);
    EXPECT_EQ(d.words[1], QString::fromUtf8(raw));
    const std::string kept = "\xef\xbb\xbf\xc3\xbc\xf0\x9f\x98\x80";
    EXPECT_EQ(relayWords(kept)[1], kept);
    // Words the decoder would refuse are never sent.
    EXPECT_TRUE(linkwire::encode({"aa", std::string("x\0y", 3)}).empty());
    EXPECT_TRUE(linkwire::encode({"aa", "\xc3"}).empty());
    EXPECT_TRUE(linkwire::encode({"aa", std::string(kMaxWordBytes + 1, 'x')}).empty());
}

// The desktop's leave to take the focus travels with the words; a message
// without it keeps the earlier form, which running copies of earlier
// versions read.
TEST(LinkWire, TheActivationGoesWithTheWordsOnlyWhenThereIsOne) {
    const std::vector<std::string> words{"aa", ""};
    EXPECT_EQ(linkwire::encode(words, {}), linkwire::encode(words));
    EXPECT_EQ(linkwire::encode(words).substr(0, 8), std::string(kMark, 8));

    const linkwire::Activation both{"wayland-token", "panel-42-host_TIME987"};
    const std::string message = linkwire::encode(words, both);
    EXPECT_EQ(message.substr(0, 8), std::string(linkwire::kActivationMark, 8));
    linkwire::Decoded d = linkwire::decode(message);
    ASSERT_EQ(d.status, Status::Complete);
    EXPECT_EQ(d.words, words);
    EXPECT_EQ(d.activation, both);
    for (size_t cut = 0; cut < message.size(); ++cut)
        EXPECT_EQ(linkwire::decode(message.substr(0, cut)).status, Status::Incomplete) << cut;
    EXPECT_EQ(linkwire::decode(message + "x").status, Status::Invalid);

    // A token no desktop would make (too long, a NUL) is left out, the
    // words still go.
    d = linkwire::decode(
        linkwire::encode(words, {std::string(linkwire::kMaxActivationBytes + 1, 't'), "id_TIME1"}));
    ASSERT_EQ(d.status, Status::Complete);
    EXPECT_EQ(d.activation, (linkwire::Activation{"", "id_TIME1"}));
    EXPECT_EQ(linkwire::encode(words, {std::string("a\0b", 3), ""}), linkwire::encode(words));

    // The activation mark with nothing in it, or a field beyond the bound,
    // is garbage.
    std::string empty = linkwire::encode(words, {"x", ""});
    empty.replace(empty.size() - 9, 9, std::string(8, '\0'));
    EXPECT_EQ(linkwire::decode(empty).status, Status::Invalid);
    std::string huge = linkwire::encode(words, {"x", ""});
    huge.replace(huge.size() - 9, 4, std::string("\x7f\0\0\0", 4));
    EXPECT_EQ(linkwire::decode(huge).status, Status::Invalid);
}
