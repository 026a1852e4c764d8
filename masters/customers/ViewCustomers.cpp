#include "ViewCustomers.h"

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

TCustomersView::TCustomersView(QWidget* AOwner) : TTradePartyView(AOwner, QStringLiteral("TCustomerOrm")) {
    BuildGeneral();
    BuildEconomic();
    BuildAddresses();
    BuildFreeFields();
    AddDocuments();
}

void TCustomersView::BuildGeneral() {
    BeginGeneral(QStringLiteral("CD_CUSTOMER"), QStringLiteral("DS_CUSTOMER"));
    for (const char* field : {"FREIGHT_TYPE", "ACCOUNT_BLOCKED"})
        AddCheck(GeneralLayout, QLatin1String(field));
    AddEdits(GeneralLayout, {"PHONE_1", "PHONE_2", "PHONE_3", "WEB_ADDRESS", "EMAIL"});
    AddAccounting();
    AddCheck(GeneralLayout, QStringLiteral("VERIFIED_DATA"));
    AddGeneralLookups();
    AddCheck(GeneralLayout, QStringLiteral("APPLY_SURCHARGE"));
    BtnExecuteScript = NamedChild<QPushButton>(TabGeneral, QStringLiteral("BtnExecuteScript"));
    BtnExecuteScript->setText(QStringLiteral("Script"));
    GeneralLayout->addRow(BtnExecuteScript);
}

void TCustomersView::BuildEconomic() {
    BeginEconomic();
    for (const char* field : {"BILLING_DAY_1", "BILLING_DAY_2"})
        AddNumbers(BillingLayout, QLatin1String(field), 30);
    AddPaymentMonthsAndDays();
    AddCheck(BillingLayout, QStringLiteral("BILL_TO_HEADER"));
    AddEdit(BillingLayout, QStringLiteral("CD_CUSTOMER_HEADER"));
    EndEconomic();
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
