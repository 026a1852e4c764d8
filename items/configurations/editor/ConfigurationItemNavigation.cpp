#include "ConfigurationItemNavigation.h"

#include "ConfigEditBracket.h"
#include "ConfigurationBOMPanel.h"
#include "ConfigurationDeployTree.h"
#include "ConfigurationItemHeader.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsTreeModel.h"
#include "ConfiguredItem.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.WaitCursor.h"
#include "IntlConfigurations.h"
#include "ItemDrawing.h"
#include "ModelItems.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace {

constexpr int ItemStackRowHeight = 18;
constexpr int ResetViewDelayMsec = 500;

} // namespace

TConfigurationItemNavigation::TConfigurationItemNavigation(
    const TConfigurationsHost& AHost, TConfiguredItem& AItem, TConfigurationMemberEdit& AEdit,
    TConfigurationDeployTree& ATree, TConfigurationMemberForm& AForm, TConfigurationItemHeader& AHeader,
    TConfigurationBOMPanel& ABOM)
    : FHost(AHost), FItem(AItem), FEdit(AEdit), FTree(ATree), FForm(AForm), FHeader(AHeader), FBOM(ABOM) {}

void TConfigurationItemNavigation::Attach() {
    TConfigurationsView* v = FHost.View();
    FHost.Connect(v->TreeViewDeploy, &QTreeView::doubleClicked, [this] { DoubleClick(); });
    FHost.Connect(v->BtnReturn, &QAbstractButton::clicked, [this] { Return(); });
    FHost.Connect(v->BtnOK, &QAbstractButton::clicked, [this] { Choose(); });
    FHost.ConnectEntry(v->PopupMenuTreeViewItem, "MenuItemOpenInANewInstance", [this] { OpenInNewEditor(); });
    FHost.ConnectEntry(v->PopupMenuTreeViewItem, "MenuItemShowItem", [this] { OpenItemCard(); });
}

void TConfigurationItemNavigation::Take(std::unique_ptr<TItemOrm> AItem) {
    TConfigurationsView* v = FHost.View();
    FTree.Model().Reset(nullptr);
    FEdit.ShowNone();
    FItem.Release();
    // No rows of the previous item stay beside the next one.
    FBOM.Clear();
    FItem.Adopt(std::move(AItem));
    if (v) FHeader.Bind();
    if (const std::optional<QString> failure = FItem.ExpandAndEvaluate())
        if (v) v->ShowMessage(*failure);
    FHeader.Show();
    FForm.ShowRows();
}

TOpenSCADViewer* TConfigurationItemNavigation::Viewer() const {
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!manager) return nullptr;
    const int index = manager->Search(TOpenSCADViewer::ClassName);
    return index < 0 ? nullptr : dynamic_cast<TOpenSCADViewer*>(&manager->Controllers(index));
}

void TConfigurationItemNavigation::ResetViewLater() {
    QTimer::singleShot(ResetViewDelayMsec, &FHost.Screen, [this] {
        FHost.Guard([this] {
            if (TOpenSCADViewer* viewer = Viewer()) viewer->SendResetViewCommand();
        });
    });
}

std::unique_ptr<TItemOrm> TConfigurationItemNavigation::Read(const QString& ACode) {
    std::unique_ptr<TItemOrm> item = FItem.Read(ACode);
    if (!item)
        if (TConfigurationsView* v = FHost.View())
            v->ShowMessage(TIntlCommon(FHost.Screen.Setup().Language()).TextRecordNotFound +
                           QStringLiteral(": ") + ACode);
    return item;
}

// Detail and return

void TConfigurationItemNavigation::Push() {
    TConfigurationsView* v = FHost.View();
    const TItemOrm& item = *FItem.Item();
    const QString code = FItem.Code();
    auto* row = new QTreeWidgetItem(v->TreeViewPrevious);
    row->setText(0, code + QStringLiteral(" - ") + item.Field(QStringLiteral("DS_ITEM")).AsString());
    row->setSizeHint(0, QSize(0, ItemStackRowHeight));
    TStackEntry entry{code, std::nullopt};
    if (const TOpenSCADViewer* viewer = Viewer()) entry.Viewport = viewer->Viewport();
    FStack.append(entry);
}

void TConfigurationItemNavigation::Pop() {
    QTreeWidget* rows = FHost.View()->TreeViewPrevious;
    delete rows->takeTopLevelItem(rows->topLevelItemCount() - 1);
    FStack.removeLast();
}

void TConfigurationItemNavigation::Detail() {
    TConfigurationsView* v = FHost.View();
    const QModelIndex row = FTree.SelectedRow();
    if (!v || !FItem.Item() || !row.isValid()) return;
    if (FTree.Model().rowCount(row) == 0) {
        v->ShowMessage(TIntlConfigurations::TextThereIsNotConfiguaration);
        return;
    }
    if (FHost.InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    std::unique_ptr<TItemOrm> component =
        Read(FTree.Model().Member(row)->Field(QStringLiteral("CD_COMPONENT")).AsString());
    if (!component) return;
    Push();
    FHost.Show(std::move(component));
    if (!v->SwitchAutoDrawing->isChecked()) return;
    if (TOpenSCADViewer* viewer = Viewer()) viewer->SetViewport({});
    FHost.Draw();
    ResetViewLater();
}

void TConfigurationItemNavigation::Return() {
    TConfigurationsView* v = FHost.View();
    if (!v || FStack.isEmpty()) return;
    if (FHost.InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    const TWaitCursor wait;
    const TStackEntry entry = FStack.constLast();
    TOpenSCADViewer* viewer = Viewer();
    if (viewer && entry.Viewport) viewer->SetViewport(*entry.Viewport);
    std::unique_ptr<TItemOrm> parent = Read(entry.ItemCode);
    // A parent deleted meanwhile cannot be gone back to; its entry goes.
    Pop();
    if (!parent) return;
    FHost.Show(std::move(parent));
    FHost.DrawIfAutoDrawing();
}

// The picker

void TConfigurationItemNavigation::Choose() {
    TConfigurationsView* v = FHost.View();
    TViewController& screen = FHost.Screen;
    if (!v || !screen.HookMethod().IsAssigned() || !FTree.SelectedRow().isValid() || !FEdit.Shown()) return;
    if (screen.HookMethod().Call(screen, FEdit.Shown())) return;
    screen.SetHookMethod(TConfirmSearchEvent());
    Activate();
    v->ShowMessage(TIntlCommon(screen.Setup().Language()).TextTheLinkedWindowNoLongerExists);
}

void TConfigurationItemNavigation::DoubleClick() {
    if (FHost.Screen.HookMethod().IsAssigned()) {
        Choose();
        return;
    }
    const TWaitCursor wait;
    Detail();
}

void TConfigurationItemNavigation::Activate() {
    TConfigurationsView* v = FHost.View();
    v->BtnOK->setVisible(FHost.Screen.HookMethod().IsAssigned());
    v->TreeViewDeploy->setFocus();
}

// The selected component elsewhere

void TConfigurationItemNavigation::OpenInNewEditor() {
    const TConfigMemberOrm* shown = FEdit.Shown();
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!shown || !manager) return;
    const QString code = shown->Field(QStringLiteral("CD_COMPONENT")).AsString();
    TSetup& setup = FHost.Screen.Setup();
    TItemsModel items(*setup.DBController(), setup.DisplayFormats(), false);
    // The component's stored item, so that its own formulas see its measures.
    std::unique_ptr<TItemOrm> item = items.GetCurrent(code);
    if (item->Field(QStringLiteral("CD_ITEM")).IsNull()) {
        item->Edit();
        items.SetDefaultValues(*item);
        item->Field(QStringLiteral("CD_ITEM")).SetAsString(code);
        item->Field(QStringLiteral("DS_ITEM"))
            .SetAsString(shown->Field(QStringLiteral("DS_COMPONENT")).AsString());
        PostAllowingMissingValues(*item);
    }
    const int index = manager->Instantiate(TControllerClass::Named(FHost.Screen.ClassName()), setup, true);
    if (auto* editor = dynamic_cast<TItemConfigurationEditor*>(&manager->Controllers(index)))
        editor->ShowConfiguration(*item);
}

void TConfigurationItemNavigation::OpenItemCard() {
    const TConfigMemberOrm* shown = FEdit.Shown();
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!shown || !manager) return;
    const int index = manager->Instantiate(TControllerClass::Named(QStringLiteral("TShowItemController")),
                                           FHost.Screen.Setup(), false);
    if (auto* card = dynamic_cast<TShowItemController*>(&manager->Controllers(index)))
        card->LoadItem(shown->Field(QStringLiteral("CD_COMPONENT")).AsString());
}

// Deleting the whole configuration

bool TConfigurationItemNavigation::DeleteConfiguration() {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item()) return false;
    if (FHost.InEditMode()) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return false;
    }
    if (TMessage::MessageFormRef(TIntlConfigurations::TextAskDeleteConfiguration,
                                 TMessageType::mtConfirmation, mbAceptarCancelar, TDefaultBtn::dbSecond,
                                 v) != TModalResult::mrOk)
        return false;
    try {
        FItem.Model().DeleteChildsOf(FItem.Code());
    } catch (const EcvModelException& failure) {
        TMessage::Error(v, failure.Reason().isEmpty() ? failure.Message()
                                                      : failure.Message() + u'\n' + failure.Reason());
        return false;
    }
    return true;
}
