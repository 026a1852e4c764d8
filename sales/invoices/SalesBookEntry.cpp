#include "SalesBookEntry.h"

#include "ControllerOldAccConnection.h"
#include "Corvelan.Exceptions.h"
#include "ORMInvoiceSls.h"

#include <limits>

namespace {

TSalesBookEntryFactory& Current() {
    static TSalesBookEntryFactory factory;
    return factory;
}

QString Text(const TCustomOrm& AInvoice, const QString& AColumn) {
    const TOrmField* field = AInvoice.FindField(AColumn);
    return field && !field->IsNull() ? field->AsString() : QString();
}

TFixed Amount(const TCustomOrm& AInvoice, const QString& AColumn) {
    const TOrmField* field = AInvoice.FindField(AColumn);
    return field && !field->IsNull() ? field->AsFixed() : TFixed();
}

// The plain invoice value the accounting link books.
TSalesBookInvoice BookedInvoice(const TInvoiceSlsOrm& AInvoice) {
    TSalesBookInvoice invoice;
    invoice.CD_SERIES = Text(AInvoice, QStringLiteral("CD_SERIES")).trimmed();
    invoice.NM_INV_SLS = AInvoice.Field(QStringLiteral("NM_INV_SLS")).AsString().toLongLong();
    invoice.DTE_INV_SLS = AInvoice.Field(QStringLiteral("DTE_INV_SLS")).AsDateTime();
    invoice.CD_CUSTOMER = Text(AInvoice, QStringLiteral("CD_CUSTOMER")).trimmed();
    invoice.ID_FISCAL = Text(AInvoice, QStringLiteral("ID_FISCAL"));
    invoice.SURCHARGE = Text(AInvoice, QStringLiteral("SURCHARGE")) == QLatin1String("Y")
                            ? QStringLiteral("Y")
                            : QStringLiteral("N");
    invoice.VAT_REGIME = Text(AInvoice, QStringLiteral("VAT_REGIME"));
    for (int slot = 0; slot < static_cast<int>(invoice.Slots.size()); ++slot) {
        const QString n = QString::number(slot + 1);
        TSalesBookInvoice::TTaxSlot& tax = invoice.Slots[static_cast<size_t>(slot)];
        const TOrmField* base = AInvoice.FindField(QStringLiteral("IMP_BASE_TAX_") + n);
        if (base && !base->IsNull()) tax.IMP_BASE_TAX = base->AsFixed();
        tax.PRC_TAX = Amount(AInvoice, QStringLiteral("PRC_TAX_") + n);
        tax.IMP_TAX = Amount(AInvoice, QStringLiteral("IMP_TAX_") + n);
        tax.PRC_SURCHARGE = Amount(AInvoice, QStringLiteral("PRC_SURCHARGE_") + n);
        tax.IMP_SURCHARGE = Amount(AInvoice, QStringLiteral("IMP_SURCHARGE_") + n);
    }
    invoice.IMP_NET = Amount(AInvoice, QStringLiteral("IMP_NET"));
    invoice.IMP_TAXES = Amount(AInvoice, QStringLiteral("IMP_TAXES"));
    invoice.IMP_TOTAL = Amount(AInvoice, QStringLiteral("IMP_TOTAL"));
    invoice.ACCOUNTING = Text(AInvoice, QStringLiteral("ACCOUNTING")).trimmed();
    return invoice;
}

class TOldAccountingBookEntry final : public ISalesBookEntry {
public:
    TOldAccountingBookEntry(TSetup& ASetup, const QString& ACustomerPrefix)
        : FLink(ASetup, ACustomerPrefix) {}

    void SetShowMessage(TShowMessageEvent AHandler) override { FLink.SetShowMessage(std::move(AHandler)); }
    bool ConnectToAccounting() override { return FLink.ConnectToAccounting(); }
    bool BookEntryPreviouslyExists(int AJournalId) override {
        return FLink.BookEntryPreviouslyExists(AJournalId);
    }
    int DeleteCurrentBookEntryFor(int AJournalId) override {
        return FLink.DeleteCurrentBookEntryFor(AJournalId);
    }
    QString GenerateSalesBookEntry(const TInvoiceSlsOrm& AInvoice, int AEntryNumber) override {
        return FLink.GenerateSalesBookEntry(BookedInvoice(AInvoice), AEntryNumber);
    }
    void StartAccountingTransaction() override { FLink.StartAccountingTransaction(); }
    void CommitAccounting() override { FLink.CommitAccounting(); }
    void RollbackAccounting() override { FLink.RollbackAccounting(); }
    void StartSavepoint() override { FLink.Model().StartAccountingSavepoint(); }
    void ReleaseSavepoint() override { FLink.Model().ReleaseAccountingSavepoint(); }
    void RollbackToSavepoint() override { FLink.Model().RollbackToAccountingSavepoint(); }

private:
    TOldAccConnectionController FLink;
};

} // namespace

void SetSalesBookEntry(TSalesBookEntryFactory AFactory) {
    Current() = std::move(AFactory);
}

bool HasSalesBookEntry() {
    return static_cast<bool>(Current());
}

std::unique_ptr<ISalesBookEntry> NewSalesBookEntry(TSetup& ASetup) {
    return Current() ? Current()(ASetup) : nullptr;
}

std::unique_ptr<ISalesBookEntry> ConnectedSalesBookEntry(TSetup& ASetup) {
    std::unique_ptr<ISalesBookEntry> link = NewSalesBookEntry(ASetup);
    try {
        if (link && link->ConnectToAccounting()) return link;
    } catch (const Exception&) {
        // Told as a connection that failed.
    }
    return nullptr;
}

std::unique_ptr<ISalesBookEntry> NewOldAccountingBookEntry(TSetup& ASetup, const QString& ACustomerPrefix) {
    return std::make_unique<TOldAccountingBookEntry>(ASetup, ACustomerPrefix);
}

bool BookEntryId(const TCustomOrm& AInvoice, int& AJournalId) {
    const TOrmField* field = AInvoice.FindField(QStringLiteral("ID_BOOK_ENTRY"));
    if (!field || field->IsNull()) return false;
    bool whole = false;
    const qint64 id = field->AsString().trimmed().toLongLong(&whole);
    if (!whole || id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return false;
    AJournalId = static_cast<int>(id);
    return true;
}
