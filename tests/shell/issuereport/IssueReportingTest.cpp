#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "ModelIssueReporting.h"
#include "ORMIssueReporting.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TFailureReport Failure(const QString& AClass, const QString& AMessage, const QString& ASender) {
    return {AClass, AMessage, ASender};
}

} // namespace

TEST(IssueReportingTest, TheMessageStartsAfterTheLastClosingBracket) {
    const QList<QPair<QString, QString>> cases{{"[A][B] text", " text"},
                                               {"no tags at all", "no tags at all"},
                                               {"[A] one ] two", " two"},
                                               {"[only a tag]", ""},
                                               {"", ""}};
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(IssueReporting::MessageAfterTags(message), expected) << message.toStdString();
}

TEST(IssueReportingTest, TheRecordSplitsTheClassesIntoNameAndScope) {
    const auto own = IssueReporting::IssueFromFailure(
        Failure("EcvModelRecordNotFound", "[DB][X] Record not found!", "TCustomersController"),
        TDisplayFormats());
    EXPECT_EQ(own->FMESSAGE->AsString(), QStringLiteral(" Record not found!"));
    EXPECT_EQ(own->FQUALIFIEDCLASSNAME->AsString(), QStringLiteral("EcvModelRecordNotFound"));
    EXPECT_EQ(own->FCLASSNAME->AsString(), QStringLiteral("EcvModelRecordNotFound"));
    EXPECT_EQ(own->FUNITNAME->AsString(), QString());
    EXPECT_EQ(own->FSENDER_CLASSNAME->AsString(), QStringLiteral("TCustomersController"));

    const auto library = IssueReporting::IssueFromFailure(
        Failure("std::__cxx11::range_error", "bad", "QPushButton BtnSave"), TDisplayFormats());
    EXPECT_EQ(library->FCLASSNAME->AsString(), QStringLiteral("range_error"));
    EXPECT_EQ(library->FUNITNAME->AsString(), QStringLiteral("std::__cxx11"));
    EXPECT_EQ(library->FUNITSCOPE->AsString(), QStringLiteral("std"));
    EXPECT_EQ(library->FSENDER_CLASSNAME->AsString(), QStringLiteral("QPushButton BtnSave"));
    EXPECT_EQ(library->Clone()->FUNITNAME->AsString(), QStringLiteral("std::__cxx11"));
}

// A long failure (a lost connection said in the language, then the engine's words) is
// kept whole for the user to read and send.
TEST(IssueReportingTest, ALongMessageIsKeptWhole) {
    const QString message =
        QString::fromUtf8("Se perdió la conexión con el servidor de la base de datos. ").repeated(8);
    const auto issue =
        IssueReporting::IssueFromFailure(Failure("EDatabaseError", message, "Timer"), TDisplayFormats());
    EXPECT_EQ(issue->FMESSAGE->AsString(), message);
    EXPECT_EQ(issue->Clone()->FMESSAGE->AsString(), message);
}

TEST(IssueReportingTest, BeforeTheLoginTheTextHasOnlyTheHeadingsAndTheIssue) {
    TSetup setup;
    const auto issue =
        IssueReporting::IssueFromFailure(Failure("Exception", "[A][B] text", "Timer"), TDisplayFormats());
    const QStringList expected{"[LOGIN INFORMATION]",
                               "",
                               "[MAIN DATABASE CONNECTION INFORMATION]",
                               "",
                               "[ENTERPRISE DATABASE CONNECTION INFORMATION]",
                               "",
                               "[ISSUE INFORMATION]",
                               "Message           =>  text",
                               "Qualified Name    => Exception",
                               "Class Name        => Exception",
                               "Unit Name         => ",
                               "Unit Scope        => ",
                               "Sender Class Name => Timer",
                               "Sender Unit Name  => "};
    EXPECT_EQ(IssueReporting::IssueText(setup, *issue), expected);
}

TEST(IssueReportingTest, AfterTheLoginTheTextNamesUserAndConnectionsButNoPassword) {
    TestDatabase database(QStringLiteral("CORVELAN"));
    TSetup setup;
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->Edit();
    user->FCD_USER->SetAsString(QStringLiteral("MASTER"));
    user->FDS_USER->SetAsString(QStringLiteral("Master user for the Application"));
    user->FTHE_PASSWORD->SetAsString(QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"));
    user->FCONFIGURATOR->SetAsString(QStringLiteral("Y"));
    user->Post();
    setup.SetUserLogged(std::move(user));
    auto system = database.NewController();
    system->SetPlainPassword(QStringLiteral("engine-secret"));
    setup.SetMainDBController(std::move(system));
    auto enterprise = database.NewController();
    enterprise->SetDatabase(QStringLiteral("ENT_01"));
    setup.SetDBController(std::move(enterprise));

    const auto issue =
        IssueReporting::IssueFromFailure(Failure("Exception", "boom", "Timer"), TDisplayFormats());
    const QStringList text = IssueReporting::IssueText(setup, *issue);
    for (const char* line :
         {"User code currently logged => MASTER",
          "User name                  => Master user for the Application", "Is Configurator (Master)   => Y",
          "Database       => CORVELAN", "User Name      => SYSDBA", "DB Version     => DB not connected",
          "Database       => ENT_01"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    const QString all = text.join(u'\n');
    EXPECT_FALSE(all.contains(QStringLiteral("engine-secret")));
    EXPECT_FALSE(all.contains(QStringLiteral("0123456789ABCDEF")));
}

TEST(IssueReportingTest, TheMailCarriesTheDescriptionTheReplyAddressAndTheText) {
    const QString body =
        IssueReporting::MailBody(QStringLiteral("La factura no se guarda"), QStringLiteral("ana@example.com"),
                                 {QStringLiteral("[ISSUE INFORMATION]"), QStringLiteral("x => y")});
    EXPECT_TRUE(body.contains(QStringLiteral("La factura no se guarda")));
    EXPECT_TRUE(body.contains(QStringLiteral("ana@example.com")));
    EXPECT_TRUE(body.endsWith(QStringLiteral("[ISSUE INFORMATION]\nx => y")));
}
