#pragma once

#include "ViewMasterData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropTarget;

// The form of the manufacturing stations: code, name, the active box, the photo (a
// click on it while editing chooses a picture file) and the area pictures are dropped on.
class TMnfStationsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TMnfStationsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_MNF_STATION = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_MNF_STATION = nullptr;
    QCheckBox* CheckBoxACTIVE = nullptr;
    QPushButton* ImageControlIMG_PHOTO = nullptr;
    TDropTarget* DropTargetImage = nullptr;
    QLabel* DropTargetImageText = nullptr;

    // The photo shown; empty bytes or bytes that are no picture clear it.
    void ShowPhoto(const QByteArray& ABytes);
    bool ShowsPhoto() const;
};
