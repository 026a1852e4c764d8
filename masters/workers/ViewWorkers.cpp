#include "ViewWorkers.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

TWorkersView::TWorkersView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("WorkersView"));
    TabControlData = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabControlData"));
    TabGeneral = NamedChild<QWidget>(TabControlData, QStringLiteral("TabGeneral"));
    TabFreeFields = NamedChild<QWidget>(TabControlData, QStringLiteral("TabFreeFields"));
    TabDocuments = NamedChild<QWidget>(TabControlData, QStringLiteral("TabDocuments"));
    for (QWidget* tab : {TabGeneral, TabFreeFields, TabDocuments})
        TabControlData->addTab(tab, QString());
    EditorsLayout()->addRow(TabControlData);
    FGeneral = new QFormLayout(TabGeneral);

    AddLine(QStringLiteral("LabelCode"), {QStringLiteral("CD_WORKER")});
    AddLine(QStringLiteral("LabelName"), {QStringLiteral("DS_WORKER")});
    EditCD_WORKER = Edit(QStringLiteral("CD_WORKER"));
    EditDS_WORKER = Edit(QStringLiteral("DS_WORKER"));
    AddLine(QStringLiteral("LabelIdFiscal"), {QStringLiteral("ID_FISCAL")});
    AddLine(QStringLiteral("LabelAddress"), {QStringLiteral("ADDR_LINE_1"), QStringLiteral("ADDR_LINE_2")});
    AddLine(QStringLiteral("LabelCity"), {QStringLiteral("CITY")});
    AddLine(QStringLiteral("LabelProvince"), {QStringLiteral("PROVINCE")});
    AddLine(QStringLiteral("LabelPostalCode"), {QStringLiteral("POSTAL_CODE")});
    AddLine(QStringLiteral("LabelCountry"), {QStringLiteral("COUNTRY")});
    AddLine(QStringLiteral("LabelPhones"), {QStringLiteral("PHONE_1"), QStringLiteral("PHONE_2")});
    CheckBoxWhatsapp = NamedChild<QCheckBox>(TabGeneral, QStringLiteral("CheckBoxWhatsapp"));
    FGeneral->addRow(QString(), CheckBoxWhatsapp);
    AddLine(QStringLiteral("Labelemail"), {QStringLiteral("EMAIL")});
    AddLine(QStringLiteral("LabelAccounting"), {QStringLiteral("ACCOUNTING")});
    Category = AddCatalogue(QStringLiteral("CATEGORY"), QStringLiteral("BtnListCategories"));
    ContractType = AddCatalogue(QStringLiteral("CONTRACT_TYPE"), QStringLiteral("BtnListContractTypes"));
    AddLine(QStringLiteral("LabelIdSocSecurity"), {QStringLiteral("ID_SOCIAL_SECURITY")});
    CheckBoxActive = NamedChild<QCheckBox>(TabGeneral, QStringLiteral("CheckBoxActive"));
    FGeneral->addRow(QString(), CheckBoxActive);
    AddLine(QStringLiteral("LabelDateEntry"), {QStringLiteral("DTE_ENTRY")});
    AddLine(QStringLiteral("LabelDateLeaving"), {QStringLiteral("DTE_LEAVING")});
    LabelCurrency = NamedChild<QLabel>(TabGeneral, QStringLiteral("LabelCurrency"));
    FGeneral->addRow(QString(), LabelCurrency);
    const QList<std::pair<const char*, const char*>> prices{
        {"LabelPriceNormalHour", "PRI_NORMAL_HOUR"},
        {"LabelPriceExtraHourMT", "PRI_EXTRA_HOUR_MT"},
        {"LabelPriceExtraHourF", "PRI_EXTRA_HOUR_F"},
        {"LabelPriceExtraHourS", "PRI_EXTRA_HOUR_S"},
        {"LabelPriceExtraHourNight", "PRI_EXTRA_HOUR_NIGHT"},
        {"LabelPriceExtraHourHoliday", "PRI_EXTRA_HOUR_HOLIDAY"}};
    for (const auto& [label, column] : prices)
        AddLine(QLatin1String(label), {QLatin1String(column)});
    AddLine(QStringLiteral("LabelShoeClothingSize"), {QStringLiteral("SHOE_CLOTHING_SIZE")});
    // Tied to the last delivery of clothing, so that what is typed is kept.
    AddLine(QStringLiteral("LabelDateLastDelivery"), {QStringLiteral("DTE_CLOTHING_DELIVERY")});
    FEdits.insert(QStringLiteral("DTE_LAST_DELIVERY"), Edit(QStringLiteral("DTE_CLOTHING_DELIVERY")));
    Edit(QStringLiteral("DTE_CLOTHING_DELIVERY"))->setObjectName(QStringLiteral("EditDTE_LAST_DELIVERY"));

    BuildFreeFields();
    PanelDocuments = new TAttachmentsPanel(TabDocuments);
    PanelDocuments->setObjectName(QStringLiteral("PanelDocuments"));
    (new QHBoxLayout(TabDocuments))->addWidget(PanelDocuments);

    LabelObservations = NamedChild<QLabel>(EditFields, QStringLiteral("LabelObservations"));
    MemoOBSERVACIONES = NamedChild<QPlainTextEdit>(EditFields, QStringLiteral("MemoOBSERVACIONES"));
    EditorsLayout()->addRow(LabelObservations, MemoOBSERVACIONES);
}

void TWorkersView::AddLine(const QString& ALabelName, const QStringList& AColumns) {
    auto* label = NamedChild<QLabel>(TabGeneral, ALabelName);
    FLabels.insert(ALabelName, label);
    auto* line = new QWidget(TabGeneral);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QString& column : AColumns) {
        auto* edit = NamedChild<QLineEdit>(line, QStringLiteral("Edit") + column);
        FEdits.insert(column, edit);
        layout->addWidget(edit);
    }
    FGeneral->addRow(label, line);
}

TCatalogueRow TWorkersView::AddCatalogue(const QString& AName, const QString& AButtonName) {
    const QString label =
        AName == u"CATEGORY" ? QStringLiteral("LabelCategory") : QStringLiteral("LabelContractType");
    TCatalogueRow row = AddCatalogueRow(TabGeneral, FGeneral, QStringLiteral("PanelCD_") + AName,
                                        QStringLiteral("ComboBox") + AName, AButtonName, label);
    row.Pair->Codes->setObjectName(QStringLiteral("ComboBoxCD_") + AName);
    row.Pair->Descriptions->setObjectName(QStringLiteral("ComboBoxDS_") + AName);
    return row;
}

void TWorkersView::BuildFreeFields() {
    for (int i = 0; i < 10; ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        FreeFieldLabels[i] = NamedChild<QLabel>(TabFreeFields, QStringLiteral("LabelFreeField") + number);
        FreeFieldEdits[i] = NamedChild<QLineEdit>(TabFreeFields, QStringLiteral("EditFREE_FIELD_") + number);
        FreeFieldLabels[i]->setGeometry(16, 8 + 36 * i, 400, 15);
        FreeFieldEdits[i]->setGeometry(16, 23 + 36 * i, 400, 21);
    }
}
