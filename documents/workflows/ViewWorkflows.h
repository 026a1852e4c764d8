#pragma once

#include "Corvelan.CustomView.h"

#include <QListWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

// A document state dragged from the possible states: its code in this MIME type.
inline constexpr const char* DocStateMime = "application/x-corvelan-doc-state";

// A list of the workflow editor. The possible states drag their codes out; a list that
// takes drops reorders its own items by dragging and reports a state dropped from
// another list (StateDropped), which it does not add itself.
class TWorkflowListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int CodeRole = Qt::UserRole;

    explicit TWorkflowListBox(QWidget* AParent, const QString& AName, bool ATakesDrops);
    // The item carrying that code, or none.
    QListWidgetItem* ItemOf(const QString& ACode) const;
    QString CurrentCode() const;

signals:
    void StateDropped(const QString& ACode);
    // Delete pressed on an item.
    void DeletePressed();

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& AItems) const override;
    QStringList mimeTypes() const override;
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    bool IsStateFromOutside(const QDropEvent* AEvent) const;
};

// The base form of the workflow editors: the steps, next states and rights of one
// document type on two tabs, the upper pane with the type's code, description and
// initial state, and Modify, Accept, Cancel.
class TWorkflowsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TWorkflowsView(QWidget* AOwner = nullptr);

    QTabWidget* TabControl = nullptr;
    QWidget* TabItemWorkflows = nullptr;
    QWidget* TabItemConstraints = nullptr;
    QLabel* TextPosibleStates = nullptr;
    QLabel* TextAllowedStates = nullptr;
    QLabel* TextNextStates = nullptr;
    QLabel* TextStatesInstructions = nullptr;
    TWorkflowListBox* ListBoxStates = nullptr;
    TWorkflowListBox* ListBoxWorkflow = nullptr;
    TWorkflowListBox* ListBoxWFNextStates = nullptr;
    QLabel* TextDocumentStates = nullptr;
    QLabel* TextUsers = nullptr;
    QLabel* TextConstraints = nullptr;
    TWorkflowListBox* ListBoxCnstrStates = nullptr;
    TWorkflowListBox* ListBoxUsers = nullptr;
    QListWidget* ListBoxWFConstraints = nullptr;
    QScrollArea* ScrollBoxCustom = nullptr;
    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_DOC_TYPE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_DOC_TYPE = nullptr;
    QGroupBox* GroupBoxInitialState = nullptr;
    QLabel* TextInitialState = nullptr;
    QComboBox* ComboBoxCD_INITIAL_STATE = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

protected:
    // A group box named AName holding an explanation named ATextName above a state combo
    // named AComboName.
    static QGroupBox* StateGroup(QWidget* AParent, const QString& AName, QLabel*& AText,
                                 const QString& ATextName, QComboBox*& ACombo, const QString& AComboName);

private:
    QWidget* BuildWorkflowsTab();
    QWidget* BuildConstraintsTab();
    QWidget* BuildUpperPane();
};
