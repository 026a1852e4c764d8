#include "ControllerPropertyGroups.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "ViewPropertyGroups.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString GroupField = QStringLiteral("CD_PROPERTY_GROUP");

TMasterRowStyle MemberRowStyle() {
    using L = TMasterRowLine;
    return {QStringLiteral("PropertyStyle"),
            22,
            {400, 20},
            {{140, {L::ValueOf(QStringLiteral("CD_PROPERTY_TYPE"))}},
             {0, {L::ValueOf(QStringLiteral("DS_PROPERTY_TYPE"))}}}};
}

} // namespace

TPropertyGroupsController::TPropertyGroupsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amPropertyGroups, TAppGroup::agInvoicing),
      FIntl(ASetup.Language()) {
    SetModel(std::make_unique<TPropertyGroupsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TPropertyGroupsController::~TPropertyGroupsController() = default;

TPropertyGroupsView* TPropertyGroupsController::PropertyGroupsView() const {
    return static_cast<TPropertyGroupsView*>(View());
}

const TPropertyOrm& TPropertyGroupsController::Member(int AIndex) const {
    return static_cast<const TPropertyOrm&>(*FMembers.at(AIndex));
}

TMasterDataView* TPropertyGroupsController::CreateMasterView() {
    auto* view = new TPropertyGroupsView;
    FMemberRows = new TMasterListModel(FMembers, QStringLiteral("CD_PROPERTY_TYPE"), view);
    view->TreeProperties->setModel(FMemberRows);
    const TMasterRowStyle style = MemberRowStyle();
    FMemberDelegate = new TMasterRowDelegate(
        style,
        [this](TMasterRowWidget& ARow, int AIndex) {
            if (AIndex < 0 || AIndex >= MemberCount()) return;
            TMasterDataController::FillRow(ARow, *FMembers[AIndex]);
        },
        [](const QString&) {}, view);
    view->TreeProperties->setItemDelegate(FMemberDelegate);
    view->TreeProperties->verticalHeader()->setDefaultSectionSize(style.RowHeight);
    GuardedConnect(view->BtnInclude, &QPushButton::clicked, [this] { OnClick_Include(); });
    GuardedConnect(view->BtnExclude, &QPushButton::clicked, [this] { OnClick_Exclude(); });
    GuardedConnect(view->BtnSynchronize, &QPushButton::clicked, [this] { OnClick_Synchronize(); });
    return view;
}

TMasterRowWidget& TPropertyGroupsController::MemberRowWidget(int ARow) const {
    QTableView* list = PropertyGroupsView()->TreeProperties;
    return FMemberDelegate->RowWidget(ARow, list->visualRect(FMemberRows->index(ARow)).size());
}

TMasterRowStyle TPropertyGroupsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("PropertyGroupStyle"),
            42,
            {500, 40},
            {{90,
              {L::SortCaption(QStringLiteral("Code"), GroupField),
               L::SortCaption(QStringLiteral("Description"), QStringLiteral("DS_PROPERTY_GROUP"))}},
             {0, {L::ValueOf(GroupField), L::ValueOf(QStringLiteral("DS_PROPERTY_GROUP"))}}}};
}

void TPropertyGroupsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntl.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntl.LabelDescription);
}

void TPropertyGroupsController::RegisterEditors() {
    TPropertyGroupsView* view = PropertyGroupsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->BtnSynchronize, TMode::fmView);
    view->ModeListAdd(view->EditCD_PROPERTY_GROUP, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_PROPERTY_GROUP, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->BtnInclude, TMode::fmView);
    view->ModeListAdd(view->BtnExclude, TMode::fmView);
    Bind(view->EditCD_PROPERTY_GROUP, GroupField);
    Bind(view->EditDS_PROPERTY_GROUP, QStringLiteral("DS_PROPERTY_GROUP"));
}

QString TPropertyGroupsController::Caption() const {
    return TIntlPropertyGroups(Setup().Language()).Caption;
}

void TPropertyGroupsController::SetLabelTexts() {
    FIntl.ChangeLanguage(Setup().Language());
    TPropertyGroupsView* view = PropertyGroupsView();
    view->LabelCode->setText(FIntl.LabelCode);
    view->LabelDescription->setText(FIntl.LabelDescription);
    view->BtnSynchronize->setText(FIntl.BtnSynchronize);
    view->LabelProperties->setText(FIntl.CaptionProperties);
    view->LabelHeaderCode->setText(FIntl.HeaderCode);
    view->LabelHeaderDescription->setText(FIntl.HeaderDescription);
}

QString TPropertyGroupsController::OrderLabel(const QString& AField) const {
    return AField == QLatin1String("DS_PROPERTY_GROUP") ? FIntl.LabelDescription : FIntl.LabelCode;
}

QWidget* TPropertyGroupsController::CodeEditor() const {
    return PropertyGroupsView()->EditCD_PROPERTY_GROUP;
}

QWidget* TPropertyGroupsController::DescriptionEditor() const {
    return PropertyGroupsView()->EditDS_PROPERTY_GROUP;
}

// The members follow the shown group; an edited record (a clone) leaves them as they are.
void TPropertyGroupsController::RecordShown(const TCustomOrm* ARecord) {
    if (ARecord && ARecord != ShowItem()) return;
    RebuildMembers(ARecord ? ARecord->Field(GroupField).AsString() : QString());
}

void TPropertyGroupsController::RebuildMembers(const QString& AGroup) {
    if (!FMemberRows) return;
    FMemberRows->BeginReset();
    const auto endReset = qScopeGuard([this] { FMemberRows->EndReset(); });
    FMembers.clear();
    if (AGroup.isEmpty()) return;
    Model().MoveToGroup(AGroup);
    for (Model().RefreshProperties(); !Model().PropertiesEof(); Model().NextProperty()) {
        FMembers.push_back(Model().GetCurrentProperty());
        FMembers.back()->InViewIndex = MemberCount() - 1;
    }
}

void TPropertyGroupsController::OnClick_New() {
    TMasterDataController::OnClick_New();
    RebuildMembers(QString());
}

void TPropertyGroupsController::OnClick_Include() {
    if (!CallerManager()) return;
    const TConfirmSearchEvent pick(this, [this](TCustomController&, TCustomOrm* ARecord) {
        Guard([this, ARecord] { PropertyTypeChosen(ARecord); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(QStringLiteral("TPropertyTypesController")), pick,
                                 Setup(), TfwTools::IsShiftKeyPressed());
}

void TPropertyGroupsController::PropertyTypeChosen(TCustomOrm* ARecord) {
    TPropertyGroupsView* view = PropertyGroupsView();
    if (!ARecord || !view || view->Mode() == TMode::fmEdit || !ShowItem()) return;
    const QString group = ShowItem()->Field(GroupField).AsString();
    TPropertyOrm member(Setup().DisplayFormats());
    member.New();
    member.FCD_PROPERTY_GROUP->SetAsString(group);
    member.FNM_PROPERTY->SetAsInteger(-1);
    member.FCD_PROPERTY_TYPE->SetAsString(ARecord->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString());
    if (!Model().InsertProperty(member)) {
        view->ShowMessage(FIntl.TextOnlyOneTypePerGroup);
        return;
    }
    RebuildMembers(group);
}

void TPropertyGroupsController::OnClick_Exclude() {
    TPropertyGroupsView* view = PropertyGroupsView();
    const QModelIndex current = view->TreeProperties->currentIndex();
    if (!current.isValid() || current.row() >= MemberCount()) {
        view->ShowMessage(FIntl.TextSelectAProperty);
        return;
    }
    Model().DeleteProperty(Member(current.row()));
    RebuildMembers(ShowItem() ? ShowItem()->Field(GroupField).AsString() : QString());
}

void TPropertyGroupsController::OnClick_Synchronize() {
    PropertyGroupsView()->ShowMessage(FIntl.TextNotImplemented);
    BroadcastMessage(static_cast<int>(TAppModule::amPropertyGroups), TControllersManager::MsgRowChanged);
}

void TPropertyGroupsController::Save(TCustomOrm& AEdited, TEditState AState) {
    SaveShowingRefusal(AEdited, AState);
}
