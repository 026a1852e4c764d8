#include "ViewCustomers.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TCustomersView::TCustomersView(QWidget* AOwner) : TPartyView(AOwner, QStringLiteral("TCustomerOrm")) {
    BuildGeneral();
    BuildEconomic();
    BuildAddresses();
    BuildFreeFields();
    PanelFiles = new TAttachmentsPanel(TabData);
    PanelFiles->setObjectName(QStringLiteral("TabDocuments"));
    TabDocuments = PanelFiles;
    TabData->addTab(TabDocuments, QStringLiteral("Documents"));
    TabData->setCurrentWidget(TabGeneral);
}

QLineEdit* TCustomersView::AddEdit(QFormLayout* ALayout, const QString& AField) {
    return Edits[AField] = AddField<QLineEdit>(ALayout, QStringLiteral("Edit"), AField);
}

TFlagCheckBox* TCustomersView::AddCheck(QFormLayout* ALayout, const QString& AField) {
    return Checks[AField] = AddField<TFlagCheckBox>(ALayout, QStringLiteral("CheckBox"), AField);
}

QComboBox* TCustomersView::AddNumbers(QFormLayout* ALayout, const QString& AField, int ALast) {
    QComboBox* combo = Combos[AField] = AddField<QComboBox>(ALayout, QStringLiteral("Combo"), AField);
    for (int number = 1; number <= ALast; ++number)
        combo->addItem(QString::number(number), QString::number(number));
    return combo;
}

void TCustomersView::BuildGeneral() {
    GeneralLayout = AddFormTab(QStringLiteral("TabGeneral"), &TabGeneral);
    for (const char* field : {"CD_CUSTOMER", "ID_FISCAL", "HIS_CODE", "DS_CUSTOMER", "DS_CONTACT",
                              "ADDR_LINE_1", "ADDR_LINE_2", "CITY", "PROVINCE", "POSTAL_CODE", "COUNTRY"})
        AddEdit(GeneralLayout, QLatin1String(field));
    AddCheck(GeneralLayout, QStringLiteral("ACTIVE"));
    for (const char* field : {"DTE_ENTRY", "DTE_UPDATE"})
        AddEdit(GeneralLayout, QLatin1String(field))->setReadOnly(true);
    for (const char* field : {"FREIGHT_TYPE", "ACCOUNT_BLOCKED"})
        AddCheck(GeneralLayout, QLatin1String(field));
    for (const char* field : {"PHONE_1", "PHONE_2", "PHONE_3", "WEB_ADDRESS", "EMAIL", "ACCOUNTING"})
        AddEdit(GeneralLayout, QLatin1String(field));
    BtnSincroWithAccounting = AddButtonBeside(GeneralLayout, Edits[QStringLiteral("ACCOUNTING")],
                                              QStringLiteral("BtnSincroWithAccounting"));
    BtnSincroWithAccounting->setText(QStringLiteral("..."));
    AddCheck(GeneralLayout, QStringLiteral("VERIFIED_DATA"));
    auto* lookups = NamedChild<QWidget>(TabGeneral, QStringLiteral("GeneralLookups"));
    GeneralLookups = new QFormLayout(lookups);
    GeneralLayout->addRow(lookups);
    AddCheck(GeneralLayout, QStringLiteral("APPLY_SURCHARGE"));
}

void TCustomersView::BuildEconomic() {
    TabEconomic = NamedChild<QWidget>(TabData, QStringLiteral("TabEconomic"));
    TabData->addTab(TabEconomic, QStringLiteral("Economic"));
    auto* layout = new QVBoxLayout(TabEconomic);
    const auto group = [this, layout](const QString& AName, QFormLayout** AForm) {
        auto* box = NamedChild<QGroupBox>(TabEconomic, AName);
        *AForm = new QFormLayout(box);
        layout->addWidget(box);
        return box;
    };
    GroupBank = group(QStringLiteral("ExpanderBank"), &BankLayout);
    for (const char* field : {"DS_BANK", "SWIFT", "IBAN"})
        AddEdit(BankLayout, QLatin1String(field));
    GroupDiscounts = group(QStringLiteral("ExpanderDiscounts"), &DiscountsLayout);
    GroupBilling = group(QStringLiteral("ExpanderBilling"), &BillingLayout);
    GroupBilling->setTitle(QStringLiteral("Billing"));
    AddField<QComboBox>(BillingLayout, QStringLiteral("Combo"), QStringLiteral("BILLING_PERIOD"));
    AddField<QComboBox>(BillingLayout, QStringLiteral("Combo"), QStringLiteral("GROUPING_RULE"));
    for (const char* field : {"BILLING_PERIOD", "GROUPING_RULE"})
        Combos[QLatin1String(field)] = findChild<QComboBox*>(QStringLiteral("Combo") + QLatin1String(field));
    AddEdit(BillingLayout, QStringLiteral("MINIMUM_ORDER"));
    for (const char* field : {"BILLING_DAY_1", "BILLING_DAY_2"})
        AddNumbers(BillingLayout, QLatin1String(field), 30);
    for (const char* field : {"MONTH_WO_PAYMENT_1", "MONTH_WO_PAYMENT_2"})
        AddNumbers(BillingLayout, QLatin1String(field), 12);
    for (const char* field : {"PAYDAY_1", "PAYDAY_2", "PAYDAY_3", "PAYDAY_4"})
        AddNumbers(BillingLayout, QLatin1String(field), 30);
    AddCheck(BillingLayout, QStringLiteral("BILL_TO_HEADER"));
    AddEdit(BillingLayout, QStringLiteral("CD_CUSTOMER_HEADER"));
    GroupVAT = NamedChild<QGroupBox>(GroupBilling, QStringLiteral("GroupVAT_REGIME"));
    GroupVAT->setTitle(QStringLiteral("TAX Regime"));
    auto* radios = new QHBoxLayout(GroupVAT);
    for (const char* name : {"RadioVATNational", "RadioVATIntraUE", "RadioVATIntraUEVAT", "RadioVATExport",
                             "RadioVATNotInformed"}) {
        RadiosVAT << NamedChild<QRadioButton>(GroupVAT, QLatin1String(name));
        radios->addWidget(RadiosVAT.last());
    }
    BillingLayout->addRow(GroupVAT);
    layout->addStretch(1);
}

void TCustomersView::BuildAddresses() {
    TabAddresses = NamedChild<QWidget>(TabData, QStringLiteral("TabAddresses"));
    TabData->addTab(TabAddresses, QStringLiteral("Addresses"));
    GridAddresses = NamedChild<QTableWidget>(TabAddresses, QStringLiteral("GridAddresses"));
    GridAddresses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAddresses->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAddresses->verticalHeader()->hide();
    BtnNewAddress = NamedChild<QPushButton>(TabAddresses, QStringLiteral("BtnNewAddress"));
    BtnNewAddress->setText(QStringLiteral("New Address"));
    BtnListAddressType = NamedChild<QPushButton>(TabAddresses, QStringLiteral("BtnListAddressType"));
    BtnListAddressType->setText(QStringLiteral("..."));
    ImageRefreshAddresses = NamedChild<QToolButton>(TabAddresses, QStringLiteral("ImageRefreshAddresses"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnNewAddress);
    buttons->addStretch(1);
    buttons->addWidget(ImageRefreshAddresses);
    auto* details = NamedChild<QWidget>(TabAddresses, QStringLiteral("AddressDetails"));
    auto* form = new QFormLayout(details);
    PairAddressType = new TComboPair(details, QStringLiteral("ComboAddressType"));
    auto* types = new QHBoxLayout;
    types->addWidget(PairAddressType, 1);
    types->addWidget(BtnListAddressType);
    auto* typeLabel = NamedChild<QLabel>(details, QStringLiteral("LabelAddrCD_ADDRESS_TYPE"));
    typeLabel->setText(QStringLiteral("Address"));
    form->addRow(typeLabel, types);
    CheckAddrBY_DEFAULT =
        AddField<TFlagCheckBox>(form, QStringLiteral("CheckBox"), QStringLiteral("AddrBY_DEFAULT"));
    for (const char* field : {"CONTACT_PERSON", "ADDR_LINE_1", "ADDR_LINE_2", "POSTAL_CODE", "CITY",
                              "PROVINCE", "STATE", "COUNTRY", "REMARK", "PHONE_1"})
        AddressEdits[QLatin1String(field)] =
            AddField<QLineEdit>(form, QStringLiteral("Edit"), QStringLiteral("Addr") + QLatin1String(field));
    CheckAddrWHATSAPP =
        AddField<TFlagCheckBox>(form, QStringLiteral("CheckBox"), QStringLiteral("AddrWHATSAPP"));
    for (const char* field : {"PHONE_2", "EMAIL"})
        AddressEdits[QLatin1String(field)] =
            AddField<QLineEdit>(form, QStringLiteral("Edit"), QStringLiteral("Addr") + QLatin1String(field));
    for (QLineEdit* edit : std::as_const(AddressEdits))
        edit->setReadOnly(true);
    BtnOkAddress = NamedChild<QPushButton>(details, QStringLiteral("BtnOkAddress"));
    BtnOkAddress->setText(QStringLiteral("OK"));
    BtnOkAddress->hide();
    ImageAcceptAddress = NamedChild<QToolButton>(details, QStringLiteral("ImageAcceptAddress"));
    ImageCancelAddress = NamedChild<QToolButton>(details, QStringLiteral("ImageCancelAddress"));
    auto* confirm = new QHBoxLayout;
    confirm->addStretch(1);
    for (QWidget* control :
         std::initializer_list<QWidget*>{BtnOkAddress, ImageAcceptAddress, ImageCancelAddress}) {
        control->setEnabled(false);
        confirm->addWidget(control);
    }
    form->addRow(confirm);
    auto* layout = new QVBoxLayout(TabAddresses);
    layout->addLayout(buttons);
    layout->addWidget(GridAddresses, 1);
    layout->addWidget(details);
}

// Laid out by position: the configured fields are stacked when the screen opens.
void TCustomersView::BuildFreeFields() {
    TabFreeFields = NamedChild<QWidget>(TabData, QStringLiteral("TabFreeFields"));
    TabData->addTab(TabFreeFields, QStringLiteral("Free Fields"));
    constexpr int Left = 10;
    constexpr int Top = 10;
    for (int number = 1; number <= 10; ++number) {
        const QString field = QStringLiteral("FREE_FIELD_%1").arg(number, 2, 10, QLatin1Char('0'));
        auto* label = NamedChild<QLabel>(TabFreeFields, QStringLiteral("Label") + field);
        label->setText(QStringLiteral("Free Field %1").arg(number, 2, 10, QLatin1Char('0')));
        auto* edit = NamedChild<QLineEdit>(TabFreeFields, QStringLiteral("Edit") + field);
        label->setGeometry(Left, Top + (number - 1) * 36, 300, 15);
        edit->setGeometry(Left, Top + (number - 1) * 36 + 15, 300, 20);
        FreeFieldLabels << label;
        FreeFieldEdits << edit;
        Edits[field] = edit;
    }
}
