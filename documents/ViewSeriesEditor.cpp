#include "ViewSeriesEditor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
