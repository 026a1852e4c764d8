#include "ViewSeriesEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TSeriesEditorView::TSeriesEditorView(QWidget* AOwner) : TMasterDataView(AOwner) {
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_SERIES = new QLineEdit,
                          QStringLiteral("EditCD_SERIES"));
    LabelName = AddEditor(QStringLiteral("LabelName"), EditDS_SERIES = new QLineEdit,
                          QStringLiteral("EditDS_SERIES"));
    LabelLastValueAssigned = AddEditor(QStringLiteral("LabelLastValueAssigned"), EditCOUNTER = new QLineEdit,
                                       QStringLiteral("EditCOUNTER"));
    LabelPriority = AddEditor(QStringLiteral("LabelPriority"), EditPRIORITY = new QLineEdit,
                              QStringLiteral("EditPRIORITY"));
    AddEditor(CheckBoxIS_MANUAL = new QCheckBox, QStringLiteral("CheckBoxIS_MANUAL"));
    AddEditor(CheckBoxACTIVE = new QCheckBox, QStringLiteral("CheckBoxACTIVE"));
    resize(437, 469);
}

TSeriesEvtColView::TSeriesEvtColView(QWidget* AOwner) : TSeriesEditorView(AOwner) {
    setObjectName(QStringLiteral("SeriesEvtColView"));
}

// Settlements are not created from the list.
TSeriesSttCmmView::TSeriesSttCmmView(QWidget* AOwner) : TSeriesEditorView(AOwner) {
    setObjectName(QStringLiteral("SeriesSttCmmView"));
    BtnQuickNew->hide();
    BtnQuickNew->setEnabled(false);
}

TSeriesSalesTargetsView::TSeriesSalesTargetsView(QWidget* AOwner) : TSeriesEditorView(AOwner) {
    GroupBoxVAT_REGIME = new TVATRegimeGroup;
    AddEditor(GroupBoxVAT_REGIME, QStringLiteral("GroupBoxVAT_REGIME"));
}

void TSeriesSalesTargetsView::AddSalesTargets() {
    LabelRelDeliveryN = AddTarget(QStringLiteral("LabelRelDeliveryN"), ComboBoxCD_SERIES_DELIVERYN,
                                  QStringLiteral("ComboBoxCD_SERIES_DELIVERYN"), BtnListSeriesDlnSls,
                                  QStringLiteral("BtnListSeriesDlnSls"));
    AddInvoiceTarget();
}

void TSeriesSalesTargetsView::AddInvoiceTarget() {
    LabelRelInvoices = AddTarget(QStringLiteral("LabelRelInvoices"), ComboBoxCD_SERIES_INVOICES,
                                 QStringLiteral("ComboBoxCD_SERIES_INVOICES"), BtnListSeriesInvSls,
                                 QStringLiteral("BtnListSeriesInvSls"));
}

TSeriesBdgSlsView::TSeriesBdgSlsView(QWidget* AOwner) : TSeriesSalesTargetsView(AOwner) {
    setObjectName(QStringLiteral("SeriesBdgSlsView"));
    LabelRelOrders = AddTarget(QStringLiteral("LabelRelOrders"), ComboBoxCD_SERIES_ORDERS,
                               QStringLiteral("ComboBoxCD_SERIES_ORDERS"), BtnListSeriesOrdSls,
                               QStringLiteral("BtnListSeriesOrdSls"));
    AddSalesTargets();
}

TSeriesOrdMnfView::TSeriesOrdMnfView(QWidget* AOwner) : TSeriesSalesTargetsView(AOwner) {
    setObjectName(QStringLiteral("SeriesOrdMnfView"));
    AddSalesTargets();
}

TSeriesOrdSlsView::TSeriesOrdSlsView(QWidget* AOwner) : TSeriesSalesTargetsView(AOwner) {
    setObjectName(QStringLiteral("SeriesOrdSlsView"));
    AddSalesTargets();
}

TSeriesDlnSlsView::TSeriesDlnSlsView(QWidget* AOwner) : TSeriesSalesTargetsView(AOwner) {
    setObjectName(QStringLiteral("SeriesDlnSlsView"));
    AddInvoiceTarget();
    LabelDocument = AddEditor(QStringLiteral("LabelDocument"), ComboBoxCD_REPORT = new QComboBox,
                              QStringLiteral("ComboBoxCD_REPORT"));
    LabelNCOPIES =
        AddEditor(QStringLiteral("LabelNCOPIES"), EditNCOPIES = new QLineEdit, QStringLiteral("EditNCOPIES"));
}

TSeriesInvSlsView::TSeriesInvSlsView(QWidget* AOwner) : TSeriesEditorView(AOwner) {
    setObjectName(QStringLiteral("SeriesInvSlsView"));
    GroupBoxVAT_REGIME = new TVATRegimeGroup;
    AddEditor(GroupBoxVAT_REGIME, QStringLiteral("GroupBoxVAT_REGIME"));
    LabelRelEvents = AddTarget(QStringLiteral("LabelRelEvents"), ComboBoxCD_SERIES_EVT_COL,
                               QStringLiteral("ComboBoxCD_SERIES_EVT_COL"), BtnListSeriesEvntCo,
                               QStringLiteral("BtnListSeriesEvntCo"));
    LabelJournalType = AddEditor(QStringLiteral("LabelJournalType"), EditJOURNAL_TYPE = new QLineEdit,
                                 QStringLiteral("EditJOURNAL_TYPE"));
    LabelDocument = AddEditor(QStringLiteral("LabelDocument"), ComboBoxCD_REPORT = new QComboBox,
                              QStringLiteral("ComboBoxCD_REPORT"));
    LabelNMCopies = AddEditor(QStringLiteral("LabelNMCopies"), EditNCOPIES = new QLineEdit,
                              QStringLiteral("EditNCOPIES"));
    resize(440, 589);
}

QLabel* TSeriesEditorView::AddTarget(const QString& ALabelName, QComboBox*& ACombo, const QString& AComboName,
                                     QToolButton*& AButton, const QString& AButtonName) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ACombo = new QComboBox(row);
    ACombo->setObjectName(AComboName);
    ACombo->setAcceptDrops(true);
    AButton = new QToolButton(row);
    AButton->setObjectName(AButtonName);
    AButton->setText(QStringLiteral("..."));
    layout->addWidget(ACombo, 1);
    layout->addWidget(AButton);
    return AddEditor(ALabelName, row, AComboName + QStringLiteral("Row"));
}
