#include "IssuingDlnSlsNotes.h"

#include "Corvelan.CustomModel.h"
#include "Corvelan.Fixed.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr qint64 MsecsPerDay = TMemRowReader::MsecsPerDay;

bool IsDateTimeColumn(TFieldKind AKind) {
    return IsDateTimeKind(AKind) || AKind == ftTimeStamp;
}

TCellKind CellKindOf(const TOrmField& AField) {
    switch (AField.Kind()) {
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
        return IsIntegerKind(AField.Kind()) ? TCellKind::Integer : TCellKind::Text;
    }
}

// A date-time kept as one number (see TCellKind) as the field holds it.
QDateTime UnpackedDateTime(qint64 AValue) {
    return QDateTime(QDate::fromJulianDay(AValue / MsecsPerDay),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(AValue % MsecsPerDay)));
}

QVariant VariantOf(const TOrmField& AField, const TMemValue& ACell) {
    const TFieldValue value = TIssuingDlnSlsList::FieldValueOf(AField, ACell);
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    if (const auto* number = std::get_if<qint64>(&value))
        return AField.Kind() == ftFMTBcd ? QVariant(ScaledDecimal::Format(*number, AField.MemoryScale()))
                                         : QVariant(*number);
    if (const auto* stamp = std::get_if<QDateTime>(&value)) return *stamp;
    if (const auto* date = std::get_if<QDate>(&value)) return *date;
    if (const auto* time = std::get_if<QTime>(&value)) return *time;
    return {};
}

} // namespace

TIssuingDlnSlsList::TIssuingDlnSlsList(std::shared_ptr<const TIssuingDlnSlsOrm> AShape,
                                       std::shared_ptr<const TMemTable> ATable, std::vector<int> AOrder)
    : FShape(std::move(AShape)), FTable(std::move(ATable)), FOrder(std::move(AOrder)),
      FRecords(FOrder.size()) {}

std::shared_ptr<TMemTable> TIssuingDlnSlsList::NewTable(const TIssuingDlnSlsOrm& AShape) {
    auto table = std::make_shared<TMemTable>();
    const TMemDataSet& fields = AShape.DataSet();
    for (int i = 0; i < fields.FieldCount(); ++i) {
        const TOrmField& field = fields.Field(i);
        if (field.Kind() == ftFMTBcd)
            table->AddDecimal(field.FieldName(), field.MemoryScale());
        else if (IsIntegerKind(field.Kind()) || IsDateTimeColumn(field.Kind()))
            table->AddInteger(field.FieldName());
        else
            table->AddText(field.FieldName(), IsTextKind(field.Kind()) ? field.Size() : 0);
    }
    return table;
}

std::vector<TCellSource> TIssuingDlnSlsList::SourcesOf(const TQuery& AQuery,
                                                       const TIssuingDlnSlsOrm& AShape) {
    const TMemDataSet& fields = AShape.DataSet();
    std::vector<TCellSource> sources;
    for (const auto& [field, column] : TCustomModel::ColumnMap(AQuery, AShape)) {
        const TOrmField& shown = fields.Field(field);
        sources.push_back(
            {field, column, CellKindOf(shown), shown.Kind() == ftFMTBcd ? shown.MemoryScale() : 0});
    }
    return sources;
}

TFieldValue TIssuingDlnSlsList::FieldValueOf(const TOrmField& AField, const TMemValue& ACell) {
    if (const auto* text = std::get_if<QString>(&ACell)) return *text;
    const auto* number = std::get_if<qint64>(&ACell);
    if (!number) return {};
    switch (AField.Kind()) {
    case ftDate:
        return QDate::fromJulianDay(*number / MsecsPerDay);
    case ftTime:
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(*number));
    case ftDateTime:
    case ftTimeStamp:
        return UnpackedDateTime(*number);
    default:
        return *number;
    }
}

void TIssuingDlnSlsList::clear() {
    FOrder.clear();
    FRecords.clear();
}

void TIssuingDlnSlsList::resize(size_t ACount) {
    if (ACount >= size()) return;
    FOrder.resize(ACount);
    FRecords.resize(ACount);
}

const TIssuingDlnSlsList::TRecord& TIssuingDlnSlsList::at(size_t ANote) const {
    if (ANote >= size()) throw std::out_of_range("no such delivery note in the selection");
    TRecord& record = FRecords[ANote];
    if (!record) record = RecordOf(FOrder[ANote]);
    return record;
}

TIssuingDlnSlsList::const_iterator TIssuingDlnSlsList::erase(const_iterator APosition) {
    const auto index = static_cast<std::ptrdiff_t>(APosition.Index());
    FOrder.erase(FOrder.begin() + index);
    FRecords.erase(FRecords.begin() + index);
    return {this, APosition.Index()};
}

TFieldValue TIssuingDlnSlsList::Value(size_t ANote, int AField) const {
    return FieldValueOf(FShape->DataSet().Field(AField), FTable->Value(FOrder[ANote], AField));
}

TIssuingDlnSlsList::TRecord TIssuingDlnSlsList::RecordOf(int ARow) const {
    TRecord record = FShape->CopyOfRecord();
    const TMemDataSet& fields = record->DataSet();
    record->New();
    try {
        for (int i = 0; i < fields.FieldCount(); ++i)
            fields.Field(i).SetAsVariant(VariantOf(fields.Field(i), FTable->Value(ARow, i)));
        record->Post();
    } catch (...) {
        record->Cancel();
        throw;
    }
    return record;
}
