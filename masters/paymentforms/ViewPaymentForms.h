#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The payment-forms screen: code and description; the number of payments, the days
// to the first and between payments and the two percentages; the list of free due
// days with its note; the remittable and prompt-payment flags.
class TPaymentFormsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TPaymentFormsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_PAYMENT_FORM = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_PAYMENT_FORM = nullptr;
    QLabel* LabelQtyPayments = nullptr;
    QLineEdit* EditQTY_PAYMENTS = nullptr;
    QLabel* LabelFirstPayment = nullptr;
    QLineEdit* EditFIRST_PAYMENT = nullptr;
    QLabel* LabelRateOfPayment = nullptr;
    QLineEdit* EditRATE_OF_PAYMENTS = nullptr;
    QLabel* LabelPrcDownPayment = nullptr;
    QLineEdit* EditPRC_DOWN_PAYMENT = nullptr;
    QLabel* LabelPrcFinancing = nullptr;
    QLineEdit* EditPRC_FINANCING = nullptr;
    QLabel* LabelDatesFreeExpiries = nullptr;
    QLineEdit* EditFREE_DUE_DATES = nullptr;
    QLabel* TextDatesFreeExpiries = nullptr;
    QCheckBox* CheckBoxREMITTANCES = nullptr;
    QCheckBox* CheckBoxPROMPT_PAYMENT = nullptr;
};
