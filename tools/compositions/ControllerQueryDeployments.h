#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelQueryDeployments.h"
#include "QueryDeploymentsTree.h"

#include <memory>

class QCheckBox;
class TQueryDeploymentsView;

// The composition query screen: the criteria and one order column, Seleccionar lists
// the configuration rows and puts the screen in edit mode, where the listed rows may be
// edited on the screen only; Cancelar empties the list. Opened by the name
// "TQueryDeploymentsController".
class TQueryDeploymentsController : public TViewController {
    Q_OBJECT

public:
    explicit TQueryDeploymentsController(TSetup& ASetup);
    ~TQueryDeploymentsController() override;

    void Run() override;
    TQueryDeploymentsView* QueryDeploymentsView() const;
    const TQueryDeploymentList& ListItems() const { return FListItems; }
    const QString& OrderBy() const { return FOrderBy; }

    void OnClick_ExecuteSelect();
    void OnClick_Cancel();
    void OnCheckBoxOrderByChange(QCheckBox* ABox);

private:
    void InitializeView();
    void RefreshTreeView();

    std::unique_ptr<TQueryDeploymentsModel> FModel;
    TQueryDeploymentList FListItems;
    TQueryDeploymentsTree* FTree = nullptr;
    QString FOrderBy;
    bool FOrderByFenceUp = true;
};
