#include "ViewEventsCol.h"

#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A line edit with its list button in one header cell.
QWidget* WithButton(QWidget* AParent, QLineEdit* AEdit, QPushButton*& AButton, const QString& AButtonName) {
    auto* cell = new QWidget(AParent);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    AEdit->setParent(cell);
    layout->addWidget(AEdit, 1);
    AButton = NamedChild<QPushButton>(cell, AButtonName);
    AButton->setText(QStringLiteral("..."));
    layout->addWidget(AButton);
    return cell;
}

} // namespace

TEventsColView::TEventsColView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("EventsColView"));
    // The receivable has no economic data of its own.
    TabControlDetails->removeTab(TabControlDetails->indexOf(TabEconomic));
    TabEconomic->hide();
    const auto edit = [this](const QString& AName) {
        auto* control = new QLineEdit(PanelHeader);
        control->setObjectName(AName);
        return control;
    };
    EditCD_SERIES = edit(QStringLiteral("EditCD_SERIES"));
    AddHeaderEditor(
        QStringLiteral("LabelSeries"),
        WithButton(PanelHeader, EditCD_SERIES, BtnSelectSeries, QStringLiteral("BtnSelectSeries")),
        QStringLiteral("CellSeries"), 0, 0);
    AddHeaderEditor(QStringLiteral("LabelNumber"), EditNM_EVT_COL = edit(QStringLiteral("EditNM_EVT_COL")),
                    QStringLiteral("EditNM_EVT_COL"), 0, 1);
    AddHeaderEditor(QStringLiteral("LabelDate"), EditDTE_EVT_COL = edit(QStringLiteral("EditDTE_EVT_COL")),
                    QStringLiteral("EditDTE_EVT_COL"), 1, 0);
    AddHeaderEditor(QStringLiteral("LabelDueDate"), EditDTE_DUE = edit(QStringLiteral("EditDTE_DUE")),
                    QStringLiteral("EditDTE_DUE"), 1, 1);
    EditCD_CUSTOMER = edit(QStringLiteral("EditCD_CUSTOMER"));
    AddHeaderEditor(
        QStringLiteral("LabelCustomer"),
        WithButton(PanelHeader, EditCD_CUSTOMER, BtnListCustomers, QStringLiteral("BtnListCustomers")),
        QStringLiteral("CellCustomer"), 2, 0);
    AddHeaderEditor(QStringLiteral("LabelName"), EditDS_CUSTOMER = edit(QStringLiteral("EditDS_CUSTOMER")),
                    QStringLiteral("EditDS_CUSTOMER"), 2, 1);
    AddHeaderEditor(QStringLiteral("LabelAmount"), EditIMP_EVENT = edit(QStringLiteral("EditIMP_EVENT")),
                    QStringLiteral("EditIMP_EVENT"), 3, 0);
    AddHeaderEditor(QStringLiteral("LabelRemittance"),
                    EditID_REM_SLS = edit(QStringLiteral("EditID_REM_SLS")), QStringLiteral("EditID_REM_SLS"),
                    3, 1);
    EditIMP_EVENT->setAlignment(Qt::AlignRight);
    PanelHeader->setAcceptDrops(true);

    for (const auto& [label, column] :
         std::initializer_list<std::pair<const char*, const char*>>{{"LabelHisCode", "HIS_CODE"},
                                                                    {"LabelIdFiscal", "ID_FISCAL"},
                                                                    {"LabelHisDocument", "HIS_DOCUMENT"},
                                                                    {"LabelHisDate", "DTE_HIS_DATE"},
                                                                    {"LabelRefDocument", "REF_DOCUMENT"},
                                                                    {"LabelDateDocument", "DTE_DOCUMENT"},
                                                                    {"LabelAddress", "ADDR_LINE_1"},
                                                                    {"LabelAddress2", "ADDR_LINE_2"},
                                                                    {"LabelCity", "CITY"},
                                                                    {"LabelProvince", "PROVINCE"},
                                                                    {"LabelPostalCode", "POSTAL_CODE"},
                                                                    {"LabelCountry", "COUNTRY"},
                                                                    {"LabelPhones", "PHONE_1"},
                                                                    {"LabelPhone2", "PHONE_2"},
                                                                    {"LabelPhone3", "PHONE_3"},
                                                                    {"LabelWebPage", "WEB_ADDRESS"},
                                                                    {"LabelEmail", "EMAIL"},
                                                                    {"LabelAccounting", "ACCOUNTING"}})
        AddGeneral(QLatin1String(label), QLatin1String(column));
}

QLineEdit* TEventsColView::AddGeneral(const QString& ALabel, const QString& AColumn) {
    auto* control = NamedChild<QLineEdit>(TabGeneral, QStringLiteral("Edit") + AColumn);
    GeneralLayout->addRow(NamedChild<QLabel>(TabGeneral, ALabel), control);
    FGeneral.insert(AColumn, control);
    return control;
}

void TEventsColView::AddBankRows() {
    auto* heading = NamedChild<QLabel>(TabGeneral, QStringLiteral("LabelBankData"));
    heading->setText(QStringLiteral("Datos Bancarios"));
    GeneralLayout->addRow(heading);
    AddGeneral(QStringLiteral("LabelSwift"), QStringLiteral("SWIFT"));
    AddGeneral(QStringLiteral("LabelIban"), QStringLiteral("IBAN"));
    EditEMP_SWIFT = AddGeneral(QStringLiteral("LabelEmpSwift"), QStringLiteral("EMP_SWIFT"));
    EditEMP_IBAN = AddGeneral(QStringLiteral("LabelEmpIban"), QStringLiteral("EMP_IBAN"));
    EditEMP_SWIFT->setAcceptDrops(true);
    EditEMP_IBAN->setAcceptDrops(true);
}
