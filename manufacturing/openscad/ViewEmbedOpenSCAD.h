#pragma once

#include "Corvelan.CustomView.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The narrow option window of the 3D viewer; OpenSCAD's window is kept at its left.
class TEmbedOpenSCADView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TEmbedOpenSCADView(QWidget* AOwner = nullptr);

    QWidget* PanelOpenSCAD;
    QLabel* ImageRefreshRow;
    QWidget* PnlBtn;
    QPushButton* ImageHelp;
    QPushButton* BtnWindowSize;
    QPushButton* BtnResetView;
    QPushButton* BtnClose;
    QPushButton* BtnNarrow;
    QPushButton* BtnWide;
    QPushButton* BtnExplodedView;
    QGroupBox* GroupBoxOpacity;
    QPushButton* BtnDeclineOpacity;
    QPushButton* BtnRaiseOpacity;
    QLabel* LabelAlpha;
    // In the order of the display options: whole measures, grain direction, part id,
    // part measures, measurements, description, solid operations, auxiliary parts.
    std::array<QCheckBox*, 8> CheckBoxes;

    static const std::array<const char*, 8>& CheckBoxNames();

signals:
    // The window moved, was resized or shown: the OpenSCAD window follows.
    void Placed();

protected:
    void moveEvent(QMoveEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
};
