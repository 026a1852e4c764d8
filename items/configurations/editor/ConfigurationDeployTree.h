#pragma once

#include "ORMConfigMember.h"

#include <QModelIndex>
#include <QString>

#include <functional>

struct TConfigurationsHost;
class TConfigurationsTreeModel;

// The deploy tree of the window: the rows of the configured item's members, the buttons
// of the first-level rows, the selection, and collapsing and expanding.
class TConfigurationDeployTree {
public:
    using TRowButton = std::function<void(const QString& AButton, const QModelIndex& ARow)>;

    TConfigurationDeployTree(const TConfigurationsHost& AHost, TConfigurationsTreeModel& AModel);

    // The window's tree shows the model, with its pop-up menu and the collapse and expand
    // buttons; a row's button calls AOnButton with its name.
    void Attach(TRowButton AOnButton);
    TConfigurationsTreeModel& Model() const { return FModel; }

    // Every row rebuilt from the members (none: no rows) and the first one selected;
    // false when there is none to select.
    bool Refresh(const TConfigMemberOrm::TMembers* AMembers);
    // After the rows changed.
    void InstallRowButtons();
    // Column 0 of the current row; none without a window.
    QModelIndex SelectedRow() const;
    bool SelectedIsFirstLevel() const;
    void Select(const QModelIndex& ARow);
    void SelectNone();
    void Collapse(const QModelIndex& ARow);

    // Everything collapsed and expanded in turn, in view mode only.
    void ToggleAll();
    bool Expanded() const { return FExpanded; }
    void CollapseAll();
    void ExpandAll();

private:
    const TConfigurationsHost& FHost;
    TConfigurationsTreeModel& FModel;
    TRowButton FOnButton;
    bool FExpanded = false;
};
