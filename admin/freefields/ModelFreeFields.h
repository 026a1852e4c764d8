#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMFreeFields.h"
#include "SettingsHistory.h"

#include <memory>

// The labels of the free fields, kept as a history in FREE_FIELDS: each save adds a
// row, the newest is in force. Works on the enterprise database.
class TFreeFieldsModel : public TDBCustomModel {
public:
    TFreeFieldsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    // Reads the labels in force.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }
    bool IntegrityValidate() const { return true; }

    // The labels in force; without a row CD_FREE_FIELDS is -1, every label null and
    // the record stays in edit state. The caller owns it.
    std::unique_ptr<TFreeFieldsOrm> GetCurrent() const;
    void GetCurrent(TFreeFieldsOrm& AFreeFields) const;
    bool TableIsEmpty() const { return FFreeFields.IsEmpty(); }
    // A new row with the record's labels, stamped with the moment and the user; it is
    // in force at once.
    void Save(const TFreeFieldsOrm& AFreeFields, const QString& AUser);
    // As Save, but only AOwnColumns come from the record; the other labels from the
    // newest row now, so what another screen saved meanwhile stays.
    void SaveOwnColumns(const TFreeFieldsOrm& AFreeFields, const QStringList& AOwnColumns,
                        const QString& AUser);
    // Reads the labels in force again.
    void Refresh() { FFreeFields.Refresh(); }
    // Fails with "There isn't configuration information on Database" when FREE_FIELDS has no row.
    void CheckFreeFieldsRowExist() const;
    // Adds the user to the enterprise's USERS unless that very code is there.
    void CheckUserInDB(const QString& AUser);

private:
    TSettingsHistory FFreeFields;
};
