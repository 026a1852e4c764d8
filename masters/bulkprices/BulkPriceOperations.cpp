#include "BulkPriceOperations.h"

#include "MathParser.h"
#include "ModelBulkPrices.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <cmath>
#include <vector>

namespace {

qint64 ToListPrice(TFixed AValue) {
    return ScaledDecimal::Rescale(AValue.Raw(), TFixed::Scale, TBulkPricesList::PriceScale);
}

TFixed FromListPrice(const std::optional<qint64>& AScaled) {
    return AScaled ? TFixed::FromScaled(*AScaled, TBulkPricesList::PriceScale) : TFixed();
}

// A whole number of 32 bits, blanks around it allowed.
std::optional<qint64> ReadWholeNumber(const QString& AText) {
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Writes every price of the list at once, the view told once at the end.
template <class F> void WriteEveryPrice(TBulkPricesList& AList, F&& ANewPrice) {
    AList.SuspendUpdates();
    try {
        for (int row = 0; row < AList.RowCount(); ++row)
            AList.SetPrice(row, ANewPrice(row));
    } catch (...) {
        AList.ResumeUpdates();
        throw;
    }
    AList.ResumeUpdates();
}

} // namespace

void InsertVariablesFrom(TMathParser& AParser, const TCustomOrm& ARecord) {
    for (const TOrmField* field : ARecord.Fields()) {
        const TFieldKind kind = field->Kind();
        if (kind == ftString || kind == ftWideString || kind == ftWideMemo)
            AParser.SetVar(field->FieldName(), field->AsString());
        else if (kind == ftSmallint || kind == ftInteger || kind == ftLargeint || kind == ftAutoInc)
            AParser.SetVar(field->FieldName(), static_cast<qint64>(static_cast<qint32>(field->AsInteger())));
        else if (kind == ftCurrency)
            AParser.SetVar(field->FieldName(), field->AsFixed().ToDouble());
        else if (kind == ftFloat || kind == ftFMTBcd)
            AParser.SetVar(field->FieldName(), field->AsFloat());
    }
}

std::optional<TFixed> ReadTypedNumber(const QString& AText, const QLocale& ALocale) {
    const std::optional<QString> plain = ReadUserNumber(AText, ALocale);
    if (!plain) return std::nullopt;
    try {
        return TFixed::Parse(*plain);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

TPriceRange ReadPriceRange(const QString& AText) {
    TPriceRange range;
    const qsizetype dash = AText.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        range.Error = TPriceRange::Template;
        return range;
    }
    const std::optional<qint64> first = ReadWholeNumber(AText.left(dash));
    const std::optional<qint64> second = first ? ReadWholeNumber(AText.mid(dash + 1)) : std::nullopt;
    if (!first || !second) {
        range.Error = TPriceRange::Integer;
        return range;
    }
    range.Low = std::min(*first, *second);
    range.High = std::max(*first, *second);
    return range;
}

qint64 DrawInRange(const TPriceRange& ARange, QRandomGenerator& AGenerator) {
    if (ARange.Low == ARange.High) return ARange.Low;
    return AGenerator.bounded(ARange.Low, ARange.High);
}

TFixed ApplyPriceOperation(TPriceOperation AOperation, TFixed APrice, TFixed AValue) {
    switch (AOperation) {
    case TPriceOperation::IncrementPercentage:
        return APrice + PercentageAmount(APrice, AValue);
    case TPriceOperation::DecrementPercentage:
        return AmountLessPercentage(APrice, AValue);
    case TPriceOperation::AssignValue:
        return AValue;
    case TPriceOperation::ClearValue:
        return TFixed();
    case TPriceOperation::IncrementValue:
        return APrice + AValue;
    case TPriceOperation::DecrementValue:
        return APrice - AValue;
    case TPriceOperation::RoundToInteger:
        return TFixed::FromInteger(ScaledDecimal::Rescale(APrice.Raw(), TFixed::Scale, 0));
    }
    return APrice;
}

void ApplyToEveryPrice(TBulkPricesModel& AModel, TPriceOperation AOperation, TFixed AValue) {
    TBulkPricesList& list = AModel.List();
    WriteEveryPrice(list, [&](int row) {
        return ToListPrice(ApplyPriceOperation(AOperation, FromListPrice(list.Price(row)), AValue));
    });
    AModel.GoFirst();
    // Clearing and rounding leave the cursor past the last row, the others on the first.
    if (AOperation == TPriceOperation::ClearValue || AOperation == TPriceOperation::RoundToInteger)
        while (!AModel.Eof())
            AModel.Next();
}

void ApplyRandomPrices(TBulkPricesModel& AModel, const TPriceRange& ARange, QRandomGenerator& AGenerator) {
    WriteEveryPrice(AModel.List(),
                    [&](int) { return ToListPrice(TFixed::FromInteger(DrawInRange(ARange, AGenerator))); });
    AModel.GoFirst();
}

void ApplyFormula(TBulkPricesModel& AModel, const QString& AFormula) {
    // Every row is evaluated before any price is written, so a failing row changes nothing.
    std::vector<qint64> prices;
    prices.reserve(size_t(AModel.List().RowCount()));
    TBulkPriceOrm record(AModel.DisplayFormats());
    const auto backToFirst = qScopeGuard([&] { AModel.GoFirst(); });
    for (AModel.GoFirst(); !AModel.Eof(); AModel.Next()) {
        AModel.GetCurrent(record);
        TMathParser parser;
        InsertVariablesFrom(parser, record);
        parser.SetFormula(AFormula);
        if (!parser.Evaluate() || parser.IsError()) {
            parser.Reset();
            throw EcvEvaluatingWrongExpression(AFormula);
        }
        const double value = parser.AsFloat();
        if (!std::isfinite(value)) throw EcvEvaluatingWrongExpression(AFormula);
        prices.push_back(ToListPrice(TFixed::FromDouble(value)));
    }
    WriteEveryPrice(AModel.List(), [&](int row) { return prices[size_t(row)]; });
}
