#pragma once

#include "ConfigurationBOM.h"
#include "ConfigurationItemNavigation.h"
#include "ConfigurationsHost.h"
#include "Corvelan.ModuleController.h"
#include "ItemDrawing.h"

#include <QList>

#include <functional>
#include <memory>

class QMimeData;
class TConfigMemberOrm;
class TConfigurationBOMPanel;
class TConfigurationDeployTree;
class TConfigurationItemHeader;
class TConfigurationMemberEdit;
class TConfigurationMemberForm;
class TConfigurationNewRows;
class TConfigurationRowCommands;
class TConfigurationsTreeModel;
class TConfigurationsView;
class TConfigurationsWindowTexts;
class TConfiguredItem;
class TCustomOrm;

// The configuration editor of one item: the item's configuration rows expanded into
// the deploy tree, the member of the selected row in the formula form, the item's own
// price and cost formulas in the header. Opened by the item screen (ShowConfiguration);
// a controller that was never run serves LoadConfiguration without a window.
//
// The screen wires its window to the parts that do the work: the configured item and
// its stored rows (TConfiguredItem), the shown and edited member (TConfigurationMemberEdit)
// and the new rows (TConfigurationNewRows) hold no widget; the texts, the header, the
// deploy tree, the member's form, the bill of materials, the row commands and the ways
// to other items are the window's parts. The drawing is the host's Draw, which does
// nothing here and is filled in by the screen that builds on this one.
class TConfigurationsController : public TViewController, public TItemConfigurationEditor {
    Q_OBJECT

public:
    using TItemStackEntry = TConfigurationItemNavigation::TStackEntry;
    using TNotifyEvent = std::function<void(QObject* ASender)>;

    explicit TConfigurationsController(TSetup& ASetup);
    // Refuses nothing (a destructor cannot): an edit still open is dropped.
    ~TConfigurationsController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    // Shows a copy of the item with its expanded configuration; false, with a status
    // message, while a row is being edited.
    bool ShowConfiguration(TItemOrm& AItem) override;
    // Asks, deletes the configured item's own rows, calls DelegDeletedConfiguration and
    // closes; a failure is shown and the window stays open.
    void DeleteConfiguration() override;
    void SetOnDeletedConfiguration(std::function<void()> AHook) override;
    // Called with the controller after the configuration's rows were deleted.
    TNotifyEvent DelegDeletedConfiguration;
    // Expands and evaluates the item itself, headless; the expansion's result text.
    QString LoadConfiguration(TItemOrm& AItem);

    TConfigurationsView* ConfigurationsView() const;
    TConfigurationsTreeModel& TreeModel() const { return *FTreeModel; }
    TItemOrm* Item() const;
    TConfigMemberOrm* ShowComponent() const;
    TConfigMemberOrm* EditComponent() const;
    // The copy kept for pasting.
    TConfigMemberOrm* SavedComponent() const;
    // The bill of materials the B.O.M. button built last.
    const TBillOfMaterials& BOM() const;
    int Opacity() const { return FOpacity; }
    bool Expanded() const;
    // Newest last; TreeViewPrevious shows one row per entry.
    const QList<TItemStackEntry>& ItemStack() const;
    // The item header's calculated texts: "600 x 400 x 19" and "F = F01, T = T1, M = UD, C = BLA, ".
    static QString ItemDimensionsText(const TCustomOrm& AItem);
    static QString ItemPropsText(const TCustomOrm& AItem);

    // Writes the first-level rows as the item's stored configuration (see
    // TConfigurationRowCommands::SaveChanges).
    bool SaveChanges();
    // Appends a first-level member for the item, stores the rows and selects the new row.
    void InsertComponent(const TItemOrm& AItem);
    // The item picker's confirmation; refused with a status message in edit mode.
    void OnClick_OK_NewComponent(QObject* ASender, const TItemOrm& AItem);
    // Whether a dragged record may be dropped on ATarget: an item on the drop target.
    bool DragOver(QObject* ATarget, const QMimeData* AData) const;
    void OnClick_ImageWizardLayout();

protected:
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    // The edited member becomes a copy of the shown one, bound to the form, and the
    // window goes into edit mode; nothing without a first-level row selected.
    bool BeginEdit();
    // Drops the edited copy and shows the selected row's member again in view mode.
    void DropEdit();
    // The commands on the selected row that the window's buttons, keys and row buttons run.
    virtual void OnClick_Modify();
    virtual void OnClick_Save();
    virtual void OnClick_Cancel();

    // Row and item commands, as the window's menus and buttons run them.
    void PushItemStack();
    void CollapseAndExpandItems();
    void OnClick_ItemList();
    void OnClick_CopyComponent();
    void OnClick_PasteComponent();
    void OpenConfigurationInANewInstance();
    void ShowItem();

    // The parts the screen that builds on this one works with; it sets the host's Draw.
    struct TParts {
        TConfigurationsHost& Host;
        TConfiguredItem& Item;
        TConfigurationMemberEdit& Edit;
        TConfigurationMemberForm& Form;
        const TConfigurationItemNavigation& Navigation;
    };
    TParts Parts() { return {FHost, *FItem, *FEdit, *FForm, *FNavigation}; }

private:
    TConfigurationsHost FHost;
    std::unique_ptr<TConfiguredItem> FItem;
    // A child of the controller, so that it outlives the window's tree.
    TConfigurationsTreeModel* FTreeModel = nullptr;
    std::unique_ptr<TConfigurationMemberEdit> FEdit;
    std::unique_ptr<TConfigurationNewRows> FNewRows;
    std::unique_ptr<TConfigurationBOMPanel> FBOM;
    std::unique_ptr<TConfigurationsWindowTexts> FTexts;
    std::unique_ptr<TConfigurationItemHeader> FHeader;
    std::unique_ptr<TConfigurationDeployTree> FTree;
    std::unique_ptr<TConfigurationMemberForm> FForm;
    std::unique_ptr<TConfigurationRowCommands> FRows;
    std::unique_ptr<TConfigurationItemNavigation> FNavigation;
    int FOpacity = 0;
};
