#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"

#include <QLocale>
#include <QString>

#include <optional>

class QRandomGenerator;
class TBulkPricesModel;
class TCustomOrm;
class TMathParser;

// A formula that could not be evaluated for a row of the list.
class EcvEvaluatingWrongExpression : public Exception {
public:
    explicit EcvEvaluatingWrongExpression(const QString& AFormula)
        : Exception(QStringLiteral("Wrong expression at: ") + AFormula + QLatin1Char(' ')) {}
};

// Every column of the record as a formula variable named as the column: texts as
// texts, whole numbers as 32-bit integers, floating and decimal columns as floating
// values; other kinds give none. A null gives "" or 0.
void InsertVariablesFrom(TMathParser& AParser, const TCustomOrm& ARecord);

// The price operations that take at most one typed value.
enum class TPriceOperation {
    IncrementPercentage,
    DecrementPercentage,
    AssignValue,
    ClearValue,
    IncrementValue,
    DecrementValue,
    RoundToInteger
};

// A number typed as the user's locale writes it, read exactly into the fixed-point type
// (rounded half to even to its four decimals); none when it is no number (or too large).
std::optional<TFixed> ReadTypedNumber(const QString& AText, const QLocale& ALocale = DisplayLocale());

// "a-b": two whole numbers split at the first "-"; the draw is from the smaller up to
// but not including the larger (the single value when equal).
struct TPriceRange {
    enum TError { None, Template, Integer };
    TError Error = None;
    qint64 Low = 0;
    qint64 High = 0;
};
TPriceRange ReadPriceRange(const QString& AText);
qint64 DrawInRange(const TPriceRange& ARange, QRandomGenerator& AGenerator);

// The new price from the old one (null counts as 0) and the typed value.
TFixed ApplyPriceOperation(TPriceOperation AOperation, TFixed APrice, TFixed AValue = {});

// The operations over every row of the list, marked or not; each written price marks
// its row WAS_MODIFIED "Y".
void ApplyToEveryPrice(TBulkPricesModel& AModel, TPriceOperation AOperation, TFixed AValue = {});
void ApplyRandomPrices(TBulkPricesModel& AModel, const TPriceRange& ARange, QRandomGenerator& AGenerator);
// A new formula engine per row, given the row's columns; the formula's value is the
// row's price. A row the formula fails on raises EcvEvaluatingWrongExpression and
// leaves every price as it was.
void ApplyFormula(TBulkPricesModel& AModel, const QString& AFormula);
