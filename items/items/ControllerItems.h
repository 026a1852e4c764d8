#pragma once

#include "ControllerMasterData.h"
#include "Corvelan.ModuleController.h"
#include "ItemDrawingCommands.h"
#include "ItemEditing.h"
#include "ModelItemPrices.h"
#include "ModelItemProperties.h"
#include "ModelItems.h"
#include "PartyLookups.h"
#include "ViewItems.h"
#include "ViewOrderFilterPanels.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class TItemDrawingPanel;
class TLoadWhenShown;
class TItemPropertiesPanel;
class TReportingController;

// The item screen (module amItems): the item list searched by typing, ordered and
// filtered by the pop-over panels, with the shown item's node to drag onto other
// screens; on the edit page the item with its lookups, prices, free fields, images and
// documents. Other screens open it as their item picker, giving the sales and purchase
// price schemas the list prices by (references A and B).
//
// The units by what they do: the screen, its lookups and messages here; the list, its
// grid and moves (ControllerItemsList); the prices, properties, pictures, images and
// documents beside the record (ControllerItemsDetails); editing and deleting
// (ControllerItemsEditing).
class TItemsController : public TModuleController, public ISearchPanelsTarget {
    Q_OBJECT

public:
    // What the item being edited is: none, the shown item modified, a new item.
    enum TItemState { isNone = 0, isModify = 1, isInsert = 2 };
    // Names of the lookups ("BtnList<Name>").
    static inline const QString Families = QStringLiteral("Families");
    static inline const QString ItemTypes = QStringLiteral("ItemTypes");
    static inline const QString Catalogues = QStringLiteral("Catalogues");
    static inline const QString Taxes = QStringLiteral("Taxes");
    static inline const QString Colors = QStringLiteral("Colors");

    explicit TItemsController(TSetup& ASetup);
    ~TItemsController() override;

    void Run() override;
    void BringToFront() override;
    // Shows the item of that code: false, with a message, while editing or when the list lacks it.
    bool LocateCode(const QString& ACode) override;
    void MessageListener(int ASenderID, int AMessageID) override;
    bool QueryProgramClose() override;

    TItemsView* ItemsView() const { return static_cast<TItemsView*>(View()); }
    TItemsModel& Model() const { return *FModel; }
    TOrderFilterPanels* Panels() const { return FPanels; }
    TPartyLookups& Lookups() const { return *FLookups; }
    TItemOrm* ShowItem() const { return FShowItem.get(); }
    TItemOrm* EditItem() const { return FEditItem.get(); }
    TItemState State() const { return FState; }
    TItemPrices& Prices() { return FPrices; }
    TItemsModel::TPropertyList& Properties() { return FProperties.Rows(); }
    TItemProperties& PropertyValues() { return FProperties; }
    TItemPropertiesPanel* PropertiesPanel() const { return FPropertiesPanel; }
    TItemDrawingPanel* DrawingPanel() const { return FDrawingPanel; }
    TReportingController* ReportList() const { return FReportList.get(); }
    bool Editing() const;

    // ISearchPanelsTarget
    void SetOrderBy(const QStringList& AColumns) override;
    void SetFilter(const QMap<QString, QString>& AValues) override;
    void Search() override;
    void ShowMessage(const QString& AText) override;

    void OnClick_First();
    void OnClick_Prior();
    void OnClick_Next();
    void OnClick_Last();
    void OnClick_Refresh();
    void OnClick_BtnGoEdition();
    void OnClick_BtnGoSearch();
    void OnClick_ReportsDesign();
    // The family's property types join the item's properties; with properties already
    // there, the user says whether the current ones go (kept as deleted until saved).
    void TakeOverFamilyProperties();
    // A new item from the shown one, with the clone options offered.
    void OnClick_Clone();
    // The item's properties take over the family's types (the button and Accept).
    void SynchronizeProperties();

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override { return FShowItem.get(); }
    void LinkedWindowGone() override;
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

private:
    void LoadFreeFieldConfiguration();
    void CreateLookups(TItemsView& AView);
    void WireView(TItemsView& AView);
    void SetUpAttachments(TItemsView& AView);
    // The properties table and the drawing buttons, plugged into the form.
    void AddEditingParts(TItemsView& AView);
    void ShowProperties();
    void CreateGrid(TItemsView& AView);
    void SetGridColumns();
    void FitGridColumns();
    bool RefuseInvalidProperty();
    void ShowMeasureSynonyms();
    void SelectGridRow();
    void SyncListGrid();
    void ShowDragNode();
    void ShowRecord(const TItemOrm* AItem);
    void ShowHeader(const TItemOrm* AItem);
    // The shown item's prices and properties read again (what an edit typed is forgotten).
    void ReloadDetails();
    void ShowDetails();
    // The contents filled only while seen: the row's lists and pictures, the record's pictures.
    void AddShownLoads(TItemsView& AView);
    // The record the edits show: the edited one while editing, else the shown one.
    const TItemOrm* BoundItem() const;
    void AfterChangeMode(TMode AMode);
    void StartEditing(std::unique_ptr<TItemOrm> AItem, TItemState AState, bool ACodeEditable);
    void EndEditing();
    bool RefuseWhenEmpty();
    bool ValidateEdited();
    void SaveEdited();
    void ShowStoredItem(const QString& ACode);
    QString ShownCode() const;
    QVariant ShownOwner() const;
    // Whose images or documents the panel of that clone option shows.
    QVariant AttachmentOwner(const QCheckBox& ACloneOption) const;
    void SetAttachmentsReadOnly(bool AReadOnly);
    TCloneOptions CloneOptions() const;
    // What a pending clone takes by that option (every option without one) is shown.
    void ShowCloneOption(const QCheckBox* AOption);
    QString LookupColumn(const QString& AColumn) const;
    void SetLookupColumn(const QString& AColumn, const QString& ACode);
    void LookupTaken(const TPartyLookupDef& ADef);
    QString Text(const char* AEnglish, const char* ASpanish) const;

    std::unique_ptr<TItemsModel> FModel;
    TOrderFilterPanels* FPanels = nullptr;
    TItemsGridColumns* FGrid = nullptr;
    std::unique_ptr<TPartyLookups> FLookups;
    std::vector<TEditorBinding> FBindings;
    std::unique_ptr<TItemOrm> FShowItem;
    std::unique_ptr<TItemOrm> FEditItem;
    TItemPrices FPrices;
    TItemProperties FProperties;
    std::unique_ptr<TItemEditing> FEditing;
    std::unique_ptr<TItemDrawingCommands> FDrawing;
    TItemPropertiesPanel* FPropertiesPanel = nullptr;
    TItemDrawingPanel* FDrawingPanel = nullptr;
    TLoadWhenShown* FRowLoads = nullptr;
    TLoadWhenShown* FRecordLoads = nullptr;
    // The code of the item being cloned, while a clone is pending.
    QString FOriginCD_ITEM;
    TItemState FState = isNone;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
    // Purchase fields 1 to 5, then sales fields 1 to 5: in use, and the label.
    std::array<bool, 10> FFreeFBool{};
    std::array<QString, 10> FFreeFText;
    bool FClosing = false;
    // While the screen opens, the searches asked by the saved layout wait for the first one.
    bool FOpening = false;
    // Whether the configuration editor follows the shown item ("Sync Confgs").
    bool FFollowEditor = true;
};
