#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.XPlatformTools.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

namespace {

class EcvTestFailure : public Exception {
public:
    EcvTestFailure() : Exception(QStringLiteral("Record not found")) {}
};

class ExceptionGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Reports.push_back(report); });
    }
    void TearDown() override { TExceptionGuard::SetHandler(nullptr); }

    std::vector<TFailureReport> Reports;
};

} // namespace

TEST_F(ExceptionGuardTest, ReportsEachKindOfFailureWithItsClassAndSender) {
    EXPECT_FALSE(TExceptionGuard::Run(QStringLiteral("Customers"), [] { throw EcvTestFailure(); }));
    TExceptionGuard::Run(QStringLiteral("Items"), [] { throw std::runtime_error("disk full"); });
    TExceptionGuard::Run(QStringLiteral("Timer"), [] { throw 42; });

    ASSERT_EQ(Reports.size(), 3u);
    EXPECT_EQ(Reports[0].ClassName, QStringLiteral("(anonymous namespace)::EcvTestFailure"));
    EXPECT_EQ(Reports[0].Message, QStringLiteral("Record not found"));
    EXPECT_EQ(Reports[0].Sender, QStringLiteral("Customers"));
    EXPECT_EQ(Reports[1].ClassName, QStringLiteral("std::runtime_error"));
    EXPECT_EQ(Reports[1].Message, QStringLiteral("disk full"));
    EXPECT_EQ(Reports[2].ClassName, QStringLiteral("unknown"));
}

TEST_F(ExceptionGuardTest, AFailureKeepingItsCauseIsNamedAsTheFailureThrown) {
    TExceptionGuard::Run(QStringLiteral("Customers"), [] {
        try {
            throw std::runtime_error("refused");
        } catch (...) {
            std::throw_with_nested(EcvTestFailure());
        }
    });
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].ClassName, QStringLiteral("(anonymous namespace)::EcvTestFailure"));
    EXPECT_EQ(Reports[0].Message, QStringLiteral("Record not found"));
}

TEST_F(ExceptionGuardTest, ASilentAbortAndANormalEndReportNothing) {
    EXPECT_FALSE(TExceptionGuard::Run(QStringLiteral("Login"), [] { throw ESilentAbort(); }));
    EXPECT_TRUE(TExceptionGuard::Run(QStringLiteral("Login"), [] {}));
    EXPECT_TRUE(Reports.empty());
}

TEST_F(ExceptionGuardTest, AFailingHandlerDoesNotEscape) {
    TExceptionGuard::SetHandler([](const TFailureReport&) { throw std::logic_error("handler broken"); });
    EXPECT_NO_THROW(
        TExceptionGuard::Run(QStringLiteral("Items"), [] { throw Exception(QStringLiteral("x")); }));
}

// A guarded handler gets the signal's arguments it declares; its failure is reported
// under the name given and never leaves the emitting object.
TEST_F(ExceptionGuardTest, ConnectedHandlersTakeTheArgumentsTheyDeclareAndReportTheirFailures) {
    QObject sender;
    QString received;
    TExceptionGuard::Connect(&sender, &QObject::objectNameChanged, &sender, QStringLiteral("Named"),
                             [&received](const QString& name) { received = name; });
    TExceptionGuard::Connect(&sender, &QObject::objectNameChanged, &sender, QStringLiteral("Renamer"),
                             [] { throw Exception(QStringLiteral("refused")); });
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("Quotes")));
    EXPECT_EQ(received, QStringLiteral("Quotes"));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Message, QStringLiteral("refused"));
    EXPECT_EQ(Reports[0].Sender, QStringLiteral("Renamer"));
}

TEST(XPlatformTest, TheSystemServiceStartsProgramsWithoutAShell) {
    EXPECT_TRUE(TXPlatform::OpenExternalProgram(QStringLiteral("/bin/true"), QStringLiteral("a b; c")));
    EXPECT_FALSE(
        TXPlatform::OpenExternalProgram(QStringLiteral("/nonexistent/CorvelanDBShuttle"), QString()));
    EXPECT_FALSE(TXPlatform::OpenURL(QStringLiteral("  ")));
}
