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
    AddAddressLines(
        [this](const QString& ALabel, const QStringList& AColumns) { AddLine(ALabel, AColumns); });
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
