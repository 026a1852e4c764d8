#pragma once

#include "ConfigSearchsTabs.h"
#include "Corvelan.CustomView.h"

#include <array>
#include <vector>

class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

// The search configuration screen: three group tabs (data sheets, sales documents,
// purchase documents), each with the module tabs of ConfigSearchsTabs(), each with
// a tree of check boxes; the buttons stand on the right.
class TConfigSearchsView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int NodeHeight = 17;

    explicit TConfigSearchsView(QWidget* AOwner = nullptr);

    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnCleanupInf = nullptr;
    QToolButton* ImageHelp = nullptr;
    QTabWidget* TabControl = nullptr;
    // TabSheets, TabSalesDocuments, TabPurchaseDocuments and their tab controls.
    std::array<QWidget*, 3> GroupTabs{};
    std::array<QTabWidget*, 3> GroupControls{};
    // In the order of ConfigSearchsTabs().
    std::vector<QWidget*> TabItems;
    std::vector<QTreeWidget*> Trees;

    // The index in ConfigSearchsTabs() of the module tab shown; -1 when none is.
    int ShownTab() const;
    void ShowTab(int ATab);
    // While editing, the shown tab stays: no tab can be switched.
    void SetTabsSwitchable(bool AValue);
    QTabWidget* GroupControlOf(int ATab) const;

private:
    void BuildTabs();
    void BuildButtons();
};
