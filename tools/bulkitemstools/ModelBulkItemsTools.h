#pragma once

#include "Corvelan.CheckedWrites.h"
#include "Corvelan.DBCustomModel.h"
#include "DMBulkItemsTools.h"

#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <vector>

class TCancellableProgress;

// One selected configuration row: its key, its text and the text it gets.
struct TBulkItemsToolsChange {
    QString Parent;
    int Component = -1;
    QString Current;
    QString New;
};

// How a write of the changes ended: cancelled (nothing written) or not, and the rows
// ("<parent> / <component>") left unwritten because another user changed their text
// since it was selected; the others were written.
struct TBulkItemsToolsWriteResult {
    bool Written = false;
    QStringList ChangedMeanwhile;
};

// Replaces a word in one formula column, the manufacturing path or one script of every
// configuration row that contains it. Rows are read through the queries of the data
// module; the change is written by the group inside one transaction, each row only while it
// holds the text it was read with.
class TBulkItemsToolsModel : public TDBCustomModel {
public:
    // A simulation shows no more rows than this.
    static constexpr int SimulationRows = 1000;

    TBulkItemsToolsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize);
    ~TBulkItemsToolsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // The rows whose column contains the text (LIKE, so '%' and '_' keep their meaning),
    // in the order the database returns them. The column must be one of the tool's.
    void SelectFormula(const QString& AColumn, const QString& AText);
    void SelectScript(const QString& AColumn, const QString& AText);
    // The current row's text; its key goes to FCurParent and FCurComponent.
    QString GetCurrentFormula();
    QString GetCurrentScript();
    // FEOF after the last row, and in a simulation after SimulationRows rows.
    void NextFormula();
    void NextScript();
    // The row's text becomes ANew when it still holds ACurrent, the text it was read
    // with; false, nothing written, when another user changed or deleted it meanwhile.
    bool UpdateFormula(const QString& AColumn, const QString& AParent, int AComponent,
                       const QString& ACurrent, const QString& ANew);
    bool UpdateScript(const QString& AColumn, const QString& AParent, int AComponent, const QString& ACurrent,
                      const QString& ANew);

    // The text as a whole word, matched without regard to case; check isValid().
    static QRegularExpression WordPattern(const QString& ACurrent);
    // Every match replaced by ANew as it stands (no back-references).
    static QString ReplaceWord(const QString& AText, const QRegularExpression& APattern, const QString& ANew);

    // The selected rows with their replaced texts (FIsSimulation caps them); the pattern
    // must be valid.
    std::vector<TBulkItemsToolsChange> Changes(const TBulkItemsToolsColumn& AColumn, const QString& ACurrent,
                                               const QRegularExpression& APattern, const QString& ANew);
    // Every change written in one transaction, one step each, each row only while it
    // holds the text it was selected with; nothing written when the user cancelled. A
    // failure writes nothing either.
    TBulkItemsToolsWriteResult WriteChanges(const TBulkItemsToolsColumn& AColumn,
                                            const std::vector<TBulkItemsToolsChange>& AChanges,
                                            TCancellableProgress* AProgress);

    bool FEOF = true;
    bool FCanceled = false;
    qint32 FCount = 0;
    bool FIsSimulation = false;
    QString FCurParent;
    qint32 FCurComponent = -1;

private:
    static const TBulkItemsToolsColumn& ColumnNamed(const QString& AColumn, bool AScript);
    void Select(TQuery& AQuery, const TBulkItemsToolsColumn& AColumn, const QString& AText);
    QString Current(TQuery& AQuery, const QString& AAlias);
    void Next(TQuery& AQuery);
    bool Update(const TBulkItemsToolsColumn& AColumn, const TBulkItemsToolsChange& AChange);
    // The write of the column's rows, and a change as one of its rows.
    static TCheckedWrite CheckedWrite(const TBulkItemsToolsColumn& AColumn);
    static TCheckedRow CheckedRow(const TCheckedWrite& AWrite, const TBulkItemsToolsChange& AChange);

    std::unique_ptr<TDataModuleBulkItemsTools> DM;
};
