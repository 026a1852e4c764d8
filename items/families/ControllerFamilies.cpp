#include "ControllerFamilies.h"

#include "ControllerMasterData.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Utilities.h"
#include "ViewFamilies.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int ItemHeight = 22;
const QString GroupField = QStringLiteral("CD_PROPERTY_GROUP");

QString CodeAndDescription(const TCustomOrm& ARecord, const QString& ACode, const QString& ADescription) {
    return ARecord.Field(ACode).AsString() + QStringLiteral("   ") + ARecord.Field(ADescription).AsString();
}

// The family a tree item stands for; its data is its place in the list.
TFamilyOrm* FamilyOf(const std::vector<TFamilyOrm*>& AList, const QTreeWidgetItem* AItem) {
    if (!AItem) return nullptr;
    const int index = AItem->data(0, Qt::UserRole).toInt();
    return index >= 0 && index < static_cast<int>(AList.size()) ? AList[index] : nullptr;
}

} // namespace

TFamiliesController::TFamiliesController(TSetup& ASetup)
    : TModelController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amFamilies, TAppGroup::agInvoicing);
    SetModel(std::make_unique<TFamiliesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TFamiliesController::~TFamiliesController() {
    for (auto* reports : {&FReportList, &FReportDesign})
        if (*reports) (*reports)->CloseView();
}

TFamiliesView* TFamiliesController::FamiliesView() const {
    return static_cast<TFamiliesView*>(View());
}

TFormModuleView* TFamiliesController::CreateModuleView() {
    auto* view = new TFamiliesView;
    Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    WireView(*view);
    return view;
}

void TFamiliesController::WireView(TFamiliesView& AView) {
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, [AHandler] { AHandler(); });
    };
    const auto selectTop = [this, &AView](bool ALast) {
        QTreeWidget* tree = AView.TreeView;
        if (tree->topLevelItemCount() > 0)
            SelectItem(tree->topLevelItem(ALast ? tree->topLevelItemCount() - 1 : 0));
    };
    const auto step = [this, &AView](bool ANext) {
        QTreeWidgetItem* current = AView.TreeView->currentItem();
        if (!current) return;
        QTreeWidgetItem* to = ANext ? AView.TreeView->itemBelow(current) : AView.TreeView->itemAbove(current);
        if (to) SelectItem(to);
    };
    wire(AView.BtnFirst, [selectTop] { selectTop(false); });
    wire(AView.BtnLast, [selectTop] { selectTop(true); });
    wire(AView.BtnPrior, [step] { step(false); });
    wire(AView.BtnNext, [step] { step(true); });
    wire(AView.ImageClone, [this] { OnClick_Clone(); });
    wire(AView.ImageRefresh, [this] { OnClick_Refresh(); });
    wire(AView.ImageRefreshRow, [this] { OnClick_Refresh(); });
    wire(AView.BtnDsgReports, [this] { OpenReports(FReportDesign, true); });
    wire(AView.BtnQuickNew, [this] { OnClick_QuickNew(); });
    wire(AView.BtnGoSearch, [&AView] { AView.ShowSearchPage(); });
    wire(AView.BtnGoEdition, [&AView] { AView.ShowEditPage(); });
    wire(AView.ImageHelpSearch, [this] { ShowHelp(); });
    wire(AView.ImageHelpEdit, [this] { ShowHelp(); });
    wire(AView.BtnListPropertyGroups, [this] { OnClick_ListPropertyGroups(); });
    GuardedConnect(AView.TreeView, &QTreeWidget::currentItemChanged, [this] { SelectionChanged(); });
    GuardedConnect(AView.TreeView, &QTreeWidget::itemDoubleClicked,
                   [this] { HookMethod().IsAssigned() ? ConfirmChoice() : FamiliesView()->ShowEditPage(); });
    GuardedConnect(AView.TreeView, &QWidget::customContextMenuRequested,
                   [this](const QPoint& APos) { ContextMenu(APos); });
    GuardedConnect(AView.MenuItemInsertAsChilds, &QAction::triggered, [this] { InsertMarkedAsChilds(); });
    GuardedConnect(AView.MenuItemSetItemToRoot, &QAction::triggered, [this] { SetSelectedInRoot(); });
    const auto pairWith = [this](QComboBox* AFrom, QComboBox* ATo) {
        GuardedConnect(AFrom, &QComboBox::activated,
                       [AFrom, ATo] { ATo->setCurrentIndex(AFrom->currentIndex()); });
    };
    pairWith(AView.ComboBoxCD_PROPERTY_GROUP, AView.ComboBoxDS_PROPERTY_GROUP);
    pairWith(AView.ComboBoxDS_PROPERTY_GROUP, AView.ComboBoxCD_PROPERTY_GROUP);
    for (QComboBox* combo : {AView.ComboBoxCD_PROPERTY_GROUP, AView.ComboBoxDS_PROPERTY_GROUP})
        combo->installEventFilter(this);
}

void TFamiliesController::RegisterControls() {
    TFamiliesView* view = FamiliesView();
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast, view->BtnGoSearch,
             view->ImageRefreshRow, view->ImageClone, view->TreeView})
        view->ModeListAdd(control, TMode::fmView);
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_FAMILY, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_FAMILY, TMode::fmEdit, mandatory);
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->ComboBoxCD_PROPERTY_GROUP, view->ComboBoxDS_PROPERTY_GROUP, view->BtnListPropertyGroups})
        view->ModeListAdd(control, TMode::fmEdit);
    view->EditCD_FAMILY->setMaxLength(16);
    view->EditDS_FAMILY->setMaxLength(50);
    FillPropertyGroups();
}

void TFamiliesController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    FIntl.ChangeLanguage(Setup().Language());
    TFamiliesView* view = FamiliesView();
    view->setWindowTitle(FIntl.Caption);
    view->BtnDsgReports->setText(TIntlCommon(Setup().Language()).CaptionInvReportDesign);
    view->LabelCode->setText(FIntl.LabelCode);
    view->LabelDescription->setText(FIntl.LabelDescription);
    view->LabelPropertyGroup->setText(FIntl.LabelPropertyGroup);
    view->MenuItemInsertAsChilds->setText(FIntl.MenuItemInsertAsChilds);
    view->MenuItemSetItemToRoot->setText(FIntl.MenuItemSetItemToRoot);
}

void TFamiliesController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgLanguageChanged || !FamiliesView()) return;
    if (FamiliesView()->Mode() != TMode::fmView) return;
    const QString code = ShownCode();
    BuildTree();
    SelectCode(code);
}

void TFamiliesController::ViewClosing() {
    FShowItem = nullptr;
    FListItems.clear();
    FRoots.clear();
    FListProperties.clear();
}

// The tree

// The search box does not filter the tree: every build shows all families.
void TFamiliesController::Search(const QString&) {
    BuildTree();
}

void TFamiliesController::BuildTree() {
    TFamiliesView* view = FamiliesView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    const QSignalBlocker quiet(view->TreeView);
    view->TreeView->clear();
    FShowItem = nullptr;
    FListItems.clear();
    Model().Refresh();
    FRoots = Model().LoadTree();
    AddTreeItems(FRoots, nullptr);
    view->TreeView->expandAll();
    if (view->TreeView->topLevelItemCount() > 0)
        view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));
    SelectionChanged();
}

void TFamiliesController::AddTreeItems(std::vector<std::unique_ptr<TFamilyOrm>>& AFamilies,
                                       QTreeWidgetItem* AParent) {
    QTreeWidget* tree = FamiliesView()->TreeView;
    int position = 0;
    for (auto& family : AFamilies) {
        auto* item = AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem(tree);
        item->setText(0,
                      CodeAndDescription(*family, QStringLiteral("CD_FAMILY"), QStringLiteral("DS_FAMILY")));
        item->setData(0, Qt::UserRole, static_cast<int>(FListItems.size()));
        item->setData(0, TFamiliesTree::CodeRole, family->FCD_FAMILY->AsString());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setSizeHint(0, QSize(0, ItemHeight));
        family->InViewIndex = position++;
        FListItems.push_back(family.get());
        AddTreeItems(family->FSubFamilies, item);
    }
}

QTreeWidgetItem* TFamiliesController::TreeItemOf(const QString& ACode) const {
    for (QTreeWidgetItemIterator it(FamiliesView()->TreeView); *it; ++it)
        if (const TFamilyOrm* family = FamilyOf(FListItems, *it);
            family && family->FCD_FAMILY->AsString() == ACode)
            return *it;
    return nullptr;
}

void TFamiliesController::SelectItem(QTreeWidgetItem* AItem) {
    if (!AItem) return;
    FamiliesView()->TreeView->setCurrentItem(AItem);
    AItem->setSelected(true);
}

void TFamiliesController::SelectCode(const QString& ACode) {
    SelectItem(TreeItemOf(ACode));
}

// The shown family follows the selected item while nothing is edited.
void TFamiliesController::SelectionChanged() {
    if (FamiliesView()->Mode() != TMode::fmView) return;
    FShowItem = FamilyOf(FListItems, FamiliesView()->TreeView->currentItem());
    ShowRecord(FShowItem);
}

void TFamiliesController::RebuildProperties() {
    QTreeWidget* tree = FamiliesView()->TreeViewProperties;
    tree->clear();
    FListProperties.clear();
    if (!FShowItem) return;
    for (Model().RefreshAllProperties(ShownCode()); !Model().PropertyTypesEof(); Model().NextPropertyType()) {
        FListProperties.push_back(Model().GetCurrentPropertyType());
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, CodeAndDescription(*FListProperties.back(), QStringLiteral("CD_PROPERTY_TYPE"),
                                            QStringLiteral("DS_PROPERTY_TYPE")));
        item->setData(0, Qt::UserRole, PropertyTypeCount() - 1);
        item->setSizeHint(0, QSize(0, ItemHeight));
    }
}

QString TFamiliesController::ShownCode() const {
    return FShowItem ? FShowItem->FCD_FAMILY->AsString() : QString();
}

void TFamiliesController::OnClick_Refresh() {
    const QString code = ShownCode();
    BuildTree();
    SelectCode(code);
}

// Moves

void TFamiliesController::ContextMenu(const QPoint& APos) {
    TFamiliesView* view = FamiliesView();
    QTreeWidgetItem* item = view->TreeView->itemAt(APos);
    if (item) SelectItem(item);
    view->MenuItemInsertAsChilds->setEnabled(item != nullptr);
    view->MenuItemSetItemToRoot->setEnabled(item != nullptr);
    view->PopupMenuItems->popup(view->TreeView->viewport()->mapToGlobal(APos));
}

// Only marked roots move; one that is an ancestor of the new parent would close a
// cycle, and the model refuses it again inside the move's transaction.
void TFamiliesController::InsertMarkedAsChilds() {
    QTreeWidget* tree = FamiliesView()->TreeView;
    QTreeWidgetItem* target = tree->currentItem();
    const TFamilyOrm* parent = FamilyOf(FListItems, target);
    if (!parent) return;
    target->setCheckState(0, Qt::Unchecked);
    const QString parentCode = parent->FCD_FAMILY->AsString();
    const QStringList ancestors = Model().GetInheritance(parentCode);
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = tree->topLevelItem(index);
        if (item->checkState(0) != Qt::Checked) continue;
        const QString child = FamilyOf(FListItems, item)->FCD_FAMILY->AsString();
        if (!ancestors.contains(child)) Model().AssignParent(parentCode, child);
    }
    BuildTree();
    SelectCode(parentCode);
}

void TFamiliesController::SetSelectedInRoot() {
    const TFamilyOrm* family = FamilyOf(FListItems, FamiliesView()->TreeView->currentItem());
    if (!family) return;
    const QString code = family->FCD_FAMILY->AsString();
    Model().ClearParent(code);
    BuildTree();
    SelectCode(code);
}

// Editors

void TFamiliesController::FillPropertyGroups() {
    TFamiliesView* view = FamiliesView();
    view->ComboBoxCD_PROPERTY_GROUP->clear();
    view->ComboBoxDS_PROPERTY_GROUP->clear();
    TQuery& groups = Model().PropertyGroups();
    for (Model().RefreshPropertyGroups(); !groups.Eof(); groups.Next()) {
        const QString code = groups.AsString(GroupField).trimmed();
        view->ComboBoxCD_PROPERTY_GROUP->addItem(code, code);
        view->ComboBoxDS_PROPERTY_GROUP->addItem(groups.AsString(QStringLiteral("DS_PROPERTY_GROUP")), code);
    }
}

void TFamiliesController::SetPropertyGroup(const QString& ACode) {
    TFamiliesView* view = FamiliesView();
    for (QComboBox* combo : {view->ComboBoxCD_PROPERTY_GROUP, view->ComboBoxDS_PROPERTY_GROUP})
        combo->setCurrentIndex(ACode.isEmpty() ? -1 : combo->findData(ACode));
}

void TFamiliesController::ShowRecord(const TFamilyOrm* ARecord) {
    TFamiliesView* view = FamiliesView();
    view->EditCD_FAMILY->setText(ARecord ? ARecord->FCD_FAMILY->AsString() : QString());
    view->EditDS_FAMILY->setText(ARecord ? ARecord->FDS_FAMILY->AsString() : QString());
    SetPropertyGroup(ARecord ? ARecord->FCD_PROPERTY_GROUP->AsString() : QString());
    if (ARecord == FShowItem) RebuildProperties();
}

void TFamiliesController::ReadEdits(TFamilyOrm& ARecord) const {
    TFamiliesView* view = FamiliesView();
    const auto set = [](TOrmField& AField, const QString& AText) {
        if (AText.isEmpty())
            AField.Clear();
        else
            AField.SetAsString(AText);
    };
    set(*ARecord.FCD_FAMILY, view->EditCD_FAMILY->text().trimmed());
    set(*ARecord.FDS_FAMILY, view->EditDS_FAMILY->text().trimmed());
    set(*ARecord.FCD_PROPERTY_GROUP, view->ComboBoxCD_PROPERTY_GROUP->currentData().toString());
}

// A property group dragged from another screen is taken while editing.
bool TFamiliesController::GroupDropped(QEvent* AEvent) {
    const bool editing = FamiliesView()->Mode() == TMode::fmEdit && FEditItem;
    QString recordClass;
    QString key;
    if (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(AEvent);
        if (editing && RecordMime::Read(drag->mimeData(), recordClass, key) &&
            recordClass == QLatin1String("TPropertyGroupOrm")) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(AEvent);
    if (editing && RecordMime::Read(drop->mimeData(), recordClass, key) &&
        recordClass == QLatin1String("TPropertyGroupOrm")) {
        Guard([this, key] { PropertyGroupCodeChosen(key); });
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
    }
    return true;
}

// The Delete key in a property group box clears the edited family's group.
bool TFamiliesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TFamiliesView* view = FamiliesView();
    const bool groupBox =
        view && (AWatched == view->ComboBoxCD_PROPERTY_GROUP || AWatched == view->ComboBoxDS_PROPERTY_GROUP);
    const QEvent::Type type = AEvent->type();
    if (groupBox && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop))
        return GroupDropped(AEvent);
    if (view && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete &&
        (AWatched == view->ComboBoxCD_PROPERTY_GROUP || AWatched == view->ComboBoxDS_PROPERTY_GROUP)) {
        if (view->Mode() == TMode::fmEdit && FEditItem) {
            FEditItem->FCD_PROPERTY_GROUP->Clear();
            SetPropertyGroup(QString());
        }
        return true;
    }
    return TModelController::eventFilter(AWatched, AEvent);
}

void TFamiliesController::OnClick_ListPropertyGroups() {
    if (!CallerManager() || !FEditItem) return;
    const TConfirmSearchEvent pick(this, [this](TCustomController&, TCustomOrm* ARecord) {
        Guard([this, ARecord] { PropertyGroupChosen(ARecord); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(QStringLiteral("TPropertyGroupsController")), pick,
                                 GroupField, FEditItem->FCD_PROPERTY_GROUP->AsString(), TLocateOptions(),
                                 Setup(), TfwTools::IsShiftKeyPressed());
}

void TFamiliesController::PropertyGroupChosen(TCustomOrm* AGroup) {
    TFamiliesView* view = FamiliesView();
    if (!AGroup || !view || view->Mode() != TMode::fmEdit || !FEditItem) return;
    PropertyGroupCodeChosen(AGroup->Field(GroupField).AsString());
}

void TFamiliesController::PropertyGroupCodeChosen(const QString& ACode) {
    FillPropertyGroups();
    SetPropertyGroup(ACode);
    FEditItem->FCD_PROPERTY_GROUP->SetAsString(ACode);
}

// Editing

bool TFamiliesController::RefuseWhenEmpty() {
    if (FShowItem && !Model().TableIsEmpty()) return false;
    FamiliesView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TFamiliesController::StartEditing(std::unique_ptr<TFamilyOrm> AItem, TState AState, bool ACodeEditable) {
    TFamiliesView* view = FamiliesView();
    FEditItem = std::move(AItem);
    FState = AState;
    view->SetCodeEditable(view->EditCD_FAMILY, ACodeEditable);
    ShowRecord(FEditItem.get());
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    (ACodeEditable ? view->EditCD_FAMILY : view->EditDS_FAMILY)->setFocus();
}

void TFamiliesController::EndEditing() {
    FEditItem.reset();
    FState = TState::Nothing;
    FamiliesView()->SetFormMode(TMode::fmView);
}

void TFamiliesController::OnClick_New() {
    auto item = std::make_unique<TFamilyOrm>(Setup().DisplayFormats());
    item->New();
    Model().SetDefaultValues(*item);
    FOriginalCode.clear();
    StartEditing(std::move(item), TState::Inserting, true);
}

void TFamiliesController::OnClick_QuickNew() {
    FamiliesView()->ShowEditPage();
    OnClick_New();
}

// A clone hangs next to the shown family, with its description and group.
void TFamiliesController::OnClick_Clone() {
    if (RefuseWhenEmpty()) return;
    auto item = CloneOrm(*FShowItem);
    item->Edit();
    item->FCD_FAMILY->Clear();
    FOriginalCode.clear();
    StartEditing(std::move(item), TState::Inserting, true);
}

void TFamiliesController::OnClick_Modify() {
    if (RefuseWhenEmpty()) return;
    const bool referenced = Model().IsReferenced(ShownCode());
    auto item = CloneOrm(*FShowItem);
    item->Edit();
    FOriginalCode = ShownCode();
    StartEditing(std::move(item), TState::Modifying, !referenced);
}

bool TFamiliesController::ValidateEdited() {
    TFamiliesView* view = FamiliesView();
    if (!view->Validate()) {
        if (view->Erroneous()) view->Erroneous()->setFocus();
        return false;
    }
    ReadEdits(*FEditItem);
    const QString code = FEditItem->FCD_FAMILY->AsString();
    const bool sameCode =
        FState == TState::Modifying && code.compare(FOriginalCode, Qt::CaseInsensitive) == 0;
    if (!sameCode && Model().PreviouslyExists(code)) {
        view->EditCD_FAMILY->setFocus();
        view->ShowMessage(
            FormatText(TIntlCommon(Setup().Language()).TextPKProvidedExists, {FIntl.LabelCode}));
        return false;
    }
    return Model().BusinessRulesValidate(*FEditItem);
}

void TFamiliesController::Save() {
    if (FState == TState::Modifying)
        Model().Update(*FEditItem, *FShowItem);
    else
        Model().Insert(*FEditItem);
}

void TFamiliesController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    TFamiliesView* view = FamiliesView();
    const TIntlCommon texts(Setup().Language());
    FEditItem->Post();
    const QString code = FEditItem->FCD_FAMILY->AsString();
    try {
        Save();
    } catch (const Exception& failure) {
        FEditItem->Edit();
        if (dynamic_cast<const EcvModelInsertImpossible*>(&failure))
            view->ShowMessage(texts.TextExceptionImpossibleInsert);
        else if (dynamic_cast<const EcvModelUpdateImpossible*>(&failure))
            view->ShowMessage(texts.TextExceptionImpossibleUpdate);
        else if (dynamic_cast<const EcvModelRecordNotFound*>(&failure))
            view->ShowMessage(texts.TextExceptionRecordNotFound);
        else
            view->ShowMessage(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amFamilies), TControllersManager::MsgRowChanged);
    const TState state = FState;
    EndEditing();
    BuildTree();
    SelectCode(code);
    if (!view->EditSearch->text().trimmed().isEmpty() && state == TState::Inserting)
        view->ShowMessage(texts.TextNoteNewItemOutOfSearch);
}

void TFamiliesController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    EndEditing();
    ShowRecord(FShowItem);
}

void TFamiliesController::OnClick_Delete() {
    if (RefuseWhenEmpty()) return;
    TFamiliesView* view = FamiliesView();
    const TIntlCommon texts(Setup().Language());
    const QString code = ShownCode();
    if (Model().IsReferenced(code)) {
        view->ShowMessage(
            FormatText(texts.TextReferencedInTable, {code, Model().DBIntegrity()->LastTableName()}));
        return;
    }
    if (TMessage::MessageFormRef(texts.TextAskForDelete, TMessageType::mtConfirmation, mbAceptarCancelar,
                                 TDefaultBtn::dbSecond, view) != TModalResult::mrOk)
        return;
    QTreeWidgetItem* item = view->TreeView->currentItem();
    const QString parent = FShowItem->FCD_FAMILY_PARENT->AsString();
    const int position =
        item->parent() ? item->parent()->indexOfChild(item) : view->TreeView->indexOfTopLevelItem(item);
    try {
        Model().Delete(*FShowItem);
    } catch (const EcvModelRecordNotFound&) {
        view->ShowMessage(texts.TextExceptionRecordNotFound);
        return;
    } catch (const EcvModelDeleteImpossible&) {
        view->ShowMessage(texts.TextExceptionImpossibleDelete);
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amFamilies), TControllersManager::MsgRowChanged);
    BuildTree();
    if (FListItems.empty()) {
        view->ShowSearchPage();
        return;
    }
    QTreeWidgetItem* parentItem = parent.isEmpty() ? nullptr : TreeItemOf(parent);
    const int siblings = parentItem ? parentItem->childCount() : view->TreeView->topLevelItemCount();
    if (siblings == 0) return;
    const int at = qMin(qMax(0, position - 1), siblings - 1);
    SelectItem(parentItem ? parentItem->child(at) : view->TreeView->topLevelItem(at));
}

// Picker

void TFamiliesController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    const QVariant first =
        KeyValues.typeId() == QMetaType::QVariantList ? KeyValues.toList().value(0) : KeyValues;
    LocateCode(first.toString());
}

bool TFamiliesController::LocateCode(const QString& ACode) {
    TFamiliesView* view = FamiliesView();
    if (ACode.isEmpty() || !view) return false;
    const TIntlCommon texts(Setup().Language());
    if (view->Mode() == TMode::fmEdit) {
        view->ShowMessage(texts.TextMustNotBeInEditMode);
        return false;
    }
    if (!view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        BuildTree();
    }
    if (!Model().Locate(ACode) || !TreeItemOf(ACode)) {
        view->ShowMessage(texts.TextRecordNotFound);
        return false;
    }
    SelectCode(ACode);
    return true;
}

// Reports

void TFamiliesController::OnClick_Report() {
    OpenReports(FReportList, false);
}

void TFamiliesController::OpenReports(std::unique_ptr<TReportingController>& AController, bool ADesign) {
    OpenModuleReports(Setup(), Model(), ModuleMng()->ModuleName(), *FamiliesView(), AController, ADesign,
                      FIntl.ReportCaption);
}
