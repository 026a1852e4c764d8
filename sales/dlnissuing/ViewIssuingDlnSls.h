#pragma once

#include "Corvelan.CustomView.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeView;
class TIssuingDlnSlsGridModel;
class TIssuingDlnSlsList;

// The delivery-note issuing tool: the state and filters above, the selected notes with
// their check boxes and the results of the batch operations in two tabs, the batch
// buttons beside them. Texts in Spanish only.
class TIssuingDlnSlsView : public TFormCustomView {
    Q_OBJECT

public:
    // The grid's columns after the check box, in order.
    static const QStringList Columns;

    explicit TIssuingDlnSlsView(QWidget* AOwner = nullptr);

    // One row per note, each chosen.
    void ShowNotes(const TIssuingDlnSlsList& ANotes);
    // The caption row counts as the first row: one means no note.
    int GridRowCount() const;
    bool RowChosen(int ANote) const;
    void SetRowChosen(int ANote, bool AChosen);
    void RemoveRow(int ANote);

    QWidget* LayoutRoot = nullptr;
    QLabel* TextSubtitle = nullptr;
    QToolButton* ImageHelp = nullptr;
    QComboBox* ComboBoxDS_DOC_STATE = nullptr;
    QComboBox* ComboBoxCD_SERIES = nullptr;
    QComboBox* ComboBoxDS_SERIES = nullptr;
    QToolButton* BtnListSeries = nullptr;
    QLineEdit* EditNM_DOC_SINCE = nullptr;
    QLineEdit* EditDTE_SINCE = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QLineEdit* EditDTE_HIS_DATE = nullptr;
    QComboBox* ComboBoxCD_CUSTOMER = nullptr;
    QComboBox* ComboBoxDS_CUSTOMER = nullptr;
    QToolButton* BtnListCustomers = nullptr;
    QComboBox* ComboBoxCD_AGENT = nullptr;
    QComboBox* ComboBoxDS_AGENT = nullptr;
    QToolButton* BtnListAgents = nullptr;
    QComboBox* ComboBoxCD_PAYMENT_FORM = nullptr;
    QComboBox* ComboBoxDS_PAYMENT_FORM = nullptr;
    QToolButton* BtnListPaymentForms = nullptr;
    QPushButton* BtnExecSelection = nullptr;
    QTabWidget* TabControl = nullptr;
    QWidget* TabItemRows = nullptr;
    QWidget* TabItemResults = nullptr;
    QTreeView* Grid = nullptr;
    TIssuingDlnSlsGridModel* GridModel = nullptr;
    QPlainTextEdit* MemoResults = nullptr;
    QPushButton* BtnNextState = nullptr;
    QMenu* PopupMenuNextState = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnInvoicing = nullptr;
    QGroupBox* GroupBoxGrouping = nullptr;
    QRadioButton* RadioBtnGrouped = nullptr;
    QRadioButton* RadioBtnNotGrouped = nullptr;
    QPushButton* BtnSelectAll = nullptr;
    QPushButton* BtnDeselectAll = nullptr;
    QPushButton* BtnSwitchSelection = nullptr;
    QPushButton* BtnCountSelected = nullptr;
    QLabel* TextCounter = nullptr;
    QPushButton* BtnCancel = nullptr;
    QWidget* LayoutProgress = nullptr;
    QLabel* TextCurrentProc = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // The nine filter combos and the eight of them that take a dropped record.
    QList<QComboBox*> FilterCombos() const;
    QList<QComboBox*> LookupCombos() const;
    QList<QLineEdit*> FilterEdits() const;
};
