#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "DMItems.h"
#include "ItemSearchTexts.h"
#include "ORMFilterItems.h"
#include "ORMItemProperty.h"
#include "ORMItems.h"
#include "ORMPriceSchema.h"

#include <QDateTime>

#include <memory>
#include <vector>

// Property values asked of a record that is not being edited.
class EcvAItemAttributeShouldBeInAEditState : public Exception {
    using Exception::Exception;
};

// The item master: the item list with its prices, searched and filtered; the lookup
// lists of the item screen; writing an item with the rows that depend on it; the
// current item as a record with one field per property; its property values and its
// prices per schema. The property statements are written beside the property editing
// (ModelItemProperties.cpp), the price statements beside the price editing
// (ModelItemPrices.cpp).
class TItemsModel : public TDBCustomModel {
public:
    using TPropertyList = std::vector<std::unique_ptr<TItemPropertyOrm>>;
    using TPriceList = std::vector<std::unique_ptr<TPriceListOrm>>;

    // With AInitialize the lists open at once; otherwise the owner sets the price
    // schemas first and calls DoInitialize.
    TItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TItemsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }
    TDataModuleItems& DataModule() const { return *DM; }
    TItemsListModel& List() const { return DM->Items; }

    // False: DoInitialize leaves the item list closed (a screen that shows one item, or
    // whose first search reads it anyway).
    void SetOpenListOnInitialize(bool AValue) { FOpenListOnInitialize = AValue; }

    // The price schemas PRICE and COST of the list come from; used from the next opening.
    void SetRefCustomer(const QString& ASchema) { FRefCustomer = ASchema; }
    void SetRefSupplier(const QString& ASchema) { FRefSupplier = ASchema; }

    // Navigation on the item list.
    bool Eof() const { return FEOF; }
    int CurrentRow() const { return FCurrent; }
    // The row of exactly that code; false and no move when there is none.
    bool Locate(const QString& ACode);
    bool Situate(const QString& ACode) { return Locate(ACode); }
    // Fields separated by ";", one value each (a list for several); the first row matching.
    bool Locate(const QString& AKeyFields, const QVariant& AKeyValues, bool ACaseInsensitive,
                bool APartialKey = false);
    void First();
    void Prior();
    void Next();
    void Last();
    // The list is read in batches of this many rows as the grid or a move needs them;
    // Last and a locate read it whole.
    static constexpr int ListBatch = 256;
    // Reads the rows of the list still to be read (before the query is used otherwise).
    void ReadWholeList();
    bool TableIsEmpty() const { return !FListQuery || !FListQuery->Active() || List().Count() == 0; }
    // Reopens the list with its current text, on its first row.
    void Refresh();

    void RefreshFamilies() { Reopen(*DM->QFamilies); }
    void RefreshItemTypes() { Reopen(*DM->QItemTypes); }
    void RefreshCatalogues() { Reopen(*DM->QCatalogues); }
    void RefreshPackageTypes() { Reopen(*DM->QPackageTypes); }
    void RefreshTaxes() { Reopen(*DM->QTaxes); }
    void RefreshColors() { Reopen(*DM->QColors); }
    void RefreshWarnings() { Reopen(*DM->QWarnings); }
    void RefreshMnfStations() { Reopen(*DM->QMnfStations); }
    void RefreshFilterFamilies() { Reopen(*DM->QFilterFamilies); }
    void RefreshFilterItemTypes() { Reopen(*DM->QFilterItemTypes); }
    void RefreshFilterCatalogues() { Reopen(*DM->QFilterCatalogues); }
    void RefreshFilterPackageTypes() { Reopen(*DM->QFilterPackageTypes); }
    void RefreshFilterTaxes() { Reopen(*DM->QFilterTaxes); }
    void RefreshFilterColors() { Reopen(*DM->QFilterColors); }
    void RefreshFilterWarnings() { Reopen(*DM->QFilterWarnings); }
    void RefreshFilterMnfStations() { Reopen(*DM->QFilterMnfStations); }

    // Writes the ITEMS row only; a refusal writes nothing and raises
    // EcvModelInsertImpossible / EcvModelUpdateImpossible with the engine's text as reason.
    void Insert(TItemOrm& AItem);
    // The row of AOldItem's code takes AItem's values. A changed code is refused while
    // the item has prices, properties, files, images or a configuration.
    void Update(TItemOrm& AItem, TItemOrm& AOldItem);
    // The item with its files, images, prices, property values and configuration, all or nothing.
    void Delete(TItemOrm& AItem);
    void DeleteConfiguration(TItemOrm& AItem);
    // How a copied configuration numbers its rows: as the origin does (the database refuses
    // numbers the destination already uses), or after the destination's highest number, in
    // the origin's order.
    enum class TComponentNumbers : quint8 { Kept, AfterHighest };
    // One transaction, or part of the caller's.
    void CopyConfigurationFrom(const QString& AOriginCode, const QString& ADestinationCode,
                               TComponentNumbers ANumbers = TComponentNumbers::Kept);
    void UpdateClonedConfiguration(TItemOrm& AItem);
    void ClonePrices(const QString& AOrigin, const QString& ADestiny);
    void CloneProperties(const QString& AOrigin, const QString& ADestiny);
    void CloneImages(const QString& AOrigin, const QString& ADestiny);
    void CloneFiles(const QString& AOrigin, const QString& ADestiny);

    bool ItemExists(const QString& ACode) const;
    // The first table holding rows that go with the item (prices, properties, files,
    // images, configuration); empty when none. Its code cannot change while there is one.
    QString FirstDependantTable(const QString& ACode) const;
    bool ItemHasConfiguration(const QString& ACode) const;
    bool ColorRequired(const QString& AItemType) const;
    bool ColorInCode(const QString& AItemType) const;
    bool IsValidColor(const QString& ACode) const;
    QString GetDsColor(const QString& ACode) const;
    QString GetDefaultValueForTAX() const;
    void SetDefaultValues(TCustomOrm& AItem) const;
    // Checks the item before it is saved and corrects what it can; false when it must
    // not be saved yet (the reason goes to the message channel).
    bool BusinessRulesValidate(TItemOrm& AItem);

    // The filter counts from the next search; the model keeps its own copy.
    void SetFilter(std::unique_ptr<TFilterItemsOrm> AFilter);
    const TFilterItemsOrm* Filter() const { return FFilter.get(); }
    // "AND ( column = :prmCOLUMN )" for every code of the filter.
    virtual QString GetFilterText() const;
    // The list for the typed text, the filter and the order; always true.
    bool ExecuteSearch(const QString& AText);

    // The current row as a new item with its property fields and values, QTY_QUANTITY 1.
    std::unique_ptr<TItemOrm> GetCurrent();
    // The same, with the item's property records (as LoadItemProperties gives them) read
    // by the one statement that gives the fields.
    std::unique_ptr<TItemOrm> GetCurrent(TPropertyList& AProperties);
    // The item of that code (as stored, else in upper case); the list then holds it alone.
    // No such item gives a record with every column null but QTY_QUANTITY.
    std::unique_ptr<TItemOrm> GetCurrent(const QString& ACode);
    // Refills the record from the current row, keeping its fields.
    void GetCurrent(TItemOrm& AItem);
    void CreateFieldsForProperties(const QString& ACode, TCustomOrm& ARecord);
    void LoadPropertyValues(TCustomOrm& ARecord);
    void LoadItemProperties(const QString& ACode, TPropertyList& AList);
    bool PreviouslyExistsItemProperty(const QString& ACode, const QString& APropertyType) const;
    void InsertProperty(const TItemPropertyOrm& AProperty);
    void UpdateProperty(const TItemPropertyOrm& AProperty);
    void DeleteProperty(const TItemPropertyOrm& AProperty);
    void LoadPriceItem(const QString& ACode, TPriceList& AList);
    void InsertPrice(const TPriceListOrm& APrice);
    void UpdatePrice(const TPriceListOrm& APrice);
    void DeletePrice(const TPriceListOrm& APrice);

    const QStringList& OriginalCompleteQuery() const { return FOriginalCompleteQuery; }

private:
    void Reopen(TQuery& AQuery);
    // ARows: the rows read at once, the rest later (-1: every row now).
    void OpenItems(TQuery& AQuery, int ARows = -1);
    void MoveTo(int ARow);
    void CopyListRow(TCustomOrm& ARecord) const;
    // Property type code and stored value (null as empty), in the order read.
    using TPropertyValues = QList<std::pair<QString, QString>>;
    // The values given, or those read for the record's code.
    void FillCurrent(TItemOrm& AItem, const TPropertyValues* AValues);
    // With AProperties, the property records read come there too.
    TPropertyValues AddPropertyFields(const QString& ACode, TCustomOrm& ARecord,
                                      TPropertyList* AProperties = nullptr);
    std::unique_ptr<TItemPropertyOrm> PropertyRecord(const TQuery& AQuery) const;
    static void ApplyPropertyValues(TCustomOrm& ARecord, const TPropertyValues& AValues);
    void RefuseChangedCode(const QString& AOldCode) const;
    bool ValidateColorInCode(TItemOrm& AItem);
    QString Text(const char* AEnglish, const char* ASpanish) const;
    std::unique_ptr<TQuery> Statement(const QStringList& ASQL) const;
    void ExecuteWrite(const QStringList& ASQL, const QVariantMap& AParams);
    // The key and the value of a property or price row: the version a save compares with.
    static const QStringList& PropertyVersionColumns();
    static const QStringList& PriceVersionColumns();
    static void BindItem(TQuery& AQuery, const TItemOrm& AItem);
    static QVariantMap PropertyKey(const TItemPropertyOrm& AProperty);
    // The value-less statement for a null value, the other one with prmPROPERTY_VALUE.
    void WriteProperty(const TItemPropertyOrm& AProperty, const QStringList& AWithoutValue,
                       const QStringList& AWithValue);
    void CloneRows(const QStringList& ASQL, const QString& AOrigin, const QString& ADestiny, bool ADated);

    std::unique_ptr<TDataModuleItems> DM;
    // The texts the database keeps for the list's search.
    TSearchTexts FSearchTexts;
    // The query the list was last read from.
    TQuery* FListQuery = nullptr;
    QStringList FOriginalCompleteQuery;
    std::unique_ptr<TFilterItemsOrm> FFilter;
    QString FRefCustomer;
    QString FRefSupplier;
    int FCurrent = -1;
    bool FEOF = true;
    bool FOpenListOnInitialize = true;
    QHash<QString, int> FRowOfCode;
    bool FRowIndexValid = false;
};

// Adds the field of a property type to a record, typed by the type's DATA_TYPE; an
// unknown type adds nothing.
void AddPropertyField(TCustomOrm& ARecord, const QString& AName, const QString& ADataType, int AMaxLength,
                      int ADecimals);

// Registers the items list query with the search definitions.
void RegisterItemsListQuery();
