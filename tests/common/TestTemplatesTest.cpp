// Shared template files: built once per key, replaced on a new key, never left half
// built, and copied so that no test sees another's changes.

#include "TestTemplates.h"
#include "Corvelan.Exceptions.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Templates named after this process and the test, removed with the test.
class SharedTemplates : public ::testing::Test {
protected:
    void TearDown() override {
        if (!FFolder.isEmpty()) QDir(FFolder).removeRecursively();
    }
    QString Name() const {
        return QStringLiteral("check-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    // The file of the template, with a table T holding the value; counts the builds.
    QString Shared(const QByteArray& key, const QString& value) {
        const QString file = SharedTemplateFile(Name(), key, [&](TDBController& db, const QDir& folder) {
            ++FBuilds;
            db.ExecuteDirect(QStringLiteral("CREATE TABLE T (V VARCHAR(10))"));
            db.ExecuteDirect(QStringLiteral("INSERT INTO T VALUES ('%1')").arg(value));
            QFile side(folder.filePath(QStringLiteral("side.txt")));
            if (!side.open(QIODevice::WriteOnly) || side.write(value.toUtf8()) < 0)
                throw Exception(QStringLiteral("Cannot write the side file"));
        });
        FFolder = QFileInfo(QFileInfo(file).absolutePath()).absolutePath();
        return file;
    }
    // What the name's folder holds besides lock files.
    QStringList Kept() const {
        QStringList kept = QDir(FFolder).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        kept.removeIf([](const QString& entry) { return entry.endsWith(QStringLiteral(".lock")); });
        return kept;
    }

    std::atomic<int> FBuilds = 0;
    QString FFolder;
};

QString SideFileOf(const QString& file) {
    QFile side(QFileInfo(file).dir().filePath(QStringLiteral("side.txt")));
    return side.open(QIODevice::ReadOnly) ? QString::fromUtf8(side.readAll()) : QString();
}

} // namespace

TEST_F(SharedTemplates, AKeyIsBuiltOnceWithItsSideFiles) {
    const QString file = Shared("one", QStringLiteral("first"));
    EXPECT_EQ(Shared("one", QStringLiteral("second")), file);
    EXPECT_EQ(FBuilds, 1);
    EXPECT_EQ(SideFileOf(file), QStringLiteral("first"));
    TemplateCopy copy(file, QStringLiteral("COPY"));
    EXPECT_EQ(copy.Column(QStringLiteral("SELECT V FROM T")), QStringList{"first"});
}

TEST_F(SharedTemplates, ANewKeyBuildsAgainAndRemovesTheOlderTemplate) {
    const QString older = Shared("one", QStringLiteral("first"));
    const QString newer = Shared("two", QStringLiteral("second"));
    EXPECT_NE(newer, older);
    EXPECT_EQ(FBuilds, 2);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(older).absolutePath()));
    EXPECT_EQ(Kept(), QStringList{QFileInfo(newer).dir().dirName()});
    TemplateCopy copy(newer, QStringLiteral("COPY"));
    EXPECT_EQ(copy.Column(QStringLiteral("SELECT V FROM T")), QStringList{"second"});
}

// The failure travels on; nothing of the build stays, so the next call builds afresh.
TEST_F(SharedTemplates, AFailedBuildLeavesNothingBehind) {
    const auto failing = [](TDBController& db, const QDir& folder) {
        db.ExecuteDirect(QStringLiteral("CREATE TABLE T (V VARCHAR(10))"));
        QFile(folder.filePath(QStringLiteral("side.txt"))).open(QIODevice::WriteOnly);
        throw Exception(QStringLiteral("the build broke"));
    };
    try {
        SharedTemplateFile(Name(), "one", failing);
        ADD_FAILURE() << "the failure was swallowed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("the build broke"));
    }
    FFolder = QDir(QStringLiteral(TEST_TEMPLATE_DIR)).filePath(Name());
    EXPECT_TRUE(Kept().isEmpty()) << Kept().join(' ').toStdString();
    const QString file = Shared("one", QStringLiteral("first"));
    EXPECT_EQ(FBuilds, 1);
    EXPECT_EQ(SideFileOf(file), QStringLiteral("first"));
}

// A caller that comes while another builds waits for that build and takes its file.
TEST_F(SharedTemplates, ConcurrentCallersShareOneBuild) {
    const auto slowBuilder = [this](TDBController& db, const QDir&) {
        ++FBuilds;
        QThread::msleep(300);
        db.ExecuteDirect(QStringLiteral("CREATE TABLE T (V VARCHAR(10))"));
    };
    std::vector<QString> files(4);
    std::vector<std::thread> callers;
    for (size_t i = 0; i < files.size(); ++i)
        callers.emplace_back([&, i] { files[i] = SharedTemplateFile(Name(), "one", slowBuilder); });
    for (std::thread& caller : callers)
        caller.join();
    FFolder = QFileInfo(QFileInfo(files[0]).absolutePath()).absolutePath();
    EXPECT_EQ(FBuilds, 1);
    EXPECT_EQ(std::count(files.begin(), files.end(), files[0]), 4);
    EXPECT_TRUE(QFileInfo::exists(files[0]));
}

TEST_F(SharedTemplates, CopiesChangeNeitherTheTemplateNorEachOther) {
    const QString file = Shared("one", QStringLiteral("first"));
    const QByteArray before = [&] {
        QFile original(file);
        return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }();
    TemplateCopy changed(file, QStringLiteral("COPY"));
    changed.Exec(QStringLiteral("UPDATE T SET V = :prmV"),
                 {{QStringLiteral("prmV"), QStringLiteral("changed")}});
    TemplateCopy other(file, QStringLiteral("COPY"));
    EXPECT_EQ(other.Column(QStringLiteral("SELECT V FROM T")), QStringList{"first"});
    EXPECT_EQ(changed.Count(QStringLiteral("SELECT COUNT(*) FROM T WHERE V = 'changed'")), 1);
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST(ProgramStamps, FollowTheProgramsFileAndRefuseAMissingOne) {
    QTemporaryDir folder;
    const QString program = QDir(folder.path()).filePath(QStringLiteral("program"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first");
    file.close();
    const QByteArray first = ProgramStamp(program);
    EXPECT_EQ(ProgramStamp(program), first);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_NE(ProgramStamp(program), first);
    EXPECT_NE(ProgramStamp(), first);
    try {
        ProgramStamp(QDir(folder.path()).filePath(QStringLiteral("missing")));
        ADD_FAILURE() << "a missing program was stamped";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("is missing: build it first"))) << e.what();
    }
}

// Each language has its own system template, made in that language.
TEST(StandardTemplates, EachLanguageHasItsOwnSystemDatabase) {
    SystemCopy english;
    SystemCopy spanish(TLanguageLocation::es_ES);
    const QString about = QStringLiteral("SELECT DS_OPTION FROM OPTIONS WHERE CD_OPTION = 'Help_About'");
    EXPECT_EQ(english.Column(QStringLiteral("SELECT DB_LANGUAGE FROM CONTROL")), QStringList{"en_GB"});
    EXPECT_EQ(spanish.Column(QStringLiteral("SELECT DB_LANGUAGE FROM CONTROL")), QStringList{"es_ES"});
    EXPECT_EQ(spanish.Column(about), QStringList{"Acerca de Corvelan"});
    EXPECT_NE(english.Column(about), spanish.Column(about));
    EXPECT_EQ(english.Name(), QStringLiteral("CORVELAN"));
}
