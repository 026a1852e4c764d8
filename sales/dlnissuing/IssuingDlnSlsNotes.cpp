#include "IssuingDlnSlsNotes.h"

#include "Corvelan.CustomModel.h"
#include "Corvelan.Fixed.h"

#include <stdexcept>
#include <utility>

namespace {

bool IsDateTimeColumn(TFieldKind AKind) {
    return IsDateTimeKind(AKind) || AKind == ftTimeStamp;
}

QVariant VariantOf(const TOrmField& AField, const TMemValue& ACell) {
    const TFieldValue value = TMemRowReader::FieldValueOf(AField.Kind(), ACell);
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
        sources.push_back({field, column, TMemRowReader::KindOf(shown.Kind()),
                           shown.Kind() == ftFMTBcd ? shown.MemoryScale() : 0});
    }
    return sources;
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
    return TMemRowReader::FieldValueOf(FShape->DataSet().Field(AField).Kind(),
                                       FTable->Value(FOrder[ANote], AField));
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
