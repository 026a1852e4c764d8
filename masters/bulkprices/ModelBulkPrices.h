#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMBulkPrices.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <array>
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

// The in-memory list of the bulk price editor. Prices keep seven decimals, measures
// eight (as scaled integers); a null value is a null QVariant. Every write of a price
// (an edit in the grid or a write by the program) marks its row WAS_MODIFIED "Y" and
// the list as changed.
class TBulkPricesList : public QAbstractTableModel {
    Q_OBJECT

public:
    using TRow = std::array<QVariant, bpColumnCount>;
    static constexpr int PriceScale = 7;
    static constexpr int DimensionScale = 8;

    explicit TBulkPricesList(const TDisplayFormats& AFormats, QObject* AParent = nullptr);

    static QString ColumnName(int AColumn);
    // -1 for a name that is no column.
    static int ColumnOf(const QString& AName);
    // The decimals of a decimal column; -1 for a text column.
    static int ScaleOf(int AColumn);

    int RowCount() const { return static_cast<int>(FRows.size()); }
    const QVariant& Value(int ARow, int AColumn) const { return FRows[size_t(ARow)][size_t(AColumn)]; }
    // A price write runs the price hook.
    void SetValue(int ARow, int AColumn, const QVariant& AValue);
    std::optional<qint64> Price(int ARow) const;
    void SetPrice(int ARow, std::optional<qint64> AScaled);
    bool IsFlagSet(int ARow, int AColumn) const {
        return Value(ARow, AColumn).toString() == QLatin1String("Y");
    }

    void Append(std::vector<TRow>&& ARows);
    void RemoveAt(int ARow);
    void Clear();

    bool ChangedAnything() const { return FChangedAnything; }
    void SetChangedAnything(bool AValue) { FChangedAnything = AValue; }

    // While suspended, changes are not announced one by one; resuming announces them at once.
    void SuspendUpdates();
    void ResumeUpdates();

    void SetHeaders(const QStringList& AHeaders);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Announce(int ARow, int AFirstColumn, int ALastColumn);
    QString DisplayText(int ARow, int AColumn) const;

    TDisplayFormats FFormats;
    std::vector<TRow> FRows;
    QStringList FHeaders;
    bool FChangedAnything = false;
    int FSuspended = 0;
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
    // The number of attempts of a save that another connection's save collides with.
    static constexpr int SaveAttempts = 3;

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

    void GoFirst();
    void Next();
    bool Eof() const { return FEOF; }
    bool TableIsEmpty() const { return FList.RowCount() == 0; }
    int CurrentRow() const { return FCursor; }
    std::unique_ptr<TBulkPriceOrm> GetCurrent() const;
    void GetCurrent(TBulkPriceOrm& ARecord) const;
    // Every column of the record into the current row, in the record's order.
    void UpdateCurrent(const TBulkPriceOrm& ARecord);
    // From the list only; the next row becomes current.
    void RemoveCurrent();

    bool HasBeenChangedAnything() const { return FList.ChangedAnything(); }
    void SetHasBeenChangedAnything(bool AValue) { FList.SetChangedAnything(AValue); }

    // One price of the record's schema and item: written whether the row exists or not;
    // a null price removes the item's row (it has no price there).
    void UpdateItemPrice(const TPriceListOrm& ARecord);
    // Every row marked WAS_MODIFIED into the searched schema, in one transaction: a
    // failure writes nothing and leaves the list and its flags as they were. Answers
    // the number of prices written.
    int SaveChanges();

private:
    // The two statements of a price write, prepared once for a whole save.
    struct TPriceWriters {
        std::unique_ptr<TQuery> Upsert;
        std::unique_ptr<TQuery> Delete;
    };
    TPriceWriters PriceWriters() const;
    static void WritePrice(TPriceWriters& AWriters, const TPriceListOrm& ARecord);
    void WriteChangedRows();
    static TBulkPricesList::TRow RowOf(const TQuery& AQuery);
    void RefreshEOF();

    TBulkPricesList FList;
    QList<TBulkPriceSchema> FSchemas;
    int FCurrentSchema = -1;
    QString FSearchedSchema;
    int FCursor = 0;
    bool FEOF = true;
};
