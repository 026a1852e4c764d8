#include "ControllerParamsMnf.h"

#include "AdminSetupAccess.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "ViewParamsMnf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TParamsMnfController::TParamsMnfController(TSetup& ASetup)
    : TSettingsController(ASetup),
      FModel(std::make_unique<TParamsMnfModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amParamsMnf, TAppGroup::agInvoicing);
}

TParamsMnfController::~TParamsMnfController() = default;

TParamsMnfView* TParamsMnfController::ParamsMnfView() const {
    return static_cast<TParamsMnfView*>(View());
}

TFormSettingsView* TParamsMnfController::CreateSettingsView() {
    auto* view = new TParamsMnfView;
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

std::unique_ptr<TCustomOrm> TParamsMnfController::NewRecord() const {
    auto record = std::make_unique<TParamsMnfOrm>(FModel->DisplayFormats());
    // A new version is numbered by the database.
    record->Field(QStringLiteral("CD_PARAMS_MNF")).SetRequired(false);
    return record;
}

bool TParamsMnfController::ReadNewest(TCustomOrm& ARecord) {
    FModel->Refresh();
    if (FModel->TableIsEmpty()) return false;
    TCustomOrm::CustomClone(*FModel->GetCurrent(), ARecord);
    return true;
}

void TParamsMnfController::SaveEdited(const TCustomOrm& AEdited) {
    FModel->Save(AEdited, LoggedUserCode(Setup()));
}

void TParamsMnfController::RegisterControls() {
    TParamsMnfView* view = ParamsMnfView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->CheckBoxSTANDALONE_OPENSCAD, TMode::fmEdit);
    Bind(view->CheckBoxSTANDALONE_OPENSCAD, QStringLiteral("STANDALONE_OPENSCAD"), "flag");
    view->ModeListAdd(view->EditOPENSCAD_PATH, TMode::fmEdit);
    Bind(view->EditOPENSCAD_PATH, QStringLiteral("OPENSCAD_PATH"));
    view->ModeListAdd(view->EditMEASURE_UNIT_LENGTH, TMode::fmEdit, mandatory);
    Bind(view->EditMEASURE_UNIT_LENGTH, QStringLiteral("MESASURES_UNIT_LENGTH"));
    view->ModeListAdd(view->CheckBoxSHOW_SELECTED_ONE, TMode::fmEdit);
    Bind(view->CheckBoxSHOW_SELECTED_ONE, QStringLiteral("SHOW_SELECTED_ONE"), "flag");
    WirePair(view->PairCD_COLOR, view->BtnListColors, QStringLiteral("CD_COLOR_SELECTED"));
    WirePair(view->PairCD_RAW_COLOR, view->BtnListRawColors, QStringLiteral("CD_COLOR_RAW"));
    for (const QString& prefix : TParamsMnfOrm::Contexts()) {
        const QString opacity = prefix + QStringLiteral("_OPACITY");
        // The items' opacity is left to the record's own check.
        if (prefix == QLatin1String("ITEMS"))
            view->ModeListAdd(view->ContextControl(opacity), TMode::fmEdit);
        else
            view->ModeListAdd(view->ContextControl(opacity), TMode::fmEdit, mandatory);
        Bind(view->ContextControl(opacity), opacity);
        for (const QString& ending : TParamsMnfOrm::SwitchEndings()) {
            view->ModeListAdd(view->ContextControl(prefix + ending), TMode::fmEdit);
            Bind(view->ContextControl(prefix + ending), prefix + ending, "flag");
        }
    }
    view->EditOPENSCAD_PATH->setMaxLength(200);
    view->EditMEASURE_UNIT_LENGTH->setMaxLength(3);
    FillColors();
}

bool TParamsMnfController::AcceptAllowed() {
    TParamsMnfView* view = ParamsMnfView();
    const QStringList titles = FIntl.ContextTitles();
    for (int context = 0; context < TParamsMnfOrm::Contexts().size(); ++context) {
        auto* edit = qobject_cast<QLineEdit*>(
            view->ContextControl(TParamsMnfOrm::Contexts()[context] + QStringLiteral("_OPACITY")));
        const QString text = edit ? edit->text().trimmed() : QString();
        bool number = false;
        const int percent = text.toInt(&number);
        // An empty edit is the mandatory test's (or the record's) to refuse.
        if (text.isEmpty() || (number && percent >= 0 && percent <= 100)) continue;
        edit->setFocus();
        edit->selectAll();
        TMessage::MessageFormRef(FormatText(FIntl.TextPercentOutOfRange,
                                            {titles.value(context) + u' ' + FIntl.LabelOpacity, text}),
                                 TMessageType::mtAttention, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst, view);
        return false;
    }
    return true;
}

void TParamsMnfController::WirePair(TComboPair* APair, QPushButton* AButton, const QString& AColumn) {
    TParamsMnfView* view = ParamsMnfView();
    view->ModeListAdd(APair->Codes, TMode::fmEdit);
    view->ModeListAdd(APair->Descriptions, TMode::fmEdit);
    view->ModeListAdd(AButton, TMode::fmEdit);
    Bind(APair, AColumn);
    GuardedConnect(APair, &TComboPair::DeletePressed,
                   [this, AColumn] { SetEditedValue(AColumn, QString()); });
    GuardedConnect(AButton, &QPushButton::clicked,
                   [this] { ParamsMnfView()->ShowMessage(FIntl.TextNotImplemented); });
}

void TParamsMnfController::FillColors() {
    TComboPair::TRows rows;
    TQuery& colors = FModel->Colors();
    for (FModel->RefreshColors(); !colors.Eof(); colors.Next())
        rows.append({colors.AsString(QStringLiteral("CD_COLOR")).trimmed(),
                     colors.AsString(QStringLiteral("DS_COLOR"))});
    ParamsMnfView()->PairCD_COLOR->SetRows(rows);
    ParamsMnfView()->PairCD_RAW_COLOR->SetRows(rows);
}

void TParamsMnfController::MessageListener(int ASenderID, int AMessageID) {
    TSettingsController::MessageListener(ASenderID, AMessageID);
    if (ParamsMnfView() && AMessageID == TControllersManager::MsgRowChanged &&
        ASenderID == static_cast<int>(TAppModule::amColors))
        FillColors();
}

void TParamsMnfController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    FIntl.ChangeLanguage(Setup().Language());
    TParamsMnfView* view = ParamsMnfView();
    view->setWindowTitle(FIntl.Caption);
    view->Tabs->setTabText(0, QStringLiteral("Enterprise Data"));
    view->CheckBoxSTANDALONE_OPENSCAD->setText(FIntl.CheckBoxSTANDALONE_OPENSCAD);
    view->LabelOPENSCAD_PATH->setText(FIntl.LabelOPENSCAD_PATH);
    view->LabelMEASURE_UNIT_LENGTH->setText(FIntl.LabelMEASURE_UNIT_LENGTH);
    view->CheckBoxSHOW_SELECTED_ONE->setText(FIntl.CheckBoxSHOW_SELECTED_ONE);
    view->LabelColorForSelectedPart->setText(FIntl.LabelColorForSelectedPart);
    view->LabelColorForRawMaterial->setText(FIntl.LabelColorForRawMaterial);
    const QStringList titles = FIntl.ContextTitles();
    const QStringList switches = FIntl.SwitchTexts();
    for (int context = 0; context < view->Contexts.size(); ++context) {
        const TParamsMnfView::TContext& group = view->Contexts[context];
        group.Title->setText(titles.value(context));
        group.LabelOpacity->setText(FIntl.LabelOpacity);
        for (int index = 0; index < group.Switches.size(); ++index)
            group.Switches[index]->setText(switches.value(index));
    }
}
