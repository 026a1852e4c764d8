#pragma once

#include "ViewParty.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TAttachmentsPanel;
class TFlagCheckBox;

// The form shared by the customer and supplier screens: the party frame with the
// General, Economic, Free Fields and Documents tabs, built by the screen from the
// pieces below in its own order. The lookups are added by the controller into
// GeneralLookups and DiscountsLayout.
class TTradePartyView : public TPartyView {
    Q_OBJECT

public:
    TTradePartyView(QWidget* AOwner, const QString& ACardClass);

    QWidget* TabGeneral = nullptr;
    QWidget* TabEconomic = nullptr;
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

    // Every bound line edit, check box and list, by field. The lists are the billing,
    // month and pay-day lists, which Delete clears.
    QHash<QString, QLineEdit*> Edits;
    QHash<QString, TFlagCheckBox*> Checks;
    QHash<QString, QComboBox*> Combos;
    // The fields of Edits, Checks and Combos in the order they were laid out.
    QStringList FieldOrder;
    // National, Intra. UE, Intra. UE (VAT), Export, Not Informed.
    QList<QRadioButton*> RadiosVAT;
    QGroupBox* GroupVAT = nullptr;
    // Beside the accounting box: pushes the party into the older accounting.
    QPushButton* BtnSincroWithAccounting = nullptr;
    QList<QLabel*> FreeFieldLabels;
    QList<QLineEdit*> FreeFieldEdits;
    TAttachmentsPanel* PanelFiles = nullptr;

protected:
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& AField);
    void AddEdits(QFormLayout* ALayout, std::initializer_list<const char*> AFields);
    TFlagCheckBox* AddCheck(QFormLayout* ALayout, const QString& AField);
    QComboBox* AddNumbers(QFormLayout* ALayout, const QString& AField, int ALast);
    // The General tab with its code, names and address edits.
    void BeginGeneral(const QString& AKeyField, const QString& ANameField);
    // The accounting code with the push button beside it.
    void AddAccounting();
    // The lookups' rows.
    void AddGeneralLookups();
    // The Economic tab: bank data, discounts and the billing group with its period and rule.
    void BeginEconomic();
    void AddPaymentMonthsAndDays();
    // The VAT regime radios end the billing group.
    void EndEconomic();
    void BuildFreeFields();
    void AddDocuments();
};
