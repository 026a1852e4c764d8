#pragma once

#include "Corvelan.CustomView.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;
struct TBulkItemsToolsColumn;

// The formula and script replacement tool: the column to change among 22 radio buttons,
// the current and the new text, the three buttons, and below them the parent codes, the
// current texts and the new texts side by side.
class TBulkItemsToolsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TBulkItemsToolsView(QWidget* AOwner = nullptr);

    // The column of the chosen radio button; null when none is chosen.
    const TBulkItemsToolsColumn* ChosenColumn() const;
    // The radio button of a caption ("DIM_X"), or null.
    QRadioButton* RadioButton(const QString& ACaption) const;
    // One entry in each list: the row's parent, its text and its new text.
    void AddEntry(const QString& AParent, const QString& ACurrent, const QString& ANew);
    void ClearLists();

    QLabel* ImageModule = nullptr;
    QLabel* TextTitle = nullptr;
    QToolButton* ImageHelp = nullptr;
    QGroupBox* GroupBoxChangeAFormula = nullptr;
    QGroupBox* GroupBoxWhichFormula = nullptr;
    QButtonGroup* RadioButtons = nullptr;
    QLabel* LabelCurrentText = nullptr;
    QLineEdit* EditCurrentText = nullptr;
    QLabel* LabelNewText = nullptr;
    QLineEdit* EditNewText = nullptr;
    QPushButton* BtnSimulation = nullptr;
    QPushButton* BtnChangeOnDB = nullptr;
    QPushButton* BtnDiscard = nullptr;
    QSplitter* Splitter = nullptr;
    QLabel* LabelCD_PARENT = nullptr;
    QLabel* LabelCurrentFormula = nullptr;
    QLabel* LabelNewFormula = nullptr;
    QListWidget* MemoCD_PARENT = nullptr;
    QListWidget* MemoCur = nullptr;
    QListWidget* MemoNew = nullptr;

protected:
    // F5 runs the simulation as the form's keys run their buttons: focus first, only
    // while the button is enabled.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildHeader();
    void BuildChangeAFormula();
    void BuildLists();
    QListWidget* NewList(const QString& AName, QLabel*& ACaption, const QString& ACaptionName);
    QList<QListWidget*> Lists() const { return {MemoCD_PARENT, MemoCur, MemoNew}; }
};
