#pragma once

#include "ViewCustomDocuments.h"

#include <QMap>

class QLineEdit;
class QPushButton;

// The receivables screen: the document screen with the receivable's header (series and
// number, issue and due dates, customer, amount, remittance) and, on the general tab, the
// customer's data and both bank accounts; the lookups are added by the controller.
class TEventsColView : public TDocumentView {
    Q_OBJECT

public:
    explicit TEventsColView(QWidget* AOwner = nullptr);

    QLineEdit* EditCD_SERIES = nullptr;
    QPushButton* BtnSelectSeries = nullptr;
    QLineEdit* EditNM_EVT_COL = nullptr;
    QLineEdit* EditDTE_EVT_COL = nullptr;
    QLineEdit* EditDTE_DUE = nullptr;
    QLineEdit* EditCD_CUSTOMER = nullptr;
    QPushButton* BtnListCustomers = nullptr;
    QLineEdit* EditDS_CUSTOMER = nullptr;
    QLineEdit* EditIMP_EVENT = nullptr;
    QLineEdit* EditID_REM_SLS = nullptr;
    QLineEdit* EditEMP_SWIFT = nullptr;
    QLineEdit* EditEMP_IBAN = nullptr;

    // The general tab's edits by column.
    const QMap<QString, QLineEdit*>& GeneralEdits() const { return FGeneral; }
    QLineEdit* GeneralEdit(const QString& AColumn) const { return FGeneral.value(AColumn); }
    // Where the controller adds the lookups of the general tab.
    QFormLayout* LookupsLayout() const { return GeneralLayout; }
    // The bank data, after the lookups.
    void AddBankRows();

private:
    QLineEdit* AddGeneral(const QString& ALabel, const QString& AColumn);

    QMap<QString, QLineEdit*> FGeneral;
};
