#include "ModelFreeFields.h"

#include "Corvelan.Exceptions.h"
#include "DMFreeFields.h"
#include "ModelParameters.h"

TFreeFieldsModel::TFreeFieldsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FFreeFields(ADBController, DMFreeFields::FreeFields()) {
    if (AInitialize) DoInitialize();
}

void TFreeFieldsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FFreeFields.Refresh();
}

std::unique_ptr<TFreeFieldsOrm> TFreeFieldsModel::GetCurrent() const {
    auto freeFields = std::make_unique<TFreeFieldsOrm>(DisplayFormats());
    GetCurrent(*freeFields);
    return freeFields;
}

void TFreeFieldsModel::GetCurrent(TFreeFieldsOrm& AFreeFields) const {
    if (FFreeFields.ReadCurrent(AFreeFields)) return;
    AFreeFields.Edit();
    AFreeFields.Clear();
    AFreeFields.FCD_FREE_FIELDS->SetAsInteger(-1);
}

void TFreeFieldsModel::Save(const TFreeFieldsOrm& AFreeFields, const QString& AUser) {
    FFreeFields.Append(AFreeFields, AUser);
    FFreeFields.Refresh();
}

void TFreeFieldsModel::SaveOwnColumns(const TFreeFieldsOrm& AFreeFields, const QStringList& AOwnColumns,
                                      const QString& AUser) {
    TFreeFieldsOrm newest(DisplayFormats());
    FFreeFields.AppendOnNewest(newest, AFreeFields, AOwnColumns, AUser);
    FFreeFields.Refresh();
}

void TFreeFieldsModel::CheckFreeFieldsRowExist() const {
    if (FFreeFields.RowCount() == 0)
        throw Exception(QStringLiteral("There isn't configuration information on Database"));
}

void TFreeFieldsModel::CheckUserInDB(const QString& AUser) {
    AddEnterpriseUser(DBController(), AUser, false);
}
