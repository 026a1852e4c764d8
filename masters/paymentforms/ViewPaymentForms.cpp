#include "ViewPaymentForms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TPaymentFormsView::TPaymentFormsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("PaymentFormsView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_PAYMENT_FORM = new QLineEdit,
                          QStringLiteral("EditCD_PAYMENT_FORM"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_PAYMENT_FORM = new QLineEdit,
                                 QStringLiteral("EditDS_PAYMENT_FORM"));
    LabelQtyPayments = AddEditor(QStringLiteral("LabelQtyPayments"), EditQTY_PAYMENTS = new QLineEdit,
                                 QStringLiteral("EditQTY_PAYMENTS"));
    LabelFirstPayment = AddEditor(QStringLiteral("LabelFirstPayment"), EditFIRST_PAYMENT = new QLineEdit,
                                  QStringLiteral("EditFIRST_PAYMENT"));
    LabelRateOfPayment = AddEditor(QStringLiteral("LabelRateOfPayment"), EditRATE_OF_PAYMENTS = new QLineEdit,
                                   QStringLiteral("EditRATE_OF_PAYMENTS"));
    LabelPrcDownPayment =
        AddEditor(QStringLiteral("LabelPrcDownPayment"), EditPRC_DOWN_PAYMENT = new QLineEdit,
                  QStringLiteral("EditPRC_DOWN_PAYMENT"));
    LabelPrcFinancing = AddEditor(QStringLiteral("LabelPrcFinancing"), EditPRC_FINANCING = new QLineEdit,
                                  QStringLiteral("EditPRC_FINANCING"));
    LabelDatesFreeExpiries =
        AddEditor(QStringLiteral("LabelDatesFreeExpiries"), EditFREE_DUE_DATES = new QLineEdit,
                  QStringLiteral("EditFREE_DUE_DATES"));
    TextDatesFreeExpiries = new QLabel;
    TextDatesFreeExpiries->setWordWrap(true);
    AddEditor(TextDatesFreeExpiries, QStringLiteral("TextDatesFreeExpiries"));
    AddEditor(CheckBoxREMITTANCES = new QCheckBox, QStringLiteral("CheckBoxREMITTANCES"));
    AddEditor(CheckBoxPROMPT_PAYMENT = new QCheckBox, QStringLiteral("CheckBoxPROMPT_PAYMENT"));
}
