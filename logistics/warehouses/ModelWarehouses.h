#pragma once

#include "ModelMasterTable.h"
#include "ORMWarehouse.h"

// A VAT regime a warehouse is in: its stored code and its text, the same in every language.
struct TTaxZone {
    QString Code;
    QString Text;
};
// "C" Comunitario, "N" No Comunitario, "I" Canario.
const QList<TTaxZone>& WarehouseTaxZones();

// The warehouses of the enterprise, searched over their code, name, person in charge,
// address, phones, tax number, web, mail and regime. Entries, outputs, locations and
// movements that name a warehouse keep its code on Modify; a delete they prevent is
// refused by the database.
class TWarehousesModel : public TMasterTableModel {
public:
    TWarehousesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TWarehouseOrm> GetCurrent() const;
    // TAX_ZONE "C".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // A regime stored as its text is held as its code, so a save writes the code.
    void CompleteRecord(TCustomOrm& ARecord) const override;

    // Plain failures with the model's own texts ("Record not found!", "... Imposible! ...").
    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;
};
