#pragma once

#include "OpenSCADViewer.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct TConfigurationsHost;
class TConfigMemberOrm;
class TConfigurationBOMPanel;
class TConfigurationDeployTree;
class TConfigurationItemHeader;
class TConfigurationMemberEdit;
class TConfigurationMemberForm;
class TConfiguredItem;
class TItemOrm;

// The editor's ways to other items: the item taken into the window, into a component's
// configuration (Detail) and back (Return) along the stack of parent items, the component
// in a new editor or on its item card, the picker's choice of the shown member, and the
// deletion of the configuration.
class TConfigurationItemNavigation {
public:
    // One parent item left by Detail: its code and the viewer's camera at that moment.
    struct TStackEntry {
        QString ItemCode;
        std::optional<TOpenSCADViewport> Viewport;
    };

    TConfigurationItemNavigation(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                                 TConfigurationMemberEdit& AEdit, TConfigurationDeployTree& ATree,
                                 TConfigurationMemberForm& AForm, TConfigurationItemHeader& AHeader,
                                 TConfigurationBOMPanel& ABOM);

    // The return, picker and double-click commands and the tree menu's entries wired.
    void Attach();
    // The item becomes the configured item, its configuration expanded when it holds
    // none; the header and the tree show it.
    void Take(std::unique_ptr<TItemOrm> AItem);

    // Newest last; the window's stack list shows one row per entry.
    const QList<TStackEntry>& Stack() const { return FStack; }
    // The configured item goes on the stack, as Detail leaves it.
    void Push();
    void Detail();
    void Return();

    // The picker's button: the shown member is handed to the screen that asked.
    void Choose();
    // A double click chooses for a picker, and goes into the row's configuration otherwise.
    void DoubleClick();
    // The picker's button shows only while a picker asked.
    void Activate();
    void OpenInNewEditor();
    void OpenItemCard();
    // Asks and deletes the configured item's own rows; false when nothing was deleted
    // (refused in edit mode, not confirmed, or failed with the failure shown).
    bool DeleteConfiguration();

private:
    void Pop();
    // The item of that code as stored; none, with a message, when it is gone.
    std::unique_ptr<TItemOrm> Read(const QString& ACode);
    // The open 3D viewer; none while no viewer window exists.
    TOpenSCADViewer* Viewer() const;
    // A viewer closed in the meantime gets nothing.
    void ResetViewLater();

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    TConfigurationMemberEdit& FEdit;
    TConfigurationDeployTree& FTree;
    TConfigurationMemberForm& FForm;
    TConfigurationItemHeader& FHeader;
    TConfigurationBOMPanel& FBOM;
    QList<TStackEntry> FStack;
};
