// Two programs saving quotes into one series through a Firebird server: every number
// once and none missing; a program killed half-way leaves only complete quotes.
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "FirebirdServer.h"
#include "QtPrinters.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

constexpr int SavesEach = 500;
constexpr int LinesEach = 2;
constexpr int WaitMs = 180000;

class NumberingServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
        Db = std::make_unique<DocumentsDatabase>(TFirebirdServer::Shared().Access());
        Db->AddNumberKey(DocumentTypes::BdgSls);
    }

    std::unique_ptr<QProcess> StartProgram(int index) {
        const TFirebirdServer& server = TFirebirdServer::Shared();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NUMBERING_SERVER"), server.HostName());
        environment.insert(QStringLiteral("NUMBERING_PASSWORD"), server.Password());
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(NUMBERING_HELPER),
                       {Db->Path(), Prefix(index), QString::number(SavesEach), QStringLiteral("A"),
                        QString::number(LinesEach)});
        EXPECT_TRUE(program->waitForStarted()) << program->errorString().toStdString();
        return program;
    }
    static QString Prefix(int index) { return QStringLiteral("P%1-").arg(index); }
    qint64 StoredBy(int index) {
        return Db->Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE ID_BDG_SLS STARTING WITH :prmP",
                         {{"prmP", Prefix(index)}});
    }

    // Numbers from the counter on, one after another, none twice; each quote with all
    // its lines and no line without its quote.
    void ExpectUnbrokenAndComplete(qint64 stored) {
        EXPECT_EQ(Db->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), stored);
        EXPECT_EQ(Db->Count("SELECT COUNT(DISTINCT NM_BDG_SLS) FROM BUDGETS_SLS WHERE CD_SERIES = 'A'"),
                  stored);
        EXPECT_EQ(Db->Count("SELECT MIN(NM_BDG_SLS) FROM BUDGETS_SLS"), 42);
        EXPECT_EQ(Db->Count("SELECT MAX(NM_BDG_SLS) FROM BUDGETS_SLS"), 41 + stored);
        EXPECT_EQ(Db->Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A'"), 41 + stored);
        EXPECT_EQ(Db->Count("SELECT COUNT(*) FROM BUDGETS_SLS H WHERE (SELECT COUNT(*) FROM LIN_BDG_SLS L "
                            "WHERE L.ID_BDG_SLS = H.ID_BDG_SLS) <> :prmLINES",
                            {{"prmLINES", LinesEach}}),
                  0);
        EXPECT_EQ(
            Db->Count("SELECT COUNT(*) FROM LIN_BDG_SLS L WHERE NOT EXISTS (SELECT 1 FROM BUDGETS_SLS H "
                      "WHERE H.ID_BDG_SLS = L.ID_BDG_SLS)"),
            0);
    }

    std::unique_ptr<DocumentsDatabase> Db;
};

TEST_F(NumberingServerTest, TwoProgramsStoreEveryNumberOnceWithoutAGap) {
    auto first = StartProgram(0);
    auto second = StartProgram(1);
    for (QProcess* program : {first.get(), second.get()}) {
        ASSERT_TRUE(program->waitForFinished(WaitMs));
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
    }
    ExpectUnbrokenAndComplete(2 * SavesEach);
}

// The server rolls back the killed program's open transaction at once: the other goes
// on, and the numbers stay unbroken.
TEST_F(NumberingServerTest, AProgramKilledHalfWayLeavesOnlyCompleteQuotesAndNoNumberTwice) {
    auto survivor = StartProgram(0);
    auto victim = StartProgram(1);
    const QDeadlineTimer deadline(WaitMs);
    bool ended = false;
    while (StoredBy(1) < SavesEach / 2 && !deadline.hasExpired() && !(ended = victim->waitForFinished(10))) {
    }
    ASSERT_FALSE(ended) << "the program ended before it was killed: "
                        << victim->readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(victim->processId()), SIGKILL);
    ASSERT_TRUE(victim->waitForFinished(WaitMs));
    ASSERT_TRUE(survivor->waitForFinished(WaitMs));
    EXPECT_EQ(survivor->exitCode(), 0) << survivor->readAllStandardError().toStdString();

    const qint64 killedStored = StoredBy(1);
    EXPECT_GE(killedStored, SavesEach / 2);
    EXPECT_LT(killedStored, SavesEach);
    EXPECT_EQ(StoredBy(0), SavesEach);
    ExpectUnbrokenAndComplete(SavesEach + killedStored);
}

} // namespace
