#include "ReportTestSupport.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace ReportTest {

std::shared_ptr<TMemoryDataset> Lines(int count, int longEvery) {
    auto lines = std::make_shared<TMemoryDataset>(QStringLiteral("Lines"));
    lines->AddField(QStringLiteral("LINE"), TReportFieldType::Number);
    lines->AddField(QStringLiteral("ITEM"));
    lines->AddField(QStringLiteral("DESCRIPTION"));
    lines->AddField(QStringLiteral("FAMILY"));
    lines->AddField(QStringLiteral("AMOUNT"), TReportFieldType::Number);
    lines->AddField(QStringLiteral("DAY"), TReportFieldType::Date);
    for (int i = 1; i <= count; ++i) {
        const bool isLong = longEvery > 0 && i % longEvery == 0;
        const QString description =
            isLong ? QStringLiteral("Oak board with a long description that wraps across "
                                    "several lines of its column, line %1")
                         .arg(i)
                   : QStringLiteral("Board %1").arg(i);
        const qint64 cents = AmountCents(i);
        lines->AppendRow({i, QStringLiteral("ITEM-%1").arg(i, 3, 10, QLatin1Char('0')), description,
                          QStringLiteral("F%1").arg((i - 1) / 10),
                          QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')),
                          QDate(2024, 1, 1).addDays(i)});
    }
    return lines;
}

std::shared_ptr<TMemoryDataset> Quote() {
    auto quote = std::make_shared<TMemoryDataset>(QStringLiteral("Quote"));
    quote->AddField(QStringLiteral("NUMBER"));
    quote->AddField(QStringLiteral("CUSTOMER"));
    quote->AppendRow({QStringLiteral("Q-0042"), QStringLiteral("Muebles O'Neill")});
    return quote;
}

qint64 AmountCents(int line) {
    return line * 125;
}

QString Money(qint64 cents) {
    QString integer = QString::number(cents / 100);
    for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
        integer.insert(i, u'.');
    return integer + u',' + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QByteArray DocumentTemplateXml() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<CorvelanReport version="1" name="Quote">
  <Page width="210" height="297" left="15" top="12" right="15" bottom="12"/>
  <Formats decimalSeparator="," thousandSeparator="." date="dd/MM/yyyy"/>
  <Font family="Arial" size="9"/>
  <PageHeader height="26">
    <Text left="0" top="0" width="120" height="8" size="14" bold="true">QUOTE [Quote.NUMBER]</Text>
    <Text left="0" top="9" width="120" height="6">Customer: [Quote.CUSTOMER]</Text>
    <Text left="0" top="19" width="20" height="6" bold="true">Line</Text>
    <Text left="20" top="19" width="100" height="6" bold="true">Description</Text>
    <Text left="150" top="19" width="30" height="6" bold="true" align="right">Amount</Text>
    <Line x1="0" y1="25.5" x2="180" y2="25.5" width="0.3"/>
  </PageHeader>
  <MasterData dataset="Lines" height="5" canGrow="true">
    <Text left="0" top="0" width="20" height="5">Line [Lines.LINE]</Text>
    <Text left="20" top="0" width="110" height="5" canGrow="true">[Lines.DESCRIPTION]</Text>
    <Text left="150" top="0" width="30" height="5" align="right" format="number:#,##0.00">[Lines.AMOUNT]</Text>
  </MasterData>
  <PageFooter height="12">
    <Line x1="0" y1="1" x2="180" y2="1"/>
    <Text left="0" top="2" width="90" height="5">Page [Page] of [TotalPages]</Text>
    <Text left="90" top="2" width="90" height="5" align="right" format="number:#,##0.00">Page total: [Sum(Lines.AMOUNT)]</Text>
  </PageFooter>
  <Summary height="14">
    <Text left="0" top="2" width="90" height="5">Lines: [Count(Lines)]</Text>
    <Text left="90" top="2" width="90" height="5" align="right" bold="true" format="number:#,##0.00">Grand total: [Sum(Lines.AMOUNT)]</Text>
  </Summary>
</CorvelanReport>
)";
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& path) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto match = pages.match(Run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path) {
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString PdfPageText(const QString& path, int page) {
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), path, QStringLiteral("-")});
}

QList<qint64> PrintedAmountsAfter(const QString& text, const QString& heading, bool spanish) {
    const QString group = spanish ? QStringLiteral("\\.") : QStringLiteral(",");
    const QString point = spanish ? QStringLiteral(",") : QStringLiteral("\\.");
    const QRegularExpression amount(
        QStringLiteral("(?<![\\d.,])(-?\\d{1,3}(?:%1\\d{3})*)%2(\\d{2})(?![\\d.,])(?!\\s?%)")
            .arg(group, point));
    QList<qint64> amounts;
    const qsizetype start = text.indexOf(heading);
    EXPECT_GE(start, 0) << heading.toStdString();
    if (start < 0) return amounts;
    for (auto it = amount.globalMatch(text, start); it.hasNext();) {
        const auto match = it.next();
        QString whole = match.captured(1);
        whole.remove(spanish ? u'.' : u',');
        const qint64 units = whole.toLongLong();
        const qint64 cents = match.captured(2).toLongLong();
        amounts << (whole.startsWith(u'-') ? units * 100 - cents : units * 100 + cents);
    }
    return amounts;
}

TLanguageNumbers::TLanguageNumbers(TLanguageLocation language) : FPrevious(DisplayLocale()) {
    SetDisplayLocale(IsSpanishLanguage(language) ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                 : QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TLanguageNumbers::~TLanguageNumbers() {
    SetDisplayLocale(FPrevious);
}

} // namespace ReportTest
