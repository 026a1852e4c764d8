#pragma once

// An enterprise with delivery notes or invoices ready for the issuing tools, and the tools
// opened as the user opens them.
#include "BenchDigits.h"
#include "ControllerIssuingDlnSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "ReceivablesTestData.h"
#include "TestTemplates.h"
#include "ViewIssuingDlnSls.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

// Ten customers paying in three instalments; ADocuments ready notes of three lines in series
// WS1 (invoiced into IS1), or ready invoices in series IS1 (receivables into ES1).
struct TIssuingData {
    TIssuingData() {
        for (int i = 0; i < 10; ++i)
            AddTestCustomer(Db, QStringLiteral("C%1").arg(i), QStringLiteral("Customer %1").arg(i), "5",
                            "NULL");
        AddTestPaymentForm(Db, QStringLiteral("P3"), "3", "30", "30", "NULL");
        CreateBenchDigits(Db);
        Setup = NewReceivablesSetup(Db);
    }
    void AddNotes(int ADocuments) {
        Db.Exec(
            QStringLiteral(
                "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
                "CD_CUSTOMER, DS_CUSTOMER, CD_PAYMENT_FORM, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, "
                "PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) SELECT 'N' || N, 'WS1', "
                "N + 1, DATE '2026-01-02' + MOD(N, 300), 'READY', 'C' || MOD(N, 10), 'Customer ' || "
                "MOD(N, 10), 'P3', 'N', 'N', 'N', 'N', 'N', 'N', 60, 72.6 FROM ") +
            BenchNumbers(4) + QStringLiteral(" NOTES WHERE N < %1").arg(ADocuments));
        Db.Exec(
            QStringLiteral(
                "INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, DESCRIPTION, QTY_QUANTITY, PRI_UNIT, "
                "IMP_NET, CD_TAX, PRC_TAX, IMP_TAX, IMP_TOTAL, APPLY_SURCHARGE) SELECT 'N' || NOTES.N, "
                "LINES.D + 1, 'Oak table ' || LINES.D, 2, 10, 20, '1', 21, 4.2, 24.2, 'N' FROM ") +
            BenchNumbers(4) +
            QStringLiteral(" NOTES, BENCH_DIGITS LINES WHERE NOTES.N < %1 AND LINES.D < 3").arg(ADocuments));
    }
    void AddInvoices(int ADocuments) {
        Db.Exec(QStringLiteral(
                    "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_CUSTOMER, "
                    "DS_CUSTOMER, IBAN, ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, "
                    "IS_EXPORT, PRICE_TYPE, CD_PAYMENT_FORM, IMP_NET, IMP_TOTAL) SELECT 'V' || N, 'IS1', "
                    "N + 1, DATE '2026-01-02' + MOD(N, 300), 'C' || MOD(N, 10), 'Customer ' || MOD(N, 10), "
                    "'ES11', 'N', 'N', 'N', 'READY', 'N', 'N', 'P3', 100, 121 FROM ") +
                BenchNumbers(4) + QStringLiteral(" INVOICES WHERE N < %1").arg(ADocuments));
    }

    EnterpriseCopy Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

template <class TTool> TTool& Open(TIssuingData& AData) {
    const int index =
        AData.Manager.Instantiate(TControllerClass::Named(TTool::ClassName), *AData.Setup, true);
    return static_cast<TTool&>(AData.Manager.Controllers(index));
}

// The entry of the tool's states list that stands for READY.
template <class TTool> int ReadyEntry(TTool& ATool, const QComboBox& AStates) {
    for (int i = 0; i < AStates.count(); ++i)
        if (ATool.Model().GetSelectedCD_DOC_STATE(i) == QLatin1String("READY")) return i;
    return -1;
}

// The delivery-note issuing tool opened and its ready notes selected, to be invoiced one by
// one: the user's next click is on the invoicing button.
inline TIssuingDlnSlsView* ReadyToInvoice(TIssuingData& AData) {
    auto& tool = Open<TIssuingDlnSlsController>(AData);
    TIssuingDlnSlsView* view = tool.IssuingView();
    const int ready = ReadyEntry(tool, *view->ComboBoxDS_DOC_STATE);
    view->ComboBoxDS_DOC_STATE->setCurrentIndex(ready);
    emit view->ComboBoxDS_DOC_STATE->activated(ready);
    view->BtnExecSelection->click();
    view->RadioBtnNotGrouped->click();
    return view;
}
