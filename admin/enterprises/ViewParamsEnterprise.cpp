#include "ViewParamsEnterprise.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

struct TEditRow {
    const char* Label;
    const char* Column;
    bool Mandatory;
};

struct TPairRow {
    const char* Label;
    const char* Column;
};

// clang-format off
constexpr TEditRow AddressRows[] = {
    {"Address", "ADDR_LINE_1", true}, {"", "ADDR_LINE_2", false}, {"City", "CITY", true},
    {"Province", "PROVINCE", true}, {"Country", "COUNTRY", true}, {"Código Postal", "POSTAL_CODE", true},
    {"Receptor Name", "NAME_RECEIVER", false}, {"Recept. Id. Fiscal", "ID_FISCAL_RECEIVER", false},
    {"Close Date", "DTE_CLOSING", false}};
constexpr TPairRow ReportGroupRows[] = {
    {"Budgets Purchases", "BDG_PRS_CD_REPORTGROUP"}, {"Budgets Sales", "BDG_SLS_CD_REPORTGROUP"},
    {"Orders Purchases", "ORD_PRS_CD_REPORTGROUP"}, {"Orders Sales", "ORD_SLS_CD_REPORTGROUP"},
    {"Orders Manufacturing", "ORD_MNF_CD_REPORTGROUP"}, {"Delivery Notes Purchases", "DLN_PRS_CD_REPORTGROUP"},
    {"Delivery Notes Sales", "DLN_SLS_CD_REPORTGROUP"}, {"Invoices Purchases", "INV_PRS_CD_REPORTGROUP"},
    {"Invoices Sales", "INV_SLS_CD_REPORTGROUP"}, {"Settlement Commissions", "STT_CMM_CD_REPORTGROUP"}};
constexpr TEditRow FormatRows[] = {
    {"Format Integers", "FORMAT_INTEGER", true}, {"Format Decimals", "FORMAT_DECIMAL", true},
    {"Format Codes", "FORMAT_CODE", true}, {"Format Percentages", "FORMAT_PERCENTAGE", true},
    {"Format Prices", "FORMAT_PRICE", true}, {"Format Imports", "FORMAT_IMPORT", true},
    {"Format Quantities", "FORMAT_QUANTITY", true}, {"Format Dates", "FORMAT_DATE", true},
    {"Format Hours", "FORMAT_TIME", true}, {"Format Date and Hour", "FORMAT_DATE_TIME", true}};
constexpr TEditRow ManufacturingFormatRows[] = {
    {"Format Dimensions", "FORMAT_DIMENSIONS", true}, {"Format Positions", "FORMAT_POSITIONS", true},
    {"Format Rotations", "FORMAT_ROTATIONS", true}};
// clang-format on

QString Text(const char* AUtf8) {
    return QString::fromUtf8(AUtf8);
}

QFormLayout* Group(QFormLayout* APage, const QString& ATitle) {
    auto* title = new QLabel(ATitle, APage->parentWidget());
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    APage->addRow(title);
    return APage;
}

} // namespace

TParamsEnterpriseView::TParamsEnterpriseView(QWidget* AOwner) : TFormSettingsView(AOwner) {
    BuildEnterpriseData();
    BuildReportsAndFormats();
    BuildConfigurations();
    PanelFiles = NamedChild<TAttachmentsPanel>(Tabs, QStringLiteral("PanelFiles"));
    Tabs->addTab(PanelFiles, QStringLiteral("Documentation"));
    PanelImages = NamedChild<TAttachmentsPanel>(Tabs, QStringLiteral("PanelImages"));
    Tabs->addTab(PanelImages, QStringLiteral("Images"));
    resize(760, 620);
}

void TParamsEnterpriseView::Add(QWidget* AControl, const QString& AColumn, const QByteArray& AProperty,
                                bool AMandatory) {
    Bound.append({AControl, AColumn, AProperty, AMandatory});
}

QWidget* TParamsEnterpriseView::AddEdit(QFormLayout* APage, const QString& ALabel, const QString& AColumn,
                                        bool AMandatory) {
    auto* edit = NamedChild<QLineEdit>(APage->parentWidget(), QStringLiteral("Edit") + AColumn);
    APage->addRow(ALabel, edit);
    Add(edit, AColumn, {}, AMandatory);
    return edit;
}

TComboPair* TParamsEnterpriseView::AddPair(QFormLayout* APage, const QString& ALabel, const QString& AColumn,
                                           QPushButton** APicker) {
    auto* pair = new TComboPair(APage->parentWidget(), QStringLiteral("Pair") + AColumn);
    if (!APicker) {
        APage->addRow(ALabel, pair);
    } else {
        *APicker = NamedChild<QPushButton>(APage->parentWidget(), QStringLiteral("BtnList") + AColumn);
        (*APicker)->setText(QStringLiteral("..."));
        auto* row = new QHBoxLayout;
        row->addWidget(pair, 1);
        row->addWidget(*APicker);
        APage->addRow(ALabel, row);
    }
    Add(pair, AColumn, "code");
    return pair;
}

void TParamsEnterpriseView::AddFlag(QFormLayout* APage, const QString& ALabel, const QString& AColumn) {
    auto* box = NamedChild<TFlagCheckBox>(APage->parentWidget(), QStringLiteral("CheckBox") + AColumn);
    box->setText(ALabel);
    APage->addRow(box);
    Add(box, AColumn, "flag");
}

void TParamsEnterpriseView::BuildEnterpriseData() {
    QFormLayout* page = AddPage(QStringLiteral("TabEnterpriseData"));
    Tabs->setTabText(Tabs->count() - 1, QStringLiteral("Enterprise Data"));
    AddEdit(page, QStringLiteral("Name"), QStringLiteral("DS_ENTERPRISE"), false);
    AddEdit(page, QStringLiteral("Fiscal Id."), QStringLiteral("ID_FISCAL"), true);
    auto* phones = new QHBoxLayout;
    for (const char* column : {"PHONE_1", "PHONE_2", "PHONE_3"}) {
        const QString name = QString::fromLatin1(column);
        auto* edit = NamedChild<QLineEdit>(page->parentWidget(), QStringLiteral("Edit") + name);
        phones->addWidget(edit);
        Add(edit, name, {}, name == QLatin1String("PHONE_1"));
    }
    page->addRow(QStringLiteral("Phones"), phones);
    AddEdit(page, QStringLiteral("email"), QStringLiteral("EMAIL"), true);
    AddEdit(page, QStringLiteral("Web"), QStringLiteral("WEB_ADDRESS"), true);
    for (const TEditRow& row : AddressRows)
        AddEdit(page, Text(row.Label), Text(row.Column), row.Mandatory);
    AddPair(page, QStringLiteral("Enterprise Currency"), QStringLiteral("CD_CURRENCY"), &BtnListCurrencies);
    AddFlag(page, QStringLiteral("Surcharge"), QStringLiteral("SURCHARGE"));
    AddFlag(page, QStringLiteral("Use Invoicing to origin"), QStringLiteral("USE_INVOICING_TO_ORIGIN"));
    AddEdit(page, QStringLiteral("Accounting Prefix for Customers"),
            QStringLiteral("PREFIX_CUSTOMER_ACCOUNT"), false);
}

void TParamsEnterpriseView::BuildReportsAndFormats() {
    QFormLayout* page = AddPage(QStringLiteral("TabReportsFormats"), true);
    Tabs->setTabText(Tabs->count() - 1, QStringLiteral("Reports / Data Format"));
    Group(page, QStringLiteral("Report Groups (Documents)"));
    for (const TPairRow& row : ReportGroupRows)
        AddPair(page, Text(row.Label), Text(row.Column));
    AddEdit(page, QStringLiteral("Filter Documents"), QStringLiteral("FILTER_DOCUMENTS"), false);
    AddEdit(page, QStringLiteral("Filter Images"), QStringLiteral("FILTER_IMAGES"), false);
    SpinNCOPIES_DEFAULT =
        NamedChild<TWholeNumberSpinBox>(page->parentWidget(), QStringLiteral("SpinNCOPIES_DEFAULT"));
    SpinNCOPIES_DEFAULT->setRange(1, 99);
    page->addRow(QStringLiteral("Nr of copies by default"), SpinNCOPIES_DEFAULT);
    Add(SpinNCOPIES_DEFAULT, QStringLiteral("NCOPIES_DEFAULT"), "value");
    for (const TEditRow& row : FormatRows)
        AddEdit(page, Text(row.Label), Text(row.Column), row.Mandatory);
    Group(page, QStringLiteral("Manufacturing"));
    for (const TEditRow& row : ManufacturingFormatRows)
        AddEdit(page, Text(row.Label), Text(row.Column), row.Mandatory);
}

void TParamsEnterpriseView::BuildConfigurations() {
    QFormLayout* page = AddPage(QStringLiteral("TabConfigurations"));
    Tabs->setTabText(Tabs->count() - 1, QStringLiteral("Configurations"));
    Group(page, QStringLiteral("Accounting"));
    AddFlag(page, QStringLiteral("Desplegar Artículo al ser insertado"),
            QStringLiteral("DEPLOY_CONFIG_ON_ITEM_INSERT"));
    Group(page, QStringLiteral("Address Types"));
    AddPair(page, QStringLiteral("Budgets"), QStringLiteral("CD_ADDRESS_TYPE_BDG"), &BtnListAddressTypeBDG);
    AddPair(page, QStringLiteral("Orders"), QStringLiteral("CD_ADDRESS_TYPE_ORD"), &BtnListAddressTypeORD);
    AddPair(page, QStringLiteral("Delivery Notes"), QStringLiteral("CD_ADDRESS_TYPE_DLN"),
            &BtnListAddressTypeDLN);
    AddPair(page, QStringLiteral("Invoices"), QStringLiteral("CD_ADDRESS_TYPE_INV"), &BtnListAddressTypeINV);
}

QWidget* TParamsEnterpriseView::Control(const QString& AColumn) const {
    for (const TBoundControl& bound : Bound)
        if (bound.Column == AColumn) return bound.Control;
    return nullptr;
}

TComboPair* TParamsEnterpriseView::Pair(const QString& AColumn) const {
    return qobject_cast<TComboPair*>(Control(AColumn));
}
