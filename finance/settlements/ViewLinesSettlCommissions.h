#pragma once

#include "ViewDocumentLines.h"

class QCheckBox;

// The line window of a commission settlement: the customer with its picker button and
// name, the description, the base, the percentage, the commission, and whether the
// commission is paid to the agent (LN_GROUP "P", ticked) or discounted ("C").
class TLinSettlCommissionsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinSettlCommissionsView(QWidget* AOwner = nullptr);

    QLineEdit* EditCD_CUSTOMER = nullptr;
    QToolButton* BtnListClientes = nullptr;
    QLabel* LabelDS_CUSTOMER = nullptr;
    QLineEdit* EditIMP_BASE = nullptr;
    QLineEdit* EditPRC_COMMISSION = nullptr;
    QLineEdit* EditIMP_COMMISSION = nullptr;
    QCheckBox* CheckBoxToPay = nullptr;

protected:
    void Refreshed() override;

private:
    void ToPayToggled(bool AChecked);
};
