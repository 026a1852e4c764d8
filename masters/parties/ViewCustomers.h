#pragma once

#include "ViewParty.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TAttachmentsPanel;
class TComboPair;
class TFlagCheckBox;

// The customer screen's form: the party frame with the General, Economic, Addresses,
// Free Fields and Documents tabs. The lookups are added by the controller into
// GeneralLookups and DiscountsLayout.
class TCustomersView : public TPartyView {
    Q_OBJECT

public:
    explicit TCustomersView(QWidget* AOwner = nullptr);

    QWidget* TabGeneral = nullptr;
    QWidget* TabEconomic = nullptr;
    QWidget* TabAddresses = nullptr;
    QWidget* TabFreeFields = nullptr;
    QWidget* TabDocuments = nullptr;
    QFormLayout* GeneralLayout = nullptr;
    QFormLayout* GeneralLookups = nullptr;
    QGroupBox* GroupBank = nullptr;
    QGroupBox* GroupDiscounts = nullptr;
    QGroupBox* GroupBilling = nullptr;
    QFormLayout* BankLayout = nullptr;
    QFormLayout* DiscountsLayout = nullptr;
    QFormLayout* BillingLayout = nullptr;

    // Every bound line edit, check box and list, by field.
    QHash<QString, QLineEdit*> Edits;
    QHash<QString, TFlagCheckBox*> Checks;
    QHash<QString, QComboBox*> Combos;
    // National, Intra. UE, Intra. UE (VAT), Export, Not Informed.
    QList<QRadioButton*> RadiosVAT;
    QGroupBox* GroupVAT = nullptr;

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
    QList<QLabel*> FreeFieldLabels;
    QList<QLineEdit*> FreeFieldEdits;
    TAttachmentsPanel* PanelFiles = nullptr;
    // Beside the accounting box: pushes the customer into the older accounting.
    QPushButton* BtnSincroWithAccounting = nullptr;

private:
    void BuildGeneral();
    void BuildEconomic();
    void BuildAddresses();
    void BuildFreeFields();
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& AField);
    TFlagCheckBox* AddCheck(QFormLayout* ALayout, const QString& AField);
    QComboBox* AddNumbers(QFormLayout* ALayout, const QString& AField, int ALast);
};
