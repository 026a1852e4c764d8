#pragma once

#include "ViewDocumentLines.h"

#include <QVariantList>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

// The window of one component of an order line's tree: its item, quantity, measures,
// placement of drawing 1, layout and orientation, colour, package, price and
// explanation, and its own drawing script (read-only).
class TComponentOrdMnfView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TComponentOrdMnfView(QWidget* AOwner = nullptr);
    ~TComponentOrdMnfView() override;

    QWidget* TabValues = nullptr;
    QWidget* TabSpecificDraw = nullptr;
    QLineEdit* EditCD_COMPONENT = nullptr;
    QLineEdit* EditDS_COMPONENT = nullptr;
    QLineEdit* EditID_BATCH = nullptr;
    QLabel* LabelDIM_AX = nullptr;
    QLabel* LabelDIM_AY = nullptr;
    QLabel* LabelDIM_AZ = nullptr;
    QLineEdit* EditDIM_X = nullptr;
    QLineEdit* EditDIM_Y = nullptr;
    QLineEdit* EditDIM_Z = nullptr;
    QLineEdit* EditPOS_X_1 = nullptr;
    QLineEdit* EditPOS_Y_1 = nullptr;
    QLineEdit* EditPOS_Z_1 = nullptr;
    QLineEdit* EditROT_X_1 = nullptr;
    QLineEdit* EditROT_Y_1 = nullptr;
    QLineEdit* EditROT_Z_1 = nullptr;
    QComboBox* ComboBoxCD_COLOR = nullptr;
    QLabel* ColorBoxALPHA_COLOR = nullptr;
    QLineEdit* EditPACKAGE = nullptr;
    QLineEdit* EditPRICE = nullptr;
    QLineEdit* EditEXPLANATION = nullptr;
    QCheckBox* SwitchAutoDrawing = nullptr;
    QPushButton* BtnDrawOpenSCAD = nullptr;
    QPlainTextEdit* MemoScriptDrawing = nullptr;
    // Layout letters by button: "" (None), "U", "D", "L", "R", "B", "F"; orientation "H", "V".
    QList<std::pair<QRadioButton*, QString>> LayoutButtons;
    QList<std::pair<QRadioButton*, QString>> OrientationButtons;
    QRadioButton* RadioButtonNone = nullptr;

    void SetColors(const std::vector<QVariantList>& AColors);

signals:
    void LayoutClicked(const QString& ALetter);
    void OrientationClicked(const QString& ALetter);
    void ColorChosen();
    // The Delete key in the colour box.
    void ColorDeleted();

protected:
    void Refreshed() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QRadioButton* AddRadio(QWidget* AParent, QLayout& ALayout, const char* AName, const QString& ALetter,
                           QList<std::pair<QRadioButton*, QString>>& AButtons);
    QButtonGroup* FLayouts = nullptr;
    QButtonGroup* FOrientations = nullptr;
};
