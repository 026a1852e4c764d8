// The engine's counts of what invoice lines take of each delivery note and note line, on a
// copy of the documents template: kept by every write of the invoice lines, made and filled
// on an enterprise that lacks them, and read by the issuing tool and the pending note lines
// to the same rows as the look-ups of the invoice lines they spare.
#include "InvoicedNoteMarks.h"
#include "Corvelan.Query.h"
#include "DMGetLinsDlnSls.h"
#include "DMIssuingDlnSls.h"
#include "DocumentsDatabase.h"
#include "ORMGetLinsDlnSls.h"
#include "ORMIssuingDlnSls.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const TDisplayFormats Formats;

class InvoicedNoteMarksTest : public ::testing::Test {
protected:
    // A note of customer C1 in the state with lines 1 .. ALines of quantity 10.
    void AddNote(const QString& AId, int ANumber, int ALines, const QString& AState = "READY") {
        Db.Exec(
            "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
            "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, "
            "VAT_REGIME) VALUES (:prmID, 'D', :prmNM, DATE '2026-03-01', :prmSTATE, 'C1', 'First', 'N', "
            "'N', 'N', 'N', 'N', 'N')",
            {{"prmID", AId}, {"prmNM", ANumber}, {"prmSTATE", AState}});
        for (int line = 1; line <= ALines; ++line)
            AddNoteLine(AId, line);
    }

    void AddNoteLine(const QString& AId, int ALine) {
        Db.Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, CD_ITEM, QTY_QUANTITY, PRI_UNIT, "
                "APPLY_SURCHARGE) "
                "VALUES (:prmID, :prmLN, 'I1', 10, 5, 'N')",
                {{"prmID", AId}, {"prmLN", ALine}});
    }

    // An invoice line of invoice V1; a null note line or quantity is left null.
    void AddInvoiceLine(int ALine, const QString& ANote, const QVariant& ANoteLine,
                        const QVariant& AQuantity) {
        Db.Exec(
            "INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, CD_ITEM, QTY_QUANTITY, PRI_UNIT, "
            "APPLY_SURCHARGE, ID_DLN_SLS, LN_DLN_SLS) VALUES ('V1', :prmLN, 'I1', :prmQTY, 5, 'N', :prmID, "
            ":prmNOTE_LINE)",
            {{"prmLN", ALine}, {"prmQTY", AQuantity}, {"prmID", ANote}, {"prmNOTE_LINE", ANoteLine}});
    }

    // Each note and note line with what the invoice lines that take it give, or hold now:
    // "N1=2" (invoice lines), "N1.1=2/7.000" (with a quantity / their sum).
    QStringList Counted() {
        return Db.Column(
                   "SELECT D.ID_DLN_SLS || '=' || (SELECT COUNT(*) FROM LIN_INV_SLS I WHERE I.ID_DLN_SLS = "
                   "D.ID_DLN_SLS) FROM DELIVERYN_SLS D ORDER BY 1") +
               Db.Column(
                   "SELECT L.ID_DLN_SLS || '.' || L.LN_DLN_SLS || '=' || (SELECT COUNT(I.QTY_QUANTITY) FROM "
                   "LIN_INV_SLS I WHERE I.ID_DLN_SLS = L.ID_DLN_SLS AND I.LN_DLN_SLS = L.LN_DLN_SLS) || '/' "
                   "|| COALESCE((SELECT SUM(I.QTY_QUANTITY) FROM LIN_INV_SLS I WHERE I.ID_DLN_SLS = "
                   "L.ID_DLN_SLS AND I.LN_DLN_SLS = L.LN_DLN_SLS) || '', 'null') FROM LIN_DLN_SLS L ORDER "
                   "BY 1");
    }

    QStringList Stored() {
        return Db.Column(
                   "SELECT ID_DLN_SLS || '=' || COALESCE(QTY_INV_LINES || '', 'unknown') FROM DELIVERYN_SLS "
                   "ORDER BY 1") +
               Db.Column(
                   "SELECT ID_DLN_SLS || '.' || LN_DLN_SLS || '=' || COALESCE(QTY_INV_QUANTITIES || '', "
                   "'unknown') || '/' || COALESCE(QTY_INVOICED || '', 'null') FROM LIN_DLN_SLS ORDER BY 1");
    }

    // Every row of the statement, each as its values joined.
    QStringList Rows(const QStringList& ASql, const QVariantMap& AParams) {
        auto query = Db.DB().GetQuery(ASql);
        query->SetParams(AParams);
        QStringList rows;
        for (query->Open(); !query->Eof(); query->Next()) {
            QStringList values;
            for (int column = 0; column < query->FieldCount(); ++column)
                values << (query->Value(column).isNull() ? QStringLiteral("null")
                                                         : query->Value(column).toString());
            rows << values.join(u'|');
        }
        query->Release();
        return rows;
    }

    // The issuing tool's notes of the state and the customer's pending note lines, read
    // with the counts when AMarked.
    QStringList ReadByTheTools(const QString& AState, bool AMarked) {
        TFilterIssuingDlnSlsOrm issuing(Formats);
        issuing.New();
        issuing.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(AState);
        issuing.Post();
        const DMIssuingDlnSls::TStatement notes = DMIssuingDlnSls::Documents(issuing, AMarked);
        TFilterDlnSlsOrm pending(Formats);
        pending.New();
        pending.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C1"));
        pending.Post();
        const DMGetLinsDlnSls::TStatement lines =
            DMGetLinsDlnSls::PendingLines(pending, TDBType::dbtFirebird, AMarked);
        QStringList listedNotes = Rows(notes.SQL, notes.Params);
        listedNotes.sort();
        return listedNotes + Rows(lines.SQL, lines.Params);
    }

    DocumentsDatabase Db;
};

} // namespace

TEST_F(InvoicedNoteMarksTest, EveryWriteOfTheInvoiceLinesKeepsTheCountsTheyGive) {
    EXPECT_EQ(KeepInvoicedNoteMarks(Db.DB()), 0);
    ASSERT_TRUE(InvoicedNoteMarksKept(Db.DB()));
    AddNote("N1", 1, 3);
    AddNote("N2", 2, 2);
    const QList<std::pair<const char*, std::function<void()>>> steps{
        {"two lines of N1.1",
         [&] {
             AddInvoiceLine(1, "N1", 1, "4");
             AddInvoiceLine(2, "N1", 1, "3");
         }},
        {"a line of N1.2 without a quantity", [&] { AddInvoiceLine(3, "N1", 2, {}); }},
        {"a line of N2 without a note line", [&] { AddInvoiceLine(4, "N2", {}, "6"); }},
        {"the quantity of V1.1 changed",
         [&] { Db.Exec("UPDATE LIN_INV_SLS SET QTY_QUANTITY = 5.5 WHERE LN_INV_SLS = 1"); }},
        {"V1.2 moved to N1.3",
         [&] { Db.Exec("UPDATE LIN_INV_SLS SET LN_DLN_SLS = 3 WHERE LN_INV_SLS = 2"); }},
        {"V1.3 moved to N2.1 with a quantity",
         [&] {
             Db.Exec("UPDATE LIN_INV_SLS SET ID_DLN_SLS = 'N2', LN_DLN_SLS = 1, QTY_QUANTITY = 2 WHERE "
                     "LN_INV_SLS = 3");
         }},
        {"V1.4 given a note line of N1 and no quantity",
         [&] {
             Db.Exec("UPDATE LIN_INV_SLS SET ID_DLN_SLS = 'N1', LN_DLN_SLS = 2, QTY_QUANTITY = NULL WHERE "
                     "LN_INV_SLS = 4");
         }},
        {"the quantity of V1.3 taken away",
         [&] { Db.Exec("UPDATE LIN_INV_SLS SET QTY_QUANTITY = NULL WHERE LN_INV_SLS = 3"); }},
        {"a price changed on every line", [&] { Db.Exec("UPDATE LIN_INV_SLS SET PRI_UNIT = 7"); }},
        {"N1 and its lines written again",
         [&] {
             Db.Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'ACCEPTED' WHERE ID_DLN_SLS = 'N1'");
             Db.Exec("UPDATE LIN_DLN_SLS SET QTY_QUANTITY = 12 WHERE ID_DLN_SLS = 'N1'");
         }},
        {"a line of note line N1.4, stored after it",
         [&] {
             AddInvoiceLine(5, "N1", 4, "1");
             AddNoteLine("N1", 4);
         }},
        {"a line of note N3, stored after it",
         [&] {
             AddInvoiceLine(6, "N3", 1, "2");
             AddNote("N3", 3, 1);
         }},
        {"V1.1 deleted", [&] { Db.Exec("DELETE FROM LIN_INV_SLS WHERE LN_INV_SLS = 1"); }},
        {"V1.2 to V1.6 deleted", [&] { Db.Exec("DELETE FROM LIN_INV_SLS"); }},
    };
    for (const auto& [step, write] : steps) {
        write();
        EXPECT_EQ(Stored(), Counted()) << step;
    }
}

TEST_F(InvoicedNoteMarksTest, AnEnterpriseWithoutThemGainsThemCountedOnce) {
    AddNote("N1", 1, 2);
    AddNote("N2", 2, 1);
    AddInvoiceLine(1, "N1", 2, "4");
    AddInvoiceLine(2, "N1", 2, "1.5");
    EXPECT_FALSE(InvoicedNoteMarksKept(Db.DB()));
    // Two notes and three note lines counted.
    EXPECT_EQ(KeepInvoicedNoteMarks(Db.DB()), 5);
    EXPECT_TRUE(InvoicedNoteMarksKept(Db.DB()));
    EXPECT_EQ(Stored(), (QStringList{"N1=2", "N2=0", "N1.1=0/null", "N1.2=2/5.500", "N2.1=0/null"}));
    // Made once: nothing is left to make or count.
    EXPECT_EQ(KeepInvoicedNoteMarks(Db.DB()), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME LIKE 'TR_%_INV_MARK%' OR "
                       "RDB$TRIGGER_NAME = 'TR_LIN_INV_SLS_NOTE_MARKS'"),
              3);
    // A trigger switched off: the counts are not read.
    Db.DB().ExecuteDirect("ALTER TRIGGER TR_LIN_INV_SLS_NOTE_MARKS INACTIVE");
    EXPECT_FALSE(InvoicedNoteMarksKept(Db.DB()));
}

// Notes of two states, invoiced whole, in part, by a line without a quantity or of no note
// line, or not at all; some counts known, others not yet.
TEST_F(InvoicedNoteMarksTest, TheToolsReadTheRowsTheLookUpsRead) {
    KeepInvoicedNoteMarks(Db.DB());
    AddNote("N1", 1, 2);
    AddNote("N2", 2, 2);
    AddNote("N3", 3, 1);
    AddNote("N4", 4, 3);
    AddNote("N5", 5, 1, "IN_COURSE");
    AddNote("N6", 6, 2);
    AddInvoiceLine(1, "N1", 1, "10");
    AddInvoiceLine(2, "N1", 2, "10");
    AddInvoiceLine(3, "N2", 1, "4");
    AddInvoiceLine(4, "N2", 1, "6.5");
    AddInvoiceLine(5, "N3", 1, {});
    AddInvoiceLine(6, "N4", {}, "3");
    AddInvoiceLine(7, "N5", 1, "2");
    AddInvoiceLine(8, "N6", 2, "-1");
    const QStringList looked = ReadByTheTools("READY", false);
    ASSERT_EQ(looked.size(), 0 + 8); // no READY note is free of invoice lines; eight note lines pending
    EXPECT_EQ(ReadByTheTools("READY", true), looked);
    EXPECT_EQ(ReadByTheTools("IN_COURSE", true), ReadByTheTools("IN_COURSE", false));
    // Counts not known yet, as in an enterprise stored before them, on some rows.
    for (const char* trigger : {"TR_DELIVERYN_SLS_INV_MARK", "TR_LIN_DLN_SLS_INV_MARK"})
        Db.DB().ExecuteDirect(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(trigger)));
    Db.Exec("UPDATE DELIVERYN_SLS SET QTY_INV_LINES = NULL WHERE ID_DLN_SLS IN ('N1', 'N3', 'N6')");
    Db.Exec("UPDATE LIN_DLN_SLS SET QTY_INV_QUANTITIES = NULL WHERE ID_DLN_SLS IN ('N2', 'N3', 'N4')");
    AddNote("N7", 7, 2);
    EXPECT_EQ(ReadByTheTools("READY", true), ReadByTheTools("READY", false));
    EXPECT_EQ(ReadByTheTools("READY", true).size(), 1 + 8 + 2);
}
