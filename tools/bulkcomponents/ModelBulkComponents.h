#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.MemTable.h"
#include "Corvelan.ProgressMonitor.h"
#include "ORMBulkConfigComps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TQuery;

// The lists of the parent-item criteria.
enum class TBulkComponentsList : quint8 { ItemTypes, Families, PackageTypes, Warnings, Colors };

// A modified row that may not be stored as it stands; nothing has been written.
class EBulkComponentRefused : public Exception {
public:
    using Exception::Exception;
};

// The data side of the configuration-components bulk tool: the configuration rows
// matching a criteria record, kept in an in-memory result table while the user edits
// their formulas, the lists of the parent-item criteria, the save of the edited rows
// into their stored rows, and the direct changes of the component commands.
// An edit of any of the 29 editable columns flags its row WAS_MODIFIED "Y" and the
// list as changed; the search's own fill does not.
class TBulkComponentsModel : public TDBCustomModel {
public:
    static const QString LoadingTitle;
    // CONFIGURATIONS.MNF_PATH.
    static constexpr int PathWidth = 40;

    // The column changes of the list: for each column its replace, add and new value.
    enum class TValueChanged : quint8 {
        vcNone,
        vcCD_PARENT,
        vcDS_PARENT,
        vcCOMPONENT_REPLACE,
        vcCOMPONENT_ADD,
        vcQTY_QUANTITY_REPLACE,
        vcQTY_QUANTITY_ADD,
        vcQTY_QUANTITY_NEW,
        vcDIM_X_REPLACE,
        vcDIM_X_ADD,
        vcDIM_X_NEW,
        vcDIM_Y_REPLACE,
        vcDIM_Y_ADD,
        vcDIM_Y_NEW,
        vcDIM_Z_REPLACE,
        vcDIM_Z_ADD,
        vcDIM_Z_NEW,
        vcPOS_X_1_REPLACE,
        vcPOS_X_1_ADD,
        vcPOS_X_1_NEW,
        vcPOS_Y_1_REPLACE,
        vcPOS_Y_1_ADD,
        vcPOS_Y_1_NEW,
        vcPOS_Z_1_REPLACE,
        vcPOS_Z_1_ADD,
        vcPOS_Z_1_NEW,
        vcPOS_X_2_REPLACE,
        vcPOS_X_2_ADD,
        vcPOS_X_2_NEW,
        vcPOS_Y_2_REPLACE,
        vcPOS_Y_2_ADD,
        vcPOS_Y_2_NEW,
        vcPOS_Z_2_REPLACE,
        vcPOS_Z_2_ADD,
        vcPOS_Z_2_NEW,
        vcPOS_X_3_REPLACE,
        vcPOS_X_3_ADD,
        vcPOS_X_3_NEW,
        vcPOS_Y_3_REPLACE,
        vcPOS_Y_3_ADD,
        vcPOS_Y_3_NEW,
        vcPOS_Z_3_REPLACE,
        vcPOS_Z_3_ADD,
        vcPOS_Z_3_NEW,
        vcROT_X_1_REPLACE,
        vcROT_X_1_ADD,
        vcROT_X_1_NEW,
        vcROT_Y_1_REPLACE,
        vcROT_Y_1_ADD,
        vcROT_Y_1_NEW,
        vcROT_Z_1_REPLACE,
        vcROT_Z_1_ADD,
        vcROT_Z_1_NEW,
        vcROT_X_2_REPLACE,
        vcROT_X_2_ADD,
        vcROT_X_2_NEW,
        vcROT_Y_2_REPLACE,
        vcROT_Y_2_ADD,
        vcROT_Y_2_NEW,
        vcROT_Z_2_REPLACE,
        vcROT_Z_2_ADD,
        vcROT_Z_2_NEW,
        vcROT_X_3_REPLACE,
        vcROT_X_3_ADD,
        vcROT_X_3_NEW,
        vcROT_Y_3_REPLACE,
        vcROT_Y_3_ADD,
        vcROT_Y_3_NEW,
        vcROT_Z_3_REPLACE,
        vcROT_Z_3_ADD,
        vcROT_Z_3_NEW,
        vcCD_COLOR_REPLACE,
        vcCD_COLOR_ADD,
        vcCD_COLOR_NEW,
        vcPACKAGE_REPLACE,
        vcPACKAGE_ADD,
        vcPACKAGE_NEW,
        vcPROGRAM_ID_REPLACE,
        vcPROGRAM_ID_ADD,
        vcPROGRAM_ID_NEW,
        vcMNF_PATH_REPLACE,
        vcMNF_PATH_ADD,
        vcMNF_PATH_NEW,
        vcPRICE_REPLACE,
        vcPRICE_ADD,
        vcPRICE_NEW,
        vcCOST_REPLACE,
        vcCOST_ADD,
        vcCOST_NEW,
        vcEXPLANATION_REPLACE,
        vcEXPLANATION_ADD,
        vcEXPLANATION_NEW,
    };
    // A value a change would leave in a package or path that may not be stored.
    enum class TChangeRefusal : quint8 { None, NotWhole, TooLong };

    TBulkComponentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize);
    ~TBulkComponentsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    static const QStringList& EditableFields();

    TMemTable& Results() { return FResults; }
    const TMemTable& Results() const { return FResults; }
    int Column(const QString& AField) const { return FResults.ColumnOf(AField); }

    // Appends the matching rows to the result table (the caller empties it first); ACount
    // gets the number of matching rows and AMemo the row query with its values written in,
    // also when the search fails. One progress step per row, named "<parent> => <its
    // description>"; a cancel read before a row leaves the table empty and answers false.
    bool ExecuteSearch(const TBulkConfigCompSearchOrm& ACriteria, QString& AMemo, const QString& AOrderBy,
                       int& ACount, TCancellableProgress& AProgress, TLanguageLocation ALanguage);
    void ClearResults() { FResults.Clear(); }

    void GoFirst() { FResults.First(); }
    void Next() { FResults.Next(); }
    bool Eof() const { return FResults.Eof(); }
    bool TableIsEmpty() const { return FResults.IsEmpty(); }
    std::unique_ptr<TBulkConfigCompOrm> GetCurrent() const;
    // The record's columns into the current row; a failure leaves the row as it was.
    void UpdateCurrent(const TBulkConfigCompOrm& ARecord);
    // From the list only; the next row becomes current.
    void RemoveCurrent() { FResults.RemoveCurrent(); }
    void DeleteCurrent() { FResults.RemoveCurrent(); }

    // One change on every listed row, marked or not (see TValueChanged). Replace: as the
    // shared replace rule. Add: the upper-cased text at APosition ("PRINCIPIO" or
    // "FINAL") of the upper-cased column. New: the value, upper-cased for the quantity
    // and the X and Y measures. Every row reached is flagged WAS_MODIFIED but for a
    // replace that does not find the text. A package that would not be a whole number
    // or a path longer than the column refuses the change before any row is touched.
    TChangeRefusal ChangeValue(TValueChanged AMember, const QString& AFirst, const QString& ASecond);
    // The field a member changes; empty for a member without an action.
    static QString FieldOf(TValueChanged AMember);

    bool HasBeenChangedAnything() const { return FResults.ChangedAnything(); }
    void SetHasBeenChangedAnything(bool AValue) { FResults.SetChangedAnything(AValue); }

    // A list read again from its first row.
    TQuery& List(TBulkComponentsList AList);
    void Refresh(TBulkComponentsList AList);

    struct TSaveResult {
        int Written = 0;
        int Skipped = 0;
        bool Cancelled = false;
        // "<parent> / <number>" of the rows another user changed since they were listed.
        QStringList ChangedMeanwhile;
    };
    // Every row flagged WAS_MODIFIED into its stored configuration row, in one
    // transaction: the formulas, the package and the path that are not null, the
    // explanation included; every other stored column keeps its value. A row whose
    // stored row is gone is skipped (ASkipped); one whose stored row no longer holds what
    // the list read of those columns is left unwritten (ChangedMeanwhile). A package that
    // is not a whole number or a path longer than the column raises EBulkComponentRefused
    // before any write; a cancel or a failure writes nothing. The list keeps its rows
    // and flags.
    TSaveResult SaveChanges(TCancellableProgress& AProgress, const std::function<void()>& ASkipped,
                            TLanguageLocation ALanguage);

    bool ExistsOnItemsTable(const QString& ACode) const;
    bool ExistsOnConfigurations(const QString& AParent, int ANumber) const;
    void DeleteElementFromConfiguration(const QString& AParent, int ANumber);
    // The three commands step AProgress once per listed row and answer false, nothing
    // written, when it is cancelled.
    // Every listed row from its configuration, in one transaction; the list is then
    // empty. A row without a parent code is taken as the last parent's above it.
    bool DeleteListedFromConfigurations(TCancellableProgress* AProgress = nullptr);
    // Every listed parent's component formulas that are exactly the old code between
    // double quotes become the new code between double quotes; codes trimmed; one
    // transaction.
    bool ChangeElementFromConfigurations(const QString& AOld, const QString& ANew,
                                         TCancellableProgress* AProgress = nullptr);
    // Every listed parent gets the trimmed component once, as a new row numbered past its
    // highest ("QTY_QUANTITY * 1"); one transaction.
    bool InsertNewElementToConfiguration(const QString& ACode, TCancellableProgress* AProgress = nullptr);
    int GetNextNM_COMPONENT(const QString& AParent) const;

private:
    struct TRowMap;
    void DeclareResults();
    TRowMap MapRows(const TQuery& AQuery) const;
    TMemRow RowOf(const TQuery& AQuery, const TRowMap& AMap) const;
    void CheckStorable(TLanguageLocation ALanguage) const;
    // What a save writes of the row, by upper-case column; null keeps the stored value.
    TMemTable::TVersion WrittenValues(int ARow) const;
    int Count(const QStringList& ASQL, const QVariantMap& AParams) const;
    std::unique_ptr<TQuery>& ListSlot(TBulkComponentsList AList);

    // One step per listed row; false when the user stopped.
    static bool Step(TCancellableProgress* AProgress, const QString& AName);

    TMemTable FResults;
    int FParentColumn = -1;
    int FNumberColumn = -1;
    int FModifiedColumn = -1;
    std::unique_ptr<TQuery> FQItemTypes;
    std::unique_ptr<TQuery> FQFamilies;
    std::unique_ptr<TQuery> FQPackageTypes;
    std::unique_ptr<TQuery> FQWarnings;
    std::unique_ptr<TQuery> FQColors;
};
