#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.ReportTemplate.h"

#include <QString>
#include <QStringList>

#include <memory>

// Fixtures shared by the report tests.
namespace ReportTest {

// "Lines": LINE (number), ITEM (text), DESCRIPTION (text), FAMILY (text), AMOUNT (number
// LINE * 1.25 as exact text), DAY (date). `longEvery` > 0 gives every n-th line a
// description that wraps over several lines.
std::shared_ptr<TMemoryDataset> Lines(int count, int longEvery = 0);
// "Quote": one row with NUMBER "Q-0042" and CUSTOMER "Muebles O'Neill".
std::shared_ptr<TMemoryDataset> Quote();

// The amount of a line of Lines(), in cents.
qint64 AmountCents(int line);
// "1.234,56" style text of an amount in cents, as the templates below format it.
QString Money(qint64 cents);

// A quote: page header with the quote, rows of Lines breaking across pages, a page footer
// with "Page n of m" and the page total, and a summary with the count and grand total.
QByteArray DocumentTemplateXml();

// Runs a program and answers its standard output; fails the test on a non-zero exit.
QString Run(const QString& program, const QStringList& arguments);
int PdfPageCount(const QString& path);
// The text of a whole PDF, in physical layout.
QString PdfText(const QString& path);
// The text of one page (from 1) of a PDF, in physical layout.
QString PdfPageText(const QString& path, int page);
// The amounts printed after the first `heading` in a PDF's text, in reading order, in cents:
// numbers with two decimals written with the decimal comma (Spanish) or point (English),
// percentages ("21,00 %", "5.00%") left out.
QList<qint64> PrintedAmountsAfter(const QString& text, const QString& heading, bool spanish);

// The numbers of the program's language while it lives, as switching the language sets them.
class TLanguageNumbers {
public:
    explicit TLanguageNumbers(TLanguageLocation language);
    ~TLanguageNumbers();
    TLanguageNumbers(const TLanguageNumbers&) = delete;
    TLanguageNumbers& operator=(const TLanguageNumbers&) = delete;

private:
    QLocale FPrevious;
};

} // namespace ReportTest
