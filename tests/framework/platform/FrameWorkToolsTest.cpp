#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ORMUser.h"
#include "TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

namespace {

// Spanish separators: "." groups thousands, "," is the decimal point.
class SpanishNumbers {
public:
    SpanishNumbers() : FPrevious(DisplayLocale()) {
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    ~SpanishNumbers() { SetDisplayLocale(FPrevious); }

private:
    QLocale FPrevious;
};

} // namespace

TEST(FrameWorkTools, FillsAndCutsTexts) {
    struct Case {
        QString text;
        int length;
        QString expected;
    };
    const Case cases[] = {
        {"abc", 6, "000abc"}, {"abcdefgh", 6, "abcdef"}, {"abcdef", 6, "abcdef"},
        {"", 3, "000"},       {" ab", 5, "00 ab"},       {"ab  ", 3, "ab  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfwTools::FillStr(c.text, u'0', c.length), c.expected) << c.text.toStdString();
    EXPECT_EQ(TfwTools::Spaces(3), "   ");
    EXPECT_EQ(TfwTools::Spaces(-1), "");

    TUserOrm user{TDisplayFormats()};
    user.New();
    user.FCD_USER->SetAsString(" 42");
    TfwTools::FillField(*user.FCD_USER, u'0');
    EXPECT_EQ(user.FCD_USER->AsString(), "000000000042");
}

TEST(FrameWorkTools, SplitsOnlyAtTheDelimiterAndHonoursQuotes) {
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"a;b c;d", {"a", "b c", "d"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
        {"", {}},
        {"\"x;y\";z", {"x;y", "z"}},
        {"\"say \"\"hi\"\"\";2", {"say \"hi\"", "2"}},
        {"\"open;end", {"open;end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfwTools::Split(u';', c.text), c.expected) << c.text.toStdString();
}

TEST(FrameWorkTools, RewritesDatesAndPaths) {
    EXPECT_EQ(TfwTools::ANSIDateStr("20221215"), "15/12/2022");
    EXPECT_EQ(TfwTools::ProperPathDelim("C:/Data\\sub/file.txt"), "C:\\Data\\sub\\file.txt");
    EXPECT_EQ(TfwTools::DateEndOfMonth(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(TfwTools::DateEndOfMonth(QDate(2023, 2, 28)), QDate(2023, 2, 28));
    EXPECT_EQ(TfwTools::DateEndOfMonth(QDate(2022, 12, 10)), QDate(2022, 12, 31));
    EXPECT_EQ(TfwTools::DateBeginOfYear(QDate(2022, 7, 4)), QDate(2022, 1, 1));
    EXPECT_EQ(TfwTools::DateEndOfYear(QDate(2022, 7, 4)), QDate(2022, 12, 31));

    int pos = -1;
    EXPECT_TRUE(TfwTools::StrStPosS("carpentry", "pen", pos));
    EXPECT_EQ(pos, 4);
    EXPECT_FALSE(TfwTools::StrStPosS("carpentry", "", pos));
    EXPECT_EQ(pos, 0);
    EXPECT_FALSE(TfwTools::StrStPosS(QString(255, u'a') + "pen", "pen", pos));
}

TEST(FrameWorkTools, ReadsNumberTextsInTheUsersFormat) {
    const SpanishNumbers spanish;
    EXPECT_EQ(TfwTools::ClearNotNumericTokens("1.234,50 EUR"), "1234,50");
    EXPECT_EQ(TfwTools::FormatStrToInt("1.234.567"), 1234567);
    EXPECT_DOUBLE_EQ(TfwTools::FormatStrToFloat("1.234,50 EUR"), 1234.5);
    EXPECT_DOUBLE_EQ(TfwTools::FormatStrToFloat("-2,25"), -2.25);
    EXPECT_EQ(TfwTools::FormatInt(1234567), "1.234.567");
    EXPECT_EQ(TfwTools::FormatFloat(1234.5), "1234,50");
    for (const char* bad : {"12,5", "abc", ""})
        EXPECT_THROW(TfwTools::FormatStrToInt(bad), Exception) << bad;
    EXPECT_THROW(TfwTools::FormatStrToFloat("EUR"), Exception);
}

TEST(FrameWorkTools, DocumentIdentifiersAreUniqueUpperCaseHex) {
    const QRegularExpression hex32(QStringLiteral("^[0-9A-F]{32}$"));
    // Two 64-bit halves per identifier keep a million of them small.
    struct Hash {
        std::size_t operator()(const std::array<quint64, 2>& id) const { return id[0] ^ (id[1] * 31); }
    };
    std::unordered_set<std::array<quint64, 2>, Hash> seen;
    constexpr int Count = 1'000'000;
    seen.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        const QString id = TfwTools::GetNewDocID();
        if (i < 1000) {
            ASSERT_TRUE(hex32.match(id).hasMatch()) << id.toStdString();
        }
        seen.insert({id.left(16).toULongLong(nullptr, 16), id.mid(16).toULongLong(nullptr, 16)});
    }
    EXPECT_EQ(seen.size(), std::size_t(Count));

    const QString name = TfwTools::GetUIDReportFilename("New Report ");
    EXPECT_EQ(name.size(), 42);
    EXPECT_TRUE(name.startsWith("New Report"));
    EXPECT_TRUE(hex32.match(name.mid(10)).hasMatch());
}

TEST(FrameWorkTools, SpanishNIFLetter) {
    const std::pair<const char*, char> cases[] = {{"12345678", 'Z'}, {"0", 'T'}, {"22", 'E'}, {"23", 'T'}};
    for (const auto& [dni, letter] : cases)
        EXPECT_EQ(TfwTools::SpanishNIFLetter(dni), QChar(letter)) << dni;
    for (const char* bad : {"-1", "12A", "", "99999999999"})
        EXPECT_THROW(TfwTools::SpanishNIFLetter(bad), Exception);
}

TEST(FrameWorkTools, RoundsToDecimals) {
    struct Case {
        double value;
        int decimals;
        bool plain;
        double expected;
    };
    const Case cases[] = {
        {2.345, 2, false, 2.35}, {2.3445, 2, false, 2.34}, {-2.345, 2, false, -2.35},
        {2.5, 0, false, 3.0},    {2.5, 0, true, 2.0},      {3.5, 0, true, 4.0},
        {1.25, 1, true, 1.2},    {7.0, 3, false, 7.0},     {2.3446, 2, false, 2.35},
        {2.355, 2, true, 2.36},  {2.345, 2, true, 2.34},   {0.125, 2, false, 0.13},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TfwTools::RoundToDecimal(c.value, c.decimals, c.plain), c.expected)
            << c.value << " to " << c.decimals << (c.plain ? " plain" : "");
    EXPECT_EQ(TfwTools::AmountConversion(10, "EUR", "USD"), -1);
}

TEST(FrameWorkTools, PreparesSearchTexts) {
    struct Case {
        QString text;
        TTypeOfField kind;
        bool containing;
        QString sql;
        QString filter;
    };
    const Case cases[] = {
        {"oak*", TTypeOfField::tcString, true, "oak%", "' oak*'"},
        {"oak", TTypeOfField::tcString, true, "%oak%", "' *oak*'"},
        {"oak", TTypeOfField::tcString, false, "oak%", "' oak*'"},
        {"o?k", TTypeOfField::tcString, false, "o_k%", "' o?k*'"},
        {"12", TTypeOfField::tcInteger, true, "12", "12"},
        {"  ", TTypeOfField::tcString, true, "  ", "  "},
        {"O'Brien", TTypeOfField::tcString, false, "O'Brien%", "' O''Brien*'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TfwTools::CheckSQLSentence(c.text, c.kind, c.containing), c.sql) << c.text.toStdString();
        EXPECT_EQ(TfwTools::CheckFilterSentence(c.text, c.kind, c.containing), c.filter)
            << c.text.toStdString();
    }
}

// The pattern travels as a parameter, so a quote in the search text is searched for.
TEST(FrameWorkTools, SearchPatternIsBoundAsAParameter) {
    TestDatabase database;
    TDBController& db = database.DB();
    db.ExecuteDirect("CREATE TABLE NAMES (NAME VARCHAR(40))");
    const auto insert = db.GetQuery({"INSERT INTO NAMES (NAME) VALUES (:prmNAME)"});
    for (const char* name : {"O'Brien", "Obrien", "Ñandú"}) {
        insert->SetParam("prmNAME", QString::fromUtf8(name));
        insert->ExecSQL();
    }
    const auto search = db.GetQuery({"SELECT NAME FROM NAMES WHERE NAME LIKE :prmTEXT ORDER BY NAME"});
    const auto found = [&](const QString& text) {
        search->SetParam("prmTEXT", TfwTools::CheckSQLSentence(text, TTypeOfField::tcString, false));
        search->Open();
        QStringList names;
        for (; !search->Eof(); search->Next())
            names << search->AsString("NAME");
        search->Close();
        return names;
    };
    EXPECT_EQ(found("O'B"), QStringList{"O'Brien"});
    EXPECT_EQ(found("O*n"), (QStringList{"O'Brien", "Obrien"}));
    EXPECT_EQ(found("Ñ"), QStringList{"Ñandú"});
    EXPECT_EQ(found("' OR ''='"), QStringList{});
}

TEST(FrameWorkTools, ValidatesEmailAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"a.b@x.es", true},
        {"first-last+tag@mail.example.com", true},
        {"\"quoted name\"@x.es", true},
        {"\"esc\\\"aped\"@x.es", true},
        {"a@my-host.es", true},
        {"a@x", false},
        {"a..b@x.es", false},
        {"a@1x.es", false},
        {"a@x.es.", false},
        {"", false},
        {".a@x.es", false},
        {"a@x..es", false},
        {"a b@x.es", false},
        {"a@x.es-", false},
        {"a@@x.es", false},
    };
    for (const auto& [email, valid] : cases)
        EXPECT_EQ(TfwTools::ValidEmail(QString::fromUtf8(email)), valid) << email;
}

TEST(FrameWorkTools, MatchesFileMasksOfAFilter) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Invoice.fr3", "Reports (*.fr3)|*.FR3", true},
        {"Invoice.fr3", "*.pdf", false},
        {"a1.txt", "a?.TXT", true},
        {"ab1.txt", "a?.txt", false},
        {"x.fr3", "|*.fr3", false},
        {"a+b(1).fr3", "a+b(*).fr3", true},
        {"/home/u/a.PNG", "Images|*.png;*.jpg", true},
        {"C:\\x\\a.png", "Images|*.png;*.jpg", true},
        {"/home/u/a.jpg", "Images|*.png;*.jpg", true},
        {"a.txt", "Images|*.png;*.jpg", false},
        {"", "Images|*.png;*.jpg", false},
        {"/tmp/x.exe", "PNG|*.png|BMP|*.bmp|JPG|*.jpg|GIF|*.gif", false},
    };
    for (const auto& [name, filter, matches] : cases)
        EXPECT_EQ(TfwTools::ccMatchesMask(name, filter), matches) << name << " " << filter;
}

TEST(FrameWorkTools, FileFiltersInQtForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Word|*.doc|PDF|*.pdf", "Word (*.doc);;PDF (*.pdf)"},
        {"PNG|*.png|BMP|", "PNG (*.png)"},
        {"Images|*.png;*.jpg", "Images (*.png *.jpg)"},
        {"Odd", ""},
        {"", ""},
    };
    for (const auto& [filter, qt] : cases)
        EXPECT_EQ(TfwTools::QtFileFilter(QString::fromUtf8(filter)), QString::fromUtf8(qt)) << filter;
}
