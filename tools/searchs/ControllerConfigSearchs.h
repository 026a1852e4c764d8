#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlConfigSearchs.h"
#include "ModelSearchs.h"

#include <memory>
#include <vector>

class TConfigSearchsView;

// The search configuration screen: for each module tab, the logged user ticks the
// columns the module's free-text search looks in. Modify, then Accept stores the
// ticks of the tab shown (Cancel reads them again); the clean-up, offered only
// beside the data-definition library, deletes every user's definitions and writes
// the defaults again. A tab whose module is not built has no list query: it stays
// empty and disabled. Opened by the name "TConfigSearchsController".
class TConfigSearchsController : public TViewController {
    Q_OBJECT

public:
    explicit TConfigSearchsController(TSetup& ASetup);
    ~TConfigSearchsController() override;

    void Run() override;
    // Message 2 (the language changed) sets the texts again.
    void MessageListener(int ASenderID, int AMessageID) override;
    TConfigSearchsView* ConfigSearchsView() const;
    // The search model of a tab of ConfigSearchsTabs(); null when its module is not built.
    TSearchsModel* Model(int ATab) const { return FModels[ATab].get(); }

    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();
    void OnClick_CleanupInf();

private:
    void InitializeView();
    void SetIntlViewTexts();
    void ApplyProfile();
    void RegisterControls();
    void WireView();
    void LoadTreeViews();
    // Refills the tab's tree from the database.
    void LoadTreeView(int ATab);
    void InsertTreeViewItem(int ATab, std::unique_ptr<TSearchOrm> ARecord);
    QList<TSearchFieldChoice> Choices(int ATab) const;
    // The shown tab when it can be edited, else -1.
    int EditableShownTab() const;
    void SetTreesCheckable(bool AValue);
    void EndEditing();

    TIntlConfigSearchs FIntl;
    std::vector<std::unique_ptr<TSearchsModel>> FModels;
    // The records the nodes of each tree stand for, in node order.
    std::vector<std::vector<std::unique_ptr<TSearchOrm>>> FRecords;
};
