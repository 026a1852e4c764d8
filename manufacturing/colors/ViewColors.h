#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColorComboBox;
class TDropTarget;

// The form of the colours: code, description, the orientation box, the RGBA text with
// its chooser (editing) or its swatch (browsing) and the Pantone button, each component
// in its three forms (read only), the picture and the area picture files are dropped on.
class TColorsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TColorsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_COLOR = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_COLOR = nullptr;
    QCheckBox* CheckBoxHAS_ORIENTATION = nullptr;
    QLabel* LabelAlphaColor = nullptr;
    QLineEdit* EditALPHA_COLOR = nullptr;
    TColorComboBox* ComboColorALPHA_COLOR = nullptr;
    QLabel* ColorBoxALPHA_COLOR = nullptr;
    QPushButton* BtnPantone = nullptr;
    QLineEdit* EditHexR = nullptr;
    QLineEdit* EditHexG = nullptr;
    QLineEdit* EditHexB = nullptr;
    QLineEdit* EditHexAlpha = nullptr;
    QLineEdit* EditR = nullptr;
    QLineEdit* EditG = nullptr;
    QLineEdit* EditB = nullptr;
    QLineEdit* EditAlpha = nullptr;
    QLineEdit* EditPrcR = nullptr;
    QLineEdit* EditPrcG = nullptr;
    QLineEdit* EditPrcB = nullptr;
    QLineEdit* EditPrcAlpha = nullptr;
    QLabel* ImageControlIMG_PHOTO = nullptr;
    TDropTarget* DropTargetImage = nullptr;
    QLabel* DropTargetImageText = nullptr;

    // The picture shown; empty bytes or bytes that are no picture clear it.
    void ShowPicture(const QByteArray& ABytes);
    bool ShowsPicture() const;
    // The swatch of a colour (the checked background shows through a transparent one).
    void ShowSwatch(const QColor& AColor);
    QColor SwatchColor() const { return FSwatch; }

    // A square of the colour over a checked background, for swatches.
    static QPixmap Swatch(const QColor& AColor, const QSize& ASize);

private:
    QWidget* BuildColorRow();
    QWidget* BuildComponents();

    QColor FSwatch;
};
