#include "ControllerConfigUserScreen.h"

#include "AdminSetupAccess.h"
#include "ControllerConfigUser.h"
#include "ControllerSendMail.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.Setup.h"
#include "Corvelan.WaitCursor.h"
#include "ViewConfigUser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The profile option that governs the settings of each printed kind.
QString KindOption(const QString& AKind) {
    static const QHash<QString, QString> options{{QStringLiteral("BDG_PRS"), QStringLiteral("BudgetsPrs")},
                                                 {QStringLiteral("BDG_SLS"), QStringLiteral("BudgetsSls")},
                                                 {QStringLiteral("ORD_PRS"), QStringLiteral("OrdersPrs")},
                                                 {QStringLiteral("ORD_SLS"), QStringLiteral("OrdersSls")},
                                                 {QStringLiteral("ORD_MNF"), QStringLiteral("OrdersMnf")},
                                                 {QStringLiteral("DLN_PRS"), QStringLiteral("DeliveryNPrs")},
                                                 {QStringLiteral("DLN_SLS"), QStringLiteral("DeliveryNSls")},
                                                 {QStringLiteral("INV_PRS"), QStringLiteral("InvoicesPrs")},
                                                 {QStringLiteral("INV_SLS"), QStringLiteral("InvoicesSls")}};
    return options.value(AKind);
}

const QStringList& MailColumns() {
    static const QStringList columns{QStringLiteral("SMTP_ADDRESS"),  QStringLiteral("SMTP_USERNAME"),
                                     QStringLiteral("SMTP_PASSWORD"), QStringLiteral("SMTP_PORT"),
                                     QStringLiteral("SMTP_TLS_SSL"),  QStringLiteral("MAIL_FROM"),
                                     QStringLiteral("MAIL_CC")};
    return columns;
}

QStringList ConfigUserOwnColumns() {
    QStringList columns = MailColumns();
    columns << QStringLiteral("SMTP_CHECKED");
    for (const QString& kind : TConfigUserView::ReportKinds())
        columns << QStringLiteral("CD_SERIES_") + kind << kind + QStringLiteral("_SHOW_REPORTS")
                << kind + QStringLiteral("_CD_REPORTGROUP") << kind + QStringLiteral("_CD_REPORT")
                << kind + QStringLiteral("_NM_COPIES");
    return columns;
}

} // namespace

TConfigUserScreenController::TConfigUserScreenController(TSetup& ASetup)
    : TSettingsController(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), false),
      FIntlConfigUser(ASetup.Language()) {
    CreateModuleMng(TAppModule::amConfigUser, TAppGroup::agAdministration);
    FModel.SetUserName(LoggedUserCode(ASetup));
    FModel.DoInitialize();
}

TConfigUserScreenController::~TConfigUserScreenController() = default;

const QStringList& TConfigUserScreenController::OwnColumns() {
    static const QStringList columns = ConfigUserOwnColumns();
    return columns;
}

TConfigUserView* TConfigUserScreenController::ConfigUserView() const {
    return static_cast<TConfigUserView*>(View());
}

TFormSettingsView* TConfigUserScreenController::CreateSettingsView() {
    auto* view = new TConfigUserView;
    view->SetPosition(TFormPosition::poScreenCenter);
    FModel.SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->SetAfterChangeMode([view](TMode AMode) {
        if (AMode == TMode::fmView) view->EditPASSWORD_REP->clear();
    });
    return view;
}

std::unique_ptr<TCustomOrm> TConfigUserScreenController::NewRecord() const {
    return std::make_unique<TConfigUserOrm>(FModel.DisplayFormats());
}

bool TConfigUserScreenController::ReadNewest(TCustomOrm& ARecord) {
    FModel.Refresh();
    if (FModel.TableIsEmpty()) return false;
    static_cast<TConfigUserOrm&>(ARecord).TakeValuesOf(*FModel.GetCurrent());
    return true;
}

void TConfigUserScreenController::SaveEdited(const TCustomOrm& AEdited) {
    TConfigUserOrm saved(FModel.DisplayFormats());
    saved.TakeValuesOf(AEdited);
    saved.Edit();
    for (const QString& kind : TConfigUserView::ReportKinds())
        saved.Field(kind + QStringLiteral("_CD_REPORTGROUP")).SetAsString(kind + QStringLiteral("_DOCUMS"));
    saved.Post();
    FModel.SaveOwnColumns(saved, OwnColumns(), LoggedUserCode(Setup()));
}

void TConfigUserScreenController::EditStarted() {
    TConfigUserView* view = ConfigUserView();
    view->Tabs->setCurrentWidget(view->TabItemReports);
    view->EditPASSWORD_REP->setText(Editing()->Field(QStringLiteral("SMTP_PASSWORD")).AsString());
}

// The confirmation is not stored: it only guards against a mistyped password.
bool TConfigUserScreenController::AcceptAllowed() {
    TConfigUserView* view = ConfigUserView();
    if (view->EditSMTP_PASSWORD->text() == view->EditPASSWORD_REP->text()) return true;
    view->Tabs->setCurrentWidget(view->TabItemEmailServer);
    view->EditPASSWORD_REP->setFocus();
    TMessage::Error(view, FIntlConfigUser.TextPasswordsDiffer);
    return false;
}

QString TConfigUserScreenController::TextTableIsEmpty() const {
    return FIntlConfigUser.TextTheTableIsEmpty;
}

void TConfigUserScreenController::RegisterControls() {
    RegisterReportRows();
    RegisterSeriesBoxes();
    RegisterMailBoxes();
}

void TConfigUserScreenController::RegisterProfiled(QWidget* AControl, const QString& AKind) {
    const QString option = KindOption(AKind);
    const bool granted = OptionRight(Setup().ProfileOptions(), option) == TOptionRight::orEnabled;
    ConfigUserView()->ModeListAdd(AControl, granted ? TMode::fmEdit : TMode::fmDisabled);
    ApplyProfileToComponent(Setup().ProfileOptions(), AControl, option);
}

void TConfigUserScreenController::RegisterReportRows() {
    TConfigUserView* view = ConfigUserView();
    for (const QString& kind : TConfigUserView::ReportKinds()) {
        const TConfigUserView::TReportRow& row = view->ReportRow(kind);
        ApplyProfileToComponent(Setup().ProfileOptions(), row.Label, KindOption(kind));
        RegisterProfiled(row.ShowReports, kind);
        RegisterProfiled(row.Report, kind);
        RegisterProfiled(row.Copies, kind);
        Bind(row.ShowReports, kind + QStringLiteral("_SHOW_REPORTS"), "flag");
        Bind(row.Report, kind + QStringLiteral("_CD_REPORT"), "code");
        Bind(row.Copies, kind + QStringLiteral("_NM_COPIES"));

        QList<QPair<QString, QString>> reports;
        for (TQuery& query = FModel.Reports(kind); !query.Eof(); query.Next())
            reports.append(
                {query.AsString(QStringLiteral("CD_REPORT")), query.AsString(QStringLiteral("DS_REPORT"))});
        row.Report->SetRows(reports);
        const QString column = kind + QStringLiteral("_CD_REPORT");
        GuardedConnect(row.Report, &TCodeComboBox::DeletePressed,
                       [this, column] { SetEditedValue(column, {}); });
    }
}

void TConfigUserScreenController::RegisterSeriesBoxes() {
    TConfigUserView* view = ConfigUserView();
    for (const QString& kind : TConfigUserView::SeriesKinds()) {
        const TConfigUserView::TSeriesBox& box = view->SeriesBox(kind);
        ApplyProfileToComponent(Setup().ProfileOptions(), box.Label, KindOption(kind));
        RegisterProfiled(box.Edit, kind);
        Bind(box.Edit, QStringLiteral("CD_SERIES_") + kind);
    }
}

void TConfigUserScreenController::RegisterMailBoxes() {
    TConfigUserView* view = ConfigUserView();
    const QList<QLineEdit*> boxes{view->EditSMTP_ADDRESS, view->EditSMTP_USERNAME, view->EditSMTP_PASSWORD,
                                  view->EditSMTP_PORT,    view->EditSMTP_TLS_SSL,  view->EditMAIL_FROM,
                                  view->EditMAIL_CC};
    for (int index = 0; index < boxes.size(); ++index) {
        view->ModeListAdd(boxes[index], TMode::fmEdit);
        Bind(boxes[index], MailColumns()[index]);
        if (boxes[index] == view->EditSMTP_PASSWORD) view->ModeListAdd(view->EditPASSWORD_REP, TMode::fmEdit);
    }
    view->ModeListAdd(view->BtnTestEmail, TMode::fmEdit);
    Bind(view->ImageSMTP_CHECKED, QStringLiteral("SMTP_CHECKED"), "flag");
    GuardedConnect(view->BtnTestEmail, &QPushButton::clicked, [this] { OnClick_TestEmail(); });
}

void TConfigUserScreenController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    FIntlConfigUser.ChangeLanguage(Setup().Language());
    const TIntlConfigUser& texts = FIntlConfigUser;
    TConfigUserView* view = ConfigUserView();
    view->setWindowTitle(texts.CaptionConfigUser);
    view->BtnModify->setText(texts.BtnModify);
    view->BtnCancel->setText(texts.BtnCancel);
    view->BtnAccept->setText(texts.BtnAccept);
    view->SetTextMandatoryField(texts.TextMandatoryField);
    view->SetTextAtLessOfThisLength(texts.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(texts.TextEditWindowCantClose);
    view->Tabs->setTabText(view->Tabs->indexOf(view->TabItemReports), texts.TabItemReports);
    view->Tabs->setTabText(view->Tabs->indexOf(view->TabItemSeries), texts.TabItemSeries);
    view->Tabs->setTabText(view->Tabs->indexOf(view->TabItemEmailServer), texts.TabItemEmailServer);
    view->LabelShowList->setText(texts.LabelShowList);
    view->LabelNameOfTheReport->setText(texts.LabelNameOfTheReport);
    view->LabelNumberOfCopies->setText(texts.LabelNumberOfCopies);
    for (const QString& kind : TConfigUserView::ReportKinds()) {
        view->ReportRow(kind).Label->setText(texts.ReportLabel(kind));
        view->SeriesBox(kind).Label->setText(texts.SeriesLabel(kind));
    }
    view->LabelSMTP_ADDRESS->setText(texts.LabelSMTP_ADDRESS);
    view->LabelSMTP_USERNAME->setText(texts.LabelSMTP_USERNAME);
    view->LabelSMTP_PASSWORD->setText(texts.LabelSMTP_PASSWORD);
    view->LabelPASSWORD_REP->setText(texts.LabelPASSWORD_REP);
    view->LabelSMTP_PORT->setText(texts.LabelSMTP_PORT);
    view->LabelSMTP_TLS_SSL->setText(texts.LabelSMTP_TLS_SSL);
    view->LabelMAIL_FROM->setText(texts.LabelMAIL_FROM);
    view->LabelMAIL_CC->setText(texts.LabelMAIL_CC);
    view->BtnTestEmail->setText(texts.BtnTestEmail);
    view->BtnTestEmail->adjustSize();
}

// The mail goes out with the values being edited; only an Accept stores the outcome.
void TConfigUserScreenController::OnClick_TestEmail() {
    if (!Editing()) return;
    SubmitControls();
    TSendMailController mail;
    ConfigUserTestMail::Prepare(mail, static_cast<const TConfigUserOrm&>(*Editing()));
    try {
        const TWaitCursor wait;
        mail.Send();
    } catch (const Exception& failure) {
        SetEditedValue(QStringLiteral("SMTP_CHECKED"), QStringLiteral("N"));
        TMessage::Error(View(), QStringLiteral("EXCEPTION: message = ") + failure.Message());
        return;
    }
    SetEditedValue(QStringLiteral("SMTP_CHECKED"), QStringLiteral("Y"));
}
