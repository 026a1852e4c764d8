#include "Corvelan.Combinations.h"

#include <gtest/gtest.h>

TEST(Combinations, PatternsOfTheTypedText) {
    struct Case {
        QString text;
        bool search;
        QStringList patterns;
    };
    const Case cases[] = {
        {"red oak", true, {"%red%oak%", "%oak%red%"}},
        {"a b c", true, {"%a%b%c%", "%a%c%b%", "%b%a%c%", "%b%c%a%", "%c%a%b%", "%c%b%a%"}},
        // No character is a wildcard: "*", "?", "%" and "_" are parts of their words.
        {"ab*cd", true, {"%ab*cd%"}},
        {"a?c", true, {"%a?c%"}},
        {"50%", true, {"%50%%"}},
        {"% _", true, {"%%%_%", "%_%%%"}},
        {"  oak\t", true, {"%oak%"}},
        {"O'Hara Ñu", true, {"%O'Hara%Ñu%", "%Ñu%O'Hara%"}},
        {"   ", false, {"   "}},
        {"", false, {""}},
        {QString::fromUtf8("€ 😀"), false, {QString::fromUtf8("€ 😀")}},
        {QString::fromUtf8("oak€pine"), true, {"%oak%pine%", "%pine%oak%"}},
    };
    TCombinations combinations;
    for (const Case& c : cases) {
        EXPECT_EQ(combinations.SetTextToSearch(c.text), c.search) << c.text.toStdString();
        EXPECT_EQ(combinations.Results(), c.patterns) << c.text.toStdString();
        EXPECT_EQ(combinations.Count(), c.patterns.size());
    }
}

TEST(Combinations, FiveWordsAtMost) {
    TCombinations combinations;
    QStringList messages;
    combinations.SetOnShowMessage([&](const QString& text) { messages.append(text); });

    ASSERT_TRUE(combinations.SetTextToSearch(QStringLiteral("a b c d e")));
    EXPECT_EQ(combinations.Count(), 120);
    EXPECT_EQ(combinations.Results().first(), QStringLiteral("%a%b%c%d%e%"));
    EXPECT_EQ(combinations.Results().last(), QStringLiteral("%e%d%c%b%a%"));
    EXPECT_EQ(QStringList(combinations.Results()).removeDuplicates(), 0);
    EXPECT_TRUE(messages.isEmpty());

    EXPECT_FALSE(combinations.SetTextToSearch(QStringLiteral("a b c d e f")));
    EXPECT_EQ(combinations.Count(), 0);
    EXPECT_TRUE(combinations.TooManyWords());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Too many words in the text to search!")});

    // The flag describes the last text only.
    EXPECT_TRUE(combinations.SetTextToSearch(QStringLiteral("a*")));
    EXPECT_FALSE(combinations.TooManyWords());
    EXPECT_EQ(combinations.Results(), QStringList{QStringLiteral("%a*%")});
}

TEST(Combinations, TheOwnersLiteralFormWritesEveryWord) {
    TCombinations combinations;
    combinations.SetLikeLiteral(
        [](const QString& AWord) { return QString(AWord).replace(u'%', QStringLiteral("\\%")); });
    ASSERT_TRUE(combinations.SetTextToSearch(QStringLiteral("100% oak")));
    EXPECT_EQ(combinations.Results(), (QStringList{"%100\\%%oak%", "%oak%100\\%%"}));
    // The words themselves stay as typed.
    EXPECT_EQ(combinations.Tokens(), (QStringList{"100%", "oak"}));
    EXPECT_EQ(combinations.NormalizedText(), QStringLiteral("100% oak "));
    const TSearchTerms terms = combinations.SearchTerms(true);
    EXPECT_EQ(terms.Required, (QStringList{"%100\\%%", "%oak%"}));
    EXPECT_TRUE(terms.Alternatives.isEmpty());
}

TEST(Combinations, NormalizedTextKeepsTheWords) {
    TCombinations combinations;
    combinations.SetTextToSearch(QStringLiteral("  oak  "));
    EXPECT_EQ(combinations.NormalizedText(), QStringLiteral("oak "));
    combinations.SetTextToSearch(QStringLiteral("red   oak"));
    EXPECT_EQ(combinations.NormalizedText(), QStringLiteral("red oak "));
    EXPECT_EQ(combinations.Tokens(), (QStringList{"red", "oak"}));
}

TEST(Combinations, SearchTermsKeepOrdersOnlyWhereWordsCanOverlap) {
    struct Case {
        QString text;
        QStringList required;
        QList<QStringList> alternatives;
        bool oneToOne = true;
    };
    const Case cases[] = {
        {"red oak", {"%red%", "%oak%"}, {}},
        {"a b c d e", {"%a%", "%b%", "%c%", "%d%", "%e%"}, {}},
        // Longer words first; the shorter one inside the longer keeps both orders.
        {"oak oaks", {"%oaks%", "%oak%"}, {{"%oak%oaks%", "%oaks%oak%"}}},
        {"oak oak", {"%oak%"}, {{"%oak%oak%"}}},
        {"a b a", {"%a%", "%b%"}, {{"%a%a%"}}},
        // An end of one word that begins another, either way round.
        {"ab ba", {"%ab%", "%ba%"}, {{"%ab%ba%", "%ba%ab%"}}},
        {"hill pine lane", {"%hill%", "%pine%", "%lane%"}, {{"%hill%lane%", "%lane%hill%"}}},
        // Letter case, accents, the one-character wildcard and "ß" may all meet.
        {"ROJO oj", {"%ROJO%", "%oj%"}, {{"%ROJO%oj%", "%oj%ROJO%"}}},
        {"café E", {"%café%", "%E%"}, {{"%café%E%", "%E%café%"}}},
        // "_" and "?" match only themselves.
        {"a_c bc", {"%a_c%", "%bc%"}, {}},
        {"a?c ?c", {"%a?c%", "%?c%"}, {{"%a?c%?c%", "%?c%a?c%"}}},
        {"straße s", {"%straße%", "%s%"}, {{"%straße%s%", "%s%straße%"}}},
        {"café x", {"%café%", "%x%"}, {}},
        {"p*road", {"%p*road%"}, {}},
        // Without one-to-one comparisons all the words keep their orders.
        {"red oak", {"%red%", "%oak%"}, {{"%red%oak%", "%oak%red%"}}, false},
        {"a b c d e f", {}, {}},
    };
    TCombinations combinations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        combinations.SetTextToSearch(c.text);
        const TSearchTerms terms = combinations.SearchTerms(c.oneToOne);
        EXPECT_EQ(terms.Required, c.required);
        EXPECT_EQ(terms.Alternatives, c.alternatives);
    }
}
