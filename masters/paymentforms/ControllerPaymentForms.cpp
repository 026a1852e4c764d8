#include "ControllerPaymentForms.h"

#include "Corvelan.Setup.h"
#include "ViewPaymentForms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TPaymentFormsController::TPaymentFormsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amPayment_Forms, TAppGroup::agInvoicing),
      FIntlPaymentForms(ASetup.Language()) {
    SetModel(std::make_unique<TPaymentFormsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TPaymentFormsView* TPaymentFormsController::PaymentFormsView() const {
    return static_cast<TPaymentFormsView*>(View());
}

TMasterDataView* TPaymentFormsController::CreateMasterView() {
    return new TPaymentFormsView;
}

TMasterRowStyle TPaymentFormsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("PaymentFormStyle"),
            63,
            {400, 60},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), QStringLiteral("CD_PAYMENT_FORM")),
               L::SortCaption(QStringLiteral("Description"), QStringLiteral("DS_PAYMENT_FORM")),
               L::SortCaption(QStringLiteral("QtyPayments"), QStringLiteral("QTY_PAYMENTS"))}},
             {0,
              {L::ValueOf(QStringLiteral("CD_PAYMENT_FORM")), L::ValueOf(QStringLiteral("DS_PAYMENT_FORM")),
               L::ValueOf(QStringLiteral("QTY_PAYMENTS")).Sized(57),
               L::CaptionOf(QStringLiteral("LabelFirstPayment")).PlacedBeside(101),
               L::ValueOf(QStringLiteral("FIRST_PAYMENT")).PlacedBeside(50),
               L::CaptionOf(QStringLiteral("LabelRateOfPayment")).PlacedBeside(99),
               L::ValueOf(QStringLiteral("RATE_OF_PAYMENT")).PlacedBeside()}}}};
}

void TPaymentFormsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlPaymentForms.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntlPaymentForms.LabelDescription);
    ARow.SetCaption(QStringLiteral("BtnOrderByQtyPayments"), FIntlPaymentForms.LabelQtyPayments);
    ARow.SetCaption(QStringLiteral("LabelFirstPayment"), FIntlPaymentForms.LabelFirstPayment);
    ARow.SetCaption(QStringLiteral("LabelRateOfPayment"), FIntlPaymentForms.LabelRateOfPayment);
}

void TPaymentFormsController::RegisterEditors() {
    TPaymentFormsView* view = PaymentFormsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_PAYMENT_FORM, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_PAYMENT_FORM, TMode::fmEdit, mandatory);
    for (QWidget* editor : std::initializer_list<QWidget*>{
             view->EditQTY_PAYMENTS, view->EditFIRST_PAYMENT, view->EditRATE_OF_PAYMENTS,
             view->EditPRC_DOWN_PAYMENT, view->EditPRC_FINANCING, view->EditFREE_DUE_DATES,
             view->CheckBoxREMITTANCES, view->CheckBoxPROMPT_PAYMENT})
        view->ModeListAdd(editor, TMode::fmEdit);
    Bind(view->EditCD_PAYMENT_FORM, QStringLiteral("CD_PAYMENT_FORM"));
    Bind(view->EditDS_PAYMENT_FORM, QStringLiteral("DS_PAYMENT_FORM"));
    Bind(view->EditQTY_PAYMENTS, QStringLiteral("QTY_PAYMENTS"));
    Bind(view->EditFIRST_PAYMENT, QStringLiteral("FIRST_PAYMENT"));
    Bind(view->EditRATE_OF_PAYMENTS, QStringLiteral("RATE_OF_PAYMENT"));
    Bind(view->EditPRC_DOWN_PAYMENT, QStringLiteral("PRC_DOWN_PAYMENT"));
    Bind(view->EditPRC_FINANCING, QStringLiteral("PRC_FINANCING"));
    Bind(view->EditFREE_DUE_DATES, QStringLiteral("FREE_DUE_DATES"));
    Bind(view->CheckBoxREMITTANCES, QStringLiteral("REMITTANCES"));
    Bind(view->CheckBoxPROMPT_PAYMENT, QStringLiteral("PROMPT_PAYMENT"));
}

QString TPaymentFormsController::Caption() const {
    return TIntlPaymentForms(Setup().Language()).Caption;
}

void TPaymentFormsController::SetLabelTexts() {
    FIntlPaymentForms.ChangeLanguage(Setup().Language());
    const TIntlPaymentForms& texts = FIntlPaymentForms;
    TPaymentFormsView* view = PaymentFormsView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelQtyPayments->setText(texts.LabelQtyPayments);
    view->LabelFirstPayment->setText(texts.LabelFirstPayment);
    view->LabelRateOfPayment->setText(texts.LabelRateOfPayment);
    view->LabelPrcDownPayment->setText(texts.LabelPrcDownPayment);
    view->LabelPrcFinancing->setText(texts.LabelPrcFinancing);
    view->LabelDatesFreeExpiries->setText(texts.LabelDatesFreeExpiries);
    view->TextDatesFreeExpiries->setText(texts.TextDatesFreeExpiries);
    view->CheckBoxREMITTANCES->setText(texts.CheckBoxREMITTANCES);
    view->CheckBoxPROMPT_PAYMENT->setText(texts.CheckBoxPROMPT_PAYMENT);
}

QString TPaymentFormsController::OrderLabel(const QString& AField) const {
    if (AField == QLatin1String("DS_PAYMENT_FORM")) return FIntlPaymentForms.LabelDescription;
    if (AField == QLatin1String("QTY_PAYMENTS")) return FIntlPaymentForms.LabelQtyPayments;
    return FIntlPaymentForms.LabelCode;
}

QWidget* TPaymentFormsController::CodeEditor() const {
    return PaymentFormsView()->EditCD_PAYMENT_FORM;
}

QWidget* TPaymentFormsController::DescriptionEditor() const {
    return PaymentFormsView()->EditDS_PAYMENT_FORM;
}
