// The batch's shipped templates printed to PDF through the batches screen's report datasets, as its report
// list prints them: the shown batch with its orders and amounts in the enterprise's formats, in Spanish and
// in English; another batch is not printed.
#include "FactoryReportsDatabase.h"
#include "FullWidthValues.h"
#include "ModelBatches.h"
#include "ModelReporting.h"
#include "ReportTestSupport.h"
#include "ShippedDocumentPrint.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace {

class BatchPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        FactoryReportsDatabase::AddCustomer(Db);
        for (const auto& [order, number, total] :
             {std::tuple{"P-1", 1, "1234.5"}, std::tuple{"P-2", 2, "80"}, std::tuple{"P-3", 3, "999"}}) {
            FactoryReportsDatabase::AddOrder(Db, QLatin1String(order), number);
            Db.Exec(
                QStringLiteral("UPDATE ORDERS_MNF SET IMP_TOTAL = :prmT, DS_CUSTOMER = :prmD, CITY = 'Soria' "
                               "WHERE ID_ORD_MNF = :prmID"),
                {{QStringLiteral("prmT"), QLatin1String(total)},
                 {QStringLiteral("prmD"), QStringLiteral("Carpintería %1").arg(number)},
                 {QStringLiteral("prmID"), QLatin1String(order)}});
        }
        Shown = FactoryReportsDatabase::AddBatch(Db, 12, 2)->Field(QStringLiteral("ID_BATCH")).AsString();
        const QString other =
            FactoryReportsDatabase::AddBatch(Db, 13, 3)->Field(QStringLiteral("ID_BATCH")).AsString();
        TBatchesModel batches(Db.DB(), Formats, TLanguageLocation::en_GB, true);
        batches.IncludeIntoBatch(QStringLiteral("P-1"), Shown, QDate(2025, 1, 2));
        batches.IncludeIntoBatch(QStringLiteral("P-2"), Shown, QDate(2025, 1, 2));
        batches.IncludeIntoBatch(QStringLiteral("P-3"), other, QDate(2025, 1, 2));
    }

    QString Print(TLanguageLocation ALanguage) {
        TBatchesModel batches(Db.DB(), Formats, ALanguage, true);
        TBatchReportsModel data(batches, Formats);
        data.SetBatch(Shown);
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, ALanguage, QStringLiteral("BATCHES_DOCUMS"), data,
                                      Out.path());
    }

    const TDisplayFormats Formats = ShippedDocument::EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
    QString Shown;
};

TEST_F(BatchPrintTest, TheShownBatchPrintsItsOrdersInBothLanguages) {
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
    } cases[] = {
        {TLanguageLocation::es_ES,
         {QStringLiteral("LOTE"), QStringLiteral("Pedido"), QStringLiteral("Cliente")}},
        {TLanguageLocation::en_GB,
         {QStringLiteral("BATCH"), QStringLiteral("Order"), QStringLiteral("Customer")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ReportTest::PdfText(pdf);
        ExpectTextsInOrder(text,
                           {c.Heads.at(0), QStringLiteral("12"), c.Heads.at(1), c.Heads.at(2),
                            QStringLiteral("OM1-1"), QStringLiteral("Carpintería 1"),
                            QStringLiteral("1,234.50"), QStringLiteral("OM1-2"), QStringLiteral("80.00")});
        EXPECT_FALSE(text.contains(QStringLiteral("Carpintería 3")));
        EXPECT_FALSE(text.contains(QStringLiteral("999.00")));
    }
}

// The report window of the batches screen gets the batches model's datasets (the list,
// the shown batch's history and orders, the states) and the shown batch alone; closing
// it withdraws them from both models.
TEST_F(BatchPrintTest, TheReportWindowGetsTheBatchesModelsDatasetsOfTheShownBatch) {
    Db.Exec(QStringLiteral("INSERT INTO BATCHES_STATES (ID_BATCH, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES "
                           "(:prmB, CURRENT_TIMESTAMP, 'IN_COURSE', 'DEFAULT')"),
            {{QStringLiteral("prmB"), Shown}});
    TBatchesModel batches(Db.DB(), Formats, TLanguageLocation::en_GB, true);
    TBatchReportsModel data(batches, Formats);
    data.SetBatch(Shown);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        data.InitializeReports();
        std::map<QString, int> rows;
        const TReportDataRegistry registry = ReportDataOf(data);
        for (const QString name : {"BATCHES", "BATCHES_STATES", "LIN_BATCHES", "DOC_STATES", "BATCH"}) {
            const auto dataset = registry.Find(name);
            rows[name] = dataset ? dataset->RowCount() : -1;
        }
        EXPECT_EQ(rows["BATCHES"], 2);
        EXPECT_EQ(rows["BATCHES_STATES"], 1);
        EXPECT_EQ(rows["LIN_BATCHES"], 2);
        EXPECT_GT(rows["DOC_STATES"], 0);
        EXPECT_EQ(rows["BATCH"], 1);
        // Each offered once, on every opening.
        EXPECT_EQ(data.ReportDataSets().size(), 5u);
        EXPECT_EQ(batches.ReportDataSets().size(), 4u);
        data.FinalizeReports();
        EXPECT_TRUE(data.ReportDataSets().empty());
        EXPECT_TRUE(batches.ReportDataSets().empty());
    }
}

// The batch's remark, the customer of an order and the enterprise's values, each as wide as
// its column, print whole in both languages.
TEST_F(BatchPrintTest, BatchOrderAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    // Its letterhead shows the enterprise's name and first address line with the city.
    const QStringList enterprise = FullWidth::Values(FullWidth::Only(
        FullWidth::SetEnterprise(Db.DB()), {QStringLiteral("DS_ENTERPRISE"), QStringLiteral("ADDR_LINE_1"),
                                            QStringLiteral("POSTAL_CODE"), QStringLiteral("CITY")}));
    const FullWidth::TColumnValues batch{
        {QStringLiteral("DS_BATCH"),
         FullWidth::Value(QStringLiteral("BATCHES"), QStringLiteral("DS_BATCH"),
                          QStringLiteral("Armarios de roble para la obra de la calle Mayor segunda fase"))}};
    FullWidth::Store(Db.DB(), QStringLiteral("BATCHES"), batch, QStringLiteral("ID_BATCH = '%1'").arg(Shown));
    const auto order =
        FullWidth::Only(FullWidth::PartyValues(QStringLiteral("ORDERS_MNF"), QStringLiteral("DS_CUSTOMER")),
                        {QStringLiteral("DS_CUSTOMER"), QStringLiteral("CITY")});
    ASSERT_EQ(order.size(), 2);
    FullWidth::Store(Db.DB(), QStringLiteral("ORDERS_MNF"), order, QStringLiteral("ID_ORD_MNF = 'P-1'"));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(language);
        ASSERT_FALSE(pdf.isEmpty());
        FullWidth::ExpectWhole(pdf, FullWidth::Values(batch) + FullWidth::Values(order) + enterprise);
    }
}

} // namespace
