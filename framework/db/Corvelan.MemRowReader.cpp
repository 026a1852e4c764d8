#include "Corvelan.MemRowReader.h"

#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.Query.h"

#include <QDateTime>

#include <cstring>
#include <optional>
#include <utility>

namespace {

// The Julian day of the engine's day 0 (its dates count from the Modified Julian Day).
constexpr qint64 EngineDayZero = 2400001;

template <class T> T ReadAs(const char* AData) {
    T value;
    std::memcpy(&value, AData, sizeof value);
    return value;
}

std::optional<qint64> IntegerOf(const TFirebirdStatement::TCell& ACell) {
    switch (ACell.Type) {
    case SQL_SHORT:
        return ReadAs<qint16>(ACell.Data);
    case SQL_LONG:
        return ReadAs<qint32>(ACell.Data);
    case SQL_INT64:
        return ReadAs<qint64>(ACell.Data);
    default:
        return std::nullopt;
    }
}

qint64 DayMsecs(ISC_DATE ADays) {
    return (ADays + EngineDayZero) * TMemRowReader::MsecsPerDay;
}

// The engine counts tenths of a millisecond; the values made of its rows keep whole ones.
qint64 TimeMsecs(ISC_TIME ATenths) {
    return static_cast<qint64>(ATenths / 10);
}

// The cell of a date, date-time or time column of the buffer; none for another type.
std::optional<qint64> MomentOf(TCellKind AKind, const TFirebirdStatement::TCell& ACell) {
    if (ACell.Type == SQL_TIMESTAMP) {
        const auto stamp = ReadAs<ISC_TIMESTAMP>(ACell.Data);
        if (AKind == TCellKind::Time) return TimeMsecs(stamp.timestamp_time);
        const qint64 day = DayMsecs(stamp.timestamp_date);
        return AKind == TCellKind::Date ? day : day + TimeMsecs(stamp.timestamp_time);
    }
    if (ACell.Type == SQL_TYPE_DATE && AKind != TCellKind::Time)
        return DayMsecs(ReadAs<ISC_DATE>(ACell.Data));
    if (ACell.Type == SQL_TYPE_TIME && AKind == TCellKind::Time)
        return TimeMsecs(ReadAs<ISC_TIME>(ACell.Data));
    return std::nullopt;
}

qint64 PackedDateTime(const QDateTime& AValue) {
    return AValue.date().toJulianDay() * TMemRowReader::MsecsPerDay + AValue.time().msecsSinceStartOfDay();
}

} // namespace

TMemRowReader::TMemRowReader(const TQuery& AQuery, std::vector<TCellSource> ASources)
    : FQuery(AQuery), FSources(std::move(ASources)), FTexts(FSources.size()), FNextText(FSources.size()) {
    if (TFirebirdStatement* statement = FQuery.FirebirdCursor()) statement->KeepRowsInBuffer();
}

TMemValue TMemRowReader::CellOf(TCellKind AKind, int AScale, const QVariant& AValue) {
    if (AValue.isNull()) return {};
    switch (AKind) {
    case TCellKind::Decimal:
        return ScaledDecimal::Parse(AValue.toString(), AScale);
    case TCellKind::Integer:
        return AValue.toLongLong();
    case TCellKind::DateTime:
        return PackedDateTime(AValue.toDateTime());
    case TCellKind::Date:
        return AValue.toDate().toJulianDay() * MsecsPerDay;
    case TCellKind::Time:
        return qint64{AValue.toTime().msecsSinceStartOfDay()};
    case TCellKind::Text:
        break;
    }
    return AValue.toString();
}

TCellKind TMemRowReader::KindOf(TFieldKind AKind) {
    switch (AKind) {
    case ftFMTBcd:
        return TCellKind::Decimal;
    case ftDate:
        return TCellKind::Date;
    case ftTime:
        return TCellKind::Time;
    case ftDateTime:
    case ftTimeStamp:
        return TCellKind::DateTime;
    default:
        return IsIntegerKind(AKind) ? TCellKind::Integer : TCellKind::Text;
    }
}

TFieldValue TMemRowReader::FieldValueOf(TFieldKind AKind, const TMemValue& ACell) {
    if (const auto* text = std::get_if<QString>(&ACell)) return *text;
    const auto* number = std::get_if<qint64>(&ACell);
    if (!number) return {};
    switch (KindOf(AKind)) {
    case TCellKind::Date:
        return QDate::fromJulianDay(*number / MsecsPerDay);
    case TCellKind::Time:
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(*number));
    case TCellKind::DateTime:
        return QDateTime(QDate::fromJulianDay(*number / MsecsPerDay),
                         QTime::fromMSecsSinceStartOfDay(static_cast<int>(*number % MsecsPerDay)));
    default:
        return *number;
    }
}

void TMemRowReader::Read(TMemRow& ARow) {
    const TFirebirdStatement* statement = FQuery.FirebirdCursor();
    if (statement && statement->RowInBuffer()) {
        ReadFromBuffer(ARow);
        return;
    }
    for (const TCellSource& source : FSources)
        ARow[size_t(source.Cell)] = CellOf(source.Kind, source.Scale, FQuery.Value(source.Column));
}

void TMemRowReader::ReadFromBuffer(TMemRow& ARow) {
    const TFirebirdStatement& statement = *FQuery.FirebirdCursor();
    for (size_t i = 0; i < FSources.size(); ++i) {
        const TCellSource& source = FSources[i];
        TMemValue& target = ARow[size_t(source.Cell)];
        const TFirebirdStatement::TCell cell = statement.Cell(source.Column);
        if (cell.Null) {
            target = std::monostate();
            continue;
        }
        std::optional<TMemValue> value;
        switch (source.Kind) {
        case TCellKind::Text:
            if (cell.Type == SQL_VARYING)
                value = TextOf(i, cell.Data + 2, ReadAs<qint16>(cell.Data));
            else if (cell.Type == SQL_TEXT)
                value = TextOf(i, cell.Data, cell.Length);
            break;
        case TCellKind::Decimal:
            if (const std::optional<qint64> units = IntegerOf(cell); units && cell.Scale <= 0)
                value = ScaledDecimal::Rescale(*units, -cell.Scale, source.Scale);
            break;
        case TCellKind::Integer:
            if (const std::optional<qint64> number = IntegerOf(cell); number && cell.Scale == 0)
                value = *number;
            break;
        case TCellKind::DateTime:
        case TCellKind::Date:
        case TCellKind::Time:
            if (const std::optional<qint64> moment = MomentOf(source.Kind, cell)) value = *moment;
            break;
        }
        // Any other pairing of a column and a cell goes the way of the query's values.
        target = value ? std::move(*value) : CellOf(source.Kind, source.Scale, FQuery.Value(source.Column));
    }
}

QString TMemRowReader::TextOf(size_t ASource, const char* AData, int ALength) {
    const auto length = static_cast<size_t>(ALength);
    TKeptTexts& texts = FTexts[ASource];
    for (const TKeptText& kept : texts)
        if (kept.Used && kept.Bytes.size() == length && std::memcmp(kept.Bytes.data(), AData, length) == 0)
            return kept.Text;
    TKeptText& kept = texts[FNextText[ASource]++ % texts.size()];
    kept.Used = true;
    kept.Bytes.assign(AData, length);
    kept.Text = QString::fromUtf8(AData, ALength);
    return kept.Text;
}
