#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelToolTipsManagement.h"

class TToolTipsManagementView;

// The tooltip texts screen on the system database: the modules that have texts
// and, for the current one, its control names and texts. Nothing is written:
// Modify only locks the module list, Accept does nothing, Cancel reads the
// modules again. Opened by the name "TToolTipsManagementController".
class TToolTipsManagementController : public TViewController {
    Q_OBJECT

public:
    explicit TToolTipsManagementController(TSetup& ASetup);
    ~TToolTipsManagementController() override;

    void Run() override;
    TToolTipsManagementView* ToolTipsView() const;

protected:
    // This screen keeps no layout.
    bool SavesViewLayout() const override { return false; }

private:
    void InitializeView();
    void LoadModules();
    void LoadToolTips(const QString& AModule);
    void CurrentModuleChanged();
    void OnClick_Modify();
    void OnClick_Accept() {}
    void OnClick_Cancel();

    TToolTipsManagementModel FModel;
};
