#include "CalcsDocuments.h"
#include "CalcsTestExpect.h"
#include "Corvelan.AttachedFiles.h"
#include "Corvelan.Exceptions.h"
#include "DMTransports.h"
#include "LogisticsDatabase.h"
#include "ModelTransports.h"
#include "ModelWarehouses.h"
#include "ORMWHMovements.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Raised(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return QStringLiteral("nothing raised");
}

// The warehouse calculations on the movement records.

TEST(WarehouseMovementRecords, LinesComputeAmountTaxAndTotal) {
    struct TCase {
        const char* name;
        bool entry;
        TValues input;
        TValues expected;
    };
    const TCase cases[] = {
        {"entry line",
         true,
         {{"QTY_CANTIDAD", "4"}, {"PRI_UNIDAD", "2.50"}, {"PRC_IVA", "10"}},
         {{"IMP_WAREHOUSE", "10.0000"}, {"IMP_IVA", "1.0000"}, {"IMP_TOTAL", "11.0000"}}},
        {"entry line without quantity",
         true,
         {{"PRI_UNIDAD", "2.50"}, {"PRC_IVA", "10"}, {"IMP_WAREHOUSE", "9"}, {"IMP_TOTAL", "9"}},
         {{"IMP_WAREHOUSE", "null"}, {"IMP_IVA", "null"}, {"IMP_TOTAL", "null"}}},
        {"output line",
         false,
         {{"QTY_QUANTITY", "3"}, {"PRI_UNIT", "1.25"}, {"PRC_TAX", "21"}},
         {{"IMP_WAREHOUSE", "3.7500"}, {"IMP_TAX", "0.7875"}, {"IMP_TOTAL", "4.5375"}}},
        {"output line at a zero rate",
         false,
         {{"QTY_QUANTITY", "2"}, {"PRI_UNIT", "5"}, {"PRC_TAX", "0"}, {"IMP_TAX", "7"}},
         {{"PRC_TAX", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "10.0000"}}},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TCustomOrm> line;
        if (c.entry)
            line = std::make_unique<TLinWHEntryOrm>(TDisplayFormats());
        else
            line = std::make_unique<TLinWHOutputOrm>(TDisplayFormats());
        line->Edit();
        SetValues(*line, c.input);
        if (c.entry)
            TCalcsDocuments::CalcLinWHEntry(*line);
        else
            TCalcsDocuments::CalcLinWHOutput(*line);
        ExpectValues(*line, c.expected, QLatin1String(c.name));
    }
}

std::unique_ptr<TLinWHOutputOrm> OutputLine(const char* AItem, const char* AAmount, const char* ATax) {
    auto line = std::make_unique<TLinWHOutputOrm>(TDisplayFormats());
    line->Edit();
    SetValues(*line, {{"ID_OUTPUT", "OUT-1"},
                      {"LN_OUTPUT", "1"},
                      {"CD_ITEM", AItem},
                      {"CD_MEASURE_UNIT", "UN"},
                      {"QTY_QUANTITY", "1"},
                      {"IMP_WAREHOUSE", AAmount},
                      {"IMP_TAX", ATax}});
    line->Post();
    return line;
}

TEST(WarehouseMovementRecords, OutputHeaderSumsItsLines) {
    TWHOutputOrm output{TDisplayFormats()};
    output.Edit();
    SetValues(output, {{"PRC_TAX", "21"}, {"IMP_TOTAL", "99"}});
    output.AddLine(OutputLine("A", "10", "2.1"));
    output.AddLine(OutputLine("B", nullptr, nullptr));
    output.AddLine(OutputLine("C", "5.5", nullptr));
    TCalcsDocuments::CalcDocWHOutput(output);
    ExpectValues(
        output,
        {{"IMP_NET", "15.5000"}, {"IMP_TAX", "2.1000"}, {"IMP_TOTAL", "17.6000"}, {"PRC_TAX", "21.0000"}},
        QStringLiteral("lines with values"));

    TWHOutputOrm empty{TDisplayFormats()};
    empty.Edit();
    SetValues(empty, {{"IMP_NET", "1"}, {"IMP_TAX", "1"}, {"IMP_TOTAL", "1"}});
    empty.AddLine(OutputLine("A", nullptr, nullptr));
    TCalcsDocuments::CalcDocWHOutput(empty);
    ExpectValues(empty, {{"IMP_NET", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "null"}},
                 QStringLiteral("lines without values"));
}

TEST(WarehouseMovementRecords, ACloneOwnsCopiesOfTheLines) {
    auto source = std::make_unique<TWHOutputOrm>(TDisplayFormats());
    source->Edit();
    SetValues(*source, {{"ID_OUTPUT", "OUT-1"}, {"NM_OUTPUT", "1"}, {"DS_OUTPUT", "To the shop"}});
    source->Field(QStringLiteral("DTE_OUTPUT")).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime()));
    source->Post();
    for (const char* item : {"A", "B", "C"})
        source->AddLine(OutputLine(item, "1", nullptr));

    auto clone = source->Clone();
    ASSERT_EQ(clone->LineCount(), 3);
    EXPECT_EQ(clone->Field(QStringLiteral("DS_OUTPUT")).AsString(), QStringLiteral("To the shop"));
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_NE(&clone->LineAt(i), &source->LineAt(i));
        EXPECT_EQ(clone->LineAt(i).Field(QStringLiteral("CD_ITEM")).AsString(),
                  source->LineAt(i).Field(QStringLiteral("CD_ITEM")).AsString());
    }
    clone.reset();
    ASSERT_EQ(source->LineCount(), 3);
    EXPECT_EQ(source->LineAt(2).Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("C"));

    TWHEntryOrm entry{TDisplayFormats()};
    entry.Edit();
    SetValues(entry, {{"ID_ENTRY", "IN-1"}, {"NM_ENTRY", "1"}});
    entry.Post();
    auto& line = entry.AddLine(std::make_unique<TLinWHEntryOrm>(TDisplayFormats()));
    line.Edit();
    SetValues(line, {{"ID_ENTRY", "IN-1"},
                     {"CD_ARTICULO", "CHAIR"},
                     {"CD_UNIDMEDIDA", "UN"},
                     {"QTY_CANTIDAD", "2"},
                     {"PRC_IVA", "21"}});
    line.Post();
    auto entryClone = entry.Clone();
    ASSERT_EQ(entryClone->LineCount(), 1);
    EXPECT_EQ(entryClone->LineAt(0).Field(QStringLiteral("CD_ARTICULO")).AsString(), QStringLiteral("CHAIR"));
}

TEST(WarehouseMovementRecords, TheEntryLineIdentifierIsAsWideAsItsHeader) {
    const QString id(32, u'E');
    TLinWHEntryOrm line{TDisplayFormats()};
    line.Edit();
    line.Field(QStringLiteral("ID_ENTRY")).SetAsString(id);
    SetValues(line,
              {{"CD_ARTICULO", "CHAIR"}, {"CD_UNIDMEDIDA", "UN"}, {"QTY_CANTIDAD", "1"}, {"PRC_IVA", "21"}});
    line.Post();
    EXPECT_EQ(line.Field(QStringLiteral("ID_ENTRY")).AsString(), id);
    EXPECT_EQ(line.Field(QStringLiteral("ID_ENTRY")).Size(),
              TWHEntryOrm(TDisplayFormats()).Field(QStringLiteral("ID_ENTRY")).Size());
}

// The carriers model.

class TransportsModelTest : public ::testing::Test {
protected:
    TTransportsModel& Model() {
        if (!FModel) FModel = std::make_unique<TTransportsModel>(FDB.DB(), TDisplayFormats(), true);
        return *FModel;
    }

    LogisticsDatabase FDB;
    std::unique_ptr<TTransportsModel> FModel;
};

TEST_F(TransportsModelTest, TheCodeIsKeptWhileUsedAndOnlyOtherTablesRefuseTheDelete) {
    FDB.AddTransport(QStringLiteral("T1"));
    FDB.AddTransport(QStringLiteral("T2"));
    FDB.AddTransport(QStringLiteral("T3"));
    FDB.AddCustomer(QStringLiteral("C1"), QStringLiteral("T1"));
    FDB.AddTransportFile(QStringLiteral("T2"), QStringLiteral("rates.pdf"), "%PDF");

    EXPECT_TRUE(Model().CodeFixed(QStringLiteral("T1")));
    EXPECT_TRUE(Model().IsReferenced(QStringLiteral("T1")));
    EXPECT_EQ(Model().DBIntegrity()->LastTableName(), QStringLiteral("CUSTOMERS"));
    EXPECT_TRUE(Model().CodeFixed(QStringLiteral("T2")));
    EXPECT_FALSE(Model().IsReferenced(QStringLiteral("T2")));
    EXPECT_FALSE(Model().CodeFixed(QStringLiteral("T3")));

    auto carrier = Model().FindRecord(QStringLiteral("T2"));
    ASSERT_TRUE(carrier);
    Model().Delete(*carrier);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM TRANSPORTS WHERE CD_TRANSPORT = 'T2'")), 0);
    EXPECT_EQ(FDB.Files(QStringLiteral("T2")), 0);
}

TEST_F(TransportsModelTest, AFailedDeleteLeavesTheCarrierAndItsFiles) {
    FDB.AddTransport(QStringLiteral("T1"));
    FDB.AddTransportFile(QStringLiteral("T1"), QStringLiteral("a.pdf"), "a");
    FDB.AddTransportFile(QStringLiteral("T1"), QStringLiteral("b.pdf"), "b");
    FDB.RefuseTransportDeletes();
    auto carrier = Model().FindRecord(QStringLiteral("T1"));
    ASSERT_TRUE(carrier);
    EXPECT_EQ(Raised([&] { Model().Delete(*carrier); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM TRANSPORTS")), 1);
    EXPECT_EQ(FDB.Files(QStringLiteral("T1")), 2);
}

TEST_F(TransportsModelTest, ARowHoldsTheCurrencyNameAndIsWrittenWithoutIt) {
    FDB.AddCurrency(QStringLiteral("EUR"), QStringLiteral("Euro"));
    FDB.AddTransport(QStringLiteral("T1"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("EUR")},
                                            {QStringLiteral("OBSERVATIONS"), QStringLiteral("Fragile only")},
                                            {QStringLiteral("STATE"), QStringLiteral("Kept")}});
    auto carrier = Model().FindRecord(QStringLiteral("T1"));
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->Field(QStringLiteral("DS_CURRENCY")).AsString(), QStringLiteral("Euro"));
    auto changed = dynamic_cast<TTransportOrm&>(*carrier).Clone();
    changed->Edit();
    changed->Field(QStringLiteral("CD_TRANSPORT")).SetAsString(QStringLiteral("T9"));
    changed->Field(QStringLiteral("PRI_KILO")).SetAsString(QStringLiteral("1.2345"));
    changed->Post();
    Model().Update(*changed, *carrier);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CD_TRANSPORT || '|' || PRI_KILO || '|' || STATE || '|' || "
                                        "CAST(OBSERVATIONS AS VARCHAR(40)) FROM TRANSPORTS")),
              QStringLiteral("T9|1.234|Kept|Fragile only"));
}

// A viewed copy keeps the stored extension only when it is a plain one.
TEST_F(TransportsModelTest, AViewedCopyIsPrivateAndKeepsOnlyASafeExtension) {
    FDB.AddTransport(QStringLiteral("T1"));
    const struct {
        const char* stored;
        const char* suffix;
    } cases[] = {{"rates.pdf", "pdf"},
                 {"backup.tar.gz", "gz"},
                 {"notes", ""},
                 {"odd.p df", ""},
                 {"run.sh;rm", ""},
                 {"long.abcdefghijk", ""},
                 {"ten.abcdefghij", "abcdefghij"},
                 {"accent.pdé", ""}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        FDB.AddTransportFile(QStringLiteral("T1"), QString::fromUtf8(c.stored), "bytes");
        TAttachedFiles files = Model().FilesOf(QStringLiteral("T1"));
        const QString path = files.ExportTemp(folder.path(), files.IdOfName(QString::fromUtf8(c.stored)));
        const QFileInfo written(path);
        EXPECT_EQ(written.suffix(), QString::fromUtf8(c.suffix)) << c.stored;
        EXPECT_EQ(written.absolutePath(), QDir(folder.path()).absolutePath()) << c.stored;
        EXPECT_EQ(written.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
                  QFile::Permissions())
            << c.stored;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("bytes"));
    }
}

// The warehouses model.

class WarehousesModelTest : public ::testing::Test {
protected:
    TWarehousesModel& Model() {
        if (!FModel) FModel = std::make_unique<TWarehousesModel>(FDB.DB(), TDisplayFormats(), true);
        return *FModel;
    }
    QStringList Found(const QString& AText) {
        QStringList codes;
        Model().ExecuteSearch(AText);
        for (Model().Refresh(); !Model().Eof(); Model().Next())
            codes << Model().MainQuery().AsString(QStringLiteral("CD_WAREHOUSE"));
        return codes;
    }

    LogisticsDatabase FDB;
    std::unique_ptr<TWarehousesModel> FModel;
};

TEST_F(WarehousesModelTest, TheSearchCoversTheListedColumnsOnly) {
    FDB.AddWarehouse(QStringLiteral("W1"),
                     {{QStringLiteral("RESPONSIBLE"), QStringLiteral("Marta Ruiz")},
                      {QStringLiteral("OBSERVATIONS"), QStringLiteral("Keys at Pablo's")}});
    FDB.AddWarehouse(QStringLiteral("W2"), {{QStringLiteral("COUNTRY"), QStringLiteral("Portugal")},
                                            {QStringLiteral("CITY"), QStringLiteral("Vigo")}});
    EXPECT_EQ(Found(QStringLiteral("Marta")), QStringList{"W1"});
    EXPECT_EQ(Found(QStringLiteral("Vigo")), QStringList{"W2"});
    EXPECT_EQ(Found(QStringLiteral("Pablo")), QStringList());
    EXPECT_EQ(Found(QStringLiteral("Portugal")), QStringList());
    EXPECT_EQ(Found(QString()), (QStringList{"W1", "W2"}));
}

TEST_F(WarehousesModelTest, ARegimeStoredAsTextIsSavedAsItsCode) {
    FDB.AddWarehouse(QStringLiteral("W1"), {{QStringLiteral("TAX_ZONE"), QStringLiteral("Comunitario")}});
    FDB.AddWarehouse(QStringLiteral("W2"), {{QStringLiteral("TAX_ZONE"), QStringLiteral("Canario")}});
    Found(QString());
    Model().Refresh();
    auto first = Model().GetCurrent();
    EXPECT_EQ(first->Field(QStringLiteral("TAX_ZONE")).AsString(), QStringLiteral("C"));
    Model().Update(*first->Clone(), *first);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT TAX_ZONE FROM WAREHOUSES WHERE CD_WAREHOUSE = 'W1'")),
              QStringLiteral("C"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT TAX_ZONE FROM WAREHOUSES WHERE CD_WAREHOUSE = 'W2'")),
              QStringLiteral("Canario"));
    auto created = Model().NewRecord();
    created->New();
    Model().SetDefaultValues(*created);
    EXPECT_EQ(created->Field(QStringLiteral("TAX_ZONE")).AsString(), QStringLiteral("C"));
}

TEST_F(WarehousesModelTest, EntriesKeepTheCodeAndTheDatabaseRefusesTheDelete) {
    FDB.AddWarehouse(QStringLiteral("W1"));
    FDB.AddWarehouse(QStringLiteral("W2"));
    FDB.AddWarehouseEntry(QStringLiteral("E1"), QStringLiteral("W1"));
    EXPECT_TRUE(Model().CodeFixed(QStringLiteral("W1")));
    EXPECT_FALSE(Model().IsReferenced(QStringLiteral("W1")));
    EXPECT_FALSE(Model().CodeFixed(QStringLiteral("W2")));
    auto used = Model().FindRecord(QStringLiteral("W1"));
    ASSERT_TRUE(used);
    EXPECT_EQ(Raised([&] { Model().Delete(*used); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    auto gone = Model().FindRecord(QStringLiteral("W2"));
    ASSERT_TRUE(gone);
    FDB.Exec(QStringLiteral("DELETE FROM WAREHOUSES WHERE CD_WAREHOUSE = 'W2'"));
    Found(QString());
    EXPECT_EQ(Raised([&] { Model().Delete(*gone); }), QStringLiteral("Record not found!"));
}

} // namespace
