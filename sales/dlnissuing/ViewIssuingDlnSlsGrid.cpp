#include "ViewIssuingDlnSlsGrid.h"

#include "IssuingDlnSlsNotes.h"

#include <utility>

TIssuingDlnSlsGridModel::TIssuingDlnSlsGridModel(QStringList AColumns, QStringList AHeadings,
                                                 QObject* AParent)
    : QAbstractTableModel(AParent), FColumns(std::move(AColumns)), FHeadings(std::move(AHeadings)) {}

void TIssuingDlnSlsGridModel::ShowNotes(const TIssuingDlnSlsList& ANotes) {
    beginResetModel();
    FShape = ANotes.Shape();
    FTable = ANotes.Table();
    FFields.clear();
    if (FShape)
        for (const QString& column : FColumns)
            FFields.push_back(FShape->Field(column).Index());
    FRows.resize(ANotes.size());
    for (size_t note = 0; note < ANotes.size(); ++note)
        FRows[note] = ANotes.RowOf(note);
    FChosen.assign(ANotes.size(), 1);
    endResetModel();
}

bool TIssuingDlnSlsGridModel::RowChosen(int ANote) const {
    return ANote >= 0 && ANote < rowCount() && FChosen[static_cast<size_t>(ANote)];
}

void TIssuingDlnSlsGridModel::SetRowChosen(int ANote, bool AChosen) {
    if (ANote < 0 || ANote >= rowCount() || RowChosen(ANote) == AChosen) return;
    FChosen[static_cast<size_t>(ANote)] = AChosen ? 1 : 0;
    const QModelIndex box = index(ANote, 0);
    emit dataChanged(box, box, {Qt::CheckStateRole});
}

void TIssuingDlnSlsGridModel::RemoveRow(int ANote) {
    if (ANote < 0 || ANote >= rowCount()) return;
    beginRemoveRows({}, ANote, ANote);
    FRows.erase(FRows.begin() + ANote);
    FChosen.erase(FChosen.begin() + ANote);
    endRemoveRows();
}

int TIssuingDlnSlsGridModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TIssuingDlnSlsGridModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size()) + 1;
}

QVariant TIssuingDlnSlsGridModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    if (AIndex.column() == 0)
        return ARole == Qt::CheckStateRole ? QVariant(RowChosen(AIndex.row()) ? Qt::Checked : Qt::Unchecked)
                                           : QVariant();
    if (ARole == Qt::DisplayRole) return DisplayText(AIndex.row(), AIndex.column() - 1);
    if (ARole == Qt::TextAlignmentRole && RightAligned(AIndex.column() - 1))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

bool TIssuingDlnSlsGridModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
    if (!AIndex.isValid() || AIndex.column() != 0 || ARole != Qt::CheckStateRole) return false;
    SetRowChosen(AIndex.row(), AValue.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TIssuingDlnSlsGridModel::flags(const QModelIndex& AIndex) const {
    if (!AIndex.isValid()) return Qt::NoItemFlags;
    // Every cell takes the check as the list's items did; the box shows in the first.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

QVariant TIssuingDlnSlsGridModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || ASection < 0 ||
        ASection >= FHeadings.size())
        return {};
    return FHeadings.at(ASection);
}

QString TIssuingDlnSlsGridModel::DisplayText(int ARow, int AColumn) const {
    const int field = FFields[static_cast<size_t>(AColumn)];
    const TOrmField& shown = FShape->DataSet().Field(field);
    return shown.DisplayTextOf(
        TMemRowReader::FieldValueOf(shown.Kind(), FTable->Value(FRows[static_cast<size_t>(ARow)], field)));
}

bool TIssuingDlnSlsGridModel::RightAligned(int AColumn) const {
    if (!FShape) return false;
    const TFieldKind kind = FShape->DataSet().Field(FFields[static_cast<size_t>(AColumn)]).Kind();
    return kind == ftFMTBcd || kind == ftInteger;
}
