#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelDBManagerTool.h"

#include <memory>

class QTreeWidgetItem;
class TDBManagerToolView;

// The database query manager: a workspace of query tabs whose texts stay in their
// editors. It runs no statement. Opened by the name "TDBManagerToolController" for the
// profiles its option grants.
class TDBManagerToolController : public TViewController {
    Q_OBJECT

public:
    explicit TDBManagerToolController(TSetup& ASetup);
    ~TDBManagerToolController() override;

    void Run() override;
    TDBManagerToolView* DBManagerToolView() const;

    void OnClick_RefreshTreeView();
    void OnClick_NewQuery();

private:
    void InitializeView();
    void RefreshTreeView();

    std::unique_ptr<TDBManagerToolModel> FModel;
    TTableList FTables;
};
