#pragma once

#include "Corvelan.ModuleView.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

// The batches screen: the list of batches on the search page; on the edit page the batch's
// header with its state and the next-state, report and factory buttons, the navigation,
// its figures, notes and orders on the "Lines" tab, and its previous states below.
class TBatchesView : public TFormModuleView {
    Q_OBJECT

public:
    explicit TBatchesView(QWidget* AOwner = nullptr);

    QToolButton* ImageRefreshSearch = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QPushButton* BtnEditPage = nullptr;
    QPushButton* BtnQuickNew = nullptr;

    QWidget* PanelHeader = nullptr;
    QLineEdit* EditNM_BATCH = nullptr;
    QLineEdit* EditUID_BATCH = nullptr;
    QLineEdit* EditDS_BATCH = nullptr;
    QComboBox* ComboBoxCOLOR_CODE = nullptr;
    QLineEdit* EditDTE_START = nullptr;
    QLineEdit* EditDTE_FINISHED = nullptr;
    QLabel* LabelCurrentState = nullptr;
    QLineEdit* EditDS_DOC_STATE = nullptr;
    QPushButton* BtnNextState = nullptr;
    QMenu* PopupMenuNextState = nullptr;
    QPushButton* BtnDsgReports = nullptr;
    QPushButton* BtnFactoryReports = nullptr;
    QToolButton* ImageRefreshEdit = nullptr;
    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QPushButton* BtnBackToSearch = nullptr;

    QTabWidget* TabDetails = nullptr;
    QWidget* TabLines = nullptr;
    QLineEdit* EditQTY_PIECES = nullptr;
    QLineEdit* EditQTY_ITEMS = nullptr;
    QLineEdit* EditIMP_RAW = nullptr;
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

private:
    void BuildSearchExtras();
    QWidget* BuildHeader();
    QWidget* BuildDetails();
    QLineEdit* LabelledEdit(class QGridLayout* AGrid, int ARow, int AColumn, const QString& AField);

    QList<QLabel*> FLabels;
};
