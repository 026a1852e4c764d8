// The numbering series: proposals, the fixed number, the questions asked of a
// series, the target series of the conversions and the series lists.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentsDatabase.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class SeriesTest : public ::testing::Test {
protected:
    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};

    qint64 Counter(const QString& code) {
        return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = :prmC", {{"prmC", code}});
    }
};

QStringList Codes(const TSeriesList& list) {
    QStringList codes;
    for (const TSeriesEntry& entry : list)
        codes << entry.Code;
    return codes;
}

TEST_F(SeriesTest, ProposesTheNumberAfterTheCounterAndReservesNothing) {
    EXPECT_EQ(Series.GetNextNumber("A"), 42);
    EXPECT_EQ(Series.GetNextNumber("A"), 42);
    EXPECT_EQ(Counter("A"), 41);
    // No counter, or no series at all: the first number.
    EXPECT_EQ(Series.GetNextNumber("B"), 1);
    EXPECT_EQ(Series.GetNextNumber("ZZ"), 1);
}

TEST_F(SeriesTest, FixNumberStepsOverStoredNumbersAndMovesTheCounterForward) {
    Db.AddQuote("Q42", "A", 42);
    Db.AddQuote("Q43", "A", 43);
    Db.AddQuote("Q45", "A", 45);
    Db.AddQuote("OTHER", "B", 44); // another series does not count
    EXPECT_EQ(Series.FixNumber("A", 42), 44);
    EXPECT_EQ(Counter("A"), 44);
    EXPECT_EQ(Series.FixNumber("A", 45), 46);
    EXPECT_EQ(Counter("A"), 46);
}

TEST_F(SeriesTest, AnAutomaticSeriesGivesItsNextNumberOnly) {
    // A proposal beyond the next number would leave numbers unused: refused, nothing written.
    try {
        Series.FixNumber("A", 100);
        FAIL() << "a gap was numbered";
    } catch (const Exception& refusal) {
        EXPECT_EQ(refusal.Message(),
                  QStringLiteral("The series A numbers its documents automatically: its next "
                                 "number is 42, and 100 cannot be given. Only a series with "
                                 "manual numbering takes the number typed."));
    }
    EXPECT_EQ(Counter("A"), 41);
    // The next one is taken; a proposal someone took meanwhile moves on to the next one, not
    // to a lower free number; a manual series takes what is typed, gaps included.
    const struct {
        const char* Series;
        int Proposed;
        int Fixed; // 0: refused
        int CounterAfter;
    } cases[] = {{"A", 42, 42, 42}, {"A", 1, 43, 43},     {"A", 44, 44, 44},
                 {"A", 46, 0, 44},  {"M", 100, 100, 100}, {"M", 7, 7, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Series)).arg(c.Proposed).toStdString());
        if (c.Fixed == 0)
            EXPECT_THROW(Series.FixNumber(QLatin1String(c.Series), c.Proposed), Exception);
        else
            EXPECT_EQ(Series.FixNumber(QLatin1String(c.Series), c.Proposed), c.Fixed);
        EXPECT_EQ(Counter(QLatin1String(c.Series)), c.CounterAfter);
    }
}

TEST_F(SeriesTest, AManualNumberBelowTheCounterKeepsTheCounter) {
    EXPECT_EQ(Series.FixNumber("M", 7), 7);
    EXPECT_EQ(Counter("M"), 50);
    EXPECT_EQ(Series.GetNextNumber("M"), 51);
}

TEST_F(SeriesTest, ABlankSeriesIsShownAndNeverNumbered) {
    QStringList shown;
    Series.SetOnShowMessage([&](const QString& text) { shown << text; });
    EXPECT_EQ(Series.GetNextNumber("   "), -1);
    EXPECT_EQ(shown, QStringList{"Debe configurar convenientemente las series de documentos"});
    try {
        Series.FixNumber("", 5);
        FAIL() << "a blank series was numbered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Debe configurar convenientemente las series de documentos");
    }
}

TEST_F(SeriesTest, FixNumberRefusesNumbersBelowOneAndKindsItCannotNumber) {
    const QString noKind =
        "TSeriesModel.GetDocument: The document indicated in database has no corresondency with program";
    const QList<std::tuple<QString, int, QString>> cases{
        {"A", 0, "The number of the document must be greater than zero."},
        {"A", -1, "The number of the document must be greater than zero."},
        {"ZZ", 5, "The series ZZ was not found."},
        {"G", 5, noKind}, // batches take no series number
    };
    for (const auto& [code, number, message] : cases) {
        try {
            Series.FixNumber(code, number);
            ADD_FAILURE() << code.toStdString() << " " << number;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message) << code.toStdString() << " " << number;
        }
    }
    EXPECT_EQ(Counter("A"), 41);
}

TEST_F(SeriesTest, ExistsNumberLooksInTheHeaderTableOfTheSeriesKind) {
    Db.AddQuote("Q7", "A", 7);
    EXPECT_TRUE(Series.Model().ExistsNumber("A", 7));
    EXPECT_FALSE(Series.Model().ExistsNumber("A", 8));
    EXPECT_FALSE(Series.Model().ExistsNumber("B", 7));
    EXPECT_FALSE(Series.Model().ExistsNumber("F1", 7)); // invoices are another table
}

TEST_F(SeriesTest, AnswersTheQuestionsAskedOfASeries) {
    EXPECT_EQ(Series.GetDS_SERIES("A"), "Series A");
    EXPECT_EQ(Series.Model().GetJOURNAL_TYPE("A"), "VT");
    EXPECT_EQ(Series.GetVATRegime("A"), "N");
    EXPECT_EQ(Series.GetVATRegime("B"), "");
    EXPECT_EQ(Series.GetVATRegime("ZZ"), "");
    EXPECT_TRUE(Series.IsManual("M"));
    for (const char* code : {"A", "B", "ZZ"}) // "N", "y", no series
        EXPECT_FALSE(Series.IsManual(code)) << code;
    EXPECT_TRUE(Series.Model().AreThereSpecialDesignsForInvoicesSls());
    EXPECT_FALSE(Series.Model().AreThereSpecialDesignsForDeliveryNSls());
}

TEST_F(SeriesTest, TargetSeriesOfTheConversions) {
    EXPECT_EQ(Series.GetSerieInvsFor("A"), "F1");
    EXPECT_EQ(Series.GetSerieOrdsFor("A"), "O1");
    const QList<std::pair<std::function<QString()>, QString>> failures{
        {[&] { return Series.GetSerieInvsFor("B"); },
         "No se ha asignado una serie de Facturas para la serie B."},
        {[&] { return Series.GetSerieOrdsFor("B"); },
         "No se ha asignado una serie de Pedidos para la serie B."},
        {[&] { return Series.GetSerieDlnsFor("A"); },
         "No se ha asignado una serie de Albaranes para la serie A."},
        {[&] { return Series.GetSerieEventsFor("A"); },
         "No se ha asignado una serie de Eventos para la serie A."},
        {[&] { return Series.GetSerieInvsFor("X"); }, "Not found: X."},
    };
    for (const auto& [call, message] : failures) {
        try {
            call();
            ADD_FAILURE() << message.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST_F(SeriesTest, ListsOnlyTheActiveSeriesOfAKindByPriority) {
    TSeriesList invoices;
    Series.LoadSeriesForInvSls(invoices);
    EXPECT_EQ(Codes(invoices), (QStringList{"F2", "F1"}));
    EXPECT_EQ(invoices[0].Series->FCD_REPORT->AsString(), "R1");
    EXPECT_EQ(invoices[1].Series->FPRIORITY->AsInteger(), 2);
    TSeriesList orders;
    Series.LoadSeriesForDlnSls(orders);
    EXPECT_TRUE(orders.empty());
}

TEST_F(SeriesTest, TheListOfEverySeriesLocatesInsertsAndCopiesRows) {
    TSeriesModel& model = Series.Model();
    ASSERT_TRUE(model.Locate("CD_SERIES", "M"));
    auto m = model.GetCurrent();
    EXPECT_EQ(m->FCOUNTER->AsInteger(), 50);
    EXPECT_EQ(m->FIS_MANUAL->AsString(), "Y");
    EXPECT_FALSE(model.Locate("CD_SERIES", "NONE"));

    auto copy = m->Clone();
    copy->Edit();
    copy->FCD_SERIES->SetAsString("N2");
    copy->FCOUNTER->Clear();
    copy->Post();
    model.Insert(*copy);
    EXPECT_EQ(m->FCD_SERIES->AsString(), "M");
    ASSERT_TRUE(model.Locate("CD_SERIES", "N2"));
    EXPECT_TRUE(model.GetCurrent()->FCOUNTER->IsNull());
    EXPECT_EQ(Series.GetNextNumber("N2"), 1);
}

} // namespace
