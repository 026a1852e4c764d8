// The configuration editor's first-level rows: inserting components, copy and paste,
// moves, storing the rows, and the tree's pop-up menu entries.

#include "ConfigEditBracket.h"
#include "ConfigurationFingerprint.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "ControllerListItems.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ManufacturingTypes.h"
#include "ModelItemTypes.h"
#include "ModelItems.h"
#include "ORMItemType.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <optional>
#include <utility>

namespace {

const QString ItemRecordClass = QStringLiteral("TItemOrm");

// The kinds whose rows start as boards laid down, with the item's named dimensions.
bool IsBoardKind(TCSGObject AKind) {
    switch (AKind) {
    case TCSGObject::csgSection:
    case TCSGObject::csgDivision:
    case TCSGObject::csgRawboard:
    case TCSGObject::csgBoardOneSide:
    case TCSGObject::csgBoardTwoSides:
    case TCSGObject::csgEdge:
        return true;
    default:
        return false;
    }
}

// What a new row takes from its component item, by the component's kind.
struct TKindDefaults {
    bool Horizontal = false;
    bool EmptyLayout = false;
    bool DimX = false, DimY = false, DimZ = false;
};

TKindDefaults DefaultsOf(TCSGObject AKind) {
    switch (AKind) {
    case TCSGObject::csgNone:
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgOtherOp:
        return {true, false, true, true, true};
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
        return {true, true, false, false, true};
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        return {true, true, true, false, true};
    case TCSGObject::csgCountersunk:
    case TCSGObject::csgMark:
    case TCSGObject::csgReduction:
    case TCSGObject::csgChannel:
    case TCSGObject::csgCleavage:
        return {true, true, true, true, true};
    default:
        // The mitre joints A to H, the last kinds, as the marks.
        if (AKind >= TCSGObject::csgMitreJointA) return {true, true, true, true, true};
        return {};
    }
}

} // namespace

// Storing the rows

void TConfigurationsController::RememberStoredRows() {
    FStoredRows = FItem ? StoredConfigurationFingerprint(*Setup().DBController(),
                                                         FItem->Field(QStringLiteral("CD_ITEM")).AsString())
                        : QByteArray();
}

void TConfigurationsController::ReloadStoredRows() {
    if (!FItem) return;
    const std::unique_ptr<TItemOrm> item = FItem->Clone();
    item->Configuration().clear();
    ++FRowsReloads;
    ShowConfiguration(*item);
}

bool TConfigurationsController::SaveChanges() {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return false;
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlCommon(Setup().Language()).TextMustNotBeInEditMode);
        return false;
    }
    const QString code = FItem->Field(QStringLiteral("CD_ITEM")).AsString();
    for (;;) {
        QByteArray found;
        try {
            if (FModel->StoreConfiguration(code, FItem->Configuration(), FStoredRows, found)) {
                FStoredRows = found;
                if (v) v->ShowMessage(TIntlConfigurations::TextAllChangesHaveBeenSaved);
                AnnounceStoredRows();
                return true;
            }
        } catch (const Exception& failure) {
            // The engine's own words say which row and why.
            QString text = failure.Message();
            const auto* refused = dynamic_cast<const EcvModelException*>(&failure);
            if (refused && !refused->Reason().isEmpty()) text += u'\n' + refused->Reason();
            TMessage::Error(v, text);
            if (v) v->ShowMessage(TIntlConfigurations::TextNotPossibleSaveConfiguration);
            return false;
        }
        // Someone stored other rows since this editor read them.
        const int answer =
            TMessage::MessageFormRef(TIntlConfigurations::TextRowsChangedMeanwhile,
                                     TMessageType::mtConfirmation, mbSiNoCancelar, TDefaultBtn::dbThird, v);
        if (answer == TModalResult::mrYes) {
            FStoredRows = found;
            continue;
        }
        if (answer == TModalResult::mrNo) ReloadStoredRows();
        return false;
    }
}

// The item screen shows whether the item has a configuration now; told once the save's
// handler has ended, so that no screen works on the editor's members meanwhile.
void TConfigurationsController::AnnounceStoredRows() {
    QTimer::singleShot(0, this, [this] {
        BroadcastMessage(static_cast<int>(TAppModule::amProductConfigurator),
                         TControllersManager::MsgRowChanged);
    });
}

// Inserting a component

void TConfigurationsController::OnClick_ItemList() {
    if (!FItem || !CallerManager()) return;
    const TConfirmSearchEvent hook =
        TListItemsController::ItemHook(this, [this](std::unique_ptr<TItemOrm> AItem) {
            Guard([this, &AItem] { OnClick_OK_NewComponent(nullptr, *AItem); });
        });
    CallerManager()->Instantiate(TControllerClass::Named(QStringLiteral("TListItemsController")), hook,
                                 Setup(), TfwTools::IsShiftKeyPressed());
}

void TConfigurationsController::OnClick_OK_NewComponent(QObject* ASender, const TItemOrm& AItem) {
    Q_UNUSED(ASender)
    InsertComponent(AItem);
}

void TConfigurationsController::InsertComponent(const TItemOrm& AItem) {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    // Nothing is kept only in memory: a row inserted now could not be stored.
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    // The member's reads share one transaction, ended before the rows are stored.
    std::optional<TTransaction> reads(std::in_place, *Setup().DBController());
    auto member = std::make_unique<TConfigMemberOrm>(Setup().DisplayFormats());
    member->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    member->New();
    FModel->SetDefaultValues(*member);
    const TConfigMemberOrm::TSynonyms synonyms = ReadSynonyms();
    member->SetSynonyms(synonyms);
    // A variable's name in formulas: its synonym when the synonym has a second name.
    const auto nameFor = [&synonyms](const QString& AVariable) {
        const auto entry = synonyms->constFind(AVariable);
        return entry != synonyms->constEnd() && !entry->SynonymTwo.trimmed().isEmpty()
                   ? entry->SynonymName.trimmed().toUpper()
                   : AVariable;
    };
    const auto set = [&member](const char* AField, const QString& AValue) {
        member->Field(QLatin1String(AField)).SetAsString(AValue);
    };
    const QString itemCode = AItem.Field(QStringLiteral("CD_ITEM")).AsString();
    set("FORMULA_QTY_QUANTITY", nameFor(QStringLiteral("QTY_QUANTITY")) + QStringLiteral(" * 1"));
    set("FORMULA_CD_COMPONENT", u'"' + itemCode + u'"');
    set("DS_COMPONENT", AItem.Field(QStringLiteral("DS_ITEM")).AsString());
    const auto type = FModelItemTypes->GetForCD_ITEM(itemCode);
    const TCSGObject kind =
        type ? TManufacturingTools::GetCSGObject(type->Field(QStringLiteral("CSG_OBJECT")).AsString())
             : TCSGObject::csgNone;
    if (IsBoardKind(kind)) {
        set("ORIENTATION", QStringLiteral("H"));
        set("LAYOUT", QStringLiteral("D"));
        for (const char* axis : {"DIM_X", "DIM_Y", "DIM_Z"})
            member->Field(QStringLiteral("FORMULA_") + QLatin1String(axis))
                .SetAsString(nameFor(QLatin1String(axis)));
    }
    set("CD_PARENT", FItem->Field(QStringLiteral("CD_ITEM")).AsString());
    member->EvaluateKeepingError(FItem.get());

    // The component item as stored gives the orientation, layout and measures by kind.
    const TKindDefaults defaults = DefaultsOf(kind);
    if (defaults.Horizontal) {
        const std::unique_ptr<TItemOrm> component =
            TItemsModel(*Setup().DBController(), Setup().DisplayFormats(), false)
                .GetCurrent(member->Field(QStringLiteral("CD_COMPONENT")).AsString());
        set("ORIENTATION", QStringLiteral("H"));
        if (defaults.EmptyLayout) member->Field(QStringLiteral("LAYOUT")).Clear();
        if (!component->Field(QStringLiteral("CD_ITEM")).IsNull()) {
            const std::pair<bool, const char*> axes[] = {
                {defaults.DimX, "DIM_X"}, {defaults.DimY, "DIM_Y"}, {defaults.DimZ, "DIM_Z"}};
            for (const auto& [wanted, axis] : axes)
                if (wanted)
                    member->Field(QStringLiteral("FORMULA_") + QLatin1String(axis))
                        .SetAsString(component->Field(QLatin1String(axis)).AsString());
        }
        // The values follow the formulas just set.
        member->EvaluateKeepingError(FItem.get());
    }
    const QString station = member->Field(QStringLiteral("CD_MNF_STATION")).AsString();
    FModel->LoadConfiguration(*member, member->Configuration(), station,
                              member->Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    member->Post();
    reads->Commit();
    reads.reset();
    AppendFirstLevelMember(std::move(member));
}

void TConfigurationsController::AppendFirstLevelMember(std::unique_ptr<TConfigMemberOrm> AMember) {
    TConfigurationsView* v = ConfigurationsView();
    // An item inside its own configuration would expand without end: nothing is stored.
    if (ComposesConfiguredItem(*AMember)) {
        TMessage::Error(v, EcvRecursiveCompositionNotAllowed::Text);
        return;
    }
    TConfigMemberOrm* added = AMember.get();
    FItem->Configuration().push_back(std::move(AMember));
    QPersistentModelIndex row;
    if (v) {
        row = FTreeModel->AppendMember(added);
        InstallRowButtons();
    }
    const int reloads = FRowsReloads;
    SaveChanges();
    // Reloaded: the tree shows the stored rows and the member is gone.
    if (reloads != FRowsReloads) return;
    if (v && !added->Configuration().empty()) v->ShowMessage(TIntlConfigurations::TextBranchReconstructed);
    EvaluateItem(*FItem);
    if (!v) return;
    v->TreeViewDeploy->setCurrentIndex(row);
    SyncTreeView();
    DrawIfAutoDrawingOn();
}

// Drag and drop of items

bool TConfigurationsController::DragOver(QObject* ATarget, const QMimeData* AData) const {
    TConfigurationsView* v = ConfigurationsView();
    QString recordClass, key;
    return v && ATarget == v->DropTargetInsertComponent && v->Mode() != TMode::fmEdit &&
           RecordMime::Read(AData, recordClass, key) && recordClass == ItemRecordClass;
}

void TConfigurationsController::DragDrop(QObject* ATarget, const QMimeData* AData) {
    TConfigurationsView* v = ConfigurationsView();
    QString recordClass, key;
    if (!v || !RecordMime::Read(AData, recordClass, key)) return;
    if (recordClass != ItemRecordClass || ATarget != v->DropTargetInsertComponent) {
        v->ShowMessage(TIntlConfigurations::TextForbiddenDrop);
        return;
    }
    const std::unique_ptr<TItemOrm> item =
        TItemsModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetCurrent(key);
    if (item->Field(QStringLiteral("CD_ITEM")).IsNull()) {
        v->ShowMessage(TIntlCommon(Setup().Language()).TextRecordNotFound);
        return;
    }
    OnClick_OK_NewComponent(ATarget, *item);
}

bool TConfigurationsController::FilterRowDrop(QObject* AWatched, QEvent* AEvent) {
    TConfigurationsView* v = ConfigurationsView();
    const QEvent::Type type = AEvent->type();
    if (!v || AWatched != v->DropTargetInsertComponent ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* drop = static_cast<QDropEvent*>(AEvent); // a drag-move event is a drop event
    if (type == QEvent::Drop) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        Guard([&] { DragDrop(AWatched, drop->mimeData()); });
        return true;
    }
    if (DragOver(AWatched, drop->mimeData())) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    drop->ignore();
    QString recordClass, key;
    if (type == QEvent::DragEnter && RecordMime::Read(drop->mimeData(), recordClass, key) &&
        recordClass != ItemRecordClass)
        v->ShowMessage(TIntlConfigurations::TextForbiddenDrop);
    return true;
}

void TConfigurationsController::WireRows() {
    TConfigurationsView* v = ConfigurationsView();
    v->DropTargetInsertComponent->installEventFilter(this);
    GuardedConnect(v->PopupMenuTreeViewItem, &QMenu::aboutToShow, [this] { OnPopup_TreeViewPopup(); });
}

// Copy and paste

void TConfigurationsController::OnClick_CopyComponent() {
    if (!FShowComponent) return;
    FSavedComponent = FShowComponent->Clone();
}

void TConfigurationsController::OnPopup_TreeViewPopup() {
    TConfigurationsView* v = ConfigurationsView();
    for (QAction* action : v->PopupMenuTreeViewItem->actions())
        if (action->objectName() == QLatin1String("MenuItemPasteComponent"))
            action->setEnabled(FSavedComponent && SelectedIsFirstLevel());
}

void TConfigurationsController::OnClick_PasteComponent() {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem || !FSavedComponent || (v && !SelectedIsFirstLevel())) return;
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    // The kept copy stays as it is for the next paste.
    std::unique_ptr<TConfigMemberOrm> member = FSavedComponent->Clone();
    member->Edit();
    member->Field(QStringLiteral("CD_PARENT"))
        .SetAsString(FItem->Field(QStringLiteral("CD_ITEM")).AsString());
    member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(-1);
    member->EvaluateKeepingError(FItem.get());
    if (member->DataSet().CanModify()) member->Post();
    AppendFirstLevelMember(std::move(member));
}

// Moving rows

void TConfigurationsController::MoveSelectedRow(int AStep, const QString& AAtTheEnd) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    const QModelIndex row = SelectedRow();
    const int from = row.row();
    const int to = from + AStep;
    if (!FItem || FTreeModel->rowCount() == 0 || !SelectedIsFirstLevel() || to < 0 ||
        to >= FTreeModel->rowCount()) {
        v->ShowMessage(AAtTheEnd);
        return;
    }
    if (v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    FTreeModel->MoveFirstLevelRow(from, to);
    TMembers& members = FItem->Configuration();
    std::swap(members[static_cast<size_t>(from)], members[static_cast<size_t>(to)]);
    InstallRowButtons();
    v->TreeViewDeploy->setCurrentIndex(FTreeModel->index(to, 0));
    const int reloads = FRowsReloads;
    SaveChanges();
    if (reloads != FRowsReloads) return;
    SyncTreeView();
    DrawIfAutoDrawingOn();
}

void TConfigurationsController::OnClick_MoveUpDeploy() {
    MoveSelectedRow(-1, TIntlConfigurations::TextItemIsAtTheTop);
}

void TConfigurationsController::OnClick_MoveDownDeploy() {
    MoveSelectedRow(1, TIntlConfigurations::TextItemIsAtTheBottom);
}

void TConfigurationsController::DrawIfAutoDrawingOn() {
    if (ConfigurationsView()->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

// The selected component elsewhere

void TConfigurationsController::OpenConfigurationInANewInstance() {
    if (!FShowComponent || !CallerManager()) return;
    const QString code = FShowComponent->Field(QStringLiteral("CD_COMPONENT")).AsString();
    TItemsModel items(*Setup().DBController(), Setup().DisplayFormats(), false);
    // The component's stored item, so that its own formulas see its measures.
    std::unique_ptr<TItemOrm> item = items.GetCurrent(code);
    if (item->Field(QStringLiteral("CD_ITEM")).IsNull()) {
        item->Edit();
        items.SetDefaultValues(*item);
        item->Field(QStringLiteral("CD_ITEM")).SetAsString(code);
        item->Field(QStringLiteral("DS_ITEM"))
            .SetAsString(FShowComponent->Field(QStringLiteral("DS_COMPONENT")).AsString());
        PostAllowingMissingValues(*item);
    }
    const int index = CallerManager()->Instantiate(TControllerClass::Named(ClassName()), Setup(), true);
    if (auto* editor = dynamic_cast<TConfigurationsController*>(&CallerManager()->Controllers(index)))
        editor->ShowConfiguration(*item);
}

void TConfigurationsController::ShowItem() {
    if (!FShowComponent || !CallerManager()) return;
    const int index = CallerManager()->Instantiate(
        TControllerClass::Named(QStringLiteral("TShowItemController")), Setup(), false);
    if (auto* card = dynamic_cast<TShowItemController*>(&CallerManager()->Controllers(index)))
        card->LoadItem(FShowComponent->Field(QStringLiteral("CD_COMPONENT")).AsString());
}

// Collapsing and expanding

void TConfigurationsController::CollapseAndExpandItems() {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmView) return;
    if (FExpanded)
        v->TreeViewDeploy->collapseAll();
    else
        v->TreeViewDeploy->expandAll();
    FExpanded = !FExpanded;
}

void TConfigurationsController::OnClick_CollapseAll() {
    ConfigurationsView()->TreeViewDeploy->collapseAll();
}

void TConfigurationsController::OnClick_ExpandAll() {
    ConfigurationsView()->TreeViewDeploy->expandAll();
}
