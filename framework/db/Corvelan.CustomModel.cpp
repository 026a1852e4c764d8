#include "Corvelan.CustomModel.h"

#include "Corvelan.Tools.h"

TCustomModel::~TCustomModel() = default;

void TCustomModel::ShowMessage(const QString& Value) const {
    if (FOnShowMessage) FOnShowMessage(Value);
}

void TCustomModel::Let(const TMemDataSet& Source, TMemDataSet& Target) {
    for (int i = 0; i < Target.FieldCount(); ++i) {
        TOrmField& target = Target.Field(i);
        if (TTools::NoAssign(target)) continue;
        if (const TOrmField* source = Source.FindField(target.FieldName())) target.Assign(*source);
    }
}

void TCustomModel::Let(const TCustomOrm& Source, TCustomOrm& Target) {
    Target.AssignDataFrom(Source);
}

void TCustomModel::LetDataSet(const TCustomOrm& ObjectOrm, TMemDataSet& DataSet) {
    Let(ObjectOrm.DataSet(), DataSet);
}

void TCustomModel::LetOrm(const TQuery& DataSet, TCustomOrm& ObjectOrm) {
    TMemDataSet& target = ObjectOrm.DataSet();
    QStringList read;
    for (int i = 0; i < target.FieldCount(); ++i) {
        TOrmField& field = target.Field(i);
        if (TTools::NoAssign(field)) continue;
        const int column = DataSet.FieldIndex(field.FieldName());
        if (column < 0) continue;
        field.SetAsVariant(DataSet.Value(column));
        read << field.FieldName();
    }
    ObjectOrm.KeepStoredVersion(read);
}

TCustomModel::TColumnMap TCustomModel::ColumnMap(const TQuery& AQuery, const TCustomOrm& ARecord) {
    const TMemDataSet& fields = ARecord.DataSet();
    TColumnMap map;
    for (int i = 0; i < fields.FieldCount(); ++i) {
        if (TTools::NoAssign(fields.Field(i))) continue;
        if (const int column = AQuery.FieldIndex(fields.Field(i).FieldName()); column >= 0)
            map.emplace_back(i, column);
    }
    return map;
}

void TCustomModel::LetOrm(const TQuery& AQuery, TCustomOrm& ARecord, const TColumnMap& AMap) {
    const TMemDataSet& fields = ARecord.DataSet();
    for (const auto& [field, column] : AMap)
        fields.Field(field).SetAsVariant(AQuery.Value(column));
}

void TCustomModel::LetOrm(const TMemDataSet& DataSet, TCustomOrm& ObjectOrm) {
    Let(DataSet, ObjectOrm.DataSet());
}
