#pragma once

#include "Corvelan.Fixed.h"
#include "ModelOldAccConnection.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TCustomersModel;
class TSetup;

// What a journal entry needs of a sales invoice.
struct TSalesBookInvoice {
    struct TTaxSlot {
        std::optional<TFixed> IMP_BASE_TAX; // no base: the slot is not booked
        TFixed PRC_TAX;
        TFixed IMP_TAX;
        TFixed PRC_SURCHARGE;
        TFixed IMP_SURCHARGE;
    };

    QString CD_SERIES;
    qint64 NM_INV_SLS = 0;
    QDateTime DTE_INV_SLS;
    QString CD_CUSTOMER;
    QString ID_FISCAL;
    QString SURCHARGE;  // "Y" or "N"
    QString VAT_REGIME; // null for none
    std::array<TTaxSlot, 3> Slots;
    TFixed IMP_NET;
    TFixed IMP_TAXES;
    TFixed IMP_TOTAL;
    QString ACCOUNTING;
};

// The journal type of a series; installed by the documents library at start-up.
using TJournalTypeLookup =
    std::function<QString(TDBController&, const TDisplayFormats&, const QString& ASeries)>;
void SetJournalTypeLookup(TJournalTypeLookup ALookup);

// The journal services of the accounting link, without a window: a sales invoice booked
// as one entry in the first accounting database.
//
// An entry is written in one transaction on the accounting connection, PARAMETROS'
// first row locked meanwhile, so that concurrent entries take distinct numbers. When the
// caller has begun the accounting transaction (StartAccountingTransaction) the entry runs
// inside it and the caller commits or rolls back; otherwise the entry commits itself.
class TOldAccConnectionController {
public:
    // ACustomerPrefix: the enterprise's prefix of a customer's subaccount, for customers
    // without ACCOUNTING (PREFIX_CUSTOMER_ACCOUNT).
    TOldAccConnectionController(TSetup& ASetup, const QString& ACustomerPrefix);
    ~TOldAccConnectionController();

    void SetShowMessage(TShowMessageEvent AHandler);
    void ShowMessage(const QString& AText) const;

    // Takes the connection to the first accounting database; its failure passes on.
    bool ConnectToAccounting();
    bool BookEntryPreviouslyExists(int AJournalId) const {
        return FModel->BookEntryPreviouslyExists(AJournalId);
    }
    // Deletes the entry of that journal row; -1 when none has it.
    int DeleteCurrentBookEntryFor(int AJournalId);
    // Books the invoice under AEntryNumber (its rows replaced) or, for -1, under a new
    // number; returns the ID_DIARIO of the entry's first line.
    QString GenerateSalesBookEntry(const TSalesBookInvoice& AInvoice, int AEntryNumber);
    QString GetBookEntryFor(int AJournalId) const { return FModel->GetBookEntryFor(AJournalId); }

    void StartAccountingTransaction() { FModel->StartAccountingTransaction(); }
    void CommitAccounting() { FModel->CommitAccounting(); }
    void RollbackAccounting() { FModel->RollbackAccounting(); }

    TOldAccConnectionModel& Model() const { return *FModel; }

    // The invoice number text of an entry: series, "-", the number padded to six digits.
    static QString InvoiceNumberText(const QString& ASeries, qint64 ANumber);

private:
    TBookEntryLines BuildLines(const TSalesBookInvoice& AInvoice, const QString& ACustomerAccount,
                               const TOldParametrosOrm& AParams, int AEntryNumber) const;
    QString CustomerAccount(const TSalesBookInvoice& AInvoice);

    TSetup& FSetup;
    QString FCustomerPrefix;
    std::unique_ptr<TOldAccConnectionModel> FModel;
    TShowMessageEvent FShowMessageDelegate;
    // Opened by the first entry, for the invoices' customers.
    std::unique_ptr<TCustomersModel> FCustomers;
};
