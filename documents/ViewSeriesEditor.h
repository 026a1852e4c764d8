#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The form of a series screen: code, description, last number given, priority and
// the manual and active flags. A kind with fields of its own adds them after these.
class TSeriesEditorView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TSeriesEditorView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_SERIES = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* EditDS_SERIES = nullptr;
    QLabel* LabelLastValueAssigned = nullptr;
    QLineEdit* EditCOUNTER = nullptr;
    QLabel* LabelPriority = nullptr;
    QLineEdit* EditPRIORITY = nullptr;
    QCheckBox* CheckBoxIS_MANUAL = nullptr;
    QCheckBox* CheckBoxACTIVE = nullptr;
};

class TSeriesEvtColView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesEvtColView(QWidget* AOwner = nullptr);
};

class TSeriesSttCmmView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesSttCmmView(QWidget* AOwner = nullptr);
};
