#pragma once

#include "ViewMasterData.h"

#include <QComboBox>
#include <QLabel>

class QLineEdit;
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

// Takes files dropped on it and tests their names against its mask; it keeps nothing.
class TSoundDropArea : public QLabel {
    Q_OBJECT

public:
    explicit TSoundDropArea(QWidget* AParent = nullptr);
    // The names of the last drop that matched "*.mp3".
    const QStringList& LastMatched() const { return FLastMatched; }

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;

private:
    QStringList FLastMatched;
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
    TSoundDropArea* DropTargetSound = nullptr;
    QPushButton* BtnPlayMedia = nullptr;
};
