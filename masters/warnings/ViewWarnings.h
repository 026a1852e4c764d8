#pragma once

#include "ViewMasterData.h"

#include <QComboBox>
#include <QLabel>

class QLineEdit;
class TDropTarget;
class QPushButton;
class QToolButton;

// A chooser of the named colours; each entry's data is the colour as stored. Delete
// asks for no colour.
class TColorComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TColorComboBox(QWidget* AParent = nullptr);
    // Lists a stored colour that has no name, by its hexadecimal ARGB.
    void AddColor(qint32 AStored);

signals:
    void DeletePressed();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
};

// The warnings screen: code, description, colour, and the sound commands.
class TWarningsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TWarningsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_WARNING = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_WARNING = nullptr;
    QLabel* LabelColorPattern = nullptr;
    TColorComboBox* ComboBoxCOLOR_PATTERN = nullptr;
    QToolButton* BtnImportSound = nullptr;
    QPushButton* BtnDeleteSound = nullptr;
    TDropTarget* DropTargetSound = nullptr;
    QLabel* TextDropTargetSound = nullptr; // the drop area's text
    QPushButton* BtnPlayMedia = nullptr;
};
