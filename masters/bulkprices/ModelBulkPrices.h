#pragma once

#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.MemTable.h"
#include "ORMBulkPrices.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class TPriceListOrm;

// The columns of the bulk price list, in the order the grid shows them.
enum TBulkPriceColumn : int {
    bpCheckMark,
    bpPrice,
    bpCdItem,
    bpDsItem,
    bpDimX,
    bpDimY,
    bpDimZ,
    bpItemType,
    bpMnfPath,
    bpFamily,
    bpColor,
    bpWarning,
    bpHasConfiguration,
    bpWasModified,
    bpColumnCount
};

// The in-memory list of the bulk price editor, on the shared result table. Prices
// keep seven decimals, measures eight (as scaled integers); a null value is a null
// QVariant. Every write of a price (an edit in the grid or a write by the program)
// marks its row WAS_MODIFIED "Y" and the list as changed.
class TBulkPricesList {
public:
    static constexpr int PriceScale = 7;
    static constexpr int DimensionScale = 8;

    TBulkPricesList();

    static QString ColumnName(int AColumn);
    // -1 for a name that is no column.
    static int ColumnOf(const QString& AName);
    // The decimals of a decimal column; -1 for a text column.
    static int ScaleOf(int AColumn);

    TMemTable& Table() { return FTable; }
    const TMemTable& Table() const { return FTable; }
    int RowCount() const { return FTable.RowCount(); }
    QVariant Value(int ARow, int AColumn) const;
    // A price write runs the price hook.
    void SetValue(int ARow, int AColumn, const QVariant& AValue);
    std::optional<qint64> Price(int ARow) const { return FTable.Number(ARow, bpPrice); }
    void SetPrice(int ARow, std::optional<qint64> AScaled);
    bool IsFlagSet(int ARow, int AColumn) const { return FTable.IsFlagSet(ARow, AColumn); }

    void Append(std::vector<TMemRow>&& ARows) { FTable.AppendRows(std::move(ARows)); }
    void Append(std::vector<TMemRow>&& ARows, std::vector<TMemTable::TVersion>&& AVersions) {
        FTable.AppendRows(std::move(ARows), std::move(AVersions));
    }
    void Clear() { FTable.Clear(); }

    bool ChangedAnything() const { return FTable.ChangedAnything(); }
    void SetChangedAnything(bool AValue) { FTable.SetChangedAnything(AValue); }

    // While suspended, changes are not announced one by one; resuming announces them at once.
    void SuspendUpdates() { FTable.BeginUpdate(); }
    void ResumeUpdates() { FTable.EndUpdate(); }

private:
    TMemTable FTable;
};

// How a save ended: the prices written, and the items ("<code>") left unwritten because
// another user changed, added or removed their price in the schema since the search.
struct TBulkPriceSaveResult {
    int Written = 0;
    QStringList ChangedMeanwhile;
};

// A price schema as the schema list offers it.
struct TBulkPriceSchema {
    QString Code;
    QString Description;
};

// The model of the bulk price editor: the active items matching a criteria record,
// listed with their price in one schema, kept in memory while the user edits them,
// and the changed prices written back to the schema's price list. No item column is
// ever written.
class TBulkPricesModel : public TDBCustomModel {
public:
    TBulkPricesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBulkPricesModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    TBulkPricesList& List() { return FList; }
    const QList<TBulkPriceSchema>& Schemas() const { return FSchemas; }
    // Rereads the schemas; the current one stays when it still exists.
    void RefreshSchemas();
    // -1: none chosen.
    void SetCurrentSchema(int AIndex);
    int CurrentSchema() const { return FCurrentSchema; }
    QString GetCurrentCD_SCHEMA() const;

    // Appends the matching items to the list (it is not emptied first); ACount gets the
    // number of matching items. The schema searched is remembered for the save.
    bool ExecuteSearch(const TBulkPriceSearchOrm& ACriteria, const QString& AOrderBy, int& ACount);
    const QString& SearchedSchema() const { return FSearchedSchema; }
    void ClearResults();

    void GoFirst() { FList.Table().First(); }
    void Next() { FList.Table().Next(); }
    bool Eof() const { return FList.Table().Eof(); }
    bool TableIsEmpty() const { return FList.RowCount() == 0; }
    int CurrentRow() const { return FList.Table().CurrentRow(); }
    std::unique_ptr<TBulkPriceOrm> GetCurrent() const;
    void GetCurrent(TBulkPriceOrm& ARecord) const;
    // Every column of the record into the current row, in the record's order.
    void UpdateCurrent(const TBulkPriceOrm& ARecord);
    // From the list only; the next row becomes current.
    void RemoveCurrent();

    bool HasBeenChangedAnything() const { return FList.ChangedAnything(); }
    void SetHasBeenChangedAnything(bool AValue) { FList.SetChangedAnything(AValue); }

    // One price of the record's schema and item; a null price removes the item's row (it
    // has no price there). A record read from the price list is written only over the
    // row it read; one that was not, only where the item has no price yet: otherwise
    // EcvRecordChangedByAnotherUser, nothing written.
    void UpdateItemPrice(const TPriceListOrm& ARecord);
    // Every row marked WAS_MODIFIED into the searched schema, in one transaction, each
    // only while the item's price is still the one the search read: the others are left
    // unwritten and named. A failure writes nothing and leaves the list and its flags as
    // they were.
    TBulkPriceSaveResult SaveChanges();

private:
    // The write of a save's prices, and a price as one of its rows: over the stored row with
    // the price read (AStored), or where the item had none.
    static const TCheckedWrite& CheckedWrite();
    static TCheckedRow CheckedRow(const QString& ASchema, const QString& AItem, bool AStored,
                                  const QVariant& AStoredPrice, const TPriceListOrm& APrice);
    TMemTable::TVersion VersionOf(const TQuery& AQuery) const;
    static TMemRow RowOf(const TQuery& AQuery);

    TBulkPricesList FList;
    QList<TBulkPriceSchema> FSchemas;
    int FCurrentSchema = -1;
    QString FSearchedSchema;
};
