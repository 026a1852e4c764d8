#include "ControllerOldAccConnection.h"

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FixedCents.h"
#include "Corvelan.Setup.h"
#include "ModelCustomers.h"

#include <algorithm>

namespace {

const int CommentChars = 40;

TJournalTypeLookup& JournalTypeLookup() {
    static TJournalTypeLookup lookup;
    return lookup;
}

// An amount in a message, in the user's locale.
QString Cents(TFixed AValue) {
    return FormatFixed(QStringLiteral("0.00"), FigureCents(AValue));
}

// A line's text column: blank leaves it null, which a required column refuses.
void SetText(TOldDiarioOrm& ALine, const char* AColumn, const QString& AValue) {
    TOrmField& field = ALine.Field(QLatin1String(AColumn));
    if (AValue.trimmed().isEmpty())
        field.Clear();
    else
        field.SetAsString(AValue);
}

void SetAmount(TOldDiarioOrm& ALine, const char* AColumn, TFixed AValue) {
    ALine.Field(QLatin1String(AColumn)).SetAsFloat(FigureCents(AValue).ToDouble());
}

QString Param(const TOldParametrosOrm& AParams, const char* AColumn) {
    const TOrmField& field = AParams.Field(QLatin1String(AColumn));
    return field.IsNull() ? QString() : field.AsString().trimmed();
}

} // namespace

void SetJournalTypeLookup(TJournalTypeLookup ALookup) {
    JournalTypeLookup() = std::move(ALookup);
}

TOldAccConnectionController::TOldAccConnectionController(TSetup& ASetup, const QString& ACustomerPrefix)
    : FSetup(ASetup), FCustomerPrefix(ACustomerPrefix),
      FModel(
          std::make_unique<TOldAccConnectionModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TOldAccConnectionController::~TOldAccConnectionController() = default;

void TOldAccConnectionController::SetShowMessage(TShowMessageEvent AHandler) {
    FShowMessageDelegate = AHandler;
    FModel->SetShowMessage(std::move(AHandler));
}

void TOldAccConnectionController::ShowMessage(const QString& AText) const {
    if (FShowMessageDelegate) FShowMessageDelegate(AText);
}

bool TOldAccConnectionController::ConnectToAccounting() {
    FModel->SetAccounting(FModel->GetConnectionToAccountingEnterprise());
    return FModel->Accounting() && FModel->Accounting()->Database().isOpen();
}

int TOldAccConnectionController::DeleteCurrentBookEntryFor(int AJournalId) {
    return FModel->DeleteCurrentBookEntryFor(AJournalId);
}

QString TOldAccConnectionController::InvoiceNumberText(const QString& ASeries, qint64 ANumber) {
    return ASeries + QLatin1Char('-') + QString::number(ANumber).rightJustified(6, QLatin1Char('0')).left(6);
}

QString TOldAccConnectionController::CustomerAccount(const TSalesBookInvoice& AInvoice) {
    // A customer of several invoices of one accounting transaction is pushed once in it.
    if (const std::optional<QString> pushed = FModel->PushedInTransaction(AInvoice.CD_CUSTOMER.trimmed()))
        return *pushed;
    if (!FCustomers)
        FCustomers = std::make_unique<TCustomersModel>(*FSetup.DBController(), FSetup.DisplayFormats(),
                                                       FModel->DBLanguage(), true);
    // The customer's read and push are one enterprise transaction (the caller's when it runs one).
    TTransaction enterprise(*FSetup.DBController());
    const std::unique_ptr<TCustomerOrm> customer = FCustomers->GetCurrent(AInvoice.CD_CUSTOMER.trimmed());
    if (!customer || customer->Field(QStringLiteral("CD_CUSTOMER")).IsNull())
        throw Exception(FModel->Texts().TextCustomerMissing.arg(AInvoice.CD_CUSTOMER));
    // On the held connection: inside the caller's accounting transaction when there is one.
    const QString code = FModel->SyncronizeParty(CustomerParty(), *customer, FCustomerPrefix);
    enterprise.Commit();
    return code;
}

TBookEntryLines TOldAccConnectionController::BuildLines(const TSalesBookInvoice& AInvoice,
                                                        const QString& ACustomerAccount,
                                                        const TOldParametrosOrm& AParams,
                                                        int AEntryNumber) const {
    const TIntlOldAccConnection& texts = FModel->Texts();
    const QString number = InvoiceNumberText(AInvoice.CD_SERIES, AInvoice.NM_INV_SLS);
    const QString comment = (QStringLiteral("NTRA.FACTURA ") + number).left(CommentChars);
    const TJournalTypeLookup& lookup = JournalTypeLookup();
    const QString journalType =
        lookup ? lookup(*FSetup.DBController(), FSetup.DisplayFormats(), AInvoice.CD_SERIES).trimmed()
               : QString();

    std::array<TVATType, 3> types;
    const char* const vatColumns[3][2] = {{"SCTAIVANORMAL", "CTOIVANORMAL"},
                                          {"SCTAIVAREDUCIDO", "CTOIVAREDUCIDO"},
                                          {"SCTAIVASUPER", "CTOIVASUPER"}};
    for (int i = 0; i < 3; ++i) {
        const QString subAccount = Param(AParams, vatColumns[i][0]);
        types[i] = FModel->GetVATType(subAccount);
        types[i].SUBACCOUNT = subAccount;
        types[i].CONCEPT = Param(AParams, vatColumns[i][1]);
    }

    ShowMessage(FormatDateTime(FSetup.DisplayFormats().DateTimeFormat, AInvoice.DTE_INV_SLS) +
                QStringLiteral(" - Factura: ") + number + QStringLiteral(" - Subcuenta: ") +
                AInvoice.ACCOUNTING + QStringLiteral(" - Importe: ") +
                FormatFixed(QStringLiteral("###,###,##0.00"), AInvoice.IMP_NET));

    TBookEntryLines lines;
    const auto line = [&](const char* ADebitCredit, const QString& ASubAccount, const QString& AConcept,
                          TFixed AAmount, const QString& AComment) -> TOldDiarioOrm& {
        auto record = std::make_unique<TOldDiarioOrm>(FSetup.DisplayFormats());
        record->New();
        record->Field(QStringLiteral("ID_DIARIO")).SetAsInteger(-1);
        record->Field(QStringLiteral("ASIENTO")).SetAsInteger(AEntryNumber);
        record->Field(QStringLiteral("APUNTE")).SetAsInteger(static_cast<qint64>(lines.size()) + 1);
        record->Field(QStringLiteral("TIPOASIENTO")).SetAsInteger(2);
        SetText(*record, "MONEDA", Param(AParams, "MONEDA"));
        record->Field(QStringLiteral("EJERCICIO")).SetAsInteger(AInvoice.DTE_INV_SLS.date().year());
        SetText(*record, "SERIE", AInvoice.CD_SERIES);
        SetText(*record, "TIPODIARIO", journalType);
        record->Field(QStringLiteral("FECHA")).SetAsDateTime(AInvoice.DTE_INV_SLS);
        SetText(*record, "NUMEROFACTURA", number);
        SetText(*record, "NIF", AInvoice.ID_FISCAL.left(15));
        SetText(*record, "CONTRAPARTIDA", ACustomerAccount);
        SetText(*record, "DEBEHABER", QLatin1String(ADebitCredit));
        SetText(*record, "SUBCUENTA", ASubAccount);
        SetText(*record, "ID_CONCEPTOS", AConcept);
        SetAmount(*record, "IMPORTE", AAmount);
        SetText(*record, "COMENTARIO", AComment.left(CommentChars));
        lines.push_back(std::move(record));
        return *lines.back();
    };

    TOldDiarioOrm& customer =
        line("D", ACustomerAccount, Param(AParams, "CTOCLIENTES"), AInvoice.IMP_TOTAL, comment);
    SetText(customer, "CONTRAPARTIDA", Param(AParams, "SCTAVENTAS"));

    // What the tax lines book, as stored and to the cent.
    TFixed taxes;
    TFixed taxCents;
    const auto book = [&taxes, &taxCents](TFixed AAmount) {
        taxes = taxes + AAmount;
        taxCents = taxCents + FigureCents(AAmount);
    };
    if (FigureCents(AInvoice.IMP_TAXES).IsZero()) {
        const char* exempt = AInvoice.VAT_REGIME.isNull()                ? "SCTAEXPORTACIONES"
                             : AInvoice.VAT_REGIME == QLatin1String("I") ? "SCTAIVAEXENTOCEE"
                             : AInvoice.VAT_REGIME == QLatin1String("E") ? "SCTAINTERESES"
                                                                         : "SCTAIVAEXENTO";
        TOldDiarioOrm& row = line("H", Param(AParams, exempt), Param(AParams, "CTOIVAEXENTO"),
                                  AInvoice.IMP_TAXES, QStringLiteral("IVA Exento ") + comment);
        book(AInvoice.IMP_TAXES);
        SetAmount(row, "BASEIMPONIBLE", AInvoice.IMP_NET);
    } else {
        // Every slot with a base is booked, each on the VAT type of its rate.
        for (const TSalesBookInvoice::TTaxSlot& slot : AInvoice.Slots) {
            if (!slot.IMP_BASE_TAX) continue;
            const TFixed rate = FigureCents(slot.PRC_TAX);
            const TVATType* chosen = nullptr;
            for (const TVATType& type : types)
                if (!chosen && FigureCents(type.PRC_VAT) == rate) chosen = &type;
            if (!chosen || chosen->SUBACCOUNT.isEmpty() || chosen->CONCEPT.isEmpty())
                throw Exception(texts.TextRateWithoutVATType.arg(Cents(slot.PRC_TAX), number));
            TOldDiarioOrm& vat =
                line("H", chosen->SUBACCOUNT, chosen->CONCEPT, slot.IMP_TAX,
                     QStringLiteral("IVA ") + FormatFixed(QStringLiteral("#0.00 %"), chosen->PRC_VAT) +
                         QLatin1Char(' ') + comment);
            SetAmount(vat, "BASEIMPONIBLE", *slot.IMP_BASE_TAX);
            SetAmount(vat, "IVA", slot.PRC_TAX);
            SetAmount(vat, "CUOTAIVA", slot.IMP_TAX);
            book(slot.IMP_TAX);
            if (AInvoice.SURCHARGE != QLatin1String("Y")) continue;
            TOldDiarioOrm& surcharge =
                line("H", chosen->SUBACCOUNT, chosen->CONCEPT, slot.IMP_SURCHARGE,
                     QStringLiteral("RE ") + FormatFixed(QStringLiteral("#0.00 %"), chosen->PRC_CHRG) +
                         QLatin1Char(' ') + comment);
            SetAmount(surcharge, "BASEIMPONIBLE", *slot.IMP_BASE_TAX);
            SetAmount(surcharge, "RECARGO", slot.PRC_SURCHARGE);
            SetAmount(surcharge, "CUOTARECARGO", slot.IMP_SURCHARGE);
            book(slot.IMP_SURCHARGE);
        }
    }
    // The customer owes the total the invoice shows, and the taxes are booked as it shows
    // them: when the amounts add up before their rounding to cents, the sales take the cent
    // that rounding each one apart may leave over.
    const TFixed unbooked = AInvoice.IMP_TOTAL - AInvoice.IMP_NET - taxes;
    const TFixed sales = std::max(unbooked, -unbooked) < TFixed::Parse(u"0.01")
                             ? FigureCents(AInvoice.IMP_TOTAL) - taxCents
                             : AInvoice.IMP_NET;
    line("H", Param(AParams, "SCTAVENTAS"), Param(AParams, "CTOVENTAS"), sales,
         QStringLiteral("Ventas ") + comment);

    TFixed debit;
    TFixed credit;
    for (const std::unique_ptr<TOldDiarioOrm>& row : lines) {
        const TFixed amount =
            FigureCents(TFixed::FromDouble(row->Field(QStringLiteral("IMPORTE")).AsFloat()));
        if (row->Field(QStringLiteral("DEBEHABER")).AsString() == QLatin1String("D"))
            debit = debit + amount;
        else
            credit = credit + amount;
    }
    if (debit != credit) throw Exception(texts.TextNotBalanced.arg(number, Cents(debit), Cents(credit)));
    // A line without a required value refuses here, before anything is written.
    for (const std::unique_ptr<TOldDiarioOrm>& row : lines)
        row->Post();
    return lines;
}

QString TOldAccConnectionController::GenerateSalesBookEntry(const TSalesBookInvoice& AInvoice,
                                                            int AEntryNumber) {
    const bool own = !FModel->InAccountingTransaction();
    if (own) FModel->StartAccountingTransaction();
    try {
        // The lock serialises the entries of every workstation until the commit.
        const std::unique_ptr<TOldParametrosOrm> params = FModel->GetOldParametros(true);
        const QString account = CustomerAccount(AInvoice);
        TBookEntryLines lines = BuildLines(AInvoice, account, *params, AEntryNumber);
        const QString journalId = FModel->SaveBookEntry(lines, AEntryNumber);
        if (own) FModel->CommitAccounting();
        return journalId;
    } catch (...) {
        if (own) FModel->RollbackAccounting();
        throw;
    }
}
