// The users of the system database and their profile assignments.

#include "AdminTestSupport.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.UserPassword.h"
#include "ModelUsers.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TUserOrm> User(const QString& ACode, const QString& AConfigurator = QStringLiteral("N"),
                               const QString& APassword = QStringLiteral("secret")) {
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->Edit();
    user->FCD_USER->SetAsString(ACode);
    user->FDS_USER->SetAsString(QStringLiteral("Usuario ") + ACode);
    user->FTHE_PASSWORD->SetAsString(UserPasswordDigest(APassword));
    user->FRESET_PWD_NT->SetAsString(QStringLiteral("Y"));
    user->FCONFIGURATOR->SetAsString(AConfigurator);
    user->FACCESS_COUNTER->SetAsInteger(0);
    user->Post();
    return user;
}

// The user as stored, read as the users screen reads it; an empty record for a code not stored.
std::unique_ptr<TUserOrm> Stored(TDBController& ADB, const QString& ACode) {
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    auto query = ADB.GetQuery({QStringLiteral("SELECT * FROM USERS WHERE CD_USER = :prmCODE")});
    query->SetParam(QStringLiteral("prmCODE"), ACode);
    query->Open();
    if (!query->Eof()) TDBCustomModel::CopyRow(*query, *user);
    return user;
}

class UsersModelTest : public ::testing::Test {
protected:
    TUsersModel& Model() {
        if (!FModel) FModel = std::make_unique<TUsersModel>(FSystem.DB(), TDisplayFormats(), true);
        return *FModel;
    }
    QStringList Users() {
        return FSystem.Column(
            QStringLiteral("SELECT CD_USER || ':' || CONFIGURATOR FROM USERS ORDER BY CD_USER"));
    }
    QStringList ListedCodes() {
        QStringList codes;
        for (; !Model().Eof(); Model().Next())
            codes << Model().GetCurrent()->FCD_USER->AsString();
        return codes;
    }
    void Assign(const QString& AUser) {
        FSystem.Exec(
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, CLOSED, "
                           "BLOCKED) SELECT 'ENT_01', 'INVOICING', 'Taller', 'N', 'N' FROM RDB$DATABASE "
                           "WHERE NOT EXISTS (SELECT 1 FROM ENTERPRISES)"));
        Model().InsertProfile(*TUserEnterpriseProfileOrm::Of(TDisplayFormats(), QStringLiteral("INVOICING"),
                                                             AUser, QStringLiteral("ADMINISTRADOR"),
                                                             QStringLiteral("ENT_01")));
    }

    SystemCopy FSystem;
    std::unique_ptr<TUsersModel> FModel;
    std::unique_ptr<TUserOrm> Read(const QString& ACode) { return Stored(FSystem.DB(), ACode); }
};

TEST_F(UsersModelTest, ANewUserIsStoredWithThePasswordDigestOnly) {
    TUserOrm fresh{TDisplayFormats()};
    fresh.New();
    Model().SetDefaultValues(fresh);
    EXPECT_EQ(fresh.FCONFIGURATOR->AsString(), QStringLiteral("N"));
    EXPECT_EQ(fresh.FRESET_PWD_NT->AsString(), QStringLiteral("Y"));
    EXPECT_EQ(fresh.FACCESS_COUNTER->AsInteger(), 0);

    Model().Insert(*User(QStringLiteral("ANA")));
    EXPECT_EQ(FSystem.Column(QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'ANA'")),
              QStringList{"E5E9FA1BA31ECD1AE84F75CAAA474F3A663F05F4"});

    auto clear = User(QStringLiteral("LUIS"));
    clear->Edit();
    clear->FTHE_PASSWORD->SetAsString(QStringLiteral("secret"));
    clear->Post();
    EXPECT_EQ(
        MessageOf([&] { Model().Insert(*clear); }),
        QStringLiteral("The password of the user \"LUIS\" must be stored as its digest, never as typed."));
    EXPECT_EQ(Users(), (QStringList{"ANA:N", "MASTER:Y", "USER:N"}));
}

// The login ignores letter case, so two codes that differ only in it cannot both exist.
TEST_F(UsersModelTest, ACodeDifferingOnlyInLetterCaseIsRefused) {
    Model().Insert(*User(QStringLiteral("ANA")));
    const QList<QPair<QString, QString>> refused{
        {QStringLiteral("ana"),
         QStringLiteral("The user code \"ana\" differs only in letter case from the user "
                        "\"ANA\"; the login could not tell them apart. Choose another code.")},
        {QStringLiteral("ANA"), QStringLiteral("The user \"ANA\" exists already.")}};
    for (const auto& [code, message] : refused)
        EXPECT_EQ(MessageOf([&] { Model().Insert(*User(code)); }), message);
    EXPECT_EQ(
        MessageOf([&] { Model().Update(*User(QStringLiteral("Master")), *Read(QStringLiteral("USER"))); }),
        QStringLiteral("The user code \"Master\" differs only in letter case from the user \"MASTER\"; the "
                       "login could not tell them apart. Choose another code."));
    // A user may change the case of his own code.
    Model().Update(*User(QStringLiteral("Ana")), *Read(QStringLiteral("ANA")));
    EXPECT_EQ(Users(), (QStringList{"Ana:N", "MASTER:Y", "USER:N"}));
    EXPECT_FALSE(FSystem.DB().InTransaction());
}

TEST_F(UsersModelTest, UpdatesFindTheUserByTheOldCode) {
    Model().Insert(*User(QStringLiteral("ANA")));
    auto changed = User(QStringLiteral("ANABEL"), QStringLiteral("Y"));
    Model().Update(*changed, *Read(QStringLiteral("ANA")));
    EXPECT_EQ(Users(), (QStringList{"ANABEL:Y", "MASTER:Y", "USER:N"}));
    // Only over the user as it was read: changed or deleted by another user meanwhile,
    // or never read, nothing is written.
    auto read = Read(QStringLiteral("USER"));
    FSystem.Exec(QStringLiteral("UPDATE USERS SET DS_USER = 'Renamed' WHERE CD_USER = 'USER'"));
    EXPECT_EQ(
        MessageOf([&] { Model().Update(*User(QStringLiteral("USER")), *read); }),
        QStringLiteral("Another user has changed the record. It is shown again with its current state."));
    Model().Insert(*User(QStringLiteral("NADIE")));
    auto gone = Read(QStringLiteral("NADIE"));
    FSystem.Exec(QStringLiteral("DELETE FROM USERS WHERE CD_USER = 'NADIE'"));
    EXPECT_EQ(MessageOf([&] { Model().Update(*User(QStringLiteral("NADIE")), *gone); }),
              QStringLiteral("Record not found!"));
    EXPECT_EQ(
        MessageOf([&] { Model().Update(*User(QStringLiteral("USER")), *User(QStringLiteral("USER"))); }),
        QStringLiteral("The record was not read from the database, so it cannot be written over the stored "
                       "one. Read it again and repeat the change."));
    EXPECT_EQ(FSystem.Column(QStringLiteral("SELECT DS_USER FROM USERS WHERE CD_USER = 'USER'")),
              QStringList{"Renamed"});
}

TEST_F(UsersModelTest, TheLastConfiguratorIsNeitherDeletedNorDemoted) {
    EXPECT_EQ(MessageOf([&] { Model().Delete(*User(QStringLiteral("MASTER"))); }),
              QStringLiteral("\"MASTER\" is the last configurator and cannot be deleted: make another user a "
                             "configurator first."));
    EXPECT_EQ(
        MessageOf([&] { Model().Update(*User(QStringLiteral("MASTER")), *Read(QStringLiteral("MASTER"))); }),
        QStringLiteral("\"MASTER\" is the last configurator and cannot stop being one: make another user a "
                       "configurator first."));
    Model().Insert(*User(QStringLiteral("JEFA"), QStringLiteral("Y")));
    Model().Update(*User(QStringLiteral("MASTER")), *Read(QStringLiteral("MASTER")));
    EXPECT_THROW(Model().Delete(*User(QStringLiteral("JEFA"))), Exception);
    Model().Update(*User(QStringLiteral("MASTER"), QStringLiteral("Y")), *Read(QStringLiteral("MASTER")));
    Model().Delete(*User(QStringLiteral("JEFA")));
    EXPECT_EQ(Users(), (QStringList{"MASTER:Y", "USER:N"}));
}

TEST_F(UsersModelTest, AUserHoldingProfilesIsDeletedOnlyAfterThem) {
    Assign(QStringLiteral("USER"));
    EXPECT_EQ(Model().LoadUserEnterpriseProfiles(QStringLiteral("USER")).size(), 1u);
    EXPECT_TRUE(Model().LoadUserEnterpriseProfiles(QStringLiteral("MASTER")).empty());
    EXPECT_EQ(MessageOf([&] { Model().Delete(*User(QStringLiteral("USER"))); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    EXPECT_EQ(Users(), (QStringList{"MASTER:Y", "USER:N"}));

    Model().DeleteAllProfiles(*User(QStringLiteral("USER")));
    Model().Delete(*User(QStringLiteral("USER")));
    EXPECT_EQ(Users(), QStringList{"MASTER:Y"});
    EXPECT_EQ(MessageOf([&] { Model().Delete(*User(QStringLiteral("USER"))); }),
              QStringLiteral("Record not found!"));

    Assign(QStringLiteral("MASTER"));
    const auto held = Model().LoadUserEnterpriseProfiles(QStringLiteral("MASTER"));
    ASSERT_EQ(held.size(), 1u);
    Model().DeleteProfile(*held[0]);
    EXPECT_TRUE(Model().LoadUserEnterpriseProfiles(QStringLiteral("MASTER")).empty());
}

TEST_F(UsersModelTest, TheListIsSearchedByCodeAndDescription) {
    Model().Insert(*User(QStringLiteral("ana")));
    Model().Refresh();
    EXPECT_EQ(ListedCodes().size(), 3);
    const QList<QPair<QString, QStringList>> cases{{QString(), {"MASTER", "USER", "ana"}},
                                                   {QStringLiteral("mas"), {"MASTER"}},
                                                   {QStringLiteral("ANA"), {"ana"}},
                                                   {QStringLiteral("basic user"), {"USER"}},
                                                   {QStringLiteral("nobody"), {}}};
    for (const auto& [text, codes] : cases) {
        Model().ExecuteSearch(text);
        EXPECT_EQ(ListedCodes(), codes) << text.toStdString();
    }
    Model().ExecuteSearch(QStringLiteral("usuario"));
    Model().Refresh();
    EXPECT_EQ(ListedCodes(), QStringList{"ana"});
}

} // namespace
