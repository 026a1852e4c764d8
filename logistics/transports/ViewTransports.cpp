#include "ViewTransports.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "MasterEditLine.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

TTransportsView::TTransportsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("TransportsView"));
    TabControlData = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabControlData"));
    TabGeneral = NamedChild<QWidget>(TabControlData, QStringLiteral("TabGeneral"));
    TabDocuments = NamedChild<QWidget>(TabControlData, QStringLiteral("TabDocuments"));
    TabControlData->addTab(TabGeneral, QString());
    TabControlData->addTab(TabDocuments, QString());
    AddScrolledTabs(TabControlData, QStringLiteral("ScrollData"));
    FGeneral = new QFormLayout(TabGeneral);

    AddLine(QStringLiteral("LabelCode"), {QStringLiteral("CD_TRANSPORT")});
    AddLine(QStringLiteral("LabelName"), {QStringLiteral("DS_TRANSPORT")});
    EditCD_TRANSPORT = Edit(QStringLiteral("CD_TRANSPORT"));
    EditDS_TRANSPORT = Edit(QStringLiteral("DS_TRANSPORT"));
    AddLine(QStringLiteral("LabelIdFiscal"), {QStringLiteral("ID_FISCAL")});
    AddAddressLines(
        [this](const QString& ALabel, const QStringList& AColumns) { AddLine(ALabel, AColumns); });
    Currency = AddCatalogueRow(TabGeneral, FGeneral, QStringLiteral("PanelCD_CURRENCY"),
                               QStringLiteral("ComboBoxCURRENCY"), QStringLiteral("BtnListCurrencies"),
                               QStringLiteral("LabelCurrency"));
    Currency.Pair->Codes->setObjectName(QStringLiteral("ComboBoxCD_CURRENCY"));
    Currency.Pair->Descriptions->setObjectName(QStringLiteral("ComboBoxDS_CURRENCY"));
    AddLine(QStringLiteral("LabelExpedition"), {QStringLiteral("PRI_DISPATCH")});
    AddLine(QStringLiteral("LabelPriceKg"), {QStringLiteral("PRI_KILO")});
    AddLine(QStringLiteral("LabelPriceVolume"), {QStringLiteral("PRI_VOLUME")});
    AddLine(QStringLiteral("LabelAssessment"), {QStringLiteral("ASSESSMENT")});

    PanelDocuments = new TAttachmentsPanel(TabDocuments);
    PanelDocuments->setObjectName(QStringLiteral("PanelDocuments"));
    (new QHBoxLayout(TabDocuments))->addWidget(PanelDocuments);
    resize(760, 640);
}

void TTransportsView::AddLine(const QString& ALabelName, const QStringList& AColumns) {
    FLabels.insert(ALabelName, AddEditLine(TabGeneral, FGeneral, ALabelName, AColumns, FEdits));
}
