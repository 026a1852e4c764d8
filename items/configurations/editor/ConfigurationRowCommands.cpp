#include "ConfigurationRowCommands.h"

#include "ConfigurationDeployTree.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationNewRows.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsTreeModel.h"
#include "ConfiguredItem.h"
#include "ControllerListItems.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

const QString ItemRecordClass = QStringLiteral("TItemOrm");

} // namespace

TConfigurationRowCommands::TConfigurationRowCommands(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                                                     TConfigurationMemberEdit& AEdit,
                                                     TConfigurationNewRows& ANewRows,
                                                     TConfigurationDeployTree& ATree,
                                                     TConfigurationMemberForm& AForm)
    : FHost(AHost), FItem(AItem), FEdit(AEdit), FNewRows(ANewRows), FTree(ATree), FForm(AForm) {}

void TConfigurationRowCommands::Attach() {
    TConfigurationsView* v = FHost.View();
    v->DropTargetInsertComponent->installEventFilter(&FHost.Screen);
    FHost.Connect(v->PopupMenuTreeViewItem, &QMenu::aboutToShow, [this] { UpdatePasteEntry(); });
    FHost.ConnectEntry(v->PopupMenuTreeViewItem, "MenuItemCopyComponent", [this] { Copy(); });
    FHost.ConnectEntry(v->PopupMenuTreeViewItem, "MenuItemPasteComponent", [this] { Paste(); });
    FHost.Connect(v->BtnItemList, &QAbstractButton::clicked, [this] { PickComponent(); });
    FHost.Connect(v->BtnMoveUpDeploy, &QAbstractButton::clicked, [this] { Move(-1); });
    FHost.Connect(v->BtnMoveDownDeploy, &QAbstractButton::clicked, [this] { Move(1); });
}

// Editing a row

void TConfigurationRowCommands::Modify() {
    TConfigurationsView* v = FHost.View();
    if (!v || FTree.Model().rowCount() == 0 || !FTree.SelectedIsFirstLevel() || FHost.InEditMode()) return;
    FTree.Collapse(FTree.SelectedRow());
    if (FForm.Begin()) v->EditFORMULA_DIM_Z_1->setFocus();
}

void TConfigurationRowCommands::Save() {
    TConfigurationsView* v = FHost.View();
    if (!v || !FEdit.Edited() || !FHost.InEditMode()) return;
    const TConfigMemberOrm::TSynonyms synonyms = FItem.Synonyms();
    FForm.Submit();
    {
        // The bars show the zeros without taking the form back into the member meanwhile.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (int n = 1; n <= 3; ++n)
            quiet.push_back(std::make_unique<QSignalBlocker>(
                v->Control<QWidget>(QStringLiteral("TrackBarAlpha_%1").arg(n))));
        FEdit.ZeroUnusedOpacities();
    }
    if (!v->Validate()) return;
    FForm.TakeScripts();
    FEdit.UseSynonyms(synonyms);
    // Nothing that cannot run is stored: the edit stays open on what is wrong.
    if (FForm.RefuseInvalidScript(false) || FForm.RefuseInvalidScript(true) || FForm.RefuseInvalidFormula())
        return;
    // A formula error is kept on the row; a refusal (a component containing the item
    // itself) leaves the edit open and stores nothing.
    try {
        FEdit.EvaluateWithBranch();
    } catch (const Exception& failure) {
        TMessage::Error(v, failure.Message());
        return;
    }
    v->SetFormMode(TMode::fmView);
    StoreEdited();
    const int reloads = FItem.Reloads();
    SaveChanges();
    // Reloaded: the tree shows the stored rows and the saved member is gone.
    if (reloads != FItem.Reloads()) return;
    // The item's own price and cost follow the rows they add up.
    FItem.Evaluate(*FItem.Item());
    const QModelIndex row = FTree.SelectedRow();
    TConfigMemberOrm* shown = FEdit.Shown();
    if (shown && !shown->Configuration().empty()) {
        v->ShowMessage(TIntlConfigurations::TextBranchReconstructed);
        FTree.Model().ReplaceMember(row, shown);
        FTree.InstallRowButtons();
    }
    v->TreeViewDeploy->setFocus();
    FHost.DrawIfAutoDrawing();
    if (FEdit.Shown()) FEdit.Shown()->SendUpdates();
}

void TConfigurationRowCommands::Cancel() {
    TConfigurationsView* v = FHost.View();
    TConfigMemberOrm* edited = FEdit.Edited();
    if (!v || !edited) return;
    const TOrmStatus state = edited->LineState;
    v->SetFormMode(TMode::fmView);
    if (state == rsModified || state == rsUnknown)
        TMessage::Confirmation(v, TIntlCommon(FHost.Screen.Setup().Language()).TextAskForDelete,
                               TBtnMessage::mbNo);
    edited->SetOnCalculate({});
    FForm.Drop();
    const TConfigurationsTreeModel& model = FTree.Model();
    if (state == rsNew && model.rowCount() > 0) FTree.Select(model.index(model.rowCount() - 1, 0));
    FForm.ShowSelected();
}

// The copy, posted and without members, replaces the shown member in the item's list
// and on its row; the old member and the sub-rows below it go.
void TConfigurationRowCommands::StoreEdited() {
    FForm.ReplaceShown(FEdit.TakeEdited());
    FTree.Model().RefreshRow(FTree.SelectedRow());
    FForm.ShowSelected();
}

// Cloning, deleting and moving rows

void TConfigurationRowCommands::Clone() {
    const QModelIndex row = FTree.SelectedRow();
    if (!FHost.View() || !FItem.Item() || FHost.InEditMode() || !FTree.SelectedIsFirstLevel()) return;
    Append(FNewRows.CloneOf(*FTree.Model().Member(row)));
}

void TConfigurationRowCommands::Delete() {
    if (!FHost.View() || !FItem.Item() || FHost.InEditMode() || !FTree.SelectedIsFirstLevel()) return;
    const QPersistentModelIndex row(FTree.SelectedRow());
    const TConfigMemberOrm* member = FTree.Model().Member(row);
    QTimer::singleShot(0, &FHost.Screen,
                       [this, row, member] { FHost.Guard([&] { DeleteRow(row, member); }); });
}

void TConfigurationRowCommands::DeleteRow(const QPersistentModelIndex& ARow,
                                          const TConfigMemberOrm* AMember) {
    TConfigurationsTreeModel& model = FTree.Model();
    // A tree rebuilt or a row replaced since the click: that row is no longer there.
    if (!ARow.isValid() || !FItem.Item() || model.Member(ARow) != AMember || FHost.InEditMode()) return;
    TConfigMemberOrm::TMembers& members = FItem.Item()->Configuration();
    const auto entry = std::find_if(members.begin(), members.end(),
                                    [AMember](const auto& AEntry) { return AEntry.get() == AMember; });
    if (entry == members.end()) return;
    const int position = ARow.row();
    if (FTree.SelectedRow() == QModelIndex(ARow)) {
        if (position + 1 < model.rowCount())
            FTree.Select(model.index(position + 1, 0));
        else
            FForm.ShowNone();
    }
    std::unique_ptr<TConfigMemberOrm> removed = std::move(*entry);
    members.erase(entry);
    if (FEdit.Shown() == AMember) FForm.ShowNone();
    model.RemoveFirstLevelRow(position);
    removed.reset();
    const int reloads = FItem.Reloads();
    SaveChanges();
    if (reloads != FItem.Reloads()) return;
    FItem.Evaluate(*FItem.Item());
    // Storing renumbers the rows that followed: the form shows the selected one again.
    FForm.ShowSelected();
    FHost.DrawIfAutoDrawing();
}

void TConfigurationRowCommands::Move(int AStep) {
    TConfigurationsView* v = FHost.View();
    if (!v) return;
    TConfigurationsTreeModel& model = FTree.Model();
    const QModelIndex row = FTree.SelectedRow();
    const int from = row.row();
    const int to = from + AStep;
    if (!FItem.Item() || model.rowCount() == 0 || !FTree.SelectedIsFirstLevel() || to < 0 ||
        to >= model.rowCount()) {
        v->ShowMessage(AStep < 0 ? TIntlConfigurations::TextItemIsAtTheTop
                                 : TIntlConfigurations::TextItemIsAtTheBottom);
        return;
    }
    if (v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    model.MoveFirstLevelRow(from, to);
    TConfigMemberOrm::TMembers& members = FItem.Item()->Configuration();
    std::swap(members[static_cast<size_t>(from)], members[static_cast<size_t>(to)]);
    FTree.InstallRowButtons();
    FTree.Select(model.index(to, 0));
    const int reloads = FItem.Reloads();
    SaveChanges();
    if (reloads != FItem.Reloads()) return;
    FForm.ShowSelected();
    FHost.DrawIfAutoDrawing();
}

// Copy and paste

void TConfigurationRowCommands::Copy() {
    if (FEdit.Shown()) FNewRows.Keep(*FEdit.Shown());
}

void TConfigurationRowCommands::UpdatePasteEntry() {
    for (QAction* action : FHost.View()->PopupMenuTreeViewItem->actions())
        if (action->objectName() == QLatin1String("MenuItemPasteComponent"))
            action->setEnabled(FNewRows.Kept() && FTree.SelectedIsFirstLevel());
}

void TConfigurationRowCommands::Paste() {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item() || !FNewRows.Kept() || (v && !FTree.SelectedIsFirstLevel())) return;
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    Append(FNewRows.Paste());
}

// Inserting a component

void TConfigurationRowCommands::PickComponent() {
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!FItem.Item() || !manager) return;
    const TConfirmSearchEvent hook =
        TListItemsController::ItemHook(&FHost.Screen, [this](std::unique_ptr<TItemOrm> AItem) {
            FHost.Guard([this, &AItem] { Insert(*AItem); });
        });
    manager->Instantiate(TControllerClass::Named(QStringLiteral("TListItemsController")), hook,
                         FHost.Screen.Setup(), TfwTools::IsShiftKeyPressed());
}

void TConfigurationRowCommands::Insert(const TItemOrm& AComponent) {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item()) return;
    // Nothing is kept only in memory: a row inserted now could not be stored.
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return;
    }
    Append(FNewRows.For(AComponent));
}

void TConfigurationRowCommands::Append(std::unique_ptr<TConfigMemberOrm> AMember) {
    TConfigurationsView* v = FHost.View();
    // An item inside its own configuration would expand without end: nothing is stored.
    if (FItem.Composes(*AMember)) {
        TMessage::Error(v, EcvRecursiveCompositionNotAllowed::Text);
        return;
    }
    TConfigMemberOrm* added = AMember.get();
    FItem.Item()->Configuration().push_back(std::move(AMember));
    QPersistentModelIndex row;
    if (v) {
        row = FTree.Model().AppendMember(added);
        FTree.InstallRowButtons();
    }
    const int reloads = FItem.Reloads();
    SaveChanges();
    // Reloaded: the tree shows the stored rows and the member is gone.
    if (reloads != FItem.Reloads()) return;
    if (v && !added->Configuration().empty()) v->ShowMessage(TIntlConfigurations::TextBranchReconstructed);
    FItem.Evaluate(*FItem.Item());
    if (!v) return;
    FTree.Select(row);
    FForm.ShowSelected();
    FHost.DrawIfAutoDrawing();
}

// Drag and drop of items

bool TConfigurationRowCommands::DragOver(QObject* ATarget, const QMimeData* AData) const {
    TConfigurationsView* v = FHost.View();
    QString recordClass, key;
    return v && ATarget == v->DropTargetInsertComponent && v->Mode() != TMode::fmEdit &&
           RecordMime::Read(AData, recordClass, key) && recordClass == ItemRecordClass;
}

// A dropped item record inserts its item; another record only says so.
void TConfigurationRowCommands::Drop(QObject* ATarget, const QMimeData* AData) {
    TConfigurationsView* v = FHost.View();
    QString recordClass, key;
    if (!v || !RecordMime::Read(AData, recordClass, key)) return;
    if (recordClass != ItemRecordClass || ATarget != v->DropTargetInsertComponent) {
        v->ShowMessage(TIntlConfigurations::TextForbiddenDrop);
        return;
    }
    const std::unique_ptr<TItemOrm> item = FItem.Read(key);
    if (!item) {
        v->ShowMessage(TIntlCommon(FHost.Screen.Setup().Language()).TextRecordNotFound);
        return;
    }
    Insert(*item);
}

bool TConfigurationRowCommands::FilterDrop(QObject* AWatched, QEvent* AEvent) {
    TConfigurationsView* v = FHost.View();
    const QEvent::Type type = AEvent->type();
    if (!v || AWatched != v->DropTargetInsertComponent ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* drop = static_cast<QDropEvent*>(AEvent); // a drag-move event is a drop event
    if (type == QEvent::Drop) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        FHost.Guard([&] { Drop(AWatched, drop->mimeData()); });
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

// Storing the rows

bool TConfigurationRowCommands::SaveChanges() {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item()) return false;
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlCommon(FHost.Screen.Setup().Language()).TextMustNotBeInEditMode);
        return false;
    }
    for (;;) {
        try {
            if (FItem.Store() == TConfiguredItem::TStoreResult::Stored) {
                if (v) v->ShowMessage(TIntlConfigurations::TextAllChangesHaveBeenSaved);
                Announce();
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
            FItem.TakeRowsStoredMeanwhile();
            continue;
        }
        if (answer == TModalResult::mrNo) Reload();
        return false;
    }
}

// The item screen shows whether the item has a configuration now; told once the save's
// handler has ended, so that no screen works on the editor's members meanwhile.
void TConfigurationRowCommands::Announce() {
    TViewController& screen = FHost.Screen;
    QTimer::singleShot(0, &screen, [&screen] {
        screen.BroadcastMessage(static_cast<int>(TAppModule::amProductConfigurator),
                                TControllersManager::MsgRowChanged);
    });
}

void TConfigurationRowCommands::Reload() {
    if (!FItem.Item()) return;
    FHost.Show(FItem.CopyToReload());
    if (FHost.View()) FHost.DrawIfAutoDrawing();
}
