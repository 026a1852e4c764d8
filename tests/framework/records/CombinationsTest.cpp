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
        {"ab*cd", true, {"ab%cd"}},
        {"a?c", true, {"%a_c%"}},
        {"50%", true, {"50%"}},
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
    EXPECT_EQ(combinations.Results(), QStringList{QStringLiteral("a%")});
}

TEST(Combinations, NormalizedTextKeepsTheWords) {
    TCombinations combinations;
    combinations.SetTextToSearch(QStringLiteral("  oak  "));
    EXPECT_EQ(combinations.NormalizedText(), QStringLiteral("oak "));
    combinations.SetTextToSearch(QStringLiteral("red   oak"));
    EXPECT_EQ(combinations.NormalizedText(), QStringLiteral("red oak "));
    EXPECT_EQ(combinations.Tokens(), (QStringList{"red", "oak"}));
}
