#pragma once

#include "ViewOrderGroups.h"

// The shipments screen: the order-group screen with the shipment's number, dates, carrier
// (code, name and the carriers button), destination and description in the header, and the
// amount, pieces, items and packages as figures.
class TShipmentsView : public TOrderGroupsView {
    Q_OBJECT

public:
    explicit TShipmentsView(QWidget* AOwner = nullptr);

    QLineEdit* EditNM_SHIPMENT = nullptr;
    QLineEdit* EditDTE_OUTPUT = nullptr;
    QLineEdit* EditDESTINY = nullptr;
    QLineEdit* EditCD_TRANSPORT = nullptr;
    QLineEdit* EditDS_TRANSPORT = nullptr;
    QPushButton* BtnListTransports = nullptr;
    QLineEdit* EditDTE_CLOSE = nullptr;
    QLineEdit* EditDS_SHIPMENT = nullptr;

    QLineEdit* EditIMP_RAW = nullptr;
    QLineEdit* EditQTY_PIECES = nullptr;
    QLineEdit* EditQTY_ITEMS = nullptr;
    QLineEdit* EditQTY_PACKAGES = nullptr;
};
