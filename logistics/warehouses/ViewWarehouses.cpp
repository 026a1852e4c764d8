#include "ViewWarehouses.h"

#include "Corvelan.SettingsView.h"
#include "MasterEditLine.h"
#include "ModelWarehouses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TWarehousesView::TWarehousesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("WarehousesView"));
    AddLine(QStringLiteral("LabelCode"), {QStringLiteral("CD_WAREHOUSE")});
    EditCD_WAREHOUSE = Edit(QStringLiteral("CD_WAREHOUSE"));
    AddEditor(CheckBoxACTIVE = new QCheckBox, QStringLiteral("CheckBoxACTIVE"));
    AddLine(QStringLiteral("LabelDescription"), {QStringLiteral("DS_WAREHOUSE")});
    EditDS_WAREHOUSE = Edit(QStringLiteral("DS_WAREHOUSE"));
    AddLine(QStringLiteral("LabelIdFiscal"), {QStringLiteral("ID_FISCAL")});
    AddLine(QStringLiteral("LabelResponsible"), {QStringLiteral("RESPONSIBLE")});
    AddLine(QStringLiteral("LabelAddress"), {QStringLiteral("ADDR_LINE_1"), QStringLiteral("ADDR_LINE_2")});
    AddLine(QStringLiteral("LabelCity"), {QStringLiteral("CITY")});
    AddLine(QStringLiteral("LabelProvince"), {QStringLiteral("PROVINCE")});
    AddLine(QStringLiteral("LabelPostalCode"), {QStringLiteral("POSTAL_CODE")});
    AddLine(QStringLiteral("LabelCountry"), {QStringLiteral("COUNTRY")});
    AddLine(QStringLiteral("LabelPhones"), {QStringLiteral("PHONE_1"), QStringLiteral("PHONE_2")});
    AddLine(QStringLiteral("LabelWebPage"), {QStringLiteral("WEB_ADDRESS")});
    AddLine(QStringLiteral("Labelemail"), {QStringLiteral("EMAIL")});
    ComboBoxTAX_ZONE = new QComboBox;
    // The order the regimes are offered in; the data is the stored code.
    for (const char* text : {"Comunitario", "Canario", "No Comunitario"})
        for (const TTaxZone& zone : WarehouseTaxZones())
            if (zone.Text == QLatin1String(text)) ComboBoxTAX_ZONE->addItem(zone.Text, zone.Code);
    ComboBoxTAX_ZONE->setCurrentIndex(-1);
    LabelVatRegime =
        AddEditor(QStringLiteral("LabelVatRegime"), ComboBoxTAX_ZONE, QStringLiteral("ComboBoxTAX_ZONE"));
    LabelNotes = AddEditor(QStringLiteral("LabelNotes"), MemoOBSERVATIONES = new QPlainTextEdit,
                           QStringLiteral("MemoOBSERVATIONES"));
    AddEditor(BtnFreightRate = new QPushButton, QStringLiteral("BtnFreightRate"));
    resize(640, 620);
}

void TWarehousesView::AddLine(const QString& ALabelName, const QStringList& AColumns) {
    FLabels.insert(ALabelName, AddEditLine(EditFields, EditorsLayout(), ALabelName, AColumns, FEdits));
}
