#include "ReportCommissionsController.h"

#include "Corvelan.ModuleMng.h"
#include "Corvelan.Query.h"
#include "Corvelan.QuerySelectors.h"
#include "Corvelan.Setup.h"
#include "Corvelan.WaitCursor.h"
#include "ReportCommissionsView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

struct TEditColumn {
    QLineEdit* TReportCommissionsView::*Edit;
    const char* Column;
    bool Date;
};

const TEditColumn EditColumns[] = {
    {&TReportCommissionsView::EditDATE_SINCE, "DATE_SINCE", true},
    {&TReportCommissionsView::EditDATE_UNTIL, "DATE_UNTIL", true},
    {&TReportCommissionsView::EditAGENT_SINCE, "AGENT_SINCE", false},
    {&TReportCommissionsView::EditAGENT_UNTIL, "AGENT_UNTIL", false},
    {&TReportCommissionsView::EditGROUP_SINCE, "GROUP_SINCE", false},
    {&TReportCommissionsView::EditGROUP_UNTIL, "GROUP_UNTIL", false},
    {&TReportCommissionsView::EditPRINT_DATE, "PRINT_DATE", true},
};

} // namespace

TReportCommissionsController::TReportCommissionsController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amReportCommissions, TAppGroup::agInvoicing);
    FModel = std::make_unique<TReportCommissionsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TReportCommissionsController::~TReportCommissionsController() = default;

TReportCommissionsView* TReportCommissionsController::ReportView() const {
    return static_cast<TReportCommissionsView*>(View());
}

void TReportCommissionsController::Run() {
    auto* view = new TReportCommissionsView;
    AttachView(view);
    view->SetLanguage(Setup().Language());
    InitializeView(*view);
    CreateToolTips();
    view->ApplyCommonAspects();
    FModel->SetMessageDelegate([view = QPointer<TReportCommissionsView>(view)](const QString& AText) {
        if (view) view->ShowMessage(AText);
    });
    view->setWindowTitle(Caption);
    FFilter = std::make_unique<TFilterReportCommissionsRow>(Setup().DisplayFormats());
    FFilter->New();
    FFilter->DisableCalcs();
    FModel->SetDefaultValues(*FFilter);
    FFilter->EnableCalcs();
    OnRadioButtons_Change();
    ShowFilter();
    view->show();
    LoadViewLayout();
}

void TReportCommissionsController::InitializeView(TReportCommissionsView& AView) {
    AView.ModeListAdd(AView.BtnProcess, TMode::fmView);
    for (const TEditColumn& edit : EditColumns) {
        QLineEdit* control = AView.*edit.Edit;
        AView.ModeListAdd(control, TMode::fmView);
        // Dates as dd/mm/yyyy; codes of ten characters.
        control->setMaxLength(10);
    }
    AView.BindKey(TFormKey::fkAccept, AView.BtnProcess);
    GuardedConnect(AView.BtnProcess, &QPushButton::clicked, [this] { OnClick_BtnProcess(); });
    GuardedConnect(AView.ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    for (QRadioButton* option : {AView.RadioAgents, AView.RadioGroups})
        GuardedConnect(option, &QRadioButton::toggled, [this] { OnRadioButtons_Change(); });
    FillSelectors(AView);
    GuardedConnect(AView.ComboCD_SERIES, &QComboBox::currentIndexChanged, [&AView] {
        QuerySelectors::Select(AView.ComboDS_SERIES, QuerySelectors::Value(AView.ComboCD_SERIES));
    });
    GuardedConnect(AView.ComboDS_SERIES, &QComboBox::currentIndexChanged, [&AView] {
        QuerySelectors::Select(AView.ComboCD_SERIES, QuerySelectors::Value(AView.ComboDS_SERIES));
    });
    AView.BtnProcess->setVisible(true);
    AView.SetFormMode(TMode::fmView);
}

void TReportCommissionsController::FillSelectors(TReportCommissionsView& AView) {
    TQuery& series = *FModel->DataModule().QSeries;
    for (auto [selector, shown] :
         {std::pair{AView.ComboCD_SERIES, "CD_SERIES"}, std::pair{AView.ComboDS_SERIES, "DS_SERIES"}}) {
        series.Close();
        series.Open();
        QuerySelectors::Fill(selector, series, QStringLiteral("CD_SERIES"), QLatin1String(shown));
    }
    TQuery& states = *FModel->DataModule().QDocStates;
    states.Close();
    states.Open();
    AView.ComboCD_DOC_STATE->clear();
    // DS_DOC_STATE_A: the state's name with its number of invoices.
    for (; !states.Eof(); states.Next())
        AView.ComboCD_DOC_STATE->addItem(
            QStringLiteral("%1 (%2)").arg(states.AsString(QStringLiteral("DS_DOC_STATE")),
                                          states.AsString(QStringLiteral("HOW_MANY"))),
            states.AsString(QStringLiteral("CD_DOC_STATE")));
}

void TReportCommissionsController::ShowFilter() {
    TReportCommissionsView* view = ReportView();
    if (!view || !FFilter) return;
    for (const TEditColumn& edit : EditColumns) {
        const TOrmField& field = FFilter->Field(QLatin1String(edit.Column));
        QString text;
        if (!field.IsNull())
            text = edit.Date ? field.AsDateTime().date().toString(DateFormat) : field.AsString();
        (view->*edit.Edit)->setText(text);
    }
    QuerySelectors::Select(view->ComboCD_SERIES, FFilter->Field(QStringLiteral("CD_SERIES")).AsString());
    QuerySelectors::Select(view->ComboDS_SERIES, FFilter->Field(QStringLiteral("CD_SERIES")).AsString());
    QuerySelectors::Select(view->ComboCD_DOC_STATE,
                           FFilter->Field(QStringLiteral("CD_DOC_STATE")).AsString());
}

bool TReportCommissionsController::ReadView() {
    TReportCommissionsView* view = ReportView();
    for (const TEditColumn& edit : EditColumns) {
        QLineEdit* control = view->*edit.Edit;
        const QString text = control->text().trimmed();
        TOrmField& field = FFilter->Field(QLatin1String(edit.Column));
        if (text.isEmpty()) {
            field.Clear();
        } else if (!edit.Date) {
            field.SetAsString(text);
        } else if (const QDate date = QDate::fromString(text, DateFormat); date.isValid()) {
            field.SetAsDateTime(QDateTime(date, QTime(0, 0)));
        } else {
            view->RefuseTypedValue(control, text, true);
            return false;
        }
    }
    const auto choose = [this](const char* AColumn, const QComboBox* ASelector) {
        TOrmField& field = FFilter->Field(QLatin1String(AColumn));
        if (const QString value = QuerySelectors::Value(ASelector); value.isEmpty())
            field.Clear();
        else
            field.SetAsString(value);
    };
    choose("CD_SERIES", view->ComboCD_SERIES);
    choose("CD_DOC_STATE", view->ComboCD_DOC_STATE);
    return true;
}

void TReportCommissionsController::OnRadioButtons_Change() {
    TReportCommissionsView* view = ReportView();
    if (!view || !FFilter) return;
    const bool agents = view->RadioAgents->isChecked();
    FFilter->Field(QStringLiteral("AGENTS_OR_GROUPS"))
        .SetAsString(agents ? QStringLiteral("A") : QStringLiteral("G"));
    view->EditAGENT_SINCE->setReadOnly(!agents);
    view->EditAGENT_UNTIL->setReadOnly(!agents);
    view->EditGROUP_SINCE->setReadOnly(agents);
    view->EditGROUP_UNTIL->setReadOnly(agents);
}

void TReportCommissionsController::OnClick_BtnProcess() {
    if (!ReadView()) return;
    const bool agents = ReportView()->RadioAgents->isChecked();
    const QStringList emptied =
        agents ? QStringList{QStringLiteral("GROUP_SINCE"), QStringLiteral("GROUP_UNTIL")}
               : QStringList{QStringLiteral("AGENT_SINCE"), QStringLiteral("AGENT_UNTIL")};
    for (const QString& column : emptied)
        FFilter->Field(column).Clear();
    ShowFilter();
    if (!FModel->ValidateFilter(*FFilter)) return;
    TWaitCursor wait;
    FLastReport = FModel->CollectData(*FFilter, [this] { return Setup().GetTemporalFileName(); });
}
