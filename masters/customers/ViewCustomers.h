#pragma once

#include "ViewTradeParty.h"

class QTableWidget;
class QToolButton;
class TComboPair;

// The customer screen's form: the trade-party tabs with the Addresses tab and the
// script button on the General tab.
class TCustomersView : public TTradePartyView {
    Q_OBJECT

public:
    explicit TCustomersView(QWidget* AOwner = nullptr);

    QWidget* TabAddresses = nullptr;
    // Runs the one-line script with the code box's text.
    QPushButton* BtnExecuteScript = nullptr;

    QTableWidget* GridAddresses = nullptr;
    QPushButton* BtnNewAddress = nullptr;
    QPushButton* BtnListAddressType = nullptr;
    QToolButton* ImageRefreshAddresses = nullptr;
    // The read-only details of the address selected in the grid.
    // The address type's code and description lists; they take no dropped card.
    TComboPair* PairAddressType = nullptr;
    TFlagCheckBox* CheckAddrBY_DEFAULT = nullptr;
    TFlagCheckBox* CheckAddrWHATSAPP = nullptr;
    QHash<QString, QLineEdit*> AddressEdits;
    QPushButton* BtnOkAddress = nullptr;
    QToolButton* ImageAcceptAddress = nullptr;
    QToolButton* ImageCancelAddress = nullptr;

private:
    void BuildGeneral();
    void BuildEconomic();
    void BuildAddresses();
};
