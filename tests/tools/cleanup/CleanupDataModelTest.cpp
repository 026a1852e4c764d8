// The data cleanup on embedded enterprise databases: the external file's tables, the
// copy out and back, the clean-up of what the file holds, and the failures that must
// leave everything as it was.
#include "CleanupDatabase.h"
#include "CleanupTables.h"
#include "ModelCleanupData.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace CleanupDatabase;

namespace {

const QString Dln = QStringLiteral("WS1");
const QString Inv = QStringLiteral("IS1");

const QStringList TableNames{"DELIVERYN_SLS", "DLN_SLS_STATES", "LIN_DLN_SLS", "FILES_DLN_SLS",
                             "INVOICES_SLS",  "INV_SLS_STATES", "LIN_INV_SLS", "FILES_INV_SLS"};

class CleanupDataModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        AddStandardDocuments(FSource);
    }

    std::unique_ptr<TCleanupDataModel> ModelOn(TestDatabase& ADB) {
        auto model =
            std::make_unique<TCleanupDataModel>(ADB.DB(), TDisplayFormats(), true, SettingsIn(FFolder));
        model->FExternalDBFileName = QStringLiteral("CLEANUP.gdb");
        return model;
    }

    // A model on a fresh enterprise, connected to the file an export left.
    std::unique_ptr<TCleanupDataModel> ImporterOn(TestDatabase& ADB) {
        auto importer = ModelOn(ADB);
        importer->ConnectToExternalDatabase();
        return importer;
    }

    QString ExternalFile() const {
        return QDir(SettingsIn(FFolder).ExternalDBFolder).filePath("CLEANUP.gdb");
    }

    QTemporaryDir FFolder;
    EnterpriseCopy FSource;
};

TEST(CleanupTablesTest, TheEightTablesHaveTheirColumnsWithoutKeys) {
    // Header, states, lines (with serial number and layout), files of each kind.
    const int counts[] = {105, 4, 38, 5, 108, 4, 40, 5};
    ASSERT_EQ(CleanupTables::All().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const TCleanupTable& table = CleanupTables::All()[i];
        EXPECT_EQ(table.Name, TableNames[static_cast<qsizetype>(i)]);
        EXPECT_EQ(static_cast<int>(table.Columns.size()), counts[i]) << table.Name.toStdString();
        const QString sql = CleanupTables::CreateTableSQL(table);
        EXPECT_FALSE(sql.contains(QStringLiteral("PRIMARY KEY"))) << sql.toStdString();
        for (const TCleanupColumn& column : table.Columns) {
            if (column.Type != TCleanupColumnType::Varchar) continue;
            EXPECT_TRUE(sql.contains(QStringLiteral("%1 VARCHAR(%2)%3 COLLATE UTF8")
                                         .arg(column.Name)
                                         .arg(column.Size)
                                         .arg(column.NotNull ? QStringLiteral(" NOT NULL") : QString())))
                << column.Name.toStdString();
        }
    }
    EXPECT_EQ(CleanupTables::CreateTableSQL(CleanupTables::All()[3]),
              QStringLiteral("CREATE TABLE FILES_DLN_SLS (\n"
                             "  ID_FILE_DLN_SLS INTEGER NOT NULL,\n"
                             "  ID_DLN_SLS VARCHAR(32) NOT NULL COLLATE UTF8, \n"
                             "  DS_FILE_DLN_SLS VARCHAR(100) NOT NULL COLLATE UTF8, \n"
                             "  DTE_INSERT TIMESTAMP NOT NULL,\n"
                             "  BLOB_FILE BLOB SUB_TYPE BINARY SEGMENT SIZE 400\n"
                             ")"));
    // The invoice's differences stand where they belong.
    const QStringList invoice = CleanupTables::Invoices().Header.ColumnNames();
    EXPECT_EQ(invoice.mid(0, 10),
              (QStringList{"ID_INV_SLS", "CD_SERIES", "NM_INV_SLS", "DTE_INV_SLS", "CD_DOC_STATE",
                           "ID_DLN_SLS", "ID_ORD_SLS", "ID_ORD_MNF", "ID_BDG_SLS", "ID_BOOK_ENTRY"}));
    EXPECT_EQ(invoice.indexOf("DS_DUE_DATES") + 1, invoice.indexOf("FREE_FIELD_01"));
    EXPECT_EQ(invoice.indexOf("IMP_WITHHOLDING") + 1, invoice.indexOf("DS_DUE_DATES"));
}

// Out to the file and back into a fresh enterprise: every row equal, the attachment byte
// for byte, NULLs kept, the measures and texts of the lines with them.
TEST_F(CleanupDataModelTest, ExportThenImportIntoAFreshEnterpriseGivesEveryRowBack) {
    auto model = ModelOn(FSource);
    TStoppingProgress progress(1000);
    EXPECT_TRUE(model->ExportToNewExternalDatabase(Dln, Inv, &progress).isEmpty());
    EXPECT_EQ(progress.Max, 5);
    EXPECT_EQ(progress.Steps, (QStringList{"WS1/1", "WS1/2", "WS1/3", "IS1/1", "IS1/2"}));
    ASSERT_TRUE(QFileInfo::exists(ExternalFile()));
    EXPECT_EQ(Count(*model->TargetDB(), "LIN_DLN_SLS"), 5);

    EnterpriseCopy fresh;
    auto importer = ImporterOn(fresh);
    importer->ImportData(Dln, Inv);
    for (const QString& table : TableNames)
        EXPECT_EQ(Rows(fresh.DB(), table), Rows(FSource.DB(), table)) << table.toStdString();
    const QList<QVariantList> files = Rows(fresh.DB(), "FILES_DLN_SLS");
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0][4].toByteArray().size(), 2 * 1024 * 1024);
    EXPECT_EQ(fresh.Count("SELECT COUNT(*) FROM LIN_DLN_SLS WHERE DIM_X = 600 AND DS_TECHNICAL IS NOT NULL"),
              5);
    EXPECT_EQ(
        fresh.Count("SELECT COUNT(*) FROM DELIVERYN_SLS WHERE FREE_FIELD_03 IS NULL AND ID_ORD_SLS IS NULL"),
        3);

    // The customer and payment form were missing: placeholders.
    EXPECT_EQ(fresh.Column("SELECT DS_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'"),
              QStringList{TCleanupDataModel::PlaceholderText});
    EXPECT_EQ(fresh.Column("SELECT DS_PAYMENT_FORM FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = 'P1'"),
              QStringList{TCleanupDataModel::PlaceholderText});

    // Again: nothing more.
    importer->ImportData(Dln, Inv);
    for (const QString& table : TableNames)
        EXPECT_EQ(Count(fresh.DB(), table), Count(FSource.DB(), table)) << table.toStdString();
}

// Rows of documents the file holds no header of, before, between and after the others in
// the order of the document's key: each document gets its own rows back and nothing else.
TEST_F(CleanupDataModelTest, ImportGivesEachDocumentItsOwnRowsAndNoOthers) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    for (const char* orphan : {"AAA", "DLN-WS1-15", "ZZZ"})
        model->TargetDB()->ExecuteDirect(
            QStringLiteral(
                "INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, APPLY_SURCHARGE) VALUES ('%1', 1, 'N')")
                .arg(QLatin1String(orphan)));
    EnterpriseCopy fresh;
    auto importer = ImporterOn(fresh);
    importer->ImportData(Dln, Inv);
    for (const QString& table : TableNames)
        EXPECT_EQ(Rows(fresh.DB(), table), Rows(FSource.DB(), table)) << table.toStdString();
}

TEST_F(CleanupDataModelTest, ImportLeavesDocumentsCustomersAndPaymentFormsThatExistAsTheyAre) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    FSource.Exec("DELETE FROM FILES_DLN_SLS");
    FSource.Exec("DELETE FROM LIN_INV_SLS");
    FSource.Exec("DELETE FROM LIN_DLN_SLS WHERE ID_DLN_SLS <> 'DLN-WS1-1'");
    FSource.Exec("UPDATE LIN_DLN_SLS SET DESCRIPTION = 'changed here' WHERE ID_DLN_SLS = 'DLN-WS1-1'");
    FSource.Exec("UPDATE CUSTOMERS SET DS_CUSTOMER = 'Our own name'");

    model->ImportData(Dln, Inv);
    EXPECT_EQ(FSource.Column("SELECT DISTINCT DESCRIPTION FROM LIN_DLN_SLS WHERE ID_DLN_SLS = 'DLN-WS1-1'"),
              QStringList{"changed here"});
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM LIN_DLN_SLS WHERE ID_DLN_SLS = 'DLN-WS1-2'"), 0);
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM FILES_DLN_SLS"), 0);
    EXPECT_EQ(FSource.Column("SELECT DS_CUSTOMER FROM CUSTOMERS"), QStringList{"Our own name"});
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM PAYMENT_FORMS"), 1);
}

// A row the enterprise refuses: the model's text, then the engine's, and nothing written.
TEST_F(CleanupDataModelTest, ARefusedRowStopsTheImportAndWritesNothing) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    model->TargetDB()->ExecuteDirect("UPDATE LIN_DLN_SLS SET CD_TAX = '9' WHERE ID_DLN_SLS = 'DLN-WS1-2'");

    EnterpriseCopy fresh;
    auto importer = ImporterOn(fresh);
    try {
        importer->ImportData(Dln, Inv);
        FAIL() << "the import went through";
    } catch (const EcvModelInsertImpossible& e) {
        const QStringList lines = e.Message().split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], TCleanupDataModel::InsertImpossibleText);
        EXPECT_FALSE(lines[1].isEmpty());
    }
    for (const QString& table : TableNames)
        EXPECT_EQ(Count(fresh.DB(), table), 0) << table.toStdString();
    EXPECT_EQ(fresh.Count("SELECT COUNT(*) FROM CUSTOMERS"), 0);
}

TEST_F(CleanupDataModelTest, ACancelledImportWritesNothing) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    EnterpriseCopy fresh;
    auto importer = ImporterOn(fresh);
    TStoppingProgress progress(2);
    EXPECT_THROW(importer->ImportData(Dln, Inv, &progress), ECleanupCancelled);
    EXPECT_EQ(Count(fresh.DB(), "DELIVERYN_SLS"), 0);
    EXPECT_EQ(fresh.Count("SELECT COUNT(*) FROM CUSTOMERS"), 0);
}

// The first file stays as a time-stamped backup; a second export that fails half-way or
// is cancelled leaves no new file and the first back under the fixed name.
TEST_F(CleanupDataModelTest, AnExportThatFailsPutsTheEarlierFileBack) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    const QByteArray first = [&] {
        model->DisconnectExternalDatabase();
        QFile file(ExternalFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    AddDeliveryNote(FSource, Dln, 4);

    for (const bool fail : {true, false}) {
        TStoppingProgress progress(3, fail);
        EXPECT_ANY_THROW(model->ExportToNewExternalDatabase(Dln, Inv, &progress));
        QFile file(ExternalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), first);
        EXPECT_EQ(QDir(SettingsIn(FFolder).ExternalDBFolder).entryList(QDir::Files),
                  QStringList{"CLEANUP.gdb"});
    }

    const QString backup = model->ExportToNewExternalDatabase(Dln, Inv);
    EXPECT_TRUE(QFileInfo(backup).fileName().startsWith("CLEANUP-")) << backup.toStdString();
    EXPECT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(Count(*model->TargetDB(), "DELIVERYN_SLS"), 4);
}

// Only what the external file holds goes, in one transaction, invoices first.
TEST_F(CleanupDataModelTest, CleanUpDeletesTheExportedDocumentsOnly) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    AddDeliveryNote(FSource, Dln, 4, 1, 10);
    AddDeliveryNote(FSource, QStringLiteral("WS2"), 1);

    const TCleanupCounts asked = model->CountExported(Dln, Inv);
    EXPECT_EQ(asked.DeliveryNotes, 3);
    EXPECT_EQ(asked.Invoices, 2);
    EXPECT_EQ(asked.Kept(), 1);
    const TCleanupCounts done = model->CleanExportedData(Dln, Inv);
    EXPECT_EQ(done.Kept(), 1);
    EXPECT_EQ(FSource.Column("SELECT ID_DLN_SLS FROM DELIVERYN_SLS ORDER BY 1"),
              (QStringList{"DLN-WS1-4", "DLN-WS2-1"}));
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM LIN_DLN_SLS"), 3);
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM DLN_SLS_STATES"), 4);
    EXPECT_EQ(FSource.Count("SELECT COUNT(*) FROM FILES_DLN_SLS"), 1);
    for (const QString& table : TableNames.mid(4))
        EXPECT_EQ(Count(FSource.DB(), table), 0) << table.toStdString();
}

TEST_F(CleanupDataModelTest, ACleanUpTheKeysRefuseDeletesNothing) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(Dln, Inv);
    // An invoice of another series billed a line of an exported delivery note.
    AddInvoice(FSource, QStringLiteral("IS2"), 1, QStringLiteral("DLN-WS1-2"), 1);
    QMap<QString, qint64> before;
    for (const QString& table : TableNames)
        before[table] = Count(FSource.DB(), table);

    EXPECT_ANY_THROW(model->CleanExportedData(Dln, Inv));
    for (const QString& table : TableNames)
        EXPECT_EQ(Count(FSource.DB(), table), before[table]) << table.toStdString();
}

TEST_F(CleanupDataModelTest, SeriesLookupAndCrossCheck) {
    auto model = ModelOn(FSource);
    EXPECT_TRUE(model->ExistsCD_SERIES_DLN(Dln));
    EXPECT_FALSE(model->ExistsCD_SERIES_DLN(QStringLiteral("XX")));
    EXPECT_FALSE(model->ExistsCD_SERIES_DLN(QStringLiteral("IS1")));
    EXPECT_FALSE(model->ExistsCD_SERIES_DLN(QStringLiteral("WS1' OR '1'='1")));
    EXPECT_EQ(model->GetCD_SERIES_INV(Dln), Inv);
    EXPECT_EQ(model->GetCD_SERIES_INV(QStringLiteral("XX")), QString());

    // The check looks at its own two series only.
    TSeriesCrossCheck found;
    EXPECT_FALSE(model->CheckSeries(found));
    model->FSettings.CheckCD_SERIES_DLN = Dln;
    model->FSettings.CheckCD_SERIES_INV = Inv;
    ASSERT_TRUE(model->CheckSeries(found));
    EXPECT_EQ(found.DlnSeries, Dln);
    EXPECT_EQ(found.InvSeries, Inv);
    EXPECT_GE(found.Line, 1);
}

TEST_F(CleanupDataModelTest, EmptySeriesGiveEmptyTablesAndChangeNothing) {
    auto model = ModelOn(FSource);
    model->ExportToNewExternalDatabase(QStringLiteral("ZZ1"), QStringLiteral("ZZ2"));
    for (const QString& table : TableNames)
        EXPECT_EQ(Count(*model->TargetDB(), table), 0) << table.toStdString();
    const TCleanupCounts done = model->CleanExportedData(QStringLiteral("ZZ1"), QStringLiteral("ZZ2"));
    EXPECT_EQ(done.DeliveryNotes + done.Invoices + done.Kept(), 0);
    EXPECT_EQ(Count(FSource.DB(), "DELIVERYN_SLS"), 3);
}

TEST_F(CleanupDataModelTest, AMissingExternalFileIsNamed) {
    auto model = ModelOn(FSource);
    try {
        model->ConnectToExternalDatabase();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(ExternalFile())) << e.Message().toStdString();
    }
}

} // namespace
