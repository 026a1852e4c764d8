// What the item screen shows beside the item's record: its prices, properties, pictures,
// images and documents, loaded when seen, and what a pending clone takes of them.
#include "ControllerItems.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.LoadWhenShown.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlItems.h"
#include "ItemDrawingPanel.h"
#include "ItemFamilyProperties.h"
#include "ORMItemFiles.h"
#include "ViewItemPrices.h"
#include "ViewItemProperties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The box layout, at any depth, that holds the widget.
QBoxLayout* LayoutHolding(QLayout* ALayout, QWidget* AWidget) {
    if (!ALayout) return nullptr;
    if (ALayout->indexOf(AWidget) >= 0) return qobject_cast<QBoxLayout*>(ALayout);
    for (int i = 0; i < ALayout->count(); ++i)
        if (QBoxLayout* found = LayoutHolding(ALayout->itemAt(i)->layout(), AWidget)) return found;
    return nullptr;
}

} // namespace

void TItemsController::SetUpAttachments(TItemsView& AView) {
    TDBController& db = *Setup().DBController();
    const auto parameter = [](const char* AColumn) {
        return AppConfig && AppConfig->Parameters()
                   ? AppConfig->Parameters()->Field(QLatin1String(AColumn)).AsString()
                   : QString();
    };
    for (auto [panel, table, filter, option] :
         {std::tuple{AView.TabDocuments, &ItemFilesTable(), "FILTER_DOCUMENTS", AView.CheckBoxCloneDocuments},
          std::tuple{AView.TabImages, &ItemImagesTable(), "FILTER_IMAGES", AView.CheckBoxCloneImages}}) {
        panel->SetStore(AttachedFilesStore(db, *table, [this, option] { return AttachmentOwner(*option); }));
        panel->SetFilter(parameter(filter));
        panel->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
        panel->SetShowStatus([this](const QString& AText) { ShowMessage(AText); });
    }
}

void TItemsController::AddEditingParts(TItemsView& AView) {
    FPropertiesPanel = new TItemPropertiesPanel(AView.GroupBoxItemProperties);
    AView.GroupBoxItemProperties->layout()->addWidget(FPropertiesPanel);
    TItemPropertiesTree* tree = FPropertiesPanel->Tree;
    connect(tree, &TItemPropertiesTree::MessageShown, this,
            [this](const QString& AText) { ShowMessage(AText); });
    const auto guarded = [this](QAbstractButton* AButton, std::function<void()> ABody) {
        connect(AButton, &QAbstractButton::clicked, this, [this, ABody] { Guard(ABody); });
    };
    guarded(FPropertiesPanel->BtnAddItemProperty, [this, tree] {
        if (CallerManager()) tree->OpenPicker(*CallerManager(), Setup(), TfwTools::IsShiftKeyPressed());
    });
    guarded(FPropertiesPanel->BtnRemoveItemProperty, [tree] { tree->RemoveSelected(); });
    guarded(FPropertiesPanel->BtnSynchronizeProperties, [this] { SynchronizeProperties(); });

    FDrawing = std::make_unique<TItemDrawingCommands>(*FModel, Setup(), &AView);
    FDrawingPanel = new TItemDrawingPanel(AView.TabGeneral);
    // Below the properties' group.
    if (QBoxLayout* column = LayoutHolding(AView.TabGeneral->layout(), AView.GroupBoxItemProperties))
        column->addWidget(FDrawingPanel);
    static_cast<QVBoxLayout*>(AView.TabSpecificDraw->layout())
        ->insertWidget(0, FDrawingPanel->SpecificDrawBar);
    TItemDrawingHost host;
    host.Shown = [this] { return FShowItem.get(); };
    host.Edited = [this] { return FEditItem.get(); };
    host.Message = [this](const QString& AText) { ShowMessage(AText); };
    host.Refresh = [this] { ShowRecord(FEditItem ? FEditItem.get() : FShowItem.get()); };
    host.Reload = [this] { OnClick_Refresh(); };
    host.Script = [&AView] { return AView.MemoScriptDrawing->toPlainText(); };
    host.SetScript = [&AView](const QString& AText) { AView.MemoScriptDrawing->setPlainText(AText); };
    host.PhotoFilter = [] {
        return AppConfig && AppConfig->Parameters()
                   ? AppConfig->Parameters()->Field(QStringLiteral("FILTER_IMAGES")).AsString()
                   : QString();
    };
    host.Manager = CallerManager();
    FDrawingPanel->Bind(*FDrawing, std::move(host));
}

void TItemsController::AddShownLoads(TItemsView& AView) {
    const auto guarded = [this](std::function<void()> ALoad) {
        return [this, ALoad = std::move(ALoad)] { Guard(ALoad); };
    };
    FRowLoads = new TLoadWhenShown(this);
    FRowLoads->Add(AView.TreeViewPrices, guarded([this, &AView] { AView.TreeViewPrices->Show(FPrices); }));
    FRowLoads->Add(FPropertiesPanel->Tree, guarded([this] { ShowProperties(); }));
    FRowLoads->Add(AView.TabDocuments, guarded([&AView] { AView.TabDocuments->Reload(); }));
    FRowLoads->Add(AView.TabImages, guarded([&AView] { AView.TabImages->Reload(); }));
    FRowLoads->Add(AView.ImageIMG_DRAW_1, guarded([this, &AView] {
                       QPixmap picture;
                       if (FShowItem)
                           picture.loadFromData(FShowItem->Field(QStringLiteral("IMG_DRAW_1")).AsBytes());
                       AView.ImageIMG_DRAW_1->setPixmap(picture);
                   }));
    FRecordLoads = new TLoadWhenShown(this);
    FRecordLoads->Add(FDrawingPanel, guarded([this] { FDrawingPanel->ShowPictures(BoundItem()); }));
    FRecordLoads->Add(FDrawingPanel->ImageIMG_DRAW,
                      guarded([this] { FDrawingPanel->ShowDrawing(BoundItem()); }));
}

const TItemOrm* TItemsController::BoundItem() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

void TItemsController::ReloadDetails() {
    const QString code = ShownCode();
    TTransaction transaction(FModel->DBController());
    FPrices.Load(*FModel, code);
    FProperties.Load(*FModel, code);
    ShowDetails();
    transaction.Commit();
}

void TItemsController::ShowDetails() {
    FPropertiesPanel->Tree->SetItemCode(ShownCode());
    ItemsView()->MemoScriptDrawing->setPlainText(
        FShowItem ? FShowItem->Field(QStringLiteral("SCRIPT_DRAWING")).AsString() : QString());
    // The tables, lists and pictures in sight now; the others when their tab shows.
    FRowLoads->Changed();
}

void TItemsController::ShowProperties() {
    FPropertiesPanel->Tree->Show(FProperties);
    FPropertiesPanel->Tree->SetEditing(Editing());
}

// While an item is inserted nothing is stored to attach to: a clone shows the origin's
// files it takes with the option, a new item none.
QVariant TItemsController::AttachmentOwner(const QCheckBox& ACloneOption) const {
    if (!Editing() || FState != isInsert) return ShownOwner();
    return !FOriginCD_ITEM.isEmpty() && ACloneOption.isChecked() ? QVariant(FOriginCD_ITEM) : QVariant();
}

void TItemsController::TakeOverFamilyProperties() {
    if (!Editing()) return;
    if (FProperties.HasLiveRows() &&
        TMessage::MessageFormRef(TIntlItems::TextAskDeleteCurrenProperties, TMessageType::mtConfirmation,
                                 mbAceptarCancelar, TDefaultBtn::dbFirst, ItemsView()) == TModalResult::mrOk)
        ItemFamilyProperties::MarkDeleted(FProperties.Rows());
    SynchronizeProperties();
}

void TItemsController::SynchronizeProperties() {
    if (!Editing()) return;
    FPropertiesPanel->Tree->Synchronize(FModel->DBController(), FModel->DisplayFormats(),
                                        FEditItem->Field(QStringLiteral("CD_FAMILY")).AsString());
}

void TItemsController::SetAttachmentsReadOnly(bool AReadOnly) {
    if (ItemsView()->TabImages->IsReadOnly() == AReadOnly) return;
    for (TAttachmentsPanel* panel : {ItemsView()->TabImages, ItemsView()->TabDocuments})
        panel->SetReadOnly(AReadOnly);
    // Whose files they show changed with the edit: they are read again when seen.
    FRowLoads->Changed();
}

TCloneOptions TItemsController::CloneOptions() const {
    const TItemsView* view = ItemsView();
    TCloneOptions options;
    options.Configuration = view->CheckBoxCloneConfiguration->isChecked();
    options.Prices = view->CheckBoxClonePrices->isChecked();
    options.Properties = view->CheckBoxCloneProperties->isChecked();
    options.Images = view->CheckBoxCloneImages->isChecked();
    options.Documents = view->CheckBoxCloneDocuments->isChecked();
    return options;
}

// A pending clone shows what it takes by the option: the origin's prices, properties,
// pictures, images, documents and configuration, or none of them.
void TItemsController::ShowCloneOption(const QCheckBox* AOption) {
    if (FOriginCD_ITEM.isEmpty() || !Editing()) return;
    TItemsView* view = ItemsView();
    const TCloneOptions options = CloneOptions();
    if (!AOption || AOption == view->CheckBoxClonePrices) {
        FEditing->LoadClonePrices(FOriginCD_ITEM, options.Prices, FPrices);
        view->TreeViewPrices->Show(FPrices);
    }
    if (!AOption || AOption == view->CheckBoxCloneProperties) {
        FEditing->LoadCloneProperties(FOriginCD_ITEM, options.Properties, FProperties);
        ShowProperties();
    }
    if (!AOption || AOption == view->CheckBoxCloneImages || AOption == view->CheckBoxCloneConfiguration) {
        TItemEditing::TakeCloneParts(*FShowItem, options, *FEditItem);
        ShowRecord(FEditItem.get());
    }
    if (!AOption || AOption == view->CheckBoxCloneImages) view->TabImages->Reload();
    if (!AOption || AOption == view->CheckBoxCloneDocuments) view->TabDocuments->Reload();
}

// A property value that cannot be saved as typed (beyond a limit, not a number) is told in
// a box, with the focus on it; nothing is stored.
bool TItemsController::RefuseInvalidProperty() {
    const std::optional<TItemProperties::TRefusal> refusal = FProperties.FirstRefusal();
    if (!refusal) return false;
    TItemsView* view = ItemsView();
    view->TabControlData->setCurrentWidget(view->TabGeneral);
    TItemPropertiesTree* tree = FPropertiesPanel->Tree;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->data(0, Qt::UserRole).toInt() != refusal->Index) continue;
        tree->setCurrentItem(tree->topLevelItem(row));
        if (QWidget* style = tree->Style(row))
            if (auto* edit = style->findChild<QLineEdit*>()) edit->setFocus();
    }
    TMessage::MessageFormRef(refusal->Message, TMessageType::mtAttention, {TBtnMessage::mbOK},
                             TDefaultBtn::dbFirst, view);
    return true;
}
