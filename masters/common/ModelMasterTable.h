#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// A master table told as data: its stored columns (the key first), the tables that
// hold its key in a column of the same name (asked in this order before a change of
// the key or a delete), the columns of its searched text and the texts of its model
// exceptions.
struct TMasterTable {
    QString Table;
    QStringList Columns;
    QStringList References;
    QList<TSearchedColumn> Searched;
    // The stored text is upper-cased inside the search, so it ignores case.
    bool SearchIgnoresCase = false;
    // A "|" after the last searched column too.
    bool SearchEndsWithSeparator = true;
    // The name report templates know the list by.
    QString ReportName;
    TMasterFailureTexts Failures;

    const QString& KeyField() const { return Columns.first(); }
};

// The statements of the table, made of its own names (never of input).
TMasterDataSQL MasterTableStatements(const TMasterTable& ATable);

// The model of a master table whose writes raise the model exception classes: a row
// to update or delete must be in the current result (EcvModelRecordNotFound, the
// list is then left on that row), and a refused write raises EcvModelInsertImpossible,
// EcvModelUpdateImpossible or EcvModelDeleteImpossible, storing nothing.
class TMasterTableModel : public TMasterDataModel {
public:
    TMasterTableModel(TMasterTable ATable, TDBController& ADBController,
                      const TDisplayFormats& ADisplayFormats);

    const TMasterTable& Table() const { return FTable; }

    // Reference checks, searched text, and the list of every row in code order.
    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }
    // No rule across rows.
    bool IntegrityValidate() const { return true; }

    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;

    // Whether the current result holds the code (exactly); the list is left on that row.
    bool InCurrentResult(const QString& ACode);

protected:
    TMasterFailureTexts FailureTexts() const override { return FTable.Failures; }

private:
    void RequireInCurrentResult(const QString& ACode);

    TMasterTable FTable;
};
