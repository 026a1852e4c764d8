#include "ControllerWizardSampleDataInvoicing.h"

#include "Corvelan.DBController.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "DataRequests.h"
#include "ViewWizardSampleDataInvoicing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace {

template <std::size_t N> bool AnyChecked(const std::array<QCheckBox*, N>& ABoxes, std::size_t ACount = N) {
    for (std::size_t i = 0; i < ACount; ++i)
        if (ABoxes[i]->isChecked()) return true;
    return false;
}

template <std::size_t N> void Flags(const std::array<QCheckBox*, N>& ABoxes, std::array<QString, N>& AFlags) {
    for (std::size_t i = 0; i < N; ++i)
        AFlags[i] = TShuttleDataTexts::Flag(ABoxes[i]->isChecked());
}

template <std::size_t N>
void Quantities(const std::array<QLineEdit*, N>& AEdits, std::array<QString, N>& ATexts) {
    for (std::size_t i = 0; i < N; ++i)
        ATexts[i] = AEdits[i]->text().trimmed();
}

template <std::size_t N>
void SetCaptions(const std::array<QCheckBox*, N>& ABoxes, const std::array<const QString*, N>& ACaptions) {
    for (std::size_t i = 0; i < N; ++i)
        ABoxes[i]->setText(*ACaptions[i]);
}

} // namespace

TWizardSampleDataInvoicingModel::TWizardSampleDataInvoicingModel(TDBController& ADBController) {
    auto query = ADBController.GetQuery(
        {QStringLiteral("SELECT CD_ENTERPRISE, DS_ENTERPRISE FROM ENTERPRISES"),
         QStringLiteral("WHERE APPLICATION = 'INVOICING' AND CLOSED = 'N' AND BLOCKED = 'N'"),
         QStringLiteral("ORDER BY CD_ENTERPRISE")});
    for (query->Open(); !query->Eof(); query->Next())
        FEnterprises << TEnterprise{query->Value(0).toString().trimmed(),
                                    query->Value(1).toString().trimmed()};
}

TWizardSampleDataInvoicingController::TWizardSampleDataInvoicingController(TSetup& ASetup)
    : TViewController(ASetup), FView(new TFormWizardSampleDataInvoicing), FModel(*ASetup.MainDBController()),
      FIntlWizard(ASetup.Language()) {
    CreateModuleMng(TAppModule::amSampleDataInvoicing, TAppGroup::agInvoicing);
    AttachView(FView);
    for (const auto& enterprise : FModel.Enterprises()) {
        FView->ComboBoxCD_ENTERPRISE->addItem(enterprise.Code);
        FView->ComboBoxDS_ENTERPRISE->addItem(enterprise.Description);
    }
    FView->ComboBoxCD_ENTERPRISE->setCurrentIndex(-1);
    FView->ComboBoxDS_ENTERPRISE->setCurrentIndex(-1);
    SetIntlViewTexts();
    InitializeView();
}

void TWizardSampleDataInvoicingController::SetIntlViewTexts() {
    FIntlWizard = TIntlWizardSampleData(Setup().Language());
    const TIntlCommon common(Setup().Language());
    FView->ApplyFrameTexts(FIntlWizard);
    for (int i = 0; i < FIntlWizard.StepMarks.size(); ++i)
        FView->StepButton(i)->setText(FIntlWizard.StepMarks.at(i));
    FView->LabelTitlePresentation->setText(FIntlWizard.Caption);
    FView->MemoExplanation->setPlainText(FIntlWizard.MemoExplanation.join(u'\n'));
    FView->LabelTitleEnterprise->setText(FIntlWizard.TitleEnterprise);
    FView->LabelTitleTypes->setText(FIntlWizard.TitleTypes);
    FView->LabelTitleAuxiliary->setText(FIntlWizard.TitleAuxiliary);
    FView->LabelTitleSheets->setText(FIntlWizard.TitleSheets);
    FView->LabelTitleDocuments->setText(FIntlWizard.TitleDocuments);
    FView->LabelSalesDocuments->setText(TIntlCommon::CaptionSales);
    FView->LabelPurchaseDocuments->setText(TIntlCommon::CaptionMenuPurchases);
    FView->LabelManufacturingDocuments->setText(TIntlCommon::CaptionMenuManufacturing);
    FView->CheckBoxAuxiliaryData->setText(FIntlWizard.CheckBoxAuxiliaryData);
    FView->CheckBoxSheetsData->setText(FIntlWizard.CheckBoxSheetsData);
    FView->CheckBoxDocuments->setText(FIntlWizard.CheckBoxDocuments);
    FView->CheckBoxToggleAuxiliary->setText(FIntlWizard.ToggleAuxiliary);
    FView->CheckBoxToggleSheets->setText(FIntlWizard.ToggleSheets);
    FView->LabelConfirmationHeading->setText(FIntlWizard.ConfirmationHeading);
    FView->LabelConfirmAuxiliary->setText(FIntlWizard.ConfirmationAuxiliary);
    FView->LabelConfirmSheets->setText(FIntlWizard.ConfirmationSheets);
    FView->LabelConfirmDocuments->setText(FIntlWizard.ConfirmationDocuments);
    FView->LabelPressFinish->setText(FIntlWizard.ConfirmationInstruction);
    // In the order of the request's keys.
    SetCaptions(FView->CheckAuxiliary,
                std::array<const QString*, 14>{
                    &TIntlCommon::CaptionCurrencies, &TIntlCommon::CaptionActivities,
                    &TIntlCommon::CaptionAddressTypes, &TIntlCommon::CaptionSupplierTypes,
                    &TIntlCommon::CaptionCustomerTypes, &TIntlCommon::CaptionPaymentForms,
                    &TIntlCommon::CaptionDiscounts, &TIntlCommon::CaptionZones, &TIntlCommon::CaptionRoutes,
                    &TIntlCommon::CaptionCategories, &TIntlCommon::CaptionContractTypes,
                    &TIntlCommon::CaptionEventTypes, &TIntlCommon::CaptionBanksEnterprise,
                    &TIntlCommon::CaptionPriceSchema});
    SetCaptions(FView->CheckSheets,
                std::array<const QString*, 7>{&TIntlCommon::CaptionCustomers, &TIntlCommon::CaptionSuppliers,
                                              &TIntlCommon::CaptionAgents, &TIntlCommon::CaptionWorkers,
                                              &TIntlCommon::CaptionTransports,
                                              &TIntlCommon::CaptionWarehouses, &FIntlWizard.LabelSeries});
    SetCaptions(
        FView->CheckDocuments,
        std::array<const QString*, 9>{&TIntlCommon::CaptionBudgetsSls, &TIntlCommon::CaptionBudgetsPrs,
                                      &TIntlCommon::CaptionOrdersSls, &TIntlCommon::CaptionOrdersPrs,
                                      &TIntlCommon::CaptionOrdersMnf, &TIntlCommon::CaptionDeliveryNSls,
                                      &TIntlCommon::CaptionDeliveryNPrs, &TIntlCommon::CaptionInvoicesSls,
                                      &TIntlCommon::CaptionInvoicesPrs});
}

void TWizardSampleDataInvoicingController::InitializeView() {
    SetCurWizardStep(wsPresentation);
    TFormWizardSampleDataInvoicing* view = FView;
    GuardedConnect(view->BtnHelp, &QPushButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { OnClick_BtnCancel(); });
    GuardedConnect(view->BtnFinish, &QPushButton::clicked, [this] { OnClick_BtnFinish(); });
    GuardedConnect(view->BtnNext, &QPushButton::clicked, [this] { OnClick_BtnNext(); });
    GuardedConnect(view->BtnBack, &QPushButton::clicked, [this] { OnClick_BtnBack(); });
    // Choosing an enterprise in one list chooses it in the other.
    GuardedConnect(view->ComboBoxCD_ENTERPRISE, &QComboBox::currentIndexChanged,
                   [view](int AIndex) { view->ComboBoxDS_ENTERPRISE->setCurrentIndex(AIndex); });
    GuardedConnect(view->ComboBoxDS_ENTERPRISE, &QComboBox::currentIndexChanged,
                   [view](int AIndex) { view->ComboBoxCD_ENTERPRISE->setCurrentIndex(AIndex); });
    // The price schemas are left as they are.
    GuardedConnect(view->CheckBoxToggleAuxiliary, &QCheckBox::toggled, [view](bool AChecked) {
        for (std::size_t i = 0; i + 1 < view->CheckAuxiliary.size(); ++i)
            view->CheckAuxiliary[i]->setChecked(AChecked);
    });
    GuardedConnect(view->CheckBoxToggleSheets, &QCheckBox::toggled, [view](bool AChecked) {
        for (QCheckBox* box : view->CheckSheets)
            box->setChecked(AChecked);
    });
    // A quantity typed ticks its row; an empty one unticks it.
    const auto follow = [this](QLineEdit* AEdit, QCheckBox* ABox) {
        GuardedConnect(AEdit, &QLineEdit::textChanged,
                       [ABox](const QString& AText) { ABox->setChecked(!AText.trimmed().isEmpty()); });
    };
    for (std::size_t i = 0; i < view->EditSheets.size(); ++i)
        follow(view->EditSheets[i], view->CheckSheets[i]);
    for (std::size_t i = 0; i < view->EditDocuments.size(); ++i)
        follow(view->EditDocuments[i], view->CheckDocuments[i]);
}

TFormWizardSampleDataInvoicing* TWizardSampleDataInvoicingController::WizardView() const {
    return FView;
}

void TWizardSampleDataInvoicingController::Run() {
    FView->show();
}

void TWizardSampleDataInvoicingController::ViewClosing() {
    if (FOnResult) FOnResult(this, 1);
}

void TWizardSampleDataInvoicingController::SetCurWizardStep(TWizardStep AStep) {
    FCurWizardStep = AStep;
    FView->ShowStepAndNavigator(AStep);
}

QString TWizardSampleDataInvoicingController::SelectedEnterprise() const {
    return FView->ComboBoxCD_ENTERPRISE->currentText().trimmed();
}

void TWizardSampleDataInvoicingController::PrepareConfirmation() {
    FView->LabelCD_ENTERPRISE->setText(SelectedEnterprise());
    FView->LabelDS_ENTERPRISE->setText(FView->ComboBoxDS_ENTERPRISE->currentText().trimmed());
    FView->LabelConfirmAuxiliary->setVisible(FView->CheckBoxAuxiliaryData->isChecked());
    FView->LabelConfirmSheets->setVisible(FView->CheckBoxSheetsData->isChecked());
    FView->LabelConfirmDocuments->setVisible(FView->CheckBoxDocuments->isChecked());
}

void TWizardSampleDataInvoicingController::OnClick_BtnNext() {
    const bool auxiliary = FView->CheckBoxAuxiliaryData->isChecked();
    const bool sheets = FView->CheckBoxSheetsData->isChecked();
    const bool documents = FView->CheckBoxDocuments->isChecked();
    switch (FCurWizardStep) {
    case wsPresentation:
        SetCurWizardStep(wsSelectEnterprise);
        return;
    case wsSelectEnterprise:
        SetCurWizardStep(wsSelectTypeOfData);
        return;
    case wsSelectTypeOfData:
        if (!auxiliary && !sheets && !documents) {
            FView->CheckBoxAuxiliaryData->setFocus();
            return;
        }
        if (SelectedEnterprise().isEmpty()) {
            FView->ShowStatus(FIntlWizard.TitleEnterprise);
            SetCurWizardStep(wsSelectEnterprise);
            FView->ComboBoxCD_ENTERPRISE->setFocus();
            return;
        }
        PrepareConfirmation();
        SetCurWizardStep(auxiliary ? wsAuxiliaryData : sheets ? wsSheetsData : wsDocuments);
        return;
    case wsAuxiliaryData:
        SetCurWizardStep(sheets ? wsSheetsData : documents ? wsDocuments : wsFinalization);
        return;
    case wsSheetsData:
        SetCurWizardStep(documents ? wsDocuments : wsFinalization);
        return;
    case wsDocuments:
        SetCurWizardStep(wsFinalization);
        return;
    case wsFinalization:
        return;
    }
}

void TWizardSampleDataInvoicingController::OnClick_BtnBack() {
    const bool auxiliary = FView->CheckBoxAuxiliaryData->isChecked();
    const bool sheets = FView->CheckBoxSheetsData->isChecked();
    const bool documents = FView->CheckBoxDocuments->isChecked();
    const auto fromSheets = [&] { return auxiliary ? wsAuxiliaryData : wsSelectTypeOfData; };
    const auto fromDocuments = [&] { return sheets ? wsSheetsData : fromSheets(); };
    switch (FCurWizardStep) {
    case wsPresentation:
        return;
    case wsSelectEnterprise:
        SetCurWizardStep(wsPresentation);
        return;
    case wsSelectTypeOfData:
        SetCurWizardStep(wsSelectEnterprise);
        return;
    case wsAuxiliaryData:
        SetCurWizardStep(wsSelectTypeOfData);
        return;
    case wsSheetsData:
        SetCurWizardStep(fromSheets());
        return;
    case wsDocuments:
        SetCurWizardStep(fromDocuments());
        return;
    case wsFinalization:
        SetCurWizardStep(documents ? wsDocuments : fromDocuments());
        return;
    }
}

void TWizardSampleDataInvoicingController::OnClick_BtnCancel() {
    if (TMessage::Confirmation(FView, FIntlWizard.TextCancelTheWizard, TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return;
    FView->close();
}

QList<QPair<QString, TShuttleDataTexts>> TWizardSampleDataInvoicingController::Requests() const {
    QList<QPair<QString, TShuttleDataTexts>> requests;
    // The price schemas alone make no auxiliary request.
    if (FView->CheckBoxAuxiliaryData->isChecked() && AnyChecked(FView->CheckAuxiliary, 13)) {
        TShuttleDataTexts data;
        Flags(FView->CheckAuxiliary, data.Auxiliary);
        requests << qMakePair(QStringLiteral("INSERT_AUX_DATA"), data);
    }
    if (FView->CheckBoxSheetsData->isChecked() && AnyChecked(FView->CheckSheets)) {
        TShuttleDataTexts data;
        Flags(FView->CheckSheets, data.Sheets);
        Quantities(FView->EditSheets, data.SheetCounts);
        requests << qMakePair(QStringLiteral("INSERT_SHEET_DATA"), data);
    }
    if (FView->CheckBoxDocuments->isChecked() && AnyChecked(FView->CheckDocuments)) {
        TShuttleDataTexts data;
        Flags(FView->CheckDocuments, data.Documents);
        Quantities(FView->EditDocuments, data.DocumentCounts);
        requests << qMakePair(QStringLiteral("INSERT_DOCUMS_DATA"), data);
    }
    return requests;
}

void TWizardSampleDataInvoicingController::OnClick_BtnFinish() {
    const QString enterprise = SelectedEnterprise();
    const auto requests = Requests();
    FView->hide();
    FView->setEnabled(false);
    // Back on the first page with the choices kept, also after a failed request.
    const auto back = qScopeGuard([this] {
        if (!FView) return;
        FView->setEnabled(true);
        FView->show();
        SetCurWizardStep(wsPresentation);
    });
    TShuttleWait wait;
    wait.KeepWindowsAlive = true;
    for (const auto& [operation, data] : requests)
        RunDataRequest(Setup(), operation, enterprise, data, wait);
}
