// The remittance's shipped templates printed to PDF for a remittance stored as Accept
// stores it, through the datasets of the printed documents, as Print does: the text holds
// the bank account, every receivable with its customer, due date and amount, and their
// total in the enterprise's formats, in Spanish and in English; another remittance's
// receivables are not printed.
#include "ControllerSeries.h"
#include "Corvelan.Setup.h"
#include "FullWidthValues.h"
#include "ModelDocumentReports.h"
#include "ModelGetEvtColNotInRemittance.h"
#include "RemittancesDatabase.h"
#include "ReportTestSupport.h"
#include "ShippedDocumentPrint.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RemittancePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        Db.AddReceivable(1, "2026-03-01", "1234.5");
        Db.AddReceivable(2, "2026-03-15", "340");
        Db.Exec("UPDATE EVENTS_COLLECTION SET DTE_DUE = '2026-04-30' WHERE NM_EVT_COL = 2");
        Store(7, {1, 2});
        Db.AddReceivable(3, "2026-03-01", "999");
        Store(8, {3});
    }

    // A remittance of bank B1 with the receivables of those numbers.
    void Store(qint64 ANumber, const QList<int>& AReceivables) {
        auto setup = Db.NewSetup();
        TRemittancesSlsModel model(*setup->DBController(), Formats, true);
        TGetEvtColNotInRemittanceModel picker(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        auto remittance = NewRemittance(model, ANumber);
        WriteInEdit(*remittance, [&] {
            remittance->Field("CD_BANK").SetAsString("B1");
            remittance->Field("DS_BANK").SetAsString("Our bank");
            remittance->Field("IBAN").SetAsString("ES9900001111222233334444");
            remittance->Field("IMP_REMITTANCE").SetAsFixed(TFixed::FromDouble(1574.5));
        });
        TFilterEvtColOrm filter(Formats);
        filter.New();
        filter.Post();
        const TEventCollectionList events = picker.GetPendingEvents(filter, nullptr);
        std::vector<const TEventCollectionOrm*> chosen;
        for (const auto& event : events)
            if (AReceivables.contains(static_cast<int>(event->Field("NM_EVT_COL").AsInteger())))
                chosen.push_back(event.get());
        TGetEvtColNotInRemittanceModel::AddAsLines(*remittance, chosen);
        model.SaveDocument(series, *remittance, true);
    }

    QString Print(qint64 ANumber, TLanguageLocation ALanguage) {
        TRemittancesSlsModel remittances(Db.DB(), Formats, true);
        TDocumentReportsModel data(Db.DB(), Formats, RemSlsKind(), remittances.ReportLookups());
        data.SetDocument(QString::number(ANumber));
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, ALanguage, QStringLiteral("REM_SLS_DOCUMS"), data,
                                      Out.path());
    }

    const TDisplayFormats Formats = ShippedDocument::EnterpriseFormats();
    RemittancesDatabase Db;
    QTemporaryDir Out;
};

TEST_F(RemittancePrintTest, TheShownRemittancePrintsItsBankReceivablesAndTotalInBothLanguages) {
    // The user prints in the program's language, whose numbers the amounts follow.
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
        QStringList Amounts;
    } cases[] = {
        {TLanguageLocation::es_ES,
         {"REMESA DE", "Cliente", "Vencimiento", "Importe"},
         {"1.234,50", "340,00", "1.574,50", "999,00"}},
        {TLanguageLocation::en_GB,
         {"SALES", "Customer", "Due date", "Amount"},
         {"1,234.50", "340.00", "1,574.50", "999.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        TSetup program;
        program.SetLanguage(c.Language);
        const QString pdf = Print(7, c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ReportTest::PdfText(pdf);
        ExpectTextsInOrder(text, {c.Heads.at(0), QStringLiteral("7"), QStringLiteral("B1"),
                                  QStringLiteral("Our bank"), QStringLiteral("ES9900001111222233334444")});
        ExpectTextsInOrder(text, {c.Heads.at(1), c.Heads.at(2), c.Heads.at(3), QStringLiteral("ES1-1"),
                                  QStringLiteral("C1"), QStringLiteral("First customer"),
                                  QStringLiteral("01/03/2026"), c.Amounts.at(0), QStringLiteral("ES1-2"),
                                  QStringLiteral("30/04/2026"), c.Amounts.at(1), c.Amounts.at(2),
                                  QStringLiteral("TOTAL"), c.Amounts.at(2)});
        EXPECT_FALSE(text.contains(c.Amounts.at(3)));
    }
}

// The bank account's values, the customer of a receivable and the enterprise's, each as wide
// as its column, print whole in both languages.
TEST_F(RemittancePrintTest, BankAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    // Its letterhead shows the enterprise's name, address and tax id.
    const QStringList enterprise =
        FullWidth::Values(FullWidth::Only(FullWidth::SetEnterprise(Db.DB()), FullWidth::EnterpriseAddress()));
    const QString table = QStringLiteral("REMITTANCES_SLS");
    // The account keeps its code B1, which the enterprise's banks hold.
    const FullWidth::TColumnValues bank{
        {QStringLiteral("DS_BANK"),
         FullWidth::Value(table, QStringLiteral("DS_BANK"),
                          QStringLiteral("Caja Rural de Navarra y Gipuzkoa Oficina Principal"))},
        {QStringLiteral("IBAN"), FullWidth::Text(FullWidth::Width(table, QStringLiteral("IBAN")),
                                                 QStringLiteral("ES76 2077 0024 0031 0257 5766"))},
        {QStringLiteral("SWIFT"),
         FullWidth::Text(FullWidth::Width(table, QStringLiteral("SWIFT")), QStringLiteral("CAJRESMMXXX"))}};
    FullWidth::Store(Db.DB(), table, bank, QStringLiteral("ID_REM_SLS = 7"));
    const QString customer =
        FullWidth::Value(QStringLiteral("EVENTS_COLLECTION"), QStringLiteral("DS_CUSTOMER"),
                         QStringLiteral("Ebanistería Villalobos Etxeberria e Hijos Sociedad Limitada"));
    FullWidth::Store(Db.DB(), QStringLiteral("EVENTS_COLLECTION"),
                     {{QStringLiteral("DS_CUSTOMER"), customer}}, QStringLiteral("NM_EVT_COL = 1"));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(7, language);
        ASSERT_FALSE(pdf.isEmpty());
        FullWidth::ExpectWhole(pdf, FullWidth::Values(bank) + enterprise + QStringList{customer});
    }
}

} // namespace
