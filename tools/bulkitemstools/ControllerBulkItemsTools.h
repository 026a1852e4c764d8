#pragma once

#include "Corvelan.BulkScreenController.h"
#include "IntlBulkItemsTools.h"
#include "ModelBulkItemsTools.h"

#include <memory>

class TBulkItemsToolsView;

// The formula and script replacement tool: a word replaced in one column of every
// configuration row that holds it, first as a simulation, then on the database in one
// transaction. The form stays in view mode. Opened by the name "TBulkItemsToolsController".
class TBulkItemsToolsController : public TBulkScreenController {
    Q_OBJECT

public:
    explicit TBulkItemsToolsController(TSetup& ASetup);
    ~TBulkItemsToolsController() override;

    void Run() override;
    TBulkItemsToolsView* BulkItemsToolsView() const;
    TBulkItemsToolsModel& Model() const { return *FModel; }

    void SetIntlViewTexts() override;
    void OnClick_Simulation();
    void OnClick_ChangeOnDB();
    void OnClick_Discard();
    // Empties the three lists and forgets the chosen column.
    void DiscardData();

    // The chosen column's name, by kind; empty for the other kind or none.
    const QString& SelScript() const { return FSelScript; }
    const QString& SelFormula() const { return FSelFormula; }

private:
    void InitializeView() override;
    void ProcessData(bool AIsSimulation);
    TBulkItemsToolsWriteResult WriteChanges(const TBulkItemsToolsColumn& AColumn,
                                            const std::vector<TBulkItemsToolsChange>& AChanges);

    std::unique_ptr<TBulkItemsToolsModel> FModel;
    TIntlBulkItemsTools FIntl;
    QString FSelScript;
    QString FSelFormula;
};
