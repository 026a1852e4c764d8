// The attached documents and images of items on a whole enterprise database: the
// list of one owner, replacing, deleting, exporting and viewing copies.

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.Setup.h"
#include "ORMItemFiles.h"
#include "TestFailures.h"
#include "TestTemplates.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct TInstance {
    const char* Label;
    const TAttachmentTable& Table;
    std::function<std::unique_ptr<TCustomOrm>()> NewRecord;
};

const QList<TInstance>& Instances() {
    static const QList<TInstance> instances{
        {"documents", ItemFilesTable(), [] { return std::make_unique<TFileItemOrm>(TDisplayFormats()); }},
        {"images", ItemImagesTable(), [] { return std::make_unique<TImageItemOrm>(TDisplayFormats()); }}};
    return instances;
}

class ItemAttachmentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FEnterprise.Exec(QStringLiteral("INSERT INTO TAXES (CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, "
                                        "DTE_INI_EFFECT, SPECIAL) VALUES ('G', 'General', 21, 0, "
                                        "'2020-01-01', 'N')"));
        for (const char* item : {"CHAIR", "TABLE"})
            FEnterprise.Exec(QStringLiteral("INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX) "
                                            "VALUES (:prmCODE, 'Y', :prmCODE, 'G')"),
                             {{QStringLiteral("prmCODE"), QString::fromLatin1(item)}});
    }
    QString File(const QString& ARelative, const QByteArray& ABytes) {
        const QString path = QDir(FFiles.path()).filePath(ARelative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }
    TAttachedFiles Files(const TInstance& AInstance, const QString& AOwner) {
        TAttachedFiles files(FEnterprise.DB(), AInstance.Table);
        files.SetOwner(AOwner);
        return files;
    }
    // "name=bytes" of every stored file of the owner, by number.
    QStringList Stored(const TInstance& AInstance, const QString& AOwner) {
        const TAttachmentTable& table = AInstance.Table;
        return FEnterprise.Column(
            QStringLiteral(
                "SELECT %1 || '=' || COALESCE(CAST(%2 AS VARCHAR(50)), '') FROM %3 WHERE CD_ITEM = "
                ":prmOWNER ORDER BY %4")
                .arg(table.NameColumn, table.BlobColumn, table.Table, table.IdColumn),
            {{QStringLiteral("prmOWNER"), AOwner}});
    }
    // Walks the owner's list: number and name of each row.
    QList<QPair<qint64, QString>> Listed(const TInstance& AInstance, TAttachedFiles& AFiles,
                                         const QString& AOwner) {
        QList<QPair<qint64, QString>> rows;
        for (AFiles.Refresh(AOwner); !AFiles.Eof(); AFiles.Next()) {
            auto record = AInstance.NewRecord();
            AFiles.GetCurrent(*record);
            EXPECT_EQ(record->Field(QStringLiteral("CD_ITEM")).AsString(), AOwner);
            EXPECT_EQ(record->Field(QStringLiteral("DTE_INSERT")).AsDateTime(),
                      QDateTime(QDate::currentDate(), QTime(0, 0)));
            EXPECT_TRUE(record->Field(QStringLiteral("BLOB_FILE")).IsNull()) << "bytes are read when viewed";
            rows.append({record->Field(AInstance.Table.IdColumn).AsInteger(),
                         record->Field(AInstance.Table.NameColumn).AsString()});
        }
        return rows;
    }

    EnterpriseWithoutRowsCopy FEnterprise;
    QTemporaryDir FFiles;
};

TEST_F(ItemAttachmentsTest, TheListHoldsTheOwnersFilesAndNumbersAreNeverReused) {
    for (const TInstance& instance : Instances()) {
        SCOPED_TRACE(instance.Label);
        auto chair = Files(instance, QStringLiteral("CHAIR"));
        auto table = Files(instance, QStringLiteral("TABLE"));
        for (const QString name : {"a.pdf", "b.pdf", "c.pdf"})
            chair.Import(File(QStringLiteral("in/") + name, name.toLatin1()));
        table.Import(File(QStringLiteral("in/a.pdf"), "table's"));
        auto rows = Listed(instance, chair, QStringLiteral("CHAIR"));
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows.at(0).second, QStringLiteral("a.pdf"));
        EXPECT_EQ(rows.at(2).second, QStringLiteral("c.pdf"));
        const qint64 last = Listed(instance, table, QStringLiteral("TABLE")).at(0).first;
        EXPECT_GT(last, rows.at(2).first) << "one numbering for every owner";

        table.DeleteFile(last);
        chair.Import(File(QStringLiteral("in/d.pdf"), "d"));
        const auto after = Listed(instance, chair, QStringLiteral("CHAIR"));
        ASSERT_EQ(after.size(), 4);
        EXPECT_GT(after.at(3).first, last) << "the last number deleted is not given again";
        EXPECT_NO_THROW(chair.Next()) << "moving past the end stays at the end";
        EXPECT_THROW(chair.GetCurrent(*instance.NewRecord()), Exception);
    }
}

TEST_F(ItemAttachmentsTest, DeletingTakesOnlyTheListedOwnersFiles) {
    const TInstance& instance = Instances().at(0);
    auto chair = Files(instance, QStringLiteral("CHAIR"));
    auto table = Files(instance, QStringLiteral("TABLE"));
    chair.Import(File(QStringLiteral("offer.pdf"), "chair"));
    table.Import(File(QStringLiteral("offer.pdf"), "table"));
    const qint64 tables = Listed(instance, table, QStringLiteral("TABLE")).at(0).first;
    chair.Refresh(QStringLiteral("CHAIR"));

    const QString missing = QString::fromLatin1(TAttachedFiles::TextFileNotFoundToDelete);
    EXPECT_EQ(MessageOf([&] { chair.DeleteFile(tables); }), missing);
    EXPECT_EQ(MessageOf([&] { chair.DeleteFile(QStringLiteral("unknown.pdf")); }), missing);
    EXPECT_TRUE(chair.Export(FFiles.path(), tables).isEmpty());
    EXPECT_TRUE(chair.ExportTemp(FFiles.path(), tables).isEmpty());
    chair.DeleteFile(QStringLiteral("offer.pdf"));
    EXPECT_TRUE(Stored(instance, QStringLiteral("CHAIR")).isEmpty());
    EXPECT_EQ(Stored(instance, QStringLiteral("TABLE")), QStringList{QStringLiteral("offer.pdf=table")});
}

TEST_F(ItemAttachmentsTest, AReplacementIsReadFirstAndSwappedInOneTransaction) {
    const TInstance& instance = Instances().at(1);
    auto chair = Files(instance, QStringLiteral("CHAIR"));
    chair.Import(File(QStringLiteral("old/front.png"), "old"));
    EXPECT_TRUE(chair.ExistsPreviously(QStringLiteral("front.png")));
    EXPECT_FALSE(Files(instance, QStringLiteral("TABLE")).ExistsPreviously(QStringLiteral("front.png")));

    // A folder of that name cannot be read as a file, whatever the user's rights.
    const QString unreadable = QDir(FFiles.path()).filePath(QStringLiteral("folder/front.png"));
    QDir().mkpath(unreadable);
    EXPECT_FALSE(MessageOf([&] { chair.Replace(unreadable); }).isEmpty());
    EXPECT_FALSE(
        MessageOf([&] { chair.Import(QDir(FFiles.path()).filePath(QStringLiteral("none.png"))); }).isEmpty());
    EXPECT_EQ(Stored(instance, QStringLiteral("CHAIR")), QStringList{QStringLiteral("front.png=old")});

    chair.Replace(File(QStringLiteral("new/front.png"), "new"));
    EXPECT_EQ(Stored(instance, QStringLiteral("CHAIR")), QStringList{QStringLiteral("front.png=new")});
}

TEST_F(ItemAttachmentsTest, ExportsAndViewCopiesUseTheBaseNameOnly) {
    const TInstance& instance = Instances().at(0);
    FEnterprise.Exec(QStringLiteral("INSERT INTO FILES_ITEM (CD_ITEM, DS_FILE_ITEM, DTE_INSERT, BLOB_FILE) "
                                    "VALUES ('CHAIR', '../x.pdf', CURRENT_DATE, 'dotted')"));
    auto chair = Files(instance, QStringLiteral("CHAIR"));
    const qint64 id = Listed(instance, chair, QStringLiteral("CHAIR")).at(0).first;
    const QDir out(QDir(FFiles.path()).filePath(QStringLiteral("out")));
    QDir().mkpath(out.path());
    EXPECT_EQ(chair.Export(out.path(), id), out.filePath(QStringLiteral("x.pdf")));
    EXPECT_EQ(chair.Export(out.path(), id), out.filePath(QStringLiteral("x (1).pdf")))
        << "a second export is written beside the first";
    EXPECT_EQ(chair.Export(out.path(), id), out.filePath(QStringLiteral("x (2).pdf")));
    EXPECT_EQ(
        out.entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("x (1).pdf"), QStringLiteral("x (2).pdf"), QStringLiteral("x.pdf")}));
    EXPECT_FALSE(QFileInfo::exists(QDir(FFiles.path()).filePath(QStringLiteral("x.pdf"))));

    qputenv("XDG_CACHE_HOME", QDir(FFiles.path()).filePath(QStringLiteral("cache")).toUtf8());
    TSetup setup;
    const QString folder = setup.GetTemporalFolder();
    const QString copy = chair.ExportTemp(folder, id);
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(copy).fileName().endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QFile::permissions(copy) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("dotted"));
    setup.CleanTemporalFolder();
    EXPECT_FALSE(QFileInfo::exists(copy));
}

} // namespace
