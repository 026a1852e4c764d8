#include "ControllerListProfiles.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ModelListEnterpriseProfiles.h"
#include "ModelListUserProfiles.h"
#include "ViewListProfiles.h"
#include "ViewStyledRows.h"

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int IndexRole = Qt::UserRole;
const QString ProfileElement = QStringLiteral("textCD_PROFILE");

// The text of an offered pair's row.
QString EnterpriseOf(const TUserEnterpriseProfileOrm& AAssignment) {
    return AAssignment.FCD_ENTERPRISE->AsString();
}

} // namespace

QString EnterpriseWithApplication(const TUserEnterpriseProfileOrm& AAssignment) {
    return AAssignment.FCD_ENTERPRISE->AsString() + QStringLiteral("    (") +
           AAssignment.FAPPLICATION->AsString() + u')';
}

QString UserOfAssignment(const TUserEnterpriseProfileOrm& AAssignment) {
    return AAssignment.FCD_USER->AsString();
}

void ShowAssignmentRows(QTreeWidget& ATree, const TAssignmentRowStyle& AStyle,
                        const TUserEnterpriseProfileList& AAssignments,
                        QString (*ARowText)(const TUserEnterpriseProfileOrm&)) {
    ATree.clear();
    TStyledRow::Use(ATree, AStyle.Style, {{AStyle.FirstElement}, {ProfileElement}},
                    [&AAssignments, AStyle](TStyledRow& ARow, const QModelIndex& AIndex) {
                        const int index = AIndex.data(IndexRole).toInt();
                        if (index < 0 || index >= static_cast<int>(AAssignments.size())) return;
                        const TUserEnterpriseProfileOrm& assignment =
                            *AAssignments[static_cast<size_t>(index)];
                        ARow.SetText(AStyle.FirstElement, AStyle.FirstText(assignment));
                        ARow.SetText(ProfileElement, assignment.FCD_PROFILE->AsString());
                    });
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(AAssignments.size()));
    for (size_t i = 0; i < AAssignments.size(); ++i) {
        auto* row = new QTreeWidgetItem(QStringList{ARowText(*AAssignments[i])});
        row->setData(0, IndexRole, static_cast<int>(i));
        rows << row;
    }
    ATree.addTopLevelItems(rows);
}

int AssignmentRowIndex(const QTreeWidgetItem* AItem) {
    return AItem ? AItem->data(0, IndexRole).toInt() : -1;
}

// TListProfilesController

TListProfilesController::TListProfilesController(TSetup& ASetup, TAppModule AAppModule)
    : TViewController(ASetup) {
    CreateModuleMng(AAppModule, TAppGroup::agAdministration);
}

TListProfilesController::~TListProfilesController() = default;

TListProfilesView* TListProfilesController::ListView() const {
    return static_cast<TListProfilesView*>(View());
}

void TListProfilesController::Run() {
    TListProfilesView* view = CreateListView();
    AttachView(view);
    view->ModeListAdd(view->TreeView, TMode::fmView);
    connect(view->BtnInclude, &QPushButton::clicked, this, [this] { Guard([this] { Include(); }); });
    connect(view->TreeView, &QTreeWidget::itemDoubleClicked, this, [this] { Guard([this] { Include(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    view->SetFormMode(TMode::fmView);
    SetIntlViewTexts();
    Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetActiveControl(view->TreeView);
    view->show();
    RefreshList();
}

void TListProfilesController::RefreshList() {
    BindKeyValue();
    ListView()->TreeView->clear();
    FListItems.clear();
    TAssignmentOffersModel& model = Model();
    for (model.Refresh(); !model.Eof(); model.Next())
        FListItems.push_back(model.GetCurrent());
    ShowAssignmentRows(*ListView()->TreeView, RowStyle(), FListItems, &EnterpriseOf);
}

int TListProfilesController::SelectedIndex() const {
    const QTreeWidgetItem* row = ListView()->TreeView->currentItem();
    if (!row || !row->isSelected()) return -1;
    return AssignmentRowIndex(row);
}

void TListProfilesController::Include() {
    const int index = SelectedIndex();
    if (!HookMethod().IsAssigned() || index < 0) return;
    if (!HookMethod().Call(*this, FListItems[static_cast<size_t>(index)].get())) {
        SetHookMethod({});
        ListView()->TreeView->setFocus();
        ListView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists);
        return;
    }
    RefreshList();
}

void TListProfilesController::ViewClosing() {
    FListItems.clear();
    if (FOnResult) FOnResult(this, 1);
}

// TListEnterpriseProfilesController

TListEnterpriseProfilesController::TListEnterpriseProfilesController(TSetup& ASetup)
    : TListProfilesController(ASetup, TAppModule::amUEntProfiles),
      FModel(std::make_unique<TListEnterpriseProfilesModel>(*ASetup.MainDBController(),
                                                            ASetup.DisplayFormats(), true)),
      FIntl(ASetup.Language()) {}

TListEnterpriseProfilesController::~TListEnterpriseProfilesController() = default;

TListProfilesView* TListEnterpriseProfilesController::CreateListView() {
    return new TListEnterpriseProfilesView;
}

TAssignmentOffersModel& TListEnterpriseProfilesController::Model() const {
    return *FModel;
}

void TListEnterpriseProfilesController::BindKeyValue() {
    FModel->SetCD_USER(FCD_USER);
}

TAssignmentRowStyle TListEnterpriseProfilesController::RowStyle() const {
    return {QStringLiteral("ListEnterpriseProfileStyle"), QStringLiteral("textCD_ENTERPRISE"),
            EnterpriseWithApplication};
}

void TListEnterpriseProfilesController::SetIntlViewTexts() {
    FIntl.ChangeLanguage(Setup().Language());
    ListView()->setWindowTitle(FIntl.Caption);
    ListView()->BtnInclude->setText(FIntl.BtnInclude);
}

void TListEnterpriseProfilesController::Run() {
    TListProfilesController::Run();
    ListView()->setWindowTitle(TIntlListEnterpriseProfiles(TLanguageLocation::en_GB).Caption);
}

void TListEnterpriseProfilesController::BringToFront() {
    TListProfilesController::BringToFront();
    if (ListView() && HookMethod().IsAssigned()) ListView()->AnimationActivate(ListView()->Body());
}

void TListEnterpriseProfilesController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && ListView()) SetIntlViewTexts();
}

// TListUserProfilesController

TListUserProfilesController::TListUserProfilesController(TSetup& ASetup)
    : TListProfilesController(ASetup, TAppModule::amUserProfiles),
      FModel(std::make_unique<TListUserProfilesModel>(*ASetup.MainDBController(), ASetup.DisplayFormats(),
                                                      true)) {}

TListUserProfilesController::~TListUserProfilesController() = default;

TListProfilesView* TListUserProfilesController::CreateListView() {
    return new TListUserProfilesView;
}

TAssignmentOffersModel& TListUserProfilesController::Model() const {
    return *FModel;
}

void TListUserProfilesController::BindKeyValue() {
    FModel->SetCD_ENTERPRISE(FCD_ENTERPRISE);
}

TAssignmentRowStyle TListUserProfilesController::RowStyle() const {
    return {QStringLiteral("ListUsersProfileStyle"), QStringLiteral("textCD_USER"), UserOfAssignment};
}

void TListUserProfilesController::SetIntlViewTexts() {
    ListView()->setWindowTitle(QStringLiteral("Select an User with his Profile"));
    ListView()->BtnInclude->setText(QStringLiteral("Incluir Perfil"));
}
