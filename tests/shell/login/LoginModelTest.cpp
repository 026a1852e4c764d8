#include "Corvelan.ORMUser.h"
#include "Corvelan.UserPassword.h"
#include "ModelLogin.h"
#include "QtPrinters.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

class LoginModelTest : public ::testing::Test {
protected:
    SystemCopy Database;

    qint64 Counter(const QString& AUser) {
        return Database.Count(
            QStringLiteral("SELECT ACCESS_COUNTER FROM USERS WHERE CD_USER = '%1'").arg(AUser));
    }
    void SetUser(const QString& AUser, const QString& AAssignments) {
        Database.Exec(QStringLiteral("UPDATE USERS SET %1 WHERE CD_USER = '%2'").arg(AAssignments, AUser));
    }
    QString Column(const QString& AUser, const QString& AColumn) {
        return Database
            .Column(QStringLiteral("SELECT %1 FROM USERS WHERE UPPER(CD_USER) = '%2'")
                        .arg(AColumn, AUser.toUpper()))
            .value(0);
    }
};

TEST_F(LoginModelTest, ChecksTheDigestOfTheTrimmedPasswordWithTheCodeInAnyCase) {
    TLoginModel model(Database.DB());
    struct TCase {
        const char* User;
        const char* Password;
        bool Correct;
    };
    const TCase cases[] = {{"MASTER", "plumvate", true}, {"master", " plumvate ", true},
                           {"User", "plumvate", true},   {"MASTER", "Plumvate", false},
                           {"MASTER", "", false},        {"NOBODY", "plumvate", false}};
    for (const TCase& c : cases)
        EXPECT_EQ(model.UserCorrect(QLatin1String(c.User), QLatin1String(c.Password)), c.Correct)
            << c.User << " / " << c.Password;

    // An earlier version's digest stored in lower case still matches.
    SetUser(
        QStringLiteral("USER"),
        QStringLiteral("THE_PASSWORD = '%1'").arg(UserPasswordDigest(QStringLiteral("plumvate")).toLower()));
    EXPECT_TRUE(model.UserCorrect(QStringLiteral("USER"), QStringLiteral("plumvate")));
}

TEST_F(LoginModelTest, ForcesTheChangeByRoleCounterAndResetFlagAndCountsOnlyWhenNotForced) {
    TLoginModel model(Database.DB());
    const QString other = QStringLiteral("'%1'").arg(UserPasswordDigest(QStringLiteral("another")));
    struct TCase {
        const char* User;
        int Counter;
        bool Initial;
        const char* Reset;
        bool MustChange;
    };
    const TCase cases[] = {{"MASTER", 4, true, "N", false},  {"MASTER", 5, true, "N", true},
                           {"USER", 9, true, "N", false},    {"USER", 10, true, "N", true},
                           {"MASTER", 0, false, "Y", true},  {"USER", 50, false, "N", false},
                           {"MASTER", 50, false, "N", false}};
    for (const TCase& c : cases) {
        const QString user = QLatin1String(c.User);
        SetUser(user, QStringLiteral("ACCESS_COUNTER = %1, RESET_PWD_NT = '%2', THE_PASSWORD = %3")
                          .arg(c.Counter)
                          .arg(QLatin1String(c.Reset))
                          .arg(c.Initial ? QStringLiteral("'%1'").arg(TLoginModel::InitialPasswordDigest())
                                         : other));
        EXPECT_EQ(model.PasswordShallBeChanged(user.toLower()), c.MustChange)
            << c.User << " at " << c.Counter;
        EXPECT_EQ(Counter(user), c.MustChange ? c.Counter : c.Counter + 1) << c.User << " at " << c.Counter;
    }
}

TEST_F(LoginModelTest, UpdatingThePasswordClearsTheResetFlagAndTheInitialWarning) {
    TLoginModel model(Database.DB());
    EXPECT_TRUE(model.GetMasterPasswordInitial());
    EXPECT_TRUE(model.GetUserPasswordInitial());
    SetUser(QStringLiteral("MASTER"), QStringLiteral("RESET_PWD_NT = 'Y'"));
    const QString digest = UserPasswordDigest(QStringLiteral("new secret"));
    model.UpdatePassword(QStringLiteral("master"), digest);
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("THE_PASSWORD")), digest);
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("RESET_PWD_NT")), QStringLiteral("N"));
    EXPECT_FALSE(model.GetMasterPasswordInitial());
    EXPECT_TRUE(model.GetUserPasswordInitial());
}

// Rows of an earlier version hold SHA-1 digests: the right password renews the digest
// in the salted form at once, and the user still counts as keeping the initial password.
TEST_F(LoginModelTest, ARightPasswordRenewsAnEarlierVersionsDigest) {
    const QString old = UserPasswordDigest(InitialUserPassword());
    SetUser(QStringLiteral("USER"), QStringLiteral("THE_PASSWORD = '%1'").arg(old));
    TLoginModel model(Database.DB());
    model.RenewPasswordDigest(QStringLiteral("USER"), QStringLiteral("wrong"));
    EXPECT_EQ(Column(QStringLiteral("USER"), QStringLiteral("THE_PASSWORD")), old);
    ASSERT_TRUE(model.UserCorrect(QStringLiteral("user"), InitialUserPassword()));
    model.RenewPasswordDigest(QStringLiteral("user"), InitialUserPassword());
    const QString renewed = Column(QStringLiteral("USER"), QStringLiteral("THE_PASSWORD"));
    EXPECT_TRUE(IsSaltedPasswordDigest(renewed)) << renewed.toStdString();
    EXPECT_TRUE(model.UserCorrect(QStringLiteral("USER"), InitialUserPassword()));
    EXPECT_TRUE(model.GetUserPasswordInitial());
    EXPECT_TRUE(TLoginModel(Database.DB()).GetUserPasswordInitial());
    model.RenewPasswordDigest(QStringLiteral("USER"), InitialUserPassword());
    EXPECT_EQ(Column(QStringLiteral("USER"), QStringLiteral("THE_PASSWORD")), renewed);
}

TEST_F(LoginModelTest, TheInstallationCounterCountsOnEveryRow) {
    for (int counter : {7, 20})
        Database.Exec(
            QStringLiteral("INSERT INTO INSTALLATION (DTT_MODIFY, CD_USER, VERSION_DB, ACCESS_COUNTER) "
                           "VALUES (CURRENT_TIMESTAMP, 'MASTER', '01.00', %1)")
                .arg(counter));
    const qint64 rows = Database.Count(QStringLiteral("SELECT COUNT(*) FROM INSTALLATION"));
    const qint64 before = Database.Count(QStringLiteral("SELECT SUM(ACCESS_COUNTER) FROM INSTALLATION"));
    TLoginModel(Database.DB()).IncreaseInstallationAccessCounter();
    EXPECT_EQ(Database.Count(QStringLiteral("SELECT SUM(ACCESS_COUNTER) FROM INSTALLATION")), before + rows);
}

TEST_F(LoginModelTest, TellsWhoIsAConfiguratorAndReadsTheLoggedUser) {
    TLoginModel model(Database.DB());
    EXPECT_TRUE(model.UserIsConfigurator(QStringLiteral("master")));
    EXPECT_FALSE(model.UserIsConfigurator(QStringLiteral("USER")));
    EXPECT_FALSE(model.UserIsConfigurator(QStringLiteral("NOBODY")));
    const auto user = model.GetUserLoggedData(QStringLiteral("user"));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->FCD_USER->AsString(), QStringLiteral("USER"));
    EXPECT_EQ(user->FCONFIGURATOR->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(UserPasswordMatches(InitialUserPassword(), user->FTHE_PASSWORD->AsString()));
    EXPECT_TRUE(user->FACCESS_COUNTER->IsNull());
    EXPECT_EQ(model.GetUserLoggedData(QStringLiteral("NOBODY")), nullptr);
}

TEST_F(LoginModelTest, WithoutAConfiguratorMasterIsRestoredWithAForcedChange) {
    SetUser(QStringLiteral("MASTER"),
            QStringLiteral("CONFIGURATOR = 'N', THE_PASSWORD = 'X', RESET_PWD_NT = 'N', ACCESS_COUNTER = 3"));
    TLoginModel model(Database.DB());
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("CONFIGURATOR")), QStringLiteral("Y"));
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("RESET_PWD_NT")), QStringLiteral("Y"));
    EXPECT_TRUE(model.UserCorrect(QStringLiteral("MASTER"), InitialUserPassword()));
    EXPECT_TRUE(model.PasswordShallBeChanged(QStringLiteral("MASTER")));
}

TEST_F(LoginModelTest, WithoutConfiguratorAndWithoutMasterANewMasterIsAdded) {
    Database.Exec(QStringLiteral("DELETE FROM USERS WHERE CD_USER = 'MASTER'"));
    TLoginModel model(Database.DB());
    EXPECT_EQ(Database.Column(QStringLiteral("SELECT DS_USER FROM USERS WHERE CD_USER = 'Master'")).value(0),
              QStringLiteral("New Master"));
    EXPECT_TRUE(model.UserIsConfigurator(QStringLiteral("MASTER")));
    EXPECT_EQ(Counter(QStringLiteral("Master")), 0);
    EXPECT_TRUE(model.UserCorrect(QStringLiteral("master"), InitialUserPassword()));
    EXPECT_TRUE(model.PasswordShallBeChanged(QStringLiteral("master")));
}

TEST_F(LoginModelTest, AnExistingConfiguratorIsLeftAsItIs) {
    SetUser(QStringLiteral("MASTER"), QStringLiteral("CONFIGURATOR = 'N'"));
    SetUser(QStringLiteral("USER"), QStringLiteral("CONFIGURATOR = 'Y'"));
    TLoginModel model(Database.DB());
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("CONFIGURATOR")), QStringLiteral("N"));
    EXPECT_EQ(Column(QStringLiteral("MASTER"), QStringLiteral("RESET_PWD_NT")), QStringLiteral("N"));
}

} // namespace
