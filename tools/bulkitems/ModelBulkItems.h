#pragma once

#include "Corvelan.BulkListActions.h"
#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.MemTable.h"
#include "ORMBulkItems.h"

#include <QStringList>

#include <memory>

class TCancellableProgress;

// The columns of the bulk item list, in the order a written-back row follows.
enum TBulkItemColumn : int {
    biCheckMark,
    biCdItem,
    biDsItem,
    biDimX,
    biDimY,
    biDimZ,
    biItemType,
    biMnfPath,
    biPrice,
    biColor,
    biFamily,
    biWarning,
    biHasConfiguration,
    biWasModified,
    biOriginalCode,
    biExistsPreviously,
    biColumnCount
};

// What one value change of the listed rows does.
enum class TValueChanged : quint8 {
    vcNone,
    vcDIM_X,
    vcDIM_Y,
    vcDIM_Z,
    vcCD_COLOR,
    vcCD_FAMILY,
    vcCD_ITEM_TYPE,
    vcCD_WARNING,
    vcDS_ITEM_DELETE,
    vcDS_ITEM_REPLACE,
    vcDS_ITEM_ADD,
    vcMNF_PATH_REPLACE,
    vcMNF_PATH_ADD
};

// What a save will do with the listed rows.
struct TBulkSavePlan {
    int Updated = 0;
    int Created = 0;
    int Skipped = 0;
    // The codes of the rows a save left unwritten because another user changed or
    // deleted the item since it was listed, or took the new code meanwhile.
    QStringList ChangedMeanwhile;
};

// A save stopped at one row; nothing of the save was written.
class EBulkItemNotSaved : public Exception {
public:
    EBulkItemNotSaved(QString ACode, const QString& AReason) : Exception(AReason), FCode(std::move(ACode)) {}
    const QString& Code() const { return FCode; }

private:
    QString FCode;
};

// A long pass the user stopped; what it wrote is rolled back.
class EBulkCancelled : public Exception {
public:
    EBulkCancelled() : Exception(QStringLiteral("Cancelled by the user")) {}
};

// The model of the bulk items screen: the active items matching a criteria record, kept
// in an in-memory list while the user reshapes and changes them; the existence checks;
// the save, the deletes and the configuration copy, which write through the items model.
class TBulkItemsModel : public TDBCustomModel {
public:
    // ORIGINAL_CODE of a row whose new code was already taken (cut to the column).
    static const QString TakenCodeMarker;
    static constexpr int CodeWidth = 18;
    static constexpr int DimensionScale = 4;
    // ITEMS keeps its dimensions at three decimals.
    static constexpr int StoredDimensionScale = 3;

    TBulkItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBulkItemsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    static QString ColumnName(int AColumn);
    // The item columns a save writes: those the list keeps the stored version of.
    static const QStringList& WrittenColumns();
    TMemTable& Table() { return FTable; }
    const TMemTable& Table() const { return FTable; }
    int RowCount() const { return FTable.RowCount(); }
    QString Text(int ARow, int AColumn) const { return FTable.Text(ARow, AColumn); }

    // Appends the matching items (the list is not emptied first); ACount gets their number
    // and AMemo the query as it ran, values written in.
    bool ExecuteSearch(const TBulkItemSearchOrm& ACriteria, QStringList& AMemo, const QString& AOrderBy,
                       int& ACount);
    void ClearResults() { FTable.Clear(); }

    void GoFirst() { FTable.First(); }
    void Next() { FTable.Next(); }
    bool Eof() const { return FTable.Eof(); }
    bool TableIsEmpty() const { return FTable.IsEmpty(); }
    std::unique_ptr<TBulkItemOrm> GetCurrent() const;
    void GetCurrent(TBulkItemOrm& ARecord) const;
    void UpdateCurrent(const TBulkItemOrm& ARecord);
    void RemoveCurrent() { FTable.RemoveCurrent(); }

    bool HasBeenChangedAnything() const { return FTable.ChangedAnything(); }
    void SetHasBeenChangedAnything(bool AValue) { FTable.SetChangedAnything(AValue); }

    bool ExistsCD_FAMILY(const QString& ACode) const;
    bool ExistsCD_ITEM_TYPE(const QString& ACode) const;
    bool ExistsCD_COLOR(const QString& ACode) const;
    bool ExistsCD_WARNING(const QString& ACode) const;
    bool ExistsCD_ITEM(const QString& ACode) const;
    bool HasConfiguration(const QString& ACode) const;

    // One change of every listed row, marked or not; the rows changed are flagged.
    // Dimensions come as typed in the user's number format (false: not a number, nothing
    // changed).
    bool ChangeValue(TValueChanged AMember, const QString& AFirst, const QString& ASecond = {});
    // The column emptied in every listed row (a dimension becomes 0), every row flagged.
    void DeleteValue(TValueChanged AMember);
    // New codes for every listed row from a checked template; a code already stored
    // is flagged as existing and keeps the marker instead of its origin.
    void CopyToNewCodes(const QString& ATemplate);

    // Reads the stored codes of the flagged rows.
    TBulkSavePlan SavePlan() const;
    // Every row flagged WAS_MODIFIED, in list order and in one transaction, except
    // those whose new code was already taken: an update of the listed columns, or a new
    // item (with its origin's configuration). A listed item is written only while it
    // holds what the list read of those columns; the others go to ChangedMeanwhile and
    // the rest are written. A failure or a cancel writes nothing and leaves the list and
    // its flags as they were.
    TBulkSavePlan SaveChanges(TCancellableProgress* AProgress = nullptr);

    // Each listed item deleted in its own transaction (with its configuration, or only
    // its configuration): the refusals, one "code: reason" each.
    enum class TDeleteKind : quint8 { Items, Configurations };
    QStringList DeleteListed(TDeleteKind AKind, TCancellableProgress* AProgress = nullptr);
    // The origin's configuration rows added to every listed item after its own rows, in
    // one transaction.
    void CopyConfigurationToListed(const QString& AOrigin, TCancellableProgress* AProgress = nullptr);

    // Whether a value change goes to a column that belongs to the item type.
    static bool BelongsToItemType(TValueChanged AMember);

private:
    bool Exists(const QString& ATable, const QString& AColumn, const QString& ACode, int AWidth) const;
    static int ColumnOf(TValueChanged AMember);
    static bool IsTakenCode(const QString& AOriginalCode);
    static void Step(TCancellableProgress* AProgress, const QString& ACode);
    // A save's write of the listed items, and the values it writes of a row.
    static const TCheckedWrite& CheckedWrite();
    TMemTable::TVersion WrittenValues(int ARow) const;
    // The row as a new item, with its origin's configuration.
    void InsertItem(class TItemsModel& AItems, int ARow);

    TMemTable FTable;
};
