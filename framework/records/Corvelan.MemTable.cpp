#include "Corvelan.MemTable.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"

#include <QDateTime>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace {

QString NoCurrentRow() {
    return QStringLiteral("The table has no current row");
}

// The first characters of a text, never splitting a surrogate pair: widths count
// characters, as the database does.
QString CutToWidth(const QString& AText, int AWidth) {
    if (AText.size() <= AWidth) return AText;
    qsizetype end = 0;
    for (int count = 0; count < AWidth && end < AText.size(); ++count)
        end += AText[end].isHighSurrogate() && end + 1 < AText.size() ? 2 : 1;
    return AText.left(end);
}

} // namespace

int TMemTable::AddColumn(const TMemColumn& AColumn) {
    if (!FRows.empty() || FState != msBrowse)
        throw Exception(QStringLiteral("Column '%1' cannot be added to a table with rows").arg(AColumn.Name));
    const QString key = AColumn.Name.toUpper();
    if (FIndexByName.contains(key))
        throw Exception(QStringLiteral("Duplicate field name '%1'").arg(AColumn.Name));
    if (AColumn.Kind == TMemColumnKind::Decimal && (AColumn.Size < 0 || AColumn.Size > 18))
        throw Exception(
            QStringLiteral("Column '%1' cannot keep %2 decimals").arg(AColumn.Name).arg(AColumn.Size));
    FIndexByName.insert(key, ColumnCount());
    FColumns.push_back(AColumn);
    FHooks.emplace_back();
    return ColumnCount() - 1;
}

int TMemTable::AddText(const QString& AName, int AWidth, bool ARequired, bool AReadOnly) {
    return AddColumn({AName, TMemColumnKind::Text, AWidth, ARequired, AReadOnly});
}

int TMemTable::AddDecimal(const QString& AName, int AScale, bool ARequired, bool AReadOnly) {
    return AddColumn({AName, TMemColumnKind::Decimal, AScale, ARequired, AReadOnly});
}

int TMemTable::AddInteger(const QString& AName, bool ARequired, bool AReadOnly) {
    return AddColumn({AName, TMemColumnKind::Integer, 0, ARequired, AReadOnly});
}

int TMemTable::ColumnOf(const QString& AName) const {
    return FIndexByName.value(AName.toUpper(), -1);
}

void TMemTable::SetOnValidate(int AColumn, TValidateEvent AHook) {
    CheckColumn(AColumn);
    FHooks[size_t(AColumn)] = std::move(AHook);
}

void TMemTable::CheckColumn(int AColumn) const {
    if (AColumn < 0 || AColumn >= ColumnCount())
        throw Exception(QStringLiteral("The table has no column %1").arg(AColumn));
}

void TMemTable::CheckBrowsing(const char* AAction) const {
    if (FState != msBrowse)
        throw Exception(
            QStringLiteral("The table cannot %1 while a row is edited").arg(QLatin1String(AAction)));
}

bool TMemTable::IsNull(int ARow, int AColumn) const {
    return std::holds_alternative<std::monostate>(Value(ARow, AColumn));
}

QString TMemTable::Text(int ARow, int AColumn) const {
    const TMemValue& value = Value(ARow, AColumn);
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    if (const auto* number = std::get_if<qint64>(&value))
        return Column(AColumn).Kind == TMemColumnKind::Decimal
                   ? ScaledDecimal::FormatTrimmed(*number, Column(AColumn).Size)
                   : QString::number(*number);
    return QString();
}

std::optional<qint64> TMemTable::Number(int ARow, int AColumn) const {
    if (const auto* number = std::get_if<qint64>(&Value(ARow, AColumn))) return *number;
    return std::nullopt;
}

bool TMemTable::IsFlagSet(int ARow, int AColumn) const {
    const auto* text = std::get_if<QString>(&Value(ARow, AColumn));
    return text && *text == QLatin1String("Y");
}

void TMemTable::Check(int AColumn, TMemValue& AValue) const {
    const TMemColumn& column = Column(AColumn);
    if (std::holds_alternative<std::monostate>(AValue)) return;
    if (column.Kind == TMemColumnKind::Text) {
        auto* text = std::get_if<QString>(&AValue);
        if (!text) throw Exception(QStringLiteral("Field '%1' holds texts only").arg(column.Name));
        // In place: a text within its width, the usual case, is not copied.
        if (column.Size > 0 && text->size() > column.Size) *text = CutToWidth(*text, column.Size);
        return;
    }
    if (!std::holds_alternative<qint64>(AValue))
        throw Exception(QStringLiteral("Field '%1' holds numbers only").arg(column.Name));
}

TMemValue TMemTable::Checked(int AColumn, TMemValue AValue) const {
    Check(AColumn, AValue);
    return AValue;
}

void TMemTable::SetValue(int ARow, int AColumn, TMemValue AValue) {
    CheckBrowsing("change a value");
    if (ARow < 0 || ARow >= RowCount()) throw Exception(NoCurrentRow());
    StartEdit(ARow, msEdit);
    try {
        SetField(AColumn, std::move(AValue));
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

void TMemTable::First() {
    FCursor = 0;
}

void TMemTable::Next() {
    if (FCursor < RowCount()) ++FCursor;
}

void TMemTable::StartEdit(int ARow, TState AState) {
    FEditRow = ARow;
    FState = AState;
    FBuffer = AState == msInsert ? TMemRow(FColumns.size()) : FRows[size_t(ARow)];
    FWrittenFirst = FWrittenLast = -1;
    FChangedBefore = FChangedAnything;
}

void TMemTable::Append() {
    CheckBrowsing("append a row");
    StartEdit(RowCount(), msInsert);
}

void TMemTable::Edit() {
    if (FState != msBrowse) return;
    if (Eof()) throw Exception(NoCurrentRow());
    StartEdit(FCursor, msEdit);
}

const TMemValue& TMemTable::FieldValue(int AColumn) const {
    CheckColumn(AColumn);
    if (FState != msBrowse) return FBuffer[size_t(AColumn)];
    if (Eof()) throw Exception(NoCurrentRow());
    return Value(FCursor, AColumn);
}

void TMemTable::SetField(int AColumn, TMemValue AValue) {
    CheckColumn(AColumn);
    if (FState == msBrowse)
        throw Exception(
            QStringLiteral("Dataset not in edit or insert mode (field '%1')").arg(Column(AColumn).Name));
    if (Column(AColumn).ReadOnly)
        throw Exception(QStringLiteral("Field '%1' cannot be modified").arg(Column(AColumn).Name));
    TMemValue& cell = FBuffer[size_t(AColumn)];
    TMemValue previous = std::exchange(cell, Checked(AColumn, std::move(AValue)));
    FWrittenFirst = FWrittenFirst < 0 ? AColumn : std::min(FWrittenFirst, AColumn);
    FWrittenLast = std::max(FWrittenLast, AColumn);
    const TValidateEvent& hook = FHooks[size_t(AColumn)];
    if (!hook || FInHook) return;
    FInHook = true;
    const auto done = qScopeGuard([this] { FInHook = false; });
    try {
        hook(*this, AColumn);
    } catch (...) {
        FBuffer[size_t(AColumn)] = std::move(previous);
        throw;
    }
}

void TMemTable::Post() {
    if (FState == msBrowse) return;
    for (int column = 0; column < ColumnCount(); ++column)
        if (Column(column).Required && std::holds_alternative<std::monostate>(FBuffer[size_t(column)]))
            throw Exception(QStringLiteral("Field '%1' must have a value").arg(Column(column).Name));
    const TState state = std::exchange(FState, msBrowse);
    const int row = FEditRow;
    FEditRow = -1;
    if (state == msInsert) {
        if (TMemTableObserver* observer = Observer()) observer->RowsAboutToBeInserted(row, row);
        FRows.push_back(std::move(FBuffer));
        FVersions.emplace_back();
        FCursor = row;
        if (TMemTableObserver* observer = Observer()) observer->RowsInserted();
    } else {
        FRows[size_t(row)] = std::move(FBuffer);
        if (TMemTableObserver* observer = Observer(); observer && FWrittenFirst >= 0)
            observer->ValuesChanged(row, FWrittenFirst, FWrittenLast);
    }
    FBuffer.clear();
}

void TMemTable::Cancel() {
    if (FState == msBrowse) return;
    FState = msBrowse;
    FEditRow = -1;
    FBuffer.clear();
    FChangedAnything = FChangedBefore;
}

void TMemTable::RemoveCurrent() {
    CheckBrowsing("remove a row");
    if (Eof()) return;
    if (TMemTableObserver* observer = Observer()) observer->RowAboutToBeRemoved(FCursor);
    FRows.erase(FRows.begin() + FCursor);
    FVersions.erase(FVersions.begin() + FCursor);
    if (TMemTableObserver* observer = Observer()) observer->RowRemoved();
}

void TMemTable::AppendRows(std::vector<TMemRow>&& ARows) {
    const size_t count = ARows.size();
    AppendRows(std::move(ARows), std::vector<TVersion>(count));
}

void TMemTable::AppendRows(std::vector<TMemRow>&& ARows, std::vector<TVersion>&& AVersions) {
    CheckBrowsing("append rows");
    if (AVersions.size() != ARows.size())
        throw Exception(
            QStringLiteral("%1 stored versions for %2 rows").arg(AVersions.size()).arg(ARows.size()));
    if (ARows.empty()) return;
    for (TMemRow& row : ARows) {
        if (row.size() != FColumns.size())
            throw Exception(QStringLiteral("A row of %1 values for a table of %2 columns")
                                .arg(row.size())
                                .arg(FColumns.size()));
        for (int column = 0; column < ColumnCount(); ++column)
            Check(column, row[size_t(column)]);
    }
    const int first = RowCount();
    if (TMemTableObserver* observer = Observer())
        observer->RowsAboutToBeInserted(first, first + int(ARows.size()) - 1);
    FRows.insert(FRows.end(), std::make_move_iterator(ARows.begin()), std::make_move_iterator(ARows.end()));
    FVersions.insert(FVersions.end(), std::make_move_iterator(AVersions.begin()),
                     std::make_move_iterator(AVersions.end()));
    if (TMemTableObserver* observer = Observer()) observer->RowsInserted();
}

void TMemTable::Clear() {
    CheckBrowsing("be emptied");
    BeginUpdate();
    FRows.clear();
    FVersions.clear();
    FCursor = 0;
    EndUpdate();
}

const TMemTable::TVersion& TMemTable::StoredVersion(int ARow) const {
    return FVersions.at(size_t(ARow));
}

void TMemTable::SetStoredVersion(int ARow, TVersion AVersion) {
    FVersions.at(size_t(ARow)) = std::move(AVersion);
}

void TMemTable::BeginUpdate() {
    if (FUpdates++ == 0 && FObserver) FObserver->UpdateStarted();
}

void TMemTable::EndUpdate() {
    if (FUpdates == 0) return;
    if (--FUpdates == 0 && FObserver) FObserver->UpdateEnded();
}

void TMemTable::ReadCurrent(TCustomOrm& ARecord) const {
    if (Eof()) throw Exception(NoCurrentRow());
    ARecord.Edit();
    for (int column = 0; column < ColumnCount(); ++column) {
        TOrmField* field = ARecord.FindField(Column(column).Name);
        if (!field) continue;
        const TMemValue& value = Value(FCursor, column);
        if (const auto* text = std::get_if<QString>(&value))
            field->SetAsString(*text);
        else if (const auto* number = std::get_if<qint64>(&value))
            field->SetAsString(Column(column).Kind == TMemColumnKind::Decimal
                                   ? ScaledDecimal::Format(*number, Column(column).Size)
                                   : QString::number(*number));
        else
            field->Clear();
    }
    ARecord.Post();
}

TMemValue TMemTable::ValueOf(const TCustomOrm& ARecord, int AColumn, bool& AFound) const {
    const TMemColumn& column = Column(AColumn);
    const TOrmField* field = ARecord.FindField(column.Name);
    AFound = field != nullptr;
    if (!field || field->IsNull()) return {};
    switch (column.Kind) {
    case TMemColumnKind::Text:
        return field->AsString();
    case TMemColumnKind::Integer:
        return field->AsInteger();
    case TMemColumnKind::Decimal:
        if (field->Kind() == ftFMTBcd)
            return ScaledDecimal::Rescale(field->AsScaled(), field->MemoryScale(), column.Size);
        if (IsTextKind(field->Kind())) {
            const QString text = field->AsString().trimmed();
            return text.isEmpty() ? TMemValue() : TMemValue(ScaledDecimal::Parse(text, column.Size));
        }
        return ScaledDecimal::Rescale(field->AsFixed().Raw(), TFixed::Scale, column.Size);
    }
    return {};
}

void TMemTable::WriteCurrent(const TCustomOrm& ARecord) {
    CheckBrowsing("write a row back");
    if (Eof()) throw Exception(NoCurrentRow());
    StartEdit(FCursor, msEdit);
    try {
        for (int column = 0; column < ColumnCount(); ++column) {
            if (Column(column).ReadOnly) continue;
            bool found = false;
            TMemValue value = ValueOf(ARecord, column, found);
            if (found) SetField(column, std::move(value));
        }
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
    FChangedAnything = true;
}

TMemValue MemValueOf(const TMemColumn& AColumn, const QVariant& AValue) {
    if (AValue.isNull()) return {};
    switch (AColumn.Kind) {
    case TMemColumnKind::Decimal:
        return ScaledDecimal::Parse(AValue.toString(), AColumn.Size);
    case TMemColumnKind::Integer:
        return AValue.toLongLong();
    case TMemColumnKind::Text:
        break;
    }
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (AValue.metaType().id() == QMetaType::QDate) return AValue.toDate().toString(Qt::ISODate);
    return AValue.toString();
}
