#pragma once

#include "Corvelan.ModuleView.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

// The screen of a group of manufacturing orders (a batch, a shipment): the list on the
// search page; on the edit page the group's header (its own fields, the current state with
// the next-state button, the report tools and the navigation), its figures, notes and
// orders on the "Lines" tab, and its previous states below. A kind places its own header
// fields and figures, then calls FinishHeader.
class TOrderGroupsView : public TFormModuleView {
    Q_OBJECT

public:
    TOrderGroupsView(const QString& AName, QWidget* AOwner = nullptr);

    QToolButton* ImageRefreshSearch = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QPushButton* BtnEditPage = nullptr;
    QPushButton* BtnQuickNew = nullptr;

    QWidget* PanelHeader = nullptr;
    QLabel* LabelCurrentState = nullptr;
    QLineEdit* EditDS_DOC_STATE = nullptr;
    QPushButton* BtnNextState = nullptr;
    QMenu* PopupMenuNextState = nullptr;
    QPushButton* BtnDsgReports = nullptr;
    QToolButton* ImageRefreshEdit = nullptr;
    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QPushButton* BtnBackToSearch = nullptr;

    QTabWidget* TabDetails = nullptr;
    QWidget* TabLines = nullptr;
    QPlainTextEdit* MemoNOTES = nullptr;
    QPushButton* BtnAttachOrders = nullptr;
    QPushButton* BtnRemoveOrder = nullptr;
    QLabel* DropTargetOrderMnf = nullptr;
    QTableView* LinesGrid = nullptr;

    QGroupBox* ExpanderPreviousStates = nullptr;
    QTreeWidget* TreeViewPreviousStates = nullptr;
    QToolButton* ImageHelp = nullptr;

    // The labels of the header and the figures, by the field they name.
    QLabel* Label(const QString& AField) const;

protected:
    // The header's own fields go into HeaderFields; the figures into Figures, row 0.
    QGridLayout* HeaderFields = nullptr;
    QGridLayout* Figures = nullptr;
    QHBoxLayout* HeaderTools = nullptr;

    QLineEdit* LabelledEdit(QGridLayout* AGrid, int ARow, int AColumn, const QString& AField);
    // A read-only figure at that column of the figures' row.
    QLineEdit* FigureEdit(int AColumn, const QString& AField);
    void AddLabel(QLabel* ALabel, QWidget* ABuddy);
    // The current state at ARow of the header fields, the tools below; the notes under the
    // figures across AColumns.
    void FinishHeader(int AStateRow, int AColumns, int AFigureColumns);

private:
    void BuildSearchExtras();
    void BuildHeader();
    void BuildDetails();

    QList<QLabel*> FLabels;
};
