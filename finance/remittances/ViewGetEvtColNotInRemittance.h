#pragma once

#include "Corvelan.CustomView.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// The receivables in no remittance, one grid row each with a check box, and the
// conditions that choose them. Texts in Spanish only.
class TGetEvtColNotInRemittanceView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TGetEvtColNotInRemittanceView(QWidget* AOwner = nullptr);

    QLineEdit* EditCD_CUSTOMER = nullptr;
    QLineEdit* EditDS_CUSTOMER = nullptr;
    QCheckBox* CheckBoxUSE_BANK_ENTITY = nullptr;
    QLineEdit* EditBANK_ENTITY = nullptr;
    QLineEdit* EditDS_BANK = nullptr;
    QCheckBox* CheckBoxUSE_SERIES = nullptr;
    QLineEdit* EditCD_SERIES = nullptr;
    QLineEdit* EditDS_SERIES = nullptr;
    QCheckBox* CheckBoxUSE_HIS_DOCUMENT = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QCheckBox* CheckBoxUSE_AGENT = nullptr;
    QLineEdit* EditCD_AGENT = nullptr;
    QLineEdit* EditDS_AGENT = nullptr;
    QCheckBox* CheckBoxUSE_DTE_BEFORE = nullptr;
    QLineEdit* EditDTE_BEFORE = nullptr;
    QCheckBox* CheckBoxUSE_ADDRESS = nullptr;
    QLineEdit* EditADDRESS = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSelectAll = nullptr;
    QPushButton* BtnDeselectAll = nullptr;
    QPushButton* BtnSwitchSelection = nullptr;
    QToolButton* ImageHelp = nullptr;

    // The edit boxes, the check boxes (in the filter's flag order) of the form.
    QList<QLineEdit*> Edits() const;
    QList<QCheckBox*> CheckBoxes() const;
};
