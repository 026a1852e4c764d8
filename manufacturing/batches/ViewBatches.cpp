#include "ViewBatches.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TBatchesView::TBatchesView(QWidget* AOwner) : TOrderGroupsView(QStringLiteral("BatchesView"), AOwner) {
    EditNM_BATCH = LabelledEdit(HeaderFields, 0, 0, QStringLiteral("NM_BATCH"));
    EditUID_BATCH = LabelledEdit(HeaderFields, 0, 2, QStringLiteral("UID_BATCH"));
    EditDS_BATCH = LabelledEdit(HeaderFields, 1, 0, QStringLiteral("DS_BATCH"));
    auto* colorLabel = NamedChild<QLabel>(PanelHeader, QStringLiteral("LabelCOLOR_CODE"));
    ComboBoxCOLOR_CODE = NamedChild<QComboBox>(PanelHeader, QStringLiteral("ComboBoxCOLOR_CODE"));
    AddLabel(colorLabel, ComboBoxCOLOR_CODE);
    HeaderFields->addWidget(colorLabel, 1, 2);
    HeaderFields->addWidget(ComboBoxCOLOR_CODE, 1, 3);
    EditDTE_START = LabelledEdit(HeaderFields, 2, 0, QStringLiteral("DTE_START"));
    EditDTE_FINISHED = LabelledEdit(HeaderFields, 2, 2, QStringLiteral("DTE_FINISHED"));
    BtnFactoryReports = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnFactoryReports"));
    HeaderTools->insertWidget(2, BtnFactoryReports);
    EditQTY_PIECES = FigureEdit(0, QStringLiteral("QTY_PIECES"));
    EditQTY_ITEMS = FigureEdit(2, QStringLiteral("QTY_ITEMS"));
    EditIMP_RAW = FigureEdit(4, QStringLiteral("IMP_RAW"));
    FinishHeader(3, 4, 6);
}
