#include "ControllerConfigSearchs.h"

#include "ConfigSearchsTabs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "ModelToolsSearchs.h"
#include "ViewConfigSearchs.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A node keeps the position of its record among the tree's records.
constexpr int RecordRole = Qt::UserRole;

} // namespace

TConfigSearchsController::TConfigSearchsController(TSetup& ASetup)
    : TViewController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amConfigSearchs, TAppGroup::agInvoicing);
    FRecords.resize(ConfigSearchsTabs().size());
    // Opening a search copies the defaults to a user who has none.
    for (const TConfigSearchsTab& tab : ConfigSearchsTabs()) {
        const QString code = QString::fromLatin1(tab.SearchCode);
        if (!ListQueries().Contains(code)) {
            FModels.push_back(nullptr);
            continue;
        }
        auto model = std::make_unique<TSearchsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
        model->SetSearchName(code);
        model->DoInitialize();
        FModels.push_back(std::move(model));
    }
}

TConfigSearchsController::~TConfigSearchsController() = default;

TConfigSearchsView* TConfigSearchsController::ConfigSearchsView() const {
    return static_cast<TConfigSearchsView*>(View());
}

void TConfigSearchsController::Run() {
    auto* view = new TConfigSearchsView;
    AttachView(view);
    InitializeView();
    for (const std::unique_ptr<TSearchsModel>& model : FModels)
        if (model) model->SetShowMessage([view](const QString& text) { view->ShowMessage(text); });
    LoadTreeViews();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
}

void TConfigSearchsController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) SetIntlViewTexts();
}

void TConfigSearchsController::InitializeView() {
    TConfigSearchsView* view = ConfigSearchsView();
    SetIntlViewTexts();
    for (QTabWidget* control : view->GroupControls)
        control->setCurrentIndex(control->count() - 1);
    ApplyProfile();
    // The data sheets first, unless the profile hides them all.
    for (int group = 0; group < view->TabControl->count(); ++group)
        if (view->TabControl->isTabVisible(group)) {
            view->TabControl->setCurrentIndex(group);
            break;
        }
    RegisterControls();
    WireView();
    SetTreesCheckable(false);
}

void TConfigSearchsController::SetIntlViewTexts() {
    TConfigSearchsView* view = ConfigSearchsView();
    const TIntlCommon texts(Setup().Language());
    view->setWindowTitle(texts.CaptionConfigSearchs);
    view->BtnModify->setText(texts.BtnModify);
    view->BtnAccept->setText(texts.BtnAccept);
    view->BtnCancel->setText(texts.BtnCancel);
    view->SetTextMandatoryField(texts.TextMandatoryField);
    view->SetTextAtLessOfThisLength(texts.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(texts.TextEditWindowCantClose);
    FIntl.ChangeLanguage(Setup().Language());
    view->BtnCleanupInf->setText(FIntl.BtnCleanupInf);
    const QString groups[] = {FIntl.TabSheets, FIntl.LabelSalesDocuments, FIntl.TabPurchaseDocuments};
    for (int group = 0; group < 3; ++group)
        view->TabControl->setTabText(group, groups[group]);
    const auto tabs = ConfigSearchsTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        QTabWidget* control = view->GroupControlOf(static_cast<int>(i));
        control->setTabText(control->indexOf(view->TabItems[i]), *tabs[i].Caption);
    }
}

// A tab the profile hides is not shown; one it shows without the right, or whose
// module is not built, is shown disabled. A group shows while one of its tabs does.
void TConfigSearchsController::ApplyProfile() {
    TConfigSearchsView* view = ConfigSearchsView();
    bool groupVisible[3] = {false, false, false};
    const auto tabs = ConfigSearchsTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const TOptionRight right = OptionRight(Setup().ProfileOptions(), QLatin1String(tabs[i].Option));
        QTabWidget* control = view->GroupControlOf(static_cast<int>(i));
        const int index = control->indexOf(view->TabItems[i]);
        control->setTabVisible(index, right != TOptionRight::orHidden);
        control->setTabEnabled(index, right == TOptionRight::orEnabled && FModels[i]);
        groupVisible[static_cast<int>(tabs[i].Group)] |= right != TOptionRight::orHidden;
    }
    for (int group = 0; group < 3; ++group)
        view->TabControl->setTabVisible(group, groupVisible[group]);
}

void TConfigSearchsController::RegisterControls() {
    TConfigSearchsView* view = ConfigSearchsView();
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->BtnCleanupInf, Setup().ExistDataDefLibrary() ? TMode::fmView : TMode::fmHidden);
    view->BindKey(TFormKey::fkModify, view->BtnModify);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TConfigSearchsController::WireView() {
    TConfigSearchsView* view = ConfigSearchsView();
    const auto wire = [this](QAbstractButton* AButton, void (TConfigSearchsController::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([&] { (this->*AHandler)(); }); });
    };
    wire(view->BtnModify, &TConfigSearchsController::OnClick_Modify);
    wire(view->BtnAccept, &TConfigSearchsController::OnClick_Accept);
    wire(view->BtnCancel, &TConfigSearchsController::OnClick_Cancel);
    wire(view->BtnCleanupInf, &TConfigSearchsController::OnClick_CleanupInf);
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
}

void TConfigSearchsController::LoadTreeViews() {
    for (std::size_t i = 0; i < FModels.size(); ++i)
        LoadTreeView(static_cast<int>(i));
}

void TConfigSearchsController::LoadTreeView(int ATab) {
    QTreeWidget* tree = ConfigSearchsView()->Trees[ATab];
    tree->setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([tree] { tree->setUpdatesEnabled(true); });
    tree->clear();
    FRecords[ATab].clear();
    TSearchsModel* model = Model(ATab);
    if (!model) return;
    for (model->LoadDataFromDB(); !model->Eof(); model->Next())
        InsertTreeViewItem(ATab, model->GetCurrent());
}

void TConfigSearchsController::InsertTreeViewItem(int ATab, std::unique_ptr<TSearchOrm> ARecord) {
    QTreeWidget* tree = ConfigSearchsView()->Trees[ATab];
    auto* node = new QTreeWidgetItem(tree, {ARecord->FDS_FIELD->AsString()});
    node->setData(0, RecordRole, static_cast<int>(FRecords[ATab].size()));
    node->setCheckState(0, ARecord->FUSE_IN_SEARCH->AsString() == u"Y" ? Qt::Checked : Qt::Unchecked);
    node->setSizeHint(0, QSize(-1, TConfigSearchsView::NodeHeight));
    if (View()->Mode() != TMode::fmEdit) node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
    FRecords[ATab].push_back(std::move(ARecord));
}

QList<TSearchFieldChoice> TConfigSearchsController::Choices(int ATab) const {
    QList<TSearchFieldChoice> choices;
    const QTreeWidget* tree = ConfigSearchsView()->Trees[ATab];
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = tree->topLevelItem(i);
        const TSearchOrm& record = *FRecords[ATab][node->data(0, RecordRole).toInt()];
        choices << TSearchFieldChoice{record.FCD_FIELD->AsString(), node->checkState(0) == Qt::Checked};
    }
    return choices;
}

int TConfigSearchsController::EditableShownTab() const {
    const TConfigSearchsView* view = ConfigSearchsView();
    const int tab = view->ShownTab();
    if (tab < 0 || !Model(tab) || !view->TabItems[tab]->isEnabled()) return -1;
    return tab;
}

void TConfigSearchsController::SetTreesCheckable(bool AValue) {
    for (QTreeWidget* tree : ConfigSearchsView()->Trees)
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* node = tree->topLevelItem(i);
            node->setFlags(AValue ? node->flags() | Qt::ItemIsUserCheckable
                                  : node->flags() & ~Qt::ItemIsUserCheckable);
        }
}

void TConfigSearchsController::OnClick_Modify() {
    if (EditableShownTab() < 0) return;
    TConfigSearchsView* view = ConfigSearchsView();
    view->SetFormMode(TMode::fmEdit);
    view->SetTabsSwitchable(false);
    SetTreesCheckable(true);
}

// Only the tab shown is stored.
void TConfigSearchsController::OnClick_Accept() {
    const int tab = EditableShownTab();
    if (tab >= 0) {
        Model(tab)->UpdateSearch(Choices(tab));
        LoadTreeView(tab);
    }
    EndEditing();
}

void TConfigSearchsController::OnClick_Cancel() {
    const int tab = EditableShownTab();
    if (tab >= 0) LoadTreeView(tab);
    EndEditing();
}

void TConfigSearchsController::EndEditing() {
    TConfigSearchsView* view = ConfigSearchsView();
    view->SetFormMode(TMode::fmView);
    view->SetTabsSwitchable(true);
    SetTreesCheckable(false);
}

// Every tree is read again afterwards, which gives the logged user fresh copies of the defaults.
void TConfigSearchsController::OnClick_CleanupInf() {
    TConfigSearchsView* view = ConfigSearchsView();
    if (TMessage::Confirmation(view, FIntl.TextAskForCleanup, TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    TToolsSearchsModel(*Setup().DBController(), Setup().DisplayFormats(), false).RegenerateDefaults();
    LoadTreeViews();
    view->ShowMessage(FIntl.TextCleanupDone);
}
