#pragma once

#include "Corvelan.CustomView.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

// The settlement wizard: the selection (source, series, agent range, period, unpaid
// receivables), the agents with pending settlements, the tabs of lines to pay and to
// discount, and Generate and Cancel.
class TSettlCommWizardView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TSettlCommWizardView(QWidget* AOwner = nullptr);

    QGroupBox* ExpanderSelection = nullptr;
    QLabel* LabelSource = nullptr;
    QLabel* LabelSourceKind = nullptr;
    QComboBox* ComboCD_SERIES = nullptr;
    QComboBox* ComboDS_SERIES = nullptr;
    QToolButton* BtnListSeries = nullptr;
    QComboBox* ComboCD_AGENT_SINCE = nullptr;
    QComboBox* ComboDS_AGENT_SINCE = nullptr;
    QToolButton* BtnListAgentsSince = nullptr;
    QComboBox* ComboCD_AGENT_UNTIL = nullptr;
    QComboBox* ComboDS_AGENT_UNTIL = nullptr;
    QToolButton* BtnListAgentsUntil = nullptr;
    QLineEdit* EditDTE_INV_SINCE = nullptr;
    QLineEdit* EditDTE_INV_UNTIL = nullptr;
    QPushButton* BtnAgents = nullptr;
    QPushButton* BtnDate = nullptr;
    QPushButton* BtnSelect = nullptr;
    QGroupBox* GroupUnpaid = nullptr;
    QLineEdit* EditDTE_EVT_COL_SINCE = nullptr;
    QLineEdit* EditDTE_EVT_COL_UNTIL = nullptr;
    QLineEdit* EditSERIES_EVENTS_COL = nullptr;
    QGroupBox* PanelAgents = nullptr;
    QTableView* LiveGrid = nullptr;
    QPushButton* BtnExclude = nullptr;
    QTabWidget* TabControl = nullptr;
    QTableView* GridToPay = nullptr;
    QTreeWidget* TreeToDiscount = nullptr;
    QPushButton* BtnGenerate = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageHelp = nullptr;
};
