// The settlement's shipped templates printed to PDF for a settlement stored as Accept
// stores it, through the datasets of the printed documents, as Print does: the text holds
// the agent, every line with its base, percentage and commission, the tax and the total in
// the enterprise's formats, in Spanish and in English; another settlement is not printed.
#include "FullWidthValues.h"
#include "ModelDocumentReports.h"
#include "ReportTestSupport.h"
#include "SettlementsDatabase.h"
#include "ShippedDocumentPrint.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettlementPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        Db.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Comercial Roble S.L.', CITY = 'Soria', "
                               "IBAN = 'ES7620770024003102575766' WHERE CD_AGENT = 'A1'"));
        Store(QStringLiteral("S1"), {1200, 340}, 21);
        Store(QStringLiteral("OTHER"), {999}, 0);
    }

    // A settlement of A1 with one line per base (customers C1, C2 ...), the tax at that rate.
    void Store(const QString& AId, const QList<double>& ABases, double ATax) {
        auto setup = Db.NewSetup();
        TSettlCommissionsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        auto settlement = NewSettlement(model, series, AId, ABases);
        WriteInEdit(*settlement, [&] {
            settlement->Field(QStringLiteral("CD_AGENT")).SetAsString(QStringLiteral("A1"));
            settlement->Field(QStringLiteral("DS_AGENT")).SetAsString(QStringLiteral("Comercial Roble S.L."));
            settlement->Field(QStringLiteral("IBAN")).SetAsString(QStringLiteral("ES7620770024003102575766"));
            settlement->Field(QStringLiteral("PRC_TAX")).SetAsFixed(TFixed::FromDouble(ATax));
        });
        for (qsizetype i = 0; i < settlement->LineCount(); ++i)
            WriteInEdit(settlement->LineAt(i), [&] {
                settlement->LineAt(i)
                    .Field(QStringLiteral("CD_CUSTOMER"))
                    .SetAsString(QStringLiteral("C%1").arg(i + 1));
                settlement->LineAt(i)
                    .Field(QStringLiteral("DS_CUSTOMER"))
                    .SetAsString(QStringLiteral("Customer %1").arg(i + 1));
            });
        Calculate(*settlement);
        model.SaveDocument(series, *settlement, TNumbering::nmFix, true);
    }

    QString Print(const QString& AId, TLanguageLocation ALanguage) {
        TSettlCommissionsModel settlements(Db.DB(), Formats, true);
        TDocumentReportsModel data(Db.DB(), Formats, SttCmmKind(), settlements.ReportLookups());
        data.SetDocument(AId);
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, ALanguage, QStringLiteral("STT_CMM_DOCUMS"), data,
                                      Out.path());
    }

    const TDisplayFormats Formats = ShippedDocument::EnterpriseFormats();
    SettlementsDatabase Db;
    QTemporaryDir Out;
};

TEST_F(SettlementPrintTest, TheShownSettlementPrintsItsAgentLinesTaxAndTotalInBothLanguages) {
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
    } cases[] = {
        {TLanguageLocation::es_ES,
         {QStringLiteral("LIQUIDACIÓN"), QStringLiteral("Cliente"), QStringLiteral("Comisión"),
          QStringLiteral("Impuesto")}},
        {TLanguageLocation::en_GB,
         {QStringLiteral("COMMISSION"), QStringLiteral("Customer"), QStringLiteral("Commission"),
          QStringLiteral("Tax")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(QStringLiteral("S1"), c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ReportTest::PdfText(pdf);
        // 1,200.00 and 340.00 at 5 %: 60.00 + 17.00 = 77.00; 21 % of it 16.17; 93.17.
        ExpectTextsInOrder(text,
                           {c.Heads.at(0), QStringLiteral("L01"), QStringLiteral("Comercial Roble S.L."),
                            QStringLiteral("A1"), QStringLiteral("ES7620770024003102575766")});
        ExpectTextsInOrder(text,
                           {c.Heads.at(1), c.Heads.at(2), QStringLiteral("C1"), QStringLiteral("Customer 1"),
                            QStringLiteral("1,200.00"), QStringLiteral("5.00%"), QStringLiteral("60.00"),
                            QStringLiteral("C2"), QStringLiteral("340.00"), QStringLiteral("17.00"),
                            QStringLiteral("77.00"), c.Heads.at(3), QStringLiteral("21.00%"),
                            QStringLiteral("16.17"), QStringLiteral("TOTAL"), QStringLiteral("93.17")});
        EXPECT_FALSE(text.contains(QStringLiteral("999.00")));
    }
}

// The agent's values, the customer of a line and the enterprise's, each as wide as its
// column, print whole in both languages.
TEST_F(SettlementPrintTest, AgentAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    const QStringList enterprise = FullWidth::Values(FullWidth::SetEnterprise(Db.DB()));
    const QString table = QStringLiteral("SETTLE_COMMISSIONS");
    auto agent = FullWidth::PartyValues(table, QStringLiteral("DS_AGENT"));
    // A settlement shows the agent's contact nowhere.
    agent.removeIf([](const auto& AColumn) { return AColumn.first == QLatin1String("DS_CONTACT"); });
    agent.append({QStringLiteral("IBAN"), FullWidth::Text(FullWidth::Width(table, QStringLiteral("IBAN")),
                                                          QStringLiteral("ES76 2077 0024 0031 0257 5766"))});
    ASSERT_EQ(agent.size(), 11);
    FullWidth::Store(Db.DB(), table, agent, QStringLiteral("ID_STT_CMM = 'S1'"));
    const QString customer = FullWidth::Value(QStringLiteral("LIN_STT_CMM"), QStringLiteral("DS_CUSTOMER"),
                                              QStringLiteral("Ebanistería Villalobos Etxeberria e Hijos"));
    FullWidth::Store(Db.DB(), QStringLiteral("LIN_STT_CMM"), {{QStringLiteral("DS_CUSTOMER"), customer}},
                     QStringLiteral("ID_STT_CMM = 'S1'"));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(QStringLiteral("S1"), language);
        ASSERT_FALSE(pdf.isEmpty());
        FullWidth::ExpectWhole(pdf, FullWidth::Values(agent) + enterprise + QStringList{customer});
    }
}

} // namespace
