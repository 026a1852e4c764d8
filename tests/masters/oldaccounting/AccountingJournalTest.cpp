#include "AccountingDatabase.h"
#include "ControllerOldAccConnection.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"

#include <gtest/gtest.h>

#include <QSet>

#include <array>
#include <vector>

namespace {

TFixed Amount(const char* AText) {
    return TFixed::Parse(QString::fromLatin1(AText));
}

// AB/7: 21 % on 200.00 and 10 % on 50.00, no surcharge.
TSalesBookInvoice TwoRateInvoice(qint64 ANumber = 7) {
    TSalesBookInvoice invoice;
    invoice.CD_SERIES = QStringLiteral("AB");
    invoice.NM_INV_SLS = ANumber;
    invoice.DTE_INV_SLS = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    invoice.CD_CUSTOMER = QStringLiteral("K7");
    invoice.ID_FISCAL = QStringLiteral("B12345678");
    invoice.SURCHARGE = QStringLiteral("N");
    invoice.VAT_REGIME = QStringLiteral("G");
    invoice.Slots[0] = {Amount("200"), Amount("21"), Amount("42"), {}, {}};
    invoice.Slots[1] = {Amount("50"), Amount("10"), Amount("5"), {}, {}};
    invoice.IMP_NET = Amount("250");
    invoice.IMP_TAXES = Amount("47");
    invoice.IMP_TOTAL = Amount("297");
    return invoice;
}

// AB/7 with surcharge: its slots as base, rate, tax, surcharge rate and surcharge, and its totals.
TSalesBookInvoice SurchargedInvoice(const std::vector<std::array<const char*, 5>>& ASlots, const char* ANet,
                                    const char* ATaxes, const char* ATotal) {
    TSalesBookInvoice invoice = TwoRateInvoice();
    invoice.SURCHARGE = QStringLiteral("Y");
    invoice.Slots = {};
    for (size_t k = 0; k < ASlots.size(); ++k) {
        const std::array<const char*, 5>& slot = ASlots[k];
        invoice.Slots[k] = {Amount(slot[0]), Amount(slot[1]), Amount(slot[2]), Amount(slot[3]),
                            Amount(slot[4])};
    }
    invoice.IMP_NET = Amount(ANet);
    invoice.IMP_TAXES = Amount(ATaxes);
    invoice.IMP_TOTAL = Amount(ATotal);
    return invoice;
}

class AccountingJournal : public ::testing::Test {
protected:
    AccountingJournal() {
        FDB.AddBookingSetup();
        FDB.AddCustomer(QStringLiteral("K7"),
                        {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Muebles Sur")}});
        FSetup.SetDBController(FDB.NewController());
        FJournal = Connected();
    }

    std::unique_ptr<TOldAccConnectionController> Connected() {
        auto journal = std::make_unique<TOldAccConnectionController>(FSetup, QStringLiteral("4300"));
        EXPECT_TRUE(journal->ConnectToAccounting());
        return journal;
    }

    qint64 Count(const QString& AWhere = QStringLiteral("1 = 1")) {
        return FDB.AccountingCount(QStringLiteral("SELECT COUNT(*) FROM DIARIO WHERE ") + AWhere);
    }
    qint64 Generator() {
        return FDB.AccountingCount(QStringLiteral("SELECT GEN_ID(ASIENTO, 0) FROM RDB$DATABASE"));
    }

    // The lines of an entry as "D/H subaccount amount", by line number.
    QStringList Lines(qint64 AEntry) {
        auto query = BoundQuery(FDB.Accounting(),
                                QStringLiteral("SELECT DEBEHABER, SUBCUENTA, IMPORTE FROM DIARIO WHERE "
                                               "ASIENTO = :a ORDER BY APUNTE"),
                                {{QStringLiteral("a"), AEntry}});
        QStringList lines;
        for (query->Open(); !query->Eof(); query->Next())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(query->Value(0).toString(), query->Value(1).toString())
                         .arg(query->Value(2).toDouble(), 0, 'f', 2);
        return lines;
    }

    // Every insert into DIARIO of line 3 fails from now on.
    void FailThirdLines() {
        FDB.ExecAccounting(QStringLiteral("CREATE EXCEPTION LINE_REFUSED 'line refused'"));
        FDB.ExecAccounting(
            QStringLiteral("CREATE TRIGGER DIARIO_FAIL FOR DIARIO BEFORE INSERT POSITION 10 AS "
                           "BEGIN IF (NEW.APUNTE = 3) THEN EXCEPTION LINE_REFUSED; END"));
    }

    AccountingDatabase FDB;
    TSetup FSetup;
    std::unique_ptr<TOldAccConnectionController> FJournal;
};

TEST(OldAccountingRecords, EachTableDeclaresItsColumns) {
    const struct {
        const TOldAccountingTable& Table;
        qsizetype Columns;
    } cases[] = {{OldAccountingTables::Cuentas(), 57},
                 {OldAccountingTables::SubCuentas(), 91},
                 {OldAccountingTables::Parametros(), 131},
                 {OldAccountingTables::Diario(), 27}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Table.Columns.size(), c.Columns) << c.Table.Name.toStdString();
        QSet<QString> names;
        for (const TOldAccountingColumn& column : c.Table.Columns)
            names.insert(column.Name);
        EXPECT_EQ(names.size(), c.Columns) << c.Table.Name.toStdString() << ": a column twice";
        EXPECT_EQ(TOldDiarioOrm(TDisplayFormats()).Field(QStringLiteral("ID_DIARIO")).Kind(), ftInteger);
    }
}

TEST(SalesBookEntry, TheInvoiceNumberTextIsPaddedToSixDigits) {
    EXPECT_EQ(TOldAccConnectionController::InvoiceNumberText(QStringLiteral("FV"), 42),
              QStringLiteral("FV-000042"));
    EXPECT_EQ(TOldAccConnectionController::InvoiceNumberText(QStringLiteral("FV"), 1234567),
              QStringLiteral("FV-123456"));
}

// The records of subaccounts and accounts through the held connection.
TEST_F(AccountingJournal, SubaccountsAndAccountsAreReadInsertedAndUpdatedAsRecords) {
    TOldAccConnectionModel& model = FJournal->Model();
    TOldCuentaOrm account{TDisplayFormats()};
    account.New();
    account.Field(QStringLiteral("CUENTA")).SetAsString(QStringLiteral("430"));
    account.Field(QStringLiteral("DESCRIPCION")).SetAsString(QString(60, QLatin1Char('x')));
    account.Post();
    EXPECT_FALSE(model.ExistsOldAccount(QStringLiteral("430")));
    model.InsertOldAccount(account);
    EXPECT_TRUE(model.ExistsOldAccount(account));
    auto stored = model.GetOldAccount(QStringLiteral("430"));
    EXPECT_EQ(stored->Field(QStringLiteral("DESCRIPCION")).AsString(), QString(50, QLatin1Char('x')));

    auto subAccount = model.GetOldSubAccount(QStringLiteral("4770000021"));
    EXPECT_DOUBLE_EQ(subAccount->Field(QStringLiteral("IVA")).AsFloat(), 21);
    auto changed = subAccount->Clone();
    changed->Edit();
    changed->Field(QStringLiteral("DESCRIPCION")).SetAsString(QStringLiteral("IVA normal"));
    changed->Post();
    model.UpdateOldSubAccount(*changed, *subAccount);
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("4770000021"), QStringLiteral("DESCRIPCION")),
              QStringLiteral("IVA normal"));
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("4770000021"), QStringLiteral("IVA")).toDouble(), 21);

    EXPECT_THROW(model.GetOldSubAccount(QStringLiteral("nope")), EcvModelRecordNotFound);
}

// AB/7: every slot booked on its VAT type, debit equals credit, the customer's subaccount pushed.
TEST_F(AccountingJournal, AnInvoiceWithTwoRatesBooksEachRateOnItsSubaccount) {
    const QString id = FJournal->GenerateSalesBookEntry(TwoRateInvoice(), -1);
    EXPECT_EQ(Lines(1), (QStringList{"D 4300K7 297.00", "H 4770000021 42.00", "H 4770000010 5.00",
                                     "H 7000000000 250.00"}));
    EXPECT_EQ(id.toLongLong(), FDB.AccountingCount(QStringLiteral(
                                   "SELECT ID_DIARIO FROM DIARIO WHERE ASIENTO = 1 AND APUNTE = 1")));
    EXPECT_EQ(FDB.AccountingCount(QStringLiteral("SELECT COUNT(*) FROM SUBCTAS WHERE SUBCUENTA = '4300K7'")),
              1);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT ACCOUNTING FROM CUSTOMERS WHERE CD_CUSTOMER = 'K7'")),
              QStringLiteral("4300K7"));
    auto comment =
        BoundQuery(FDB.Accounting(), QStringLiteral("SELECT COMENTARIO, NUMEROFACTURA, CONTRAPARTIDA, "
                                                    "EJERCICIO FROM DIARIO WHERE APUNTE = 4"));
    comment->Open();
    EXPECT_EQ(comment->Value(0).toString(), QStringLiteral("Ventas NTRA.FACTURA AB-000007"));
    EXPECT_EQ(comment->Value(1).toString(), QStringLiteral("AB-000007"));
    EXPECT_EQ(comment->Value(2).toString(), QStringLiteral("4300K7"));
    EXPECT_EQ(comment->Value(3).toInt(), 2026);
    EXPECT_TRUE(FJournal->BookEntryPreviouslyExists(id.toInt()));
    EXPECT_EQ(FJournal->GetBookEntryFor(id.toInt()), QStringLiteral("1"));
}

// Numbering after entry 120, and failures that leave the journal and the generator as they were.
TEST_F(AccountingJournal, AnEntryIsNumberedOnceAndWrittenWholeOrNotAtAll) {
    FDB.ExecAccounting(
        QStringLiteral("INSERT INTO DIARIO (ID_DIARIO, ASIENTO, APUNTE, ID_CONCEPTOS, SUBCUENTA) "
                       "VALUES (-1, 120, 1, 'C01', '4300X')"));
    FDB.ExecAccounting(QStringLiteral("SET GENERATOR ASIENTO TO 120"));
    const QString id = FJournal->GenerateSalesBookEntry(TwoRateInvoice(), -1);
    EXPECT_EQ(FJournal->GetBookEntryFor(id.toInt()), QStringLiteral("121"));
    EXPECT_EQ(Generator(), 121);
    EXPECT_EQ(Count(QStringLiteral("ASIENTO = 121")), 4);

    // Re-booked under its number: its rows replaced, the generator untouched.
    const int entry = FJournal->DeleteCurrentBookEntryFor(id.toInt());
    EXPECT_EQ(entry, 121);
    TSalesBookInvoice changed = TwoRateInvoice();
    changed.Slots[1] = {};
    changed.IMP_NET = Amount("200");
    changed.IMP_TAXES = Amount("42");
    changed.IMP_TOTAL = Amount("242");
    FJournal->GenerateSalesBookEntry(changed, entry);
    EXPECT_EQ(Lines(121), (QStringList{"D 4300K7 242.00", "H 4770000021 42.00", "H 7000000000 200.00"}));
    EXPECT_EQ(Generator(), 121);

    FailThirdLines();
    EXPECT_THROW(FJournal->GenerateSalesBookEntry(TwoRateInvoice(8), -1), Exception);
    EXPECT_EQ(Count(QStringLiteral("ASIENTO = 122")), 0);
    EXPECT_EQ(Generator(), 121);
    // A failed re-booking keeps the entry it was to replace.
    EXPECT_THROW(FJournal->GenerateSalesBookEntry(TwoRateInvoice(), 121), Exception);
    EXPECT_EQ(Lines(121), (QStringList{"D 4300K7 242.00", "H 4770000021 42.00", "H 7000000000 200.00"}));

    // Inside the caller's transaction the roll-back is the caller's.
    FDB.ExecAccounting(QStringLiteral("DROP TRIGGER DIARIO_FAIL"));
    FJournal->StartAccountingTransaction();
    FJournal->GenerateSalesBookEntry(TwoRateInvoice(9), -1);
    FJournal->RollbackAccounting();
    EXPECT_EQ(Count(QStringLiteral("ASIENTO = 122")), 0);
    EXPECT_EQ(Generator(), 121);
    FJournal->StartAccountingTransaction();
    FJournal->GenerateSalesBookEntry(TwoRateInvoice(9), -1);
    FJournal->CommitAccounting();
    EXPECT_EQ(Count(QStringLiteral("ASIENTO = 122")), 4);
    EXPECT_EQ(Generator(), 122);
}

// A run's group of entries in one transaction takes consecutive numbers; an entry undone
// behind its savepoint leaves its number to the next one, and the next transaction, on
// another connection too, numbers on after the group.
TEST_F(AccountingJournal, AGroupOfEntriesInOneTransactionNumbersOnWithoutGaps) {
    FDB.ExecAccounting(
        QStringLiteral("INSERT INTO DIARIO (ID_DIARIO, ASIENTO, APUNTE, ID_CONCEPTOS, SUBCUENTA) "
                       "VALUES (-1, 57, 1, 'C01', '4300X')"));
    FJournal->StartAccountingTransaction();
    const auto entryOf = [this](qint64 ANumber) {
        return FJournal->GetBookEntryFor(
            FJournal->GenerateSalesBookEntry(TwoRateInvoice(ANumber), -1).toInt());
    };
    EXPECT_EQ(entryOf(1), QStringLiteral("58"));
    FJournal->Model().StartAccountingSavepoint();
    EXPECT_EQ(entryOf(2), QStringLiteral("59"));
    FJournal->Model().RollbackToAccountingSavepoint();
    FJournal->Model().StartAccountingSavepoint();
    EXPECT_EQ(entryOf(3), QStringLiteral("59"));
    FJournal->Model().ReleaseAccountingSavepoint();
    EXPECT_EQ(entryOf(4), QStringLiteral("60"));
    FJournal->CommitAccounting();
    EXPECT_EQ(Generator(), 60);
    EXPECT_EQ(Count(QStringLiteral("ASIENTO BETWEEN 58 AND 60")), 12);
    EXPECT_EQ(Count(QStringLiteral("NUMEROFACTURA = 'AB-000002'")), 0);
    EXPECT_EQ(FDB.SubAccountCount(), 4);

    auto other = Connected();
    other->StartAccountingTransaction();
    EXPECT_EQ(other->GetBookEntryFor(other->GenerateSalesBookEntry(TwoRateInvoice(5), -1).toInt()),
              QStringLiteral("61"));
    other->CommitAccounting();
}

TEST_F(AccountingJournal, TwoConnectionsNeverShareAnEntryNumber) {
    auto other = Connected();
    QSet<QString> entries;
    for (int i = 0; i < 50; ++i) {
        entries.insert(
            FJournal->GetBookEntryFor(FJournal->GenerateSalesBookEntry(TwoRateInvoice(i), -1).toInt()));
        entries.insert(
            other->GetBookEntryFor(other->GenerateSalesBookEntry(TwoRateInvoice(100 + i), -1).toInt()));
    }
    EXPECT_EQ(entries.size(), 100);
    EXPECT_EQ(Count(), 400);
}

// Invoices that cannot be booked write nothing, and say why.
TEST_F(AccountingJournal, AnInvoiceThatCannotBeBookedWritesNothing) {
    TSalesBookInvoice noType = TwoRateInvoice();
    noType.Slots[1].PRC_TAX = Amount("7");
    TSalesBookInvoice unbalanced = TwoRateInvoice();
    unbalanced.IMP_TOTAL = Amount("297.01");
    TSalesBookInvoice noCustomer = TwoRateInvoice();
    noCustomer.CD_CUSTOMER = QStringLiteral("ZZ");
    const struct {
        const TSalesBookInvoice& Invoice;
        QString Text;
    } cases[] = {
        {noType, QStringLiteral("The VAT rate 7.00 of the invoice AB-000007 matches no VAT subaccount of the "
                                "accounting.")},
        {unbalanced,
         QStringLiteral("The journal entry of AB-000007 does not balance: debit 297.01, credit 297.00.")},
        {noCustomer, QStringLiteral("The customer ZZ of the invoice does not exist.")},
    };
    for (const auto& c : cases) {
        try {
            FJournal->GenerateSalesBookEntry(c.Invoice, -1);
            ADD_FAILURE() << c.Text.toStdString();
        } catch (const Exception& refused) {
            EXPECT_EQ(refused.Message(), c.Text);
        }
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Generator(), 0);
    }
    EXPECT_EQ(FJournal->DeleteCurrentBookEntryFor(999), -1);
    EXPECT_FALSE(FJournal->BookEntryPreviouslyExists(999));
}

// Exempt invoices: the subaccount by VAT regime; amounts to the cent as the invoice shows
// them, a tie away from zero.
TEST_F(AccountingJournal, AnExemptInvoiceIsBookedOnTheSubaccountOfItsRegime) {
    const struct {
        QString Regime;
        const char* SubAccount;
    } cases[] = {{QStringLiteral("I"), "4770000001"},
                 {QStringLiteral("E"), "4770000002"},
                 {QString(), "4770000003"},
                 {QStringLiteral("G"), "4770000000"}};
    int entry = 0;
    for (const auto& c : cases) {
        TSalesBookInvoice invoice = TwoRateInvoice();
        invoice.Slots = {};
        invoice.VAT_REGIME = c.Regime;
        invoice.IMP_TAXES = Amount("0.004");
        invoice.IMP_NET = Amount("100.125");
        invoice.IMP_TOTAL = Amount("100.129");
        FJournal->GenerateSalesBookEntry(invoice, -1);
        ++entry;
        EXPECT_EQ(Lines(entry), (QStringList{"D 4300K7 100.13", QStringLiteral("H %1 0.00").arg(c.SubAccount),
                                             "H 7000000000 100.13"}))
            << c.Regime.toStdString();
    }
}

// An invoice whose net and taxes, each rounded to the cent, miss its total by a cent is
// booked as it shows: the customer owes the total, the taxes are as printed, and the sales
// take the cent; amounts that do not add up at all are refused (above).
TEST_F(AccountingJournal, TheCentsLeftByRoundingEachAmountGoToTheSales) {
    TSalesBookInvoice invoice = TwoRateInvoice();
    invoice.Slots[0] = {Amount("10.004"), Amount("21"), Amount("2.004"), {}, {}};
    invoice.Slots[1] = {};
    invoice.IMP_NET = Amount("10.004");
    invoice.IMP_TAXES = Amount("2.004");
    invoice.IMP_TOTAL = Amount("12.008");
    FJournal->GenerateSalesBookEntry(invoice, -1);
    EXPECT_EQ(Lines(1), (QStringList{"D 4300K7 12.01", "H 4770000021 2.00", "H 7000000000 10.01"}));

    invoice = SurchargedInvoice(
        {{"100.003", "21", "21.004", "5.2", "5.204"}, {"50.001", "10", "5.004", "1.4", "0.704"}}, "150.004",
        "31.916", "181.92");
    FJournal->GenerateSalesBookEntry(invoice, -1);
    EXPECT_EQ(Lines(2), (QStringList{"D 4300K7 181.92", "H 4770000021 21.00", "H 4770000021 5.20",
                                     "H 4770000010 5.00", "H 4770000010 0.70", "H 7000000000 150.02"}));
}

// An invoice of three rates with surcharge, stored as its screen computed it, is booked with
// the figures it shows and prints: 4.886,73 owed, each tax and surcharge as on its breakdown
// and the sales its net of 3.886,07 (stored 3,886.065, a tie that goes away from zero).
TEST_F(AccountingJournal, AnInvoiceIsBookedWithTheFiguresItPrints) {
    FJournal->GenerateSalesBookEntry(SurchargedInvoice({{"3777.096", "21", "793.19", "5.2", "196.409"},
                                                        {"89.19", "10", "8.919", "1.4", "1.249"},
                                                        {"19.779", "4", "0.791", "0.5", "0.099"}},
                                                       "3886.065", "1000.657", "4886.73"),
                                     -1);
    EXPECT_EQ(Lines(1), (QStringList{"D 4300K7 4886.73", "H 4770000021 793.19", "H 4770000021 196.41",
                                     "H 4770000010 8.92", "H 4770000010 1.25", "H 4770000004 0.79",
                                     "H 4770000004 0.10", "H 7000000000 3886.07"}));
}

// With surcharge each VAT line is followed by its surcharge line.
TEST_F(AccountingJournal, ASurchargeLineFollowsItsVATLine) {
    TSalesBookInvoice invoice = TwoRateInvoice();
    invoice.SURCHARGE = QStringLiteral("Y");
    invoice.Slots[0].PRC_SURCHARGE = Amount("5.2");
    invoice.Slots[0].IMP_SURCHARGE = Amount("10.4");
    invoice.Slots[1].PRC_SURCHARGE = Amount("1.4");
    invoice.Slots[1].IMP_SURCHARGE = Amount("0.7");
    invoice.IMP_TAXES = Amount("58.1");
    invoice.IMP_TOTAL = Amount("308.1");
    FJournal->GenerateSalesBookEntry(invoice, -1);
    EXPECT_EQ(Lines(1), (QStringList{"D 4300K7 308.10", "H 4770000021 42.00", "H 4770000021 10.40",
                                     "H 4770000010 5.00", "H 4770000010 0.70", "H 7000000000 250.00"}));
    auto comment =
        BoundQuery(FDB.Accounting(), QStringLiteral("SELECT COMENTARIO FROM DIARIO WHERE APUNTE = 3"));
    comment->Open();
    EXPECT_TRUE(comment->Value(0).toString().startsWith(QStringLiteral("RE 5")))
        << comment->Value(0).toString().toStdString();
}

} // namespace
