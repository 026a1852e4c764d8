#include "Corvelan.ReportExpression.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// A context over a few fixed values, enough to evaluate expressions alone.
class TFixedContext : public TReportEvalContext {
public:
    QHash<QString, TReportValue> Fields; // "dataset.field", lower case
    QHash<QString, TReportValue> Names;  // lower case
    QList<TReportValue> Rows;            // what an aggregate folds
    TReportFormatSettings Settings;

    TReportValue FieldValue(const QString& dataset, const QString& field) override {
        const QString key = (dataset + u'.' + field).toLower();
        if (!Fields.contains(key)) throw EReportError(QStringLiteral("no field ") + key);
        return Fields.value(key);
    }
    TReportValue NameValue(const QString& name) override {
        if (!Names.contains(name.toLower())) throw EReportError(QStringLiteral("no name ") + name);
        return Names.value(name.toLower());
    }
    TReportValue Aggregate(TReportAggregate kind, const TReportExprNode*, const QString&) override {
        TReportAccumulator accumulator(kind);
        for (const TReportValue& value : Rows)
            kind == TReportAggregate::Count ? accumulator.CountRow() : accumulator.Add(value);
        return accumulator.Result();
    }
    const TReportFormatSettings& Formats() const override { return Settings; }
};

// A test's number must be readable: value() fails loudly where * read an empty optional.
TReportDecimal Dec(const char* text) {
    return TReportDecimal::FromText(QString::fromLatin1(text)).value();
}

QString Evaluate(const QString& expression, TFixedContext& context) {
    return TReportExpression::Parse(expression).Evaluate(context).DisplayText(context.Settings);
}

TFixedContext SampleContext() {
    TFixedContext context;
    context.Fields.insert(QStringLiteral("lines.qty"), Dec("3"));
    context.Fields.insert(QStringLiteral("lines.price"), Dec("12.3456"));
    context.Fields.insert(QStringLiteral("lines.item code"), QStringLiteral("ITEM-7"));
    context.Fields.insert(QStringLiteral("lines.empty"), TReportValue());
    context.Fields.insert(QStringLiteral("lines.day"), QDate(2024, 2, 28));
    context.Names.insert(QStringLiteral("user code"), QStringLiteral("MASTER"));
    context.Names.insert(QStringLiteral("page"), Dec("2"));
    context.Rows = {Dec("1.5"), TReportValue(), Dec("2.25"), Dec("-1")};
    return context;
}

} // namespace

TEST(ReportDecimal, ParsesComputesAndRoundsExactly) {
    EXPECT_EQ(Dec("0.1") + Dec("0.2"), Dec("0.3"));
    EXPECT_EQ((Dec("12.3456") * Dec("3")).ToText(), QStringLiteral("37.0368"));
    EXPECT_EQ((Dec("10") / Dec("3")).ToText(), QStringLiteral("3.3333333333"));
    EXPECT_EQ(Dec("-0.000").ToText(), QStringLiteral("0"));
    EXPECT_EQ(Dec("1.5e3").ToText(), QStringLiteral("1500"));
    EXPECT_EQ(Dec("99999999999999999999.5") * Dec("2"), Dec("199999999999999999999"));
    // Half to even, as the system rounds money.
    EXPECT_EQ(Dec("2.345").Rounded(2), Dec("2.34"));
    EXPECT_EQ(Dec("2.355").Rounded(2), Dec("2.36"));
    EXPECT_EQ(Dec("-2.345").Rounded(2), Dec("-2.34"));
    EXPECT_EQ(TReportDecimal::FromDouble(0.1), Dec("0.1"));
    for (const char* bad : {"", "abc", "1.2.3", "12a", "1e999"})
        EXPECT_FALSE(TReportDecimal::FromText(QString::fromLatin1(bad))) << bad;
    EXPECT_THROW(Dec("1") / Dec("0"), EReportError);
    // 1e27 has more digits than a report number holds; 1e26 is the largest power of ten.
    EXPECT_FALSE(TReportDecimal::FromText(QStringLiteral("1e27")));
    EXPECT_THROW(Dec("1e26") * Dec("1e26"), EReportError);
}

TEST(ReportNumberFormat, FollowsTheMask) {
    TReportFormatSettings spanish;
    spanish.DecimalSeparator = u',';
    spanish.ThousandSeparator = u'.';
    const struct {
        const char* Value;
        const char* Mask;
        const char* Expected;
    } cases[] = {
        {"1234567.891", "#,##0.00", "1.234.567,89"},
        {"0.5", "#,##0.00", "0,50"},
        {"-1234.5", "#,##0.00", "-1.234,50"},
        {"-0.004", "#,##0.00", "0,00"},
        // Ties away from zero, as the screens show a stored amount.
        {"2.345", "0.00", "2,35"},
        {"4409.385", "#,##0.00", "4.409,39"},
        {"-1234.565", "#,##0.00", "-1.234,57"},
        {"-0.005", "#,##0.00", "-0,01"},
        {"0.0049", "#,##0.00", "0,00"},
        {"999.995", "#,##0.##", "1.000"},
        {"12.5", "#,##0.##", "12,5"},
        {"12", "#,##0.##", "12"},
        {"7", "000", "007"},
        {"0.5", "#.##", ",5"},
        {"1500", "#,##0 €", "1.500 €"},
        {"3.14159", "Total: 0.000", "Total: 3,142"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReportNumber(Dec(c.Value), QString::fromUtf8(c.Mask), spanish),
                  QString::fromUtf8(c.Expected))
            << c.Value << " " << c.Mask;
}

TEST(ReportExpression, EvaluatesFieldsVariablesOperatorsAndFunctions) {
    TFixedContext context = SampleContext();
    const struct {
        const char* Expression;
        const char* Expected;
    } cases[] = {
        {"Lines.QTY * Lines.PRICE", "37.0368"},
        {"lines.qty + 2 * 3 - 1", "8"},
        {"(Lines.QTY + 1) / 8", "0.5"},
        {"-Lines.QTY", "-3"},
        {"Lines.\"Item Code\"", "ITEM-7"},
        {"\"User Code\"", "MASTER"},
        {"'Page ' + Page", "Page 2"},
        {"'It''s'", "It's"},
        {"Lines.EMPTY * 2", ""},
        {"Lines.EMPTY + 'x'", "x"},
        {"Lines.DAY + 2", "01/03/2024"},
        {"Lines.QTY > 2 and not (Lines.QTY = 4)", "True"},
        {"Lines.EMPTY = Null", "True"},
        {"Lines.EMPTY < 3", "False"},
        {"'abc' < 'abd' or 1 / 0 = 1", "True"},
        {"IIf(Lines.QTY > 5, 1 / 0, 'small')", "small"},
        {"IsNull(Lines.EMPTY)", "True"},
        {"Round(Lines.PRICE, 2)", "12.35"},
        // Half away from zero, as the masks print.
        {"Round(2.345, 2)", "2.35"},
        {"Round(-1234.565, 2)", "-1234.57"},
        {"Round(0.5)", "1"},
        {"FormatNumber(Lines.PRICE * 1000, '#,##0.00')", "12,345.60"},
        {"FormatDate(Lines.DAY, 'yyyy-MM-dd')", "2024-02-28"},
        {"Upper(Left(Lines.\"Item Code\", 4)) + Lower(Right('ABC', 2))", "ITEMbc"},
        {"Length(Trim('  ab  '))", "2"},
        {"Sum(Lines.PRICE)", "2.75"},
        {"Avg(Lines.PRICE)", "0.9166666667"},
        {"Min(Lines.PRICE) + Max(Lines.PRICE)", "1.25"},
        {"Count()", "4"},
        {"Count(Lines)", "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(QString::fromUtf8(c.Expression), context), QString::fromUtf8(c.Expected))
            << c.Expression;
}

TEST(ReportExpression, RefusesBadSyntaxWithThePlace) {
    const struct {
        const char* Expression;
        const char* Message;
    } cases[] = {
        {"Lines.QTY *", "incomplete"},
        {"'open", "quote is not closed"},
        {"Lines.QTY # 2", "position 11"},
        {"Lines.", "field name is expected"},
        {"(1 + 2", "')' expected"},
        {"1 2", "unexpected '2'"},
        {"SELECT * FROM USERS", "looks like SQL"},
        {"delete from ITEMS", "looks like SQL"},
    };
    for (const auto& c : cases) {
        try {
            TReportExpression::Parse(QString::fromUtf8(c.Expression));
            ADD_FAILURE() << "accepted " << c.Expression;
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << e.what();
        }
    }
    TFixedContext context = SampleContext();
    EXPECT_THROW(Evaluate(QStringLiteral("Nope(1)"), context), EReportError);
    EXPECT_THROW(Evaluate(QStringLiteral("Left('a')"), context), EReportError);
    EXPECT_THROW(Evaluate(QStringLiteral("Lines.\"Item Code\" * 2"), context), EReportError);
    EXPECT_THROW(Evaluate(QStringLiteral("Sum(1, 2)"), context), EReportError);
}

TEST(ReportTextExpression, MixesTextAndFormattedValues) {
    TFixedContext context = SampleContext();
    context.Settings.DecimalSeparator = u',';
    context.Settings.ThousandSeparator = u'.';
    const auto text = [&](const char* source, const char* format = "") {
        return TReportTextExpression::Parse(QString::fromUtf8(source))
            .Evaluate(context, TReportDisplayFormat::Parse(QString::fromUtf8(format)));
    };
    EXPECT_EQ(text("Price: [Lines.PRICE * 1000] €", "number:#,##0.00"), QStringLiteral("Price: 12.345,60 €"));
    EXPECT_EQ(text("[Lines.DAY] / [Lines.QTY]", "date:d MMM yyyy"), QStringLiteral("28 Feb 2024 / 3"));
    EXPECT_EQ(text("[[literal]] [Lines.\"Item Code\"]"), QStringLiteral("[literal] ITEM-7"));
    EXPECT_EQ(text("[']' + 'x']"), QStringLiteral("]x"));
    EXPECT_EQ(text("no expressions"), QStringLiteral("no expressions"));
    EXPECT_THROW(TReportTextExpression::Parse(QStringLiteral("Total [Lines.QTY")), EReportError);
    EXPECT_THROW(TReportDisplayFormat::Parse(QStringLiteral("money:0.00")), EReportError);
    EXPECT_TRUE(TReportTextExpression::Parse(QStringLiteral("Page [Page] of [TotalPages]"))
                    .UsesName(QStringLiteral("totalpages")));
}

// The number masks of text objects, the designer's default and the generated layouts' among
// them, round ties away from zero as the screens show a stored amount.
TEST(ReportTextExpression, NumberMasksRoundTiesAsTheScreensDo) {
    TFixedContext context = SampleContext();
    context.Settings.DecimalSeparator = u',';
    context.Settings.ThousandSeparator = u'.';
    const struct {
        const char* Value;
        const char* Mask;
        const char* Expected;
    } cases[] = {
        {"4409.385", "number:#,##0.00", "4.409,39"}, {"-1234.565", "number:#,##0.00", "-1.234,57"},
        {"12.345", "number:#,##0.##", "12,35"},      {"2.005", "number:#,##0.##", "2,01"},
        {"0.0049", "number:#,##0.00", "0,00"},       {"-0.005", "number:#,##0.00", "-0,01"},
    };
    for (const auto& c : cases) {
        context.Fields.insert(QStringLiteral("lines.amount"), Dec(c.Value));
        EXPECT_EQ(TReportTextExpression::Parse(QStringLiteral("[Lines.AMOUNT]"))
                      .Evaluate(context, TReportDisplayFormat::Parse(QString::fromLatin1(c.Mask))),
                  QString::fromLatin1(c.Expected))
            << c.Value << ' ' << c.Mask;
    }
}

TEST(ReportExpression, TakesRegisteredFunctions) {
    RegisterReportFunction(QStringLiteral("Twice"), 1, 1,
                           [](const QList<TReportValue>& args, const TReportFormatSettings&) {
                               return TReportValue(args[0].AsNumber() * TReportDecimal::FromInteger(2));
                           });
    TFixedContext context = SampleContext();
    EXPECT_EQ(Evaluate(QStringLiteral("twice(Lines.QTY)"), context), QStringLiteral("6"));
    EXPECT_THROW(RegisterReportFunction(QStringLiteral("SUM"), 1, 1, {}), EReportError);
    EXPECT_THROW(RegisterReportFunction(QStringLiteral("upper"), 1, 1, {}), EReportError);
}

TEST(ReportVariables, QuoteTextsAsLiteralsAndKeepCategories) {
    TReportVariables variables;
    variables.AddCategory(QStringLiteral(" User Logged"));
    variables.SetText(QStringLiteral("User Code"), QStringLiteral("MASTER"));
    variables.SetText(QStringLiteral("User Name"), QStringLiteral("O'Neill"));
    EXPECT_TRUE(variables.Entries().front().IsCategory());
    EXPECT_TRUE(variables.Value(QStringLiteral(" User Logged")).isNull());
    EXPECT_EQ(variables.Value(QStringLiteral("User Code")).toString(), QStringLiteral("'MASTER'"));
    EXPECT_EQ(variables.Value(QStringLiteral("user name")).toString(), QStringLiteral("'O''Neill'"));
    TFixedContext context;
    EXPECT_EQ(Evaluate(variables.Value(QStringLiteral("User Name")).toString(), context),
              QStringLiteral("O'Neill"));
    variables.Set(QStringLiteral("User Code"), QStringLiteral("'OTHER'"));
    EXPECT_EQ(variables.Entries().size(), 3u);
}
