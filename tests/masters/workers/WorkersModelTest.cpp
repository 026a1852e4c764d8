#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.UserPassword.h"
#include "ModelWorkers.h"
#include "WorkersDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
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

QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
    QFile file(QDir(AFolder).filePath(AName));
    file.open(QIODevice::WriteOnly);
    file.write(ABytes);
    return file.fileName();
}

class WorkersModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddCategory(QStringLiteral("CARP"), QStringLiteral("Carpenter"));
        FDB.AddCategory(QStringLiteral("APP"), QStringLiteral("Apprentice"));
        FDB.AddContractType(QStringLiteral("FT"), QStringLiteral("Full time"));
        FDB.AddWorker(QStringLiteral("W1"), {{QStringLiteral("DS_WORKER"), QStringLiteral("Ana Lopez")},
                                             {QStringLiteral("CD_CATEGORY"), QStringLiteral("CARP")},
                                             {QStringLiteral("CITY"), QStringLiteral("Toledo")}});
        FDB.AddWorker(QStringLiteral("W2"),
                      {{QStringLiteral("DS_WORKER"), QStringLiteral("Bruno Diaz")},
                       {QStringLiteral("CD_CATEGORY"), QStringLiteral("APP")},
                       {QStringLiteral("CITY"), QStringLiteral("Madrid")},
                       {QStringLiteral("HIS_PASSWORD"), QStringLiteral("secret-of-w2")}});
        FModel = std::make_unique<TWorkersModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& AText) { FShown = AText; });
    }

    QStringList Listed() {
        QStringList codes;
        for (; !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_WORKER->AsString();
        return codes;
    }

    std::unique_ptr<TWorkerOrm> Worker(const QString& ACode) {
        auto found = FModel->FindRecord(ACode);
        if (!found) return nullptr;
        return std::unique_ptr<TWorkerOrm>(static_cast<TWorkerOrm*>(found.release()));
    }

    std::unique_ptr<TWorkerOrm> NewWorker(const QString& ACode) {
        auto worker = std::make_unique<TWorkerOrm>(TDisplayFormats());
        worker->New();
        FModel->SetDefaultValues(*worker);
        worker->FCD_WORKER->SetAsString(ACode);
        worker->FDS_WORKER->SetAsString(ACode + QStringLiteral(" name"));
        return worker;
    }

    WorkersDatabase FDB;
    std::unique_ptr<TWorkersModel> FModel;
    QString FShown;
};

TEST_F(WorkersModelTest, NewWorkerTakesDefaultsAndEveryValueSurvivesAReload) {
    auto worker = NewWorker(QStringLiteral("W3"));
    EXPECT_EQ(worker->FACTIVE->AsString(), QStringLiteral("Y"));
    EXPECT_EQ(worker->FWHATSAPP->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(worker->FCD_CATEGORY->IsNull());
    worker->FCD_CATEGORY->SetAsString(QStringLiteral("CARP"));
    worker->FCD_CONTRACT_TYPE->SetAsString(QStringLiteral("FT"));
    worker->FPRI_NORMAL_HOUR->SetAsFixed(TFixed::Parse(u"12.3456"));
    worker->Field(QStringLiteral("PRI_EXTRA_HOUR_HOLIDAY")).SetAsFixed(TFixed::Parse(u"7.0005"));
    worker->FOBSERVATIONS->SetAsString(QStringLiteral("Left-handed; size 44 boots"));
    worker->FDTE_CLOTHING_DELIVERY->SetAsDateTime(QDate(2025, 3, 14).startOfDay());
    worker->Post();
    ASSERT_TRUE(FModel->BusinessRulesValidate(*worker));
    FModel->Insert(*worker);

    TWorkersModel reopened(FDB.DB(), TDisplayFormats(), true);
    auto stored = Worker(QStringLiteral("W3"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FDS_CATEGORY->AsString(), QStringLiteral("Carpenter"));
    EXPECT_EQ(stored->FDS_CONTRACT_TYPE->AsString(), QStringLiteral("Full time"));
    EXPECT_EQ(stored->FPRI_NORMAL_HOUR->AsFixed().ToString(), QStringLiteral("12.3460"));
    // Half to even at the third place.
    EXPECT_EQ(stored->Field(QStringLiteral("PRI_EXTRA_HOUR_HOLIDAY")).AsFixed().ToString(),
              QStringLiteral("7.0000"));
    EXPECT_EQ(stored->FPRI_NORMAL_HOUR->DisplayText(QLocale::c()), QStringLiteral("12.35"));
    EXPECT_EQ(stored->FOBSERVATIONS->AsString(), QStringLiteral("Left-handed; size 44 boots"));
    EXPECT_EQ(stored->FDTE_CLOTHING_DELIVERY->AsDateTime().date(), QDate(2025, 3, 14));
    EXPECT_EQ(stored->FACTIVE->AsString(), QStringLiteral("Y"));
}

TEST_F(WorkersModelTest, CodeCheckShowsTheFirstForbiddenCharacter) {
    const struct {
        const char* Code;
        const char* Shown;
    } cases[] = {{"A/B", "Code contains invalid character: /"},
                 {"x*y/", "Code contains invalid character: *"},
                 {"Ab-1._ z", ""}};
    for (const auto& c : cases) {
        FShown.clear();
        auto worker = NewWorker(QString::fromUtf8(c.Code));
        worker->Post();
        const bool accepted = FModel->BusinessRulesValidate(*worker);
        EXPECT_EQ(accepted, FShown.isEmpty()) << c.Code;
        EXPECT_EQ(FShown, QString::fromUtf8(c.Shown)) << c.Code;
    }
}

TEST_F(WorkersModelTest, UpdateFindsTheRowByTheOldCodeAndKeepsThePassword) {
    auto before = Worker(QStringLiteral("W2"));
    ASSERT_TRUE(before);
    // Carried as stored, though the list never reads it.
    EXPECT_EQ(before->FHIS_PASSWORD->AsString(), QStringLiteral("secret-of-w2"));
    auto edited = before->Clone();
    edited->Edit();
    edited->FCD_WORKER->SetAsString(QStringLiteral("W9"));
    edited->FDS_WORKER->SetAsString(QStringLiteral("Bruno Diaz Jr"));
    edited->Post();
    FModel->Update(*edited, *before);
    EXPECT_EQ(FDB.Stored(QStringLiteral(
                  "SELECT DS_WORKER || '|' || HIS_PASSWORD FROM WORKERS WHERE CD_WORKER = 'W9'")),
              QStringLiteral("Bruno Diaz Jr|secret-of-w2"));
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_WORKER || '|' || DS_WORKER FROM WORKERS ORDER BY 1")),
              (QStringList{"W1|Ana Lopez", "W9|Bruno Diaz Jr"}));

    EXPECT_EQ(Raised([&] { FModel->Update(*edited, *before); }), QStringLiteral("Record not found!"));
    auto clash = Worker(QStringLiteral("W1"));
    clash->Edit();
    clash->FCD_WORKER->SetAsString(QStringLiteral("W9"));
    clash->Post();
    EXPECT_EQ(Raised([&] { FModel->Update(*clash, *Worker(QStringLiteral("W1"))); }),
              QStringLiteral("Update Imposible!  There is a problem with this operation"));
    EXPECT_EQ(Raised([&] { FModel->Insert(*Worker(QStringLiteral("W1"))); }),
              QStringLiteral("Insert imposible!  There is a problem with this operation"));
}

TEST_F(WorkersModelTest, ANewPasswordIsStoredAsItsDigestAndAStoredOneAsItIs) {
    const auto stored = [this](const char* ACode) {
        return FDB.Stored(QStringLiteral("SELECT HIS_PASSWORD FROM WORKERS WHERE CD_WORKER = '%1'")
                              .arg(QLatin1String(ACode)));
    };
    auto fresh = NewWorker(QStringLiteral("W3"));
    fresh->FHIS_PASSWORD->SetAsString(QStringLiteral("pw"));
    fresh->Post();
    FModel->Insert(*fresh);
    const QString digest = stored("W3");
    EXPECT_TRUE(IsSaltedPasswordDigest(digest)) << digest.toStdString();
    EXPECT_TRUE(SecretMatches(QStringLiteral("pw"), digest));

    // A copy of W3 takes its digest as it is; a new value typed over it is digested.
    FModel->ExecuteSearch(QString());
    auto copy = Worker(QStringLiteral("W3"))->Clone();
    copy->Edit();
    copy->FCD_WORKER->SetAsString(QStringLiteral("W4"));
    copy->Post();
    FModel->Insert(*copy);
    EXPECT_EQ(stored("W4"), digest);
    auto before = Worker(QStringLiteral("W4"));
    auto changed = before->Clone();
    changed->Edit();
    changed->FHIS_PASSWORD->SetAsString(QStringLiteral("other"));
    changed->Post();
    FModel->Update(*changed, *before);
    EXPECT_TRUE(IsSaltedPasswordDigest(stored("W4")));
    EXPECT_TRUE(SecretMatches(QStringLiteral("other"), stored("W4")));

    // A plain value of another row is no stored password of this one; a list row carries its own.
    auto borrower = NewWorker(QStringLiteral("W5"));
    borrower->FHIS_PASSWORD->SetAsString(QStringLiteral("secret-of-w2"));
    borrower->Post();
    FModel->Insert(*borrower);
    EXPECT_TRUE(SecretMatches(QStringLiteral("secret-of-w2"), stored("W5")));
    EXPECT_NE(stored("W5"), QStringLiteral("secret-of-w2"));
    FModel->ExecuteSearch(QStringLiteral("Bruno"));
    ASSERT_FALSE(FModel->Eof());
    EXPECT_EQ(FModel->GetCurrent()->FHIS_PASSWORD->AsString(), QStringLiteral("secret-of-w2"));
}

TEST_F(WorkersModelTest, AnEarlierDigestIsAcceptedOnceAndStoredSalted) {
    const QString read = QStringLiteral("SELECT HIS_PASSWORD FROM WORKERS WHERE CD_WORKER = 'W1'");
    const QString old = ShortPasswordDigest(QStringLiteral("chisel"));
    FDB.DB().ExecuteDirect(
        QStringLiteral("UPDATE WORKERS SET HIS_PASSWORD = '%1' WHERE CD_WORKER = 'W1'").arg(old));
    EXPECT_FALSE(FModel->CheckPassword(QStringLiteral("W1"), QStringLiteral("plane")));
    EXPECT_EQ(FDB.Stored(read), old);
    EXPECT_TRUE(FModel->CheckPassword(QStringLiteral("W1"), QStringLiteral("chisel")));
    const QString renewed = FDB.Stored(read);
    EXPECT_TRUE(IsSaltedPasswordDigest(renewed)) << renewed.toStdString();
    EXPECT_TRUE(FModel->CheckPassword(QStringLiteral("W1"), QStringLiteral("chisel")));
    EXPECT_EQ(FDB.Stored(read), renewed);
    // W2 holds its password in the clear, as no version wrote it: never a match.
    EXPECT_FALSE(FModel->CheckPassword(QStringLiteral("W2"), QStringLiteral("secret-of-w2")));
}

TEST_F(WorkersModelTest, PasswordAndPhotoStayOutOfTheListSearchAndReport) {
    const TListQuery* query = ListQueries().Find(QStringLiteral("WORKERS"));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->FindField(QStringLiteral("HIS_PASSWORD")), nullptr);
    EXPECT_EQ(query->FindField(QStringLiteral("IMG_PHOTO")), nullptr);
    EXPECT_NE(query->FindField(QStringLiteral("DTE_CLOTHING_DELIVERY")), nullptr);
    EXPECT_FALSE(query->SQL.join(u' ').contains(QStringLiteral("HIS_PASSWORD")));
    const QStringList searched =
        FDB.Column(QStringLiteral("SELECT CD_FIELD FROM SEARCH_FIELDS WHERE CD_SEARCH = 'WORKERS'"));
    EXPECT_TRUE(searched.contains(QStringLiteral("CAT.DS_CATEGORY"))) << searched.join(u',').toStdString();
    EXPECT_FALSE(searched.join(u',').contains(QStringLiteral("HIS_PASSWORD")));
    FModel->ExecuteSearch(QStringLiteral("secret"));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(WorkersModelTest, SearchMatchesWordsOverJoinedColumnsInTheChosenOrder) {
    FModel->ExecuteSearch(QStringLiteral("madrid apprentice bruno"));
    EXPECT_EQ(Listed(), QStringList{"W2"});
    FModel->ExecuteSearch(QStringLiteral("carpenter"));
    EXPECT_EQ(Listed(), QStringList{"W1"});
    FModel->OrderBy() = {TOrderField{QStringLiteral("CD_CATEGORY"), ftWideString}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"W2", "W1"}));
    FModel->ExecuteSearch(QStringLiteral("nobody"));
    EXPECT_TRUE(FModel->Eof());
}

TEST_F(WorkersModelTest, DeleteTakesTheFilesOrLeavesEverything) {
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
        FDB.AddFile(QStringLiteral("W1"), QLatin1String(name));
    FDB.AddFile(QStringLiteral("W2"), QStringLiteral("1.pdf"));
    FModel->Delete(*Worker(QStringLiteral("W1")));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM WORKERS WHERE CD_WORKER = 'W1'")), 0);
    EXPECT_EQ(FDB.Files(QStringLiteral("W1")), 0);
    EXPECT_EQ(FDB.Files(QStringLiteral("W2")), 1);
    EXPECT_EQ(Raised([&] { FModel->Delete(*NewWorker(QStringLiteral("W1"))); }),
              QStringLiteral("Record not found!"));

    for (const char* name : {"a.pdf", "b.pdf"})
        FDB.AddFile(QStringLiteral("W2"), QLatin1String(name));
    FDB.RefuseWorkerDeletes();
    EXPECT_EQ(Raised([&] { FModel->Delete(*Worker(QStringLiteral("W2"))); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM WORKERS WHERE CD_WORKER = 'W2'")), 1);
    EXPECT_EQ(FDB.Files(QStringLiteral("W2")), 3);
}

TEST_F(WorkersModelTest, FilesAreImportedPerWorkerExportedAndDeleted) {
    QTemporaryDir folder;
    const QString contract = WriteFile(folder.path(), QStringLiteral("CONTRACT.PDF"), "%PDF-contract");
    FModel->ImportFile(QStringLiteral("W1"), contract);
    EXPECT_TRUE(FModel->FileExistsPreviously(QStringLiteral("W1"), QStringLiteral("CONTRACT.PDF")));
    EXPECT_FALSE(FModel->FileExistsPreviously(QStringLiteral("W2"), QStringLiteral("CONTRACT.PDF")));
    EXPECT_NE(Raised([&] { FModel->ImportFile(QStringLiteral("W1"), contract); }),
              QStringLiteral("nothing raised"));
    EXPECT_EQ(FDB.Files(QStringLiteral("W1")), 1);

    // A path that cannot be read as a file stores nothing and names the file.
    const QString unreadable = QDir(folder.path()).filePath(QStringLiteral("PAYSLIP.PDF"));
    QDir().mkpath(unreadable);
    EXPECT_TRUE(Raised([&] {
                    FModel->ImportFile(QStringLiteral("W1"), unreadable);
                }).contains(QDir::toNativeSeparators(unreadable)));
    EXPECT_EQ(FDB.Files(QStringLiteral("W1")), 1);

    FModel->RefreshFiles(QStringLiteral("W1"));
    ASSERT_FALSE(FModel->FilesEof());
    auto file = FModel->GetCurrentFile();
    EXPECT_EQ(file->FDS_FILE_WORKER->AsString(), QStringLiteral("CONTRACT.PDF"));
    EXPECT_EQ(file->FDTE_INSERT->AsDateTime(), QDate::currentDate().startOfDay());
    const qint64 id = file->FID_FILE_WORKER->AsInteger();
    FModel->NextFile();
    EXPECT_TRUE(FModel->FilesEof());

    QTemporaryDir out;
    const QString temp = FModel->ExportFileTemp(out.path(), id);
    EXPECT_TRUE(temp.endsWith(QStringLiteral(".PDF")));
    EXPECT_NE(QFileInfo(temp).fileName(), QStringLiteral("CONTRACT.PDF"));
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QString exported = FModel->ExportFile(out.path(), id);
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-contract"));

    // A file of another worker is neither exported nor deleted through this one.
    FDB.AddFile(QStringLiteral("W2"), QStringLiteral("other.pdf"));
    const qint64 other =
        FDB.Stored(QStringLiteral("SELECT ID_FILE_WORKER FROM FILES_WORKER WHERE CD_WORKER = 'W2'"))
            .toLongLong();
    EXPECT_TRUE(FModel->ExportFileTemp(out.path(), other).isEmpty());
    EXPECT_EQ(FShown, QStringLiteral("Document not found!"));
    EXPECT_EQ(Raised([&] { FModel->DeleteFile(other); }),
              QStringLiteral("It was impossible find the file to delete"));
    EXPECT_EQ(FDB.Files(QStringLiteral("W2")), 1);

    FModel->DeleteFile(QStringLiteral("W1"), QStringLiteral("CONTRACT.PDF"));
    EXPECT_EQ(FDB.Files(QStringLiteral("W1")), 0);
    EXPECT_EQ(Raised([&] { FModel->DeleteFile(QStringLiteral("W1"), QStringLiteral("CONTRACT.PDF")); }),
              QStringLiteral("It was impossible find the file to delete"));
}

TEST_F(WorkersModelTest, CatalogueListsShowRowsAddedMeanwhile) {
    const auto codes = [](TQuery& AQuery) {
        QStringList list;
        for (; !AQuery.Eof(); AQuery.Next())
            list << AQuery.Value(0).toString();
        return list;
    };
    FDB.AddCategory(QStringLiteral("BOSS"), QStringLiteral("Foreman"));
    FDB.AddContractType(QStringLiteral("PT"), QStringLiteral("Part time"));
    FModel->RefreshCategories();
    FModel->RefreshContractTypes();
    EXPECT_TRUE(codes(FModel->Categories()).contains(QStringLiteral("BOSS")));
    EXPECT_TRUE(codes(FModel->ContractTypes()).contains(QStringLiteral("PT")));
}

} // namespace
