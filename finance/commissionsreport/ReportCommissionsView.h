#pragma once

#include "Corvelan.CustomView.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The commissions report's selection: dates, agents or groups, series, invoice state, the
// print date, and Process.
class TReportCommissionsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TReportCommissionsView(QWidget* AOwner = nullptr);

    QLineEdit* EditDATE_SINCE = nullptr;
    QLineEdit* EditDATE_UNTIL = nullptr;
    QRadioButton* RadioAgents = nullptr;
    QRadioButton* RadioGroups = nullptr;
    QLineEdit* EditAGENT_SINCE = nullptr;
    QLineEdit* EditAGENT_UNTIL = nullptr;
    QLineEdit* EditGROUP_SINCE = nullptr;
    QLineEdit* EditGROUP_UNTIL = nullptr;
    QComboBox* ComboCD_SERIES = nullptr;
    QComboBox* ComboDS_SERIES = nullptr;
    QComboBox* ComboCD_DOC_STATE = nullptr;
    QGroupBox* GroupAdditional = nullptr;
    QLineEdit* EditPRINT_DATE = nullptr;
    QPushButton* BtnProcess = nullptr;
    QToolButton* ImageHelp = nullptr;
};
