// The grams of the kept search texts: what a text holds, what a searched word needs of them,
// and the stored lists of rows.
#include "SearchGrams.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

using namespace SearchGrams;

namespace {

QStringList Texts(const std::vector<TGram>& AGrams) {
    QStringList texts;
    for (const TGram gram : AGrams)
        texts << TextOf(gram);
    texts.sort();
    return texts;
}

bool Holds(const std::vector<TGram>& AGrams, const TWordNeeds& ANeeds) {
    for (const TGram gram : ANeeds.Grams)
        if (!std::binary_search(AGrams.begin(), AGrams.end(), gram)) return false;
    for (const QString& prefix : ANeeds.Prefixes)
        if (std::none_of(AGrams.begin(), AGrams.end(),
                         [&](TGram AGram) { return TextOf(AGram).startsWith(prefix); }))
            return false;
    return true;
}

TRows Decoded(const QList<TPart>& AParts) {
    TRows rows;
    for (const TPart& part : AParts) {
        TRows own;
        EXPECT_TRUE(AppendDecoded(part.Bytes, own));
        EXPECT_EQ(qsizetype(own.size()), part.Rows);
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

} // namespace

TEST(SearchGrams, ATextHoldsTheRunsOfThreeInsideEachPieceAndTheShorterAtItsEnd) {
    const QList<std::pair<QString, QStringList>> cases{
        {QStringLiteral("OAK"), {"AK", "K", "OAK"}},
        {QStringLiteral("A|17 B"), {"17", "7", "A", "B"}},
        {QStringLiteral("||  \t"), {}},
        {QStringLiteral("ÉTÉ|ÉTÉ"), {"TÉ", "É", "ÉTÉ"}},
        // A code point beyond the first plane is one character.
        {QStringLiteral("A\U0001F600B"), {"A\U0001F600B", "B", "\U0001F600B"}},
        {QStringLiteral("ABCD"), {"ABC", "BCD", "CD", "D"}}};
    for (const auto& [text, grams] : cases) {
        QStringList expected = grams;
        expected.sort();
        EXPECT_EQ(Texts(GramsOfText(text)), expected) << qPrintable(text);
    }
}

TEST(SearchGrams, AWordNeedsTheGramsOfItsLongPiecesAndAStartForItsShortOnes) {
    const QList<std::tuple<QString, QStringList, QStringList>> cases{
        {QStringLiteral("NORTH"), {"NOR", "ORT", "RTH"}, {}},
        {QStringLiteral("17"), {}, {"17"}},
        {QStringLiteral("17|NOR|X"), {"NOR"}, {"17", "X"}},
        {QStringLiteral("|||"), {}, {}},
        {QStringLiteral("AAAA"), {"AAA"}, {}}};
    for (const auto& [word, grams, prefixes] : cases) {
        const TWordNeeds needs = NeedsOf(word);
        QStringList expected = grams;
        expected.sort();
        EXPECT_EQ(Texts(needs.Grams), expected) << qPrintable(word);
        EXPECT_EQ(needs.Prefixes, prefixes) << qPrintable(word);
    }
    EXPECT_TRUE(NeedsOf(QStringLiteral("|")).Empty());
}

// Whatever a text holds, every word cut out of it finds its grams there: a search never
// leaves out a row whose text holds its words.
TEST(SearchGrams, EveryPieceOfATextFindsItsGramsThere) {
    QRandomGenerator random(175);
    const QString alphabet = QStringLiteral("ab|c 1é_%ÑØ\tß\u00FF");
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        const QString upper = text.toUpper();
        const int from = random.bounded(int(upper.size()));
        const QString word = upper.mid(from, random.bounded(1, 12));
        // A searched word holds no blank nor control character.
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.unicode() <= 32; })) continue;
        EXPECT_TRUE(Holds(GramsOfText(upper), NeedsOf(word)))
            << qPrintable(upper) << " / " << qPrintable(word);
    }
}

TEST(SearchGrams, ListsOfRowsReadBackAsWrittenInPartsOfTheirOwn) {
    const TRows few{1, 2, 130, 16384, 0x7FFFFFFF};
    EXPECT_EQ(Decoded(EncodedParts(few)), few);
    EXPECT_TRUE(EncodedParts({}).isEmpty());
    TRows many;
    for (TRowNo row = 1; many.size() < 40000; row += 200)
        many.push_back(row);
    const QList<TPart> parts = EncodedParts(many);
    ASSERT_GT(parts.size(), 1);
    for (const TPart& part : parts)
        EXPECT_LE(part.Bytes.size(), PartBytes);
    EXPECT_EQ(Decoded(parts), many);
}

TEST(SearchGrams, BytesThatAreNoListAreRefused) {
    TRows rows;
    // Cut inside a number, a number too large, and one not after the last.
    EXPECT_FALSE(AppendDecoded(QByteArray("\x85", 1), rows));
    rows.clear();
    EXPECT_FALSE(AppendDecoded(QByteArray("\xFF\xFF\xFF\xFF\xFF\x01", 6), rows));
    rows = {500};
    EXPECT_FALSE(AppendDecoded(QByteArray("\x05", 1), rows));
}

TEST(SearchGrams, TheEnginesListHasFourBytesARowTheHighestFirst) {
    EXPECT_EQ(RowList({1, 0x01020304}), QByteArray("\x00\x00\x00\x01\x01\x02\x03\x04", 8));
    EXPECT_TRUE(RowList({}).isEmpty());
}
