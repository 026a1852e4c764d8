// The enterprise parameters as a history of rows, the start-of-work checks of a
// user, and the enterprise's files and pictures.

#include "AdminTestSupport.h"
#include "ControllerParameters.h"
#include "Corvelan.Exceptions.h"
#include "ModelParameters.h"
#include "QtPrinters.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ParametersModelTest : public ::testing::Test {
protected:
    TParametersModel& Model() {
        if (!FModel) {
            FModel = std::make_unique<TParametersModel>(FEnterprise.DB(), TDisplayFormats(), true);
            FModel->SetShowMessage([this](const QString& text) { FShown << text; });
        }
        return *FModel;
    }
    // A file with these bytes under the given path below the temporary folder.
    QString File(const QString& ARelative, const QByteArray& ABytes) {
        return WriteTestFile(FFiles.path(), ARelative, ABytes);
    }
    QStringList StoredFiles() {
        return FEnterprise.Column(
            QStringLiteral("SELECT DS_FILE_ENTERPRISE || '=' || CAST(BLOB_FILE AS VARCHAR(50)) "
                           "FROM FILES_ENTERPRISE ORDER BY ID_FILE_ENTERPRISE"));
    }

    EnterpriseWithoutRowsCopy FEnterprise;
    QTemporaryDir FFiles;
    std::unique_ptr<TParametersModel> FModel;
    QStringList FShown;
};

TEST_F(ParametersModelTest, WithoutARowTheKeyIsMinusOneAndTheStartCheckRaises) {
    EXPECT_TRUE(Model().TableIsEmpty());
    const auto current = Model().GetCurrent();
    EXPECT_EQ(current->FCD_PARAMETERS->AsInteger(), -1);
    EXPECT_TRUE(current->Field(QStringLiteral("EMAIL")).IsNull());
    EXPECT_EQ(MessageOf([&] { Model().CheckParameterRowExist(); }),
              QStringLiteral("There isn't configuration information on Database"));
}

TEST_F(ParametersModelTest, EverySaveAddsARowAndTheLastIsInForce) {
    AddParameters(FEnterprise, {{QStringLiteral("CD_PARAMETERS"), QVariant()},
                                {QStringLiteral("CITY"), QStringLiteral("Soria")}});
    Model().CheckParameterRowExist();
    auto parameters = Model().GetCurrent();
    EXPECT_EQ(parameters->Field(QStringLiteral("CITY")).AsString(), QStringLiteral("Soria"));

    parameters->Edit();
    parameters->Field(QStringLiteral("CITY")).Clear();
    parameters->Field(QStringLiteral("DS_ENTERPRISE")).SetAsString(QStringLiteral("Carpintería Pérez"));
    parameters->Post();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Model().Save(*parameters, QStringLiteral("ANA"));
    parameters->Edit();
    parameters->Field(QStringLiteral("PHONE_1")).SetAsString(QStringLiteral("975 000 000"));
    parameters->Post();
    Model().Save(*parameters, QStringLiteral("LUIS"));

    EXPECT_EQ(FEnterprise.Count(QStringLiteral("SELECT COUNT(*) FROM PARAMETERS")), 3);
    const auto current = Model().GetCurrent();
    EXPECT_EQ(current->FCD_PARAMETERS->AsInteger(), 3);
    EXPECT_EQ(current->FCD_USER->AsString(), QStringLiteral("LUIS"));
    EXPECT_GE(current->FDTT_MODIFY->AsDateTime(), before);
    EXPECT_EQ(current->Field(QStringLiteral("DS_ENTERPRISE")).AsString(),
              QStringLiteral("Carpintería Pérez"));
    EXPECT_EQ(current->Field(QStringLiteral("PHONE_1")).AsString(), QStringLiteral("975 000 000"));
    EXPECT_TRUE(current->Field(QStringLiteral("CITY")).IsNull());
    EXPECT_EQ(
        FEnterprise.Column(QStringLiteral("SELECT CD_USER || '/' || COALESCE(CITY, '-') FROM PARAMETERS "
                                          "ORDER BY CD_PARAMETERS")),
        (QStringList{"CREATION/Soria", "ANA/-", "LUIS/-"}));
    EXPECT_EQ(DisplayFormatsOf(*current).IntegerFormat, QStringLiteral("Y"));
}

// The narrower width of the engines holds on every engine: nothing is stored past it.
TEST_F(ParametersModelTest, SavingOwnColumnsKeepsWhatAnotherScreenSavedMeanwhile) {
    AddParameters(FEnterprise, {{QStringLiteral("CITY"), QStringLiteral("Soria")},
                                {QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")},
                                {QStringLiteral("NCOPIES_DEFAULT"), 2}});
    // Two screens start editing from the same row.
    auto enterprise = Model().GetCurrent();
    auto behaviour = Model().GetCurrent();
    behaviour->Edit();
    behaviour->Field(QStringLiteral("SHOW_ITEM_LIST_AUTO")).SetAsString(QStringLiteral("Y"));
    behaviour->Post();
    Model().SaveOwnColumns(*behaviour, {QStringLiteral("SHOW_ITEM_LIST_AUTO")}, QStringLiteral("ANA"));

    enterprise->Edit();
    enterprise->Field(QStringLiteral("CITY")).Clear();
    enterprise->Field(QStringLiteral("NCOPIES_DEFAULT")).SetAsInteger(3);
    enterprise->Post();
    Model().SaveOwnColumns(*enterprise, {QStringLiteral("CITY"), QStringLiteral("NCOPIES_DEFAULT")},
                           QStringLiteral("LUIS"));

    EXPECT_EQ(FEnterprise.Count(QStringLiteral("SELECT COUNT(*) FROM PARAMETERS")), 3);
    const auto current = Model().GetCurrent();
    EXPECT_EQ(current->Field(QStringLiteral("SHOW_ITEM_LIST_AUTO")).AsString(), QStringLiteral("Y"));
    EXPECT_TRUE(current->Field(QStringLiteral("CITY")).IsNull());
    EXPECT_EQ(current->Field(QStringLiteral("NCOPIES_DEFAULT")).AsInteger(), 3);
    EXPECT_EQ(current->Field(QStringLiteral("EMAIL")).AsString(), QStringLiteral("taller@example.com"));
    EXPECT_EQ(current->FCD_USER->AsString(), QStringLiteral("LUIS"));
}

TEST_F(ParametersModelTest, ColumnsNarrowerOnSomeEngineAreCheckedWithAClearMessage) {
    AddParameters(FEnterprise, {{QStringLiteral("CD_PARAMETERS"), QVariant()}});
    auto parameters = Model().GetCurrent();
    parameters->Edit();
    parameters->Field(QStringLiteral("POSTAL_CODE")).SetAsString(QStringLiteral("42001-12345"));
    parameters->Post();
    EXPECT_EQ(MessageOf([&] { Model().Save(*parameters, QStringLiteral("ANA")); }),
              QStringLiteral("POSTAL_CODE may hold at most 10 characters; \"42001-12345\" has 11."));
    EXPECT_EQ(FEnterprise.Count(QStringLiteral("SELECT COUNT(*) FROM PARAMETERS")), 1);
    parameters->Edit();
    parameters->Field(QStringLiteral("POSTAL_CODE")).SetAsString(QStringLiteral("42001"));
    parameters->Field(QStringLiteral("STATE")).SetAsString(QString(30, u'e'));
    parameters->Field(QStringLiteral("COUNTRY")).SetAsString(QStringLiteral("España"));
    parameters->Post();
    Model().Save(*parameters, QStringLiteral("ANA"));
    EXPECT_EQ(Model().GetCurrent()->Field(QStringLiteral("STATE")).AsString().size(), 30);
}

TEST_F(ParametersModelTest, AUserIsAddedOnceWhateverTheCaseOfHisCode) {
    Model().CheckUserInDB(QStringLiteral("Ana"));
    Model().CheckUserInDB(QStringLiteral("ANA"));
    Model().CheckUserInDB(QStringLiteral("O'Brien"));
    Model().CheckUserInDB(QStringLiteral("o'brien"));
    EXPECT_EQ(FEnterprise.Column(QStringLiteral("SELECT CD_USER FROM USERS ORDER BY CD_USER")),
              (QStringList{"Ana", "O'Brien"}));
}

TEST_F(ParametersModelTest, AUserWithoutConstraintsGetsOneCopyOfTheDefaultOnes) {
    for (const char* user : {"DEFAULT", "luis"})
        Model().CheckUserInDB(QString::fromLatin1(user));
    // Document types and states are beside the point here.
    for (const char* key : {"FK_WF_CONSTRAINTS_DOC_TYPE", "FK_WF_CONSTRAINTS_DOC_STATE"})
        FEnterprise.DB().ExecuteDirect(
            QStringLiteral("ALTER TABLE WF_CONSTRAINTS DROP CONSTRAINT %1").arg(key));
    const QString insert =
        QStringLiteral("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, "
                       "ALLOW_CLONE, ALLOW_DELETE) VALUES (:prmT, :prmS, :prmU, 'Y', 'N', 'Y')");
    for (const auto& [type, user] :
         QList<QPair<QString, QString>>{{"BDG_SLS", "DEFAULT"}, {"INV_SLS", "DEFAULT"}, {"INV_SLS", "luis"}})
        FEnterprise.Exec(insert, {{QStringLiteral("prmT"), type},
                                  {QStringLiteral("prmS"), QStringLiteral("OPEN")},
                                  {QStringLiteral("prmU"), user}});
    for (const char* user : {"O'Brien", "O'Brien", "LUIS"}) {
        Model().CheckUserInDB(QString::fromLatin1(user));
        Model().CheckUserInDocStatesConstraints(QString::fromLatin1(user));
    }
    EXPECT_EQ(
        FEnterprise.Column(QStringLiteral("SELECT CD_USER || ' ' || CD_DOC_TYPE || ' ' || ALLOW_EDIT || "
                                          "ALLOW_CLONE || ALLOW_DELETE FROM WF_CONSTRAINTS "
                                          "WHERE CD_USER <> 'DEFAULT' ORDER BY 1")),
        (QStringList{"O'Brien BDG_SLS YNY", "O'Brien INV_SLS YNY", "luis INV_SLS YNY"}));
    EXPECT_FALSE(FEnterprise.DB().InTransaction());
}

TEST_F(ParametersModelTest, AFileIsStoredUnderItsNameAndExportedUnderTheBaseNameAlone) {
    Model().ImportFile(File(QStringLiteral("x/y/doc.pdf"), "%PDF-1"));
    Model().ImportImage(File(QStringLiteral("logo.png"), "PNG"));
    EXPECT_EQ(StoredFiles(), QStringList{"doc.pdf=%PDF-1"});
    EXPECT_TRUE(Model().FileExistsPreviously(QStringLiteral("doc.pdf")));
    EXPECT_FALSE(Model().FileExistsPreviously(QStringLiteral("logo.png")));
    EXPECT_TRUE(Model().ImageExistsPreviously(QStringLiteral("logo.png")));

    Model().RefreshFiles();
    ASSERT_FALSE(Model().FilesEOF());
    const auto stored = Model().GetCurrentFile();
    EXPECT_EQ(stored->FDTE_INSERT->AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(stored->FBLOB_FILE->AsBytes(), QByteArray("%PDF-1"));
    Model().NextFile();
    EXPECT_TRUE(Model().FilesEOF());

    QTemporaryDir out;
    const QString exported = Model().ExportFile(out.path(), stored->FID->AsInteger());
    EXPECT_EQ(exported, QDir(out.path()).filePath(QStringLiteral("doc.pdf")));
    const QString temporary = Model().ExportFileTemp(out.path(), stored->FID->AsInteger());
    EXPECT_TRUE(temporary.endsWith(QStringLiteral(".pdf")));
    EXPECT_NE(QFileInfo(temporary).fileName(), QStringLiteral("doc.pdf"));
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QDir(out.path()).absolutePath());
    EXPECT_EQ(QFile::permissions(temporary) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // A name stored with folders still lands inside the chosen folder.
    FEnterprise.Exec(
        QStringLiteral("INSERT INTO FILES_ENTERPRISE (DS_FILE_ENTERPRISE, DTE_INSERT, BLOB_FILE) "
                       "VALUES ('..\\..\\evil.txt', CURRENT_DATE, 'x')"));
    const QString evil = Model().ExportFile(out.path(), 2);
    EXPECT_EQ(evil, QDir(out.path()).filePath(QStringLiteral("evil.txt")));
}

// A file of many segments, larger than the connection's page cache, comes back byte for byte.
TEST_F(ParametersModelTest, AFileLargerThanTheCacheIsStoredAndReadBackByteForByte) {
    const qint64 cacheBytes = FEnterprise
                                  .Column(QStringLiteral("SELECT MON$PAGE_SIZE * MON$PAGE_BUFFERS "
                                                         "FROM MON$DATABASE"))
                                  .value(0)
                                  .toLongLong();
    // Every byte value, in no repeating run a misplaced segment could hide in.
    QByteArray bytes(static_cast<qsizetype>(cacheBytes + cacheBytes / 4 + 12345), Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    Model().ImportFile(File(QStringLiteral("large.bin"), bytes));
    const qint64 id =
        FEnterprise.Column(QStringLiteral("SELECT MAX(ID_FILE_ENTERPRISE) FROM FILES_ENTERPRISE"))
            .value(0)
            .toLongLong();
    QTemporaryDir out;
    QFile exported(Model().ExportFile(out.path(), id));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray read = exported.readAll();
    ASSERT_EQ(read.size(), bytes.size());
    EXPECT_TRUE(read == bytes);
}

// A name read from data becomes a path only as its last part.
TEST(AttachedFileNames, OnlyTheBaseNameOfAStoredNameIsUsed) {
    const QList<QPair<QString, QString>> names{
        {QStringLiteral("doc.pdf"), QStringLiteral("doc.pdf")},
        {QStringLiteral("/x/y/doc.pdf"), QStringLiteral("doc.pdf")},
        {QStringLiteral("C:\\x\\plano 1.dxf"), QStringLiteral("plano 1.dxf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd")}};
    for (const auto& [stored, name] : names)
        EXPECT_EQ(TAttachedFiles::BaseName(stored), name);
    for (const QString& refused : {QString(), QStringLiteral("."), QStringLiteral(".."),
                                   QStringLiteral("a/.."), QStringLiteral("x\\"), QStringLiteral("  ")})
        EXPECT_TRUE(MessageOf([&] {
                        TAttachedFiles::BaseName(refused);
                    }).contains(QStringLiteral("is not a file name")))
            << refused.toStdString();
}

TEST_F(ParametersModelTest, MissingFilesAreReportedWithTheirOwnTexts) {
    Model().ImportFile(File(QStringLiteral("doc.pdf"), "one"));
    EXPECT_EQ(MessageOf([&] { Model().DeleteFile(QStringLiteral("otro.pdf")); }),
              QStringLiteral("Ha sido imposible localizar el archivo a eliminar"));
    EXPECT_EQ(MessageOf([&] { Model().DeleteImage(qint64(77)); }),
              QStringLiteral("Ha sido imposible localizar la imagen a eliminar"));
    QTemporaryDir out;
    EXPECT_TRUE(Model().ExportFile(out.path(), 77).isEmpty());
    EXPECT_TRUE(Model().ExportImage(out.path(), 77).isEmpty());
    EXPECT_TRUE(Model().ExportImageTemp(out.path(), 77).isEmpty());
    EXPECT_EQ(FShown,
              (QStringList{"Document not found in Database", "No se encontró la Imagen en la base de datos",
                           "No se encontró el documento en la base de datos"}));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    Model().DeleteFile(QStringLiteral("doc.pdf"));
    EXPECT_TRUE(StoredFiles().isEmpty());
}

// The new file is read before anything changes: a failure keeps what was stored.
TEST_F(ParametersModelTest, ReplacingReadsTheNewFileFirstAndSwapsInOneStep) {
    Model().ImportFile(File(QStringLiteral("old/plan.txt"), "first"));
    const QString folder = QDir(FFiles.path()).filePath(QStringLiteral("folder/plan.txt"));
    QDir().mkpath(folder);
    const QString missing = QDir(FFiles.path()).filePath(QStringLiteral("gone/plan.txt"));
    for (const QString& path : {folder, missing}) {
        EXPECT_TRUE(
            MessageOf([&] { Model().ReplaceFile(path); }).contains(QStringLiteral("could not be read")));
        EXPECT_TRUE(
            MessageOf([&] { Model().ImportFile(path); }).contains(QStringLiteral("could not be read")));
        EXPECT_EQ(StoredFiles(), QStringList{"plan.txt=first"});
    }
    Model().ReplaceFile(File(QStringLiteral("new/plan.txt"), "second"));
    EXPECT_EQ(StoredFiles(), QStringList{"plan.txt=second"});

    const QString longName = File(QString(101, u'n') + QStringLiteral(".txt"), "x");
    EXPECT_TRUE(MessageOf([&] { Model().ImportFile(longName); }).contains(QStringLiteral("longer than 100")));
    EXPECT_FALSE(FEnterprise.DB().InTransaction());
}

TEST_F(ParametersModelTest, TheControllerServesTheStartOfWorkAndHasNoScreen) {
    AddParameters(FEnterprise, {{QStringLiteral("CD_PARAMETERS"), QVariant()},
                                {QStringLiteral("FORMAT_DATE"), QStringLiteral("dd/mm/yyyy")}});
    TSetup setup;
    Connect(setup, FEnterprise, QStringLiteral("ANA"));

    TParametersController controller(setup);
    controller.CheckUserInDB();
    controller.CheckUserInDocStatesConstraints();
    controller.CheckParametersExist();
    EXPECT_EQ(DisplayFormatsOf(*controller.GetCurrentParameters()).DateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(FEnterprise.Column(QStringLiteral("SELECT CD_USER FROM USERS")), QStringList{"ANA"});
    EXPECT_EQ(MessageOf([&] { controller.Run(); }),
              QStringLiteral("ParametersController has not view to be saw"));

    controller.Model().InitializeReports();
    QStringList names;
    for (const auto& dataset : controller.Model().ReportDataSets())
        names << dataset->UserName;
    EXPECT_EQ(names, (QStringList{"PAYMENT_FORMS", "TAXES", "CURRENCIES", "CONFIGURATION"}));
}

} // namespace
