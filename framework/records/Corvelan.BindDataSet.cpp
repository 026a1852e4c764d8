#include "Corvelan.BindDataSet.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"

TBindDataSet::TBindDataSet(QObject* parent) : QAbstractTableModel(parent) {
    CreateDataSet();
}

void TBindDataSet::DefineFieldsFrom(const TCustomOrm& record) {
    const TMemDataSet& source = record.DataSet();
    for (int i = 0; i < source.FieldCount(); ++i)
        if (!FindField(source.Field(i).FieldName())) AddField(TCustomOrm::CloneField(source.Field(i)));
    if (!Active()) CreateDataSet();
}

int TBindDataSet::ColumnOf(const QString& fieldName) const {
    const TOrmField* field = FindField(fieldName);
    return field ? field->Index() : -1;
}

int TBindDataSet::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || IsEmpty() ? 0 : 1;
}

int TBindDataSet::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FieldCount();
}

QVariant TBindDataSet::EditValue(const TOrmField& field) const {
    if (field.Kind() == ftFMTBcd || field.Kind() == ftFloat || field.Kind() == ftCurrency)
        return field.IsNull() ? QVariant() : QVariant(field.EditText(Locale()));
    return field.AsVariant();
}

QVariant TBindDataSet::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const TOrmField& field = Field(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return field.DisplayText(Locale());
    case Qt::EditRole:
        return EditValue(field);
    case Qt::TextAlignmentRole:
        return static_cast<int>(field.Alignment().toInt());
    default:
        return {};
    }
}

void TBindDataSet::Write(TOrmField& field, const QVariant& value) {
    if (!CanModify()) Edit();
    if (value.typeId() == QMetaType::QString)
        field.SetEditText(value.toString(), Locale());
    else
        field.SetAsVariant(value);
}

bool TBindDataSet::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    TOrmField& field = Field(index.column());
    if (field.ReadOnly()) return false;
    const QVariant current = EditValue(field);
    const bool sameText = value.typeId() == QMetaType::QString && value.toString() == current.toString();
    if (sameText || (value.metaType() == current.metaType() && value == current)) return true;
    try {
        Write(field, value);
        return true;
    } catch (const EConvertError& e) {
        emit valueNotReadable(index.column(), e.Text(), e.IsDate(), e.MaxDecimals());
        emit editFailed(e.Message());
        return false;
    } catch (const Exception& e) {
        emit editFailed(e.Message());
        return false;
    }
}

Qt::ItemFlags TBindDataSet::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Field(index.column()).ReadOnly() ? flags : flags | Qt::ItemIsEditable;
}

QVariant TBindDataSet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= FieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return Field(section).DisplayLabel();
}

void TBindDataSet::RowCountAboutToChange(bool willHaveRow) {
    if (willHaveRow)
        beginInsertRows(QModelIndex(), 0, 0);
    else
        beginRemoveRows(QModelIndex(), 0, 0);
}

void TBindDataSet::RowCountChanged(bool hasRow) {
    if (hasRow)
        endInsertRows();
    else
        endRemoveRows();
}

void TBindDataSet::ValuesChanged(int firstField, int lastField) {
    if (!IsEmpty()) emit dataChanged(index(0, firstField), index(0, lastField));
}

void TBindDataSet::FieldAboutToBeAdded(int index) {
    beginInsertColumns(QModelIndex(), index, index);
}

void TBindDataSet::FieldAdded(int) {
    endInsertColumns();
}
