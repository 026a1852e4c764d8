#include "Corvelan.ReportDefaults.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExport.h"
#include "Corvelan.ReportQueryData.h"
#include "TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TMemoryDataset> QueryItems(TDBController& db) {
    auto query = db.GetQuery(
        {QStringLiteral("SELECT CD_ITEM, PRICE, DTE_CREATION, NOTE, PICTURE FROM ITEMS ORDER BY CD_ITEM")});
    query->Open();
    return DatasetFromQuery(QStringLiteral("Items"), *query);
}

} // namespace

TEST(ReportData, CopiesAQueryResultExactly) {
    TestDatabase database;
    database.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE ITEMS (CD_ITEM VARCHAR(10), PRICE NUMERIC(15,4), "
                       "DTE_CREATION DATE, NOTE VARCHAR(20), PICTURE BLOB SUB_TYPE 0)"));
    auto insert = database.DB().GetQuery(
        {QStringLiteral("INSERT INTO ITEMS VALUES (:prmC, :prmP, :prmD, :prmN, :prmB)")});
    const struct {
        const char* Code;
        const char* Price;
        QDate Day;
        QVariant Note;
    } rows[] = {{"A1", "1234.5678", QDate(2024, 3, 1), QStringLiteral("Oak")},
                {"B2", "0.1000", QDate(2024, 3, 2), QVariant()},
                {"C3", "-7.0001", QDate(2024, 3, 3), QStringLiteral("Pine")}};
    for (const auto& row : rows) {
        insert->SetParam(QStringLiteral("prmC"), QString::fromLatin1(row.Code));
        insert->SetParam(QStringLiteral("prmP"), QString::fromLatin1(row.Price));
        insert->SetParam(QStringLiteral("prmD"), row.Day);
        insert->SetParam(QStringLiteral("prmN"), row.Note);
        insert->SetParam(QStringLiteral("prmB"), QByteArray("\x89PNG"));
        insert->ExecSQL();
    }
    insert.reset();

    auto items = QueryItems(database.DB());
    ASSERT_EQ(items->RowCount(), 3);
    ASSERT_EQ(items->FieldCount(), 5);
    EXPECT_EQ(items->Field(0).Type, TReportFieldType::Text);
    EXPECT_EQ(items->Field(1).Type, TReportFieldType::Number);
    EXPECT_EQ(items->Field(2).Type, TReportFieldType::Date);
    EXPECT_EQ(items->Field(4).Type, TReportFieldType::Bytes);
    EXPECT_EQ(items->Value(0, 1).toString(), QStringLiteral("1234.5678"));
    EXPECT_TRUE(items->Value(1, 3).isNull());

    // Localized names, as the models hand them over.
    items->SetAliases({QStringLiteral("CD_ITEM=Código"), QStringLiteral("PRICE=Precio")});
    EXPECT_EQ(items->FieldIndex(QStringLiteral("código")), 0);
    EXPECT_EQ(items->FieldIndex(QStringLiteral("PRICE")), 1);
    EXPECT_EQ(items->FieldIndex(QStringLiteral("NOPE")), -1);

    TReportTemplate report = DefaultListTemplate(*items, QStringLiteral("Items"));
    report.Formats.DecimalSeparator = u',';
    report.Formats.ThousandSeparator = u'.';
    report.Data[0].Row.Objects[1].Format = QStringLiteral("number:#,##0.0000");
    report.Summary->Objects.back().Text = QStringLiteral("[Count(Items)] items, [Sum(Items.PRICE)]");
    TReportEngine engine;
    engine.SetTemplate(report);
    engine.Datasets().Add(items);
    engine.Prepare();
    const QString csv = QString::fromUtf8(ReportToCsv({&engine.PreparedPages().Pages.at(0)}));
    EXPECT_TRUE(csv.contains(QStringLiteral("Código;Precio;DTE_CREATION;NOTE\r\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("A1;1.234,5678;01/03/2024;Oak\r\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("B2;0,1000;02/03/2024\r\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("3 items, 1227,6677")));
}

TEST(ReportData, RegistryFindsByNameAndReplacesOnAdd) {
    TReportDataRegistry registry;
    auto first = std::make_shared<TMemoryDataset>(QStringLiteral("Líneas"));
    auto second = std::make_shared<TMemoryDataset>(QStringLiteral("LÍNEAS"));
    auto other = std::make_shared<TMemoryDataset>(QStringLiteral("Cabecera"));
    registry.Add(first);
    registry.Add(other);
    registry.Add(second);
    EXPECT_EQ(registry.Count(), 2);
    EXPECT_EQ(registry.Find(QStringLiteral("líneas")), second);
    EXPECT_EQ(registry.Names(), QStringList({QStringLiteral("LÍNEAS"), QStringLiteral("Cabecera")}));
    TReportDataRegistry engineSide;
    engineSide.Add(std::make_shared<TMemoryDataset>(QStringLiteral("Cabecera")));
    engineSide.AddAll(registry);
    EXPECT_EQ(engineSide.Find(QStringLiteral("CABECERA")), other);
    EXPECT_TRUE(registry.Remove(QStringLiteral("cabecera")));
    EXPECT_FALSE(registry.Contains(QStringLiteral("Cabecera")));
    EXPECT_FALSE(registry.Remove(QStringLiteral("Cabecera")));

    TMemoryDataset rows(QStringLiteral("R"));
    rows.AddField(QStringLiteral("A"));
    rows.AppendRow({1});
    EXPECT_TRUE(rows.Value(0, 0).isValid());
    EXPECT_THROW(rows.AppendRow({1, 2}), Exception);
}
