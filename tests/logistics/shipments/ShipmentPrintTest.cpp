// The shipment's shipped templates printed to PDF through the shipments model's report
// datasets, as the screen's report list prints them: the shown shipment with its carrier,
// its orders and their addresses, amounts in the enterprise's formats, in Spanish and in
// English; another shipment's order is not printed.
#include "FactoryReportsDatabase.h"
#include "FullWidthValues.h"
#include "ModelShipments.h"
#include "ReportTestSupport.h"
#include "ShippedDocumentPrint.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ShipmentPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        FactoryReportsDatabase::AddCustomer(Db);
        Db.Exec(
            QStringLiteral("INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT, ADDR_LINE_1, POSTAL_CODE, "
                           "CITY) VALUES ('T1', 'Transportes Norte', 'Polígono Sur 4', '09001', 'Burgos')"));
        for (const auto& [order, number, total] :
             {std::tuple{"P-1", 1, "1234.5"}, std::tuple{"P-2", 2, "80"}, std::tuple{"P-3", 3, "999"}}) {
            FactoryReportsDatabase::AddOrder(Db, QLatin1String(order), number);
            Db.Exec(QStringLiteral(
                        "UPDATE ORDERS_MNF SET IMP_TOTAL = :prmT, IMP_RAW = :prmT, DS_CUSTOMER = :prmD, "
                        "ADDR_LINE_1 = :prmA, CITY = 'Soria' WHERE ID_ORD_MNF = :prmID"),
                    {{QStringLiteral("prmT"), QLatin1String(total)},
                     {QStringLiteral("prmD"), QStringLiteral("Carpintería %1").arg(number)},
                     {QStringLiteral("prmA"), QStringLiteral("Calle Mayor %1").arg(number)},
                     {QStringLiteral("prmID"), QLatin1String(order)}});
        }
        TShipmentsModel shipments(Db.DB(), Formats, TLanguageLocation::en_GB, true);
        Db.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_SHIPMENTS = 11"));
        Shown = Store(shipments, QStringLiteral("T1"), QStringLiteral("Valladolid"));
        const QString other = Store(shipments, QString(), QStringLiteral("León"));
        shipments.IncludeIntoShipment(QStringLiteral("P-1"), Shown, QDate(2025, 1, 2));
        shipments.IncludeIntoShipment(QStringLiteral("P-2"), Shown, QDate(2025, 1, 2));
        shipments.IncludeIntoShipment(QStringLiteral("P-3"), other, QDate(2025, 1, 2));
    }

    static QString Store(TShipmentsModel& AModel, const QString& ACarrier, const QString& ADestiny) {
        auto shipment = AModel.NewShipment(QDate(2025, 1, 3));
        if (!ACarrier.isEmpty()) shipment->Field(QStringLiteral("CD_TRANSPORT")).SetAsString(ACarrier);
        shipment->Field(QStringLiteral("DESTINY")).SetAsString(ADestiny);
        AModel.InsertShipment(*shipment);
        return shipment->Field(QStringLiteral("ID_SHIPMENT")).AsString();
    }

    QString Print(TLanguageLocation ALanguage) {
        TShipmentsModel data(Db.DB(), Formats, ALanguage, true);
        data.SetReportShipment(Shown);
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, ALanguage, QStringLiteral("SHIPMENTS_DOCUMS"), data,
                                      Out.path());
    }

    const TDisplayFormats Formats = ShippedDocument::EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
    QString Shown;
};

TEST_F(ShipmentPrintTest, TheShownShipmentPrintsItsCarrierAndOrdersInBothLanguages) {
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
    } cases[] = {
        {TLanguageLocation::es_ES,
         {QStringLiteral("ENVÍO"), QStringLiteral("Transportista"), QStringLiteral("Pedido"),
          QStringLiteral("Cliente")}},
        {TLanguageLocation::en_GB,
         {QStringLiteral("SHIPMENT"), QStringLiteral("Carrier"), QStringLiteral("Order"),
          QStringLiteral("Customer")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ReportTest::PdfText(pdf);
        ExpectTextsInOrder(
            text, {c.Heads.at(0), QStringLiteral("12"), c.Heads.at(1), QStringLiteral("Transportes Norte"),
                   QStringLiteral("Polígono Sur 4"), QStringLiteral("Valladolid"),
                   QStringLiteral("09001 Burgos"), QStringLiteral("1,314.50"), c.Heads.at(2), c.Heads.at(3),
                   QStringLiteral("OM1-1"), QStringLiteral("Carpintería 1"), QStringLiteral("Calle Mayor 1"),
                   QStringLiteral("1,234.50"), QStringLiteral("OM1-2"), QStringLiteral("80.00")});
        EXPECT_FALSE(text.contains(QStringLiteral("Carpintería 3")));
        EXPECT_FALSE(text.contains(QStringLiteral("999.00")));
    }
}

// The carrier's values, the shipment's destination and remark, the customer and the delivery
// address of an order and the enterprise's values, each as wide as its column, print whole
// in both languages.
TEST_F(ShipmentPrintTest, CarrierOrderAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    // Its letterhead shows the enterprise's name and first address line with the city.
    const QStringList enterprise = FullWidth::Values(FullWidth::Only(
        FullWidth::SetEnterprise(Db.DB()), {QStringLiteral("DS_ENTERPRISE"), QStringLiteral("ADDR_LINE_1"),
                                            QStringLiteral("POSTAL_CODE"), QStringLiteral("CITY")}));
    // The shipment shows the carrier's name, address and first phone.
    const auto carrier = FullWidth::Only(
        FullWidth::PartyValues(QStringLiteral("TRANSPORTS"), QStringLiteral("DS_TRANSPORT")),
        {QStringLiteral("DS_TRANSPORT"), QStringLiteral("ADDR_LINE_1"), QStringLiteral("POSTAL_CODE"),
         QStringLiteral("CITY"), QStringLiteral("PROVINCE"), QStringLiteral("PHONE_1")});
    ASSERT_EQ(carrier.size(), 6);
    FullWidth::Store(Db.DB(), QStringLiteral("TRANSPORTS"), carrier, QStringLiteral("CD_TRANSPORT = 'T1'"));
    const FullWidth::TColumnValues shipment{
        {QStringLiteral("DESTINY"), FullWidth::Value(QStringLiteral("SHIPMENTS"), QStringLiteral("DESTINY"),
                                                     QStringLiteral("Valladolid y Palencia"))},
        {QStringLiteral("DS_SHIPMENT"),
         FullWidth::Value(QStringLiteral("SHIPMENTS"), QStringLiteral("DS_SHIPMENT"),
                          QStringLiteral("Entregar por la puerta trasera antes de las nueve"))}};
    FullWidth::Store(Db.DB(), QStringLiteral("SHIPMENTS"), shipment,
                     QStringLiteral("ID_SHIPMENT = '%1'").arg(Shown));
    const auto order =
        FullWidth::Only(FullWidth::PartyValues(QStringLiteral("ORDERS_MNF"), QStringLiteral("DS_CUSTOMER")),
                        {QStringLiteral("DS_CUSTOMER"), QStringLiteral("ADDR_LINE_1"),
                         QStringLiteral("POSTAL_CODE"), QStringLiteral("CITY"), QStringLiteral("PROVINCE")});
    FullWidth::Store(Db.DB(), QStringLiteral("ORDERS_MNF"), order, QStringLiteral("ID_ORD_MNF = 'P-1'"));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(language);
        ASSERT_FALSE(pdf.isEmpty());
        FullWidth::ExpectWhole(pdf, FullWidth::Values(carrier) + FullWidth::Values(shipment) +
                                        FullWidth::Values(order) + enterprise);
    }
}

} // namespace
