#pragma once

#include "Corvelan.CustomView.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TIssuingInvSlsOrm;
struct TIntlIssuingInvSls;

// The sales invoice issuing tool: the filter panel (state, series, number, dates,
// customer, agent, payment form, customer's document) with the query button, the batch
// buttons, the list of invoices with their marks, the results memo and the progress
// area, its texts in the language the tool gives.
class TIssuingInvSlsView : public TFormCustomView {
    Q_OBJECT

public:
    // The list's columns after the mark, in order.
    static const QStringList Columns;

    explicit TIssuingInvSlsView(const TIntlIssuingInvSls& ATexts, QWidget* AOwner = nullptr);

    // One row per invoice, each ticked as AMarks says.
    void ShowDocuments(const QList<const TIssuingInvSlsOrm*>& ADocuments, const QList<bool>& AMarks);
    void ShowMark(int ARow, bool AMarked);
    bool RowMarked(int ARow) const;
    void RemoveRow(int ARow);

    // A code list and a description list over the same filter column.
    struct TPair {
        QComboBox* Codes = nullptr;
        QComboBox* Descriptions = nullptr;
        QToolButton* Picker = nullptr;
    };
    QList<TPair> Pairs() const { return {Series, Customer, Agent, PaymentForm}; }

    QToolButton* ImageHelp = nullptr;
    QComboBox* ComboDocStates = nullptr;
    TPair Series;
    TPair Customer;
    TPair Agent;
    TPair PaymentForm;
    QLineEdit* EditNM_DOC_SINCE = nullptr;
    QLineEdit* EditDTE_SINCE = nullptr;
    QLineEdit* EditDTE_UNTIL = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QPushButton* BtnQuery = nullptr;
    QPushButton* BtnNextState = nullptr;
    QMenu* PopupMenuNextState = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnGenerateEvents = nullptr;
    QPushButton* BtnGenerateBookEntries = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSelectAll = nullptr;
    QPushButton* BtnUnselectAll = nullptr;
    QPushButton* BtnSwapSelection = nullptr;
    QTabWidget* Pages = nullptr;
    QWidget* TabSelection = nullptr;
    QWidget* TabResults = nullptr;
    QTreeWidget* ListDocuments = nullptr;
    QPlainTextEdit* MemoResults = nullptr;
    QWidget* PanelProgress = nullptr;
    QLabel* LabelProgress = nullptr;
    QLabel* LabelProgressText = nullptr;
    QProgressBar* ProgressBar = nullptr;
};
