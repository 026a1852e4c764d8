#pragma once

#include "ModelMasterData.h"
#include "ORMItemType.h"

#include <memory>

// The queries of the item types model: the list (the master data's main query) and the
// four catalogues an item type names.
struct TDataModuleItemTypes {
    explicit TDataModuleItemTypes(TDBController& ADBController);

    std::unique_ptr<TQuery> QMeasureUnits;
    std::unique_ptr<TQuery> QMnfStations;
    std::unique_ptr<TQuery> QPackageTypes;
    std::unique_ptr<TQuery> QWarnings;
};

// The item types (table ITEM_TYPES): how the items of a type are drawn and manufactured.
// The configurator and the drawing ask it for the type of an item.
class TItemTypesModel : public TMasterDataModel {
public:
    TItemTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TItemTypesModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    TDataModuleItemTypes& DataModule() const { return *FDataModule; }

    // The searched text of a row on that engine; empty on an engine without one.
    static QString SearchExpression(TDBType ADBType);

    void RefreshMeasureUnits() { Reopen(*FDataModule->QMeasureUnits); }
    void RefreshMnfStations() { Reopen(*FDataModule->QMnfStations); }
    void RefreshPackageTypes() { Reopen(*FDataModule->QPackageTypes); }
    void RefreshWarnings() { Reopen(*FDataModule->QWarnings); }

    // True when the current search result has no row, whatever the table holds.
    bool TableIsEmpty() const;
    // Whether the current search result lists that code.
    bool InCurrentResult(const QString& ACode) const;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // CSG_OBJECT "00", UPDATE_STOCK "Y", every other flag "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    std::unique_ptr<TItemTypeOrm> GetCurrent() const;
    // The type of the item of that code (trimmed); none for an unknown item, an item
    // without type or a type without its row. The caller owns it.
    std::unique_ptr<TItemTypeOrm> GetForCD_ITEM(const QString& ACD_ITEM) const;
    bool PreviouslyExists(const QString& ACode) const;

    // The row of the old code, when the current search lists it, takes the new values.
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }

private:
    static void Reopen(TQuery& AQuery);
    std::unique_ptr<TQuery> CurrentResultQuery(const QStringList& ASelect, const QStringList& AWhere) const;
    void RequireInCurrentResult(const TCustomOrm& ARecord) const;

    std::unique_ptr<TDataModuleItemTypes> FDataModule;
};
