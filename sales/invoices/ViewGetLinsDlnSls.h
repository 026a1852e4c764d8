#pragma once

#include "Corvelan.CustomView.h"

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TGetLinDlnSlsOrm;

// The delivery-note lines still to invoice: the invoice's filter above, its six
// conditions switched by check boxes, the lines with their marks below. Texts in
// Spanish only.
class TGetLinsDlnSlsView : public TFormCustomView {
    Q_OBJECT

public:
    // The list's columns, in order.
    static const QStringList Columns;

    explicit TGetLinsDlnSlsView(QWidget* AOwner = nullptr);

    // The rows, one per line, with their values as the lines show them.
    void ShowLines(const std::vector<std::unique_ptr<TGetLinDlnSlsOrm>>& ALines);
    // The mark of the row again from its line.
    void ShowMark(int ARow, const TGetLinDlnSlsOrm& ALine);
    int CurrentRow() const;

    QToolButton* ImageHelp = nullptr;
    QLineEdit* EditCD_CUSTOMER = nullptr;
    QLineEdit* EditDS_CUSTOMER = nullptr;
    QLineEdit* EditCD_SERIES = nullptr;
    QLineEdit* EditDS_SERIES = nullptr;
    QLineEdit* EditCD_PAYMENT_FORM = nullptr;
    QLineEdit* EditDS_PAYMENT_FORM = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QLineEdit* EditCD_AGENT = nullptr;
    QLineEdit* EditDS_AGENT = nullptr;
    QLineEdit* EditDTE_BEFORE = nullptr;
    QLineEdit* EditADDRESS = nullptr;
    QCheckBox* CheckBoxSeries = nullptr;
    QCheckBox* CheckBoxPaymentForm = nullptr;
    QCheckBox* CheckBoxHisDocument = nullptr;
    QCheckBox* CheckBoxAgent = nullptr;
    QCheckBox* CheckBoxDteBefore = nullptr;
    QCheckBox* CheckBoxAddress = nullptr;
    QTreeWidget* ListLines = nullptr;
    QPushButton* BtnImport = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSelectAll = nullptr;
    QPushButton* BtnUnselectAll = nullptr;
    QPushButton* BtnSwapSelection = nullptr;

    // The filter's edits, in the order of the panel.
    QList<QLineEdit*> FilterEdits() const;
    QList<QCheckBox*> CheckBoxes() const;
};
