// The enterprises of the installation and the profiles users hold in them, with the
// operations the shell relies on and the offers of the two assignment pickers.

#include "AdminTestSupport.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "ModelEnterprises.h"
#include "ModelListEnterpriseProfiles.h"
#include "ModelListUserProfiles.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString Invoicing = QStringLiteral("INVOICING");

std::unique_ptr<TEnterpriseOrm> Enterprise(const QString& ACode, const QString& AApplication = Invoicing,
                                           const QString& AName = QStringLiteral("Taller")) {
    auto enterprise = std::make_unique<TEnterpriseOrm>(TDisplayFormats());
    enterprise->Edit();
    enterprise->FCD_ENTERPRISE->SetAsString(ACode);
    enterprise->FAPPLICATION->SetAsString(AApplication);
    enterprise->FDS_ENTERPRISE->SetAsString(AName);
    enterprise->FCLOSED->SetAsString(QStringLiteral("N"));
    enterprise->FBLOCKED->SetAsString(QStringLiteral("N"));
    enterprise->Post();
    return enterprise;
}

// The enterprise as stored, read as its screen reads it; an empty record when it is not stored.
std::unique_ptr<TEnterpriseOrm> Stored(TDBController& ADB, const QString& ACode,
                                       const QString& AApplication = Invoicing) {
    auto enterprise = std::make_unique<TEnterpriseOrm>(TDisplayFormats());
    auto query = ADB.GetQuery({QStringLiteral(
        "SELECT * FROM ENTERPRISES WHERE CD_ENTERPRISE = :prmCODE AND APPLICATION = :prmAPP")});
    query->SetParam(QStringLiteral("prmCODE"), ACode);
    query->SetParam(QStringLiteral("prmAPP"), AApplication);
    query->Open();
    if (!query->Eof()) TDBCustomModel::CopyRow(*query, *enterprise);
    return enterprise;
}

class EnterprisesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FSystem.Exec(
            QStringLiteral("INSERT INTO APPLICATIONS (APPLICATION, DB_VERSION) VALUES ('ACCOUNTING', '1')"));
        FSystem.Exec(QStringLiteral(
            "INSERT INTO PROFILES VALUES ('CONTABLE', 'Contable', 'ACCOUNTING', 'USER', 'Y')"));
        FSystem.Exec(
            QStringLiteral("INSERT INTO PROFILES VALUES ('AAA', 'Primero', 'INVOICING', 'USER', 'Y')"));
        FSystem.Exec(QStringLiteral("INSERT INTO USERS VALUES ('ANA', 'Ana', :prmP, 0, 'N', 'N')"),
                     {{QStringLiteral("prmP"), QString(40, u'A')}});
        FModel = std::make_unique<TEnterprisesModel>(FSystem.DB(), TDisplayFormats(), true);
    }
    TEnterprisesModel& Model() { return *FModel; }
    QStringList Listed() {
        QStringList rows;
        for (; !Model().Eof(); Model().Next()) {
            const auto row = Model().GetCurrent();
            rows << row->FCD_ENTERPRISE->AsString() + u'/' + row->FAPPLICATION->AsString();
        }
        return rows;
    }
    QStringList Assignments() {
        return FSystem.Column(
            QStringLiteral("SELECT CD_USER || ' ' || CD_PROFILE || ' ' || APPLICATION || ' ' || "
                           "CD_ENTERPRISE FROM USER_ENTERPRISES_PROFILES ORDER BY 1"));
    }
    void AddEnterprises() {
        Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_01"), QStringLiteral("Taller"));
        Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_02"), QStringLiteral("Tienda"));
        Model().InsertIntoEnterprises(QStringLiteral("ACCOUNTING"), QStringLiteral("ENT_01"),
                                      QStringLiteral("Libros"));
    }

    SystemCopy FSystem;
    std::unique_ptr<TEnterprisesModel> FModel;
};

TEST_F(EnterprisesModelTest, TheListKeepsToTheApplicationTypeOnRefresh) {
    AddEnterprises();
    Model().DoInitialize();
    EXPECT_EQ(Listed().size(), 3);
    const QList<QPair<QString, QStringList>> cases{
        {QString(), {}},
        {QStringLiteral("INVOICING"), {"ENT_01/INVOICING", "ENT_02/INVOICING"}},
        {QStringLiteral("INVOICING"), {"ENT_01/INVOICING", "ENT_02/INVOICING"}},
        {QStringLiteral("ADMINISTRATION"), {"ENT_01/INVOICING", "ENT_01/ACCOUNTING", "ENT_02/INVOICING"}}};
    for (const auto& [type, rows] : cases) {
        Model().SetApplicationType(type);
        Model().Refresh();
        QStringList listed = Listed();
        EXPECT_EQ(listed.size(), rows.size()) << type.toStdString();
        for (const QString& row : rows)
            EXPECT_TRUE(listed.contains(row)) << row.toStdString();
    }
    Model().SetApplicationType(Invoicing);
    Model().ExecuteSearch(QStringLiteral("tienda"));
    EXPECT_EQ(Listed(), QStringList{"ENT_02/INVOICING"});
    Model().Refresh();
    EXPECT_EQ(Listed(), QStringList{"ENT_02/INVOICING"});
}

TEST_F(EnterprisesModelTest, WritesLocateTheWholeKeyAndSayWhyTheyFail) {
    AddEnterprises();
    auto renamed = Enterprise(QStringLiteral("ENT_01"), Invoicing, QStringLiteral("Carpintería"));
    Model().Update(*renamed, *Stored(FSystem.DB(), QStringLiteral("ENT_01")));
    EXPECT_EQ(
        FSystem.Column(QStringLiteral("SELECT DS_ENTERPRISE FROM ENTERPRISES WHERE CD_ENTERPRISE = 'ENT_01' "
                                      "ORDER BY APPLICATION")),
        (QStringList{"Libros", "Carpintería"}));
    const QList<QPair<std::function<void()>, QString>> failures{
        {[&] { Model().Insert(*Enterprise(QStringLiteral("ENT_02"))); },
         QStringLiteral("Insert imposible!  There is a problem with this operation")},
        {[&] {
             Model().Update(*Enterprise(QStringLiteral("ENT_02")),
                            *Stored(FSystem.DB(), QStringLiteral("ENT_01")));
         },
         QStringLiteral("Update Imposible!  There is a problem with this operation")},
        {[&] { Model().Update(*Enterprise(QStringLiteral("X")), *Enterprise(QStringLiteral("ENT_09"))); },
         QStringLiteral("The record was not read from the database")},
        {[&] {
             Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_03"), QStringLiteral("Gone"));
             auto gone = Stored(FSystem.DB(), QStringLiteral("ENT_03"));
             FSystem.Exec(QStringLiteral("DELETE FROM ENTERPRISES WHERE CD_ENTERPRISE = 'ENT_03'"));
             Model().Update(*Enterprise(QStringLiteral("ENT_03")), *gone);
         },
         QStringLiteral("Record not found!")},
        {[&] {
             auto read = Stored(FSystem.DB(), QStringLiteral("ENT_02"));
             FSystem.Exec(QStringLiteral("UPDATE ENTERPRISES SET DS_ENTERPRISE = 'Cambiada' WHERE "
                                         "CD_ENTERPRISE = 'ENT_02'"));
             Model().Update(*Enterprise(QStringLiteral("ENT_02")), *read);
         },
         QStringLiteral("Another user has changed the record")},
        {[&] { Model().Delete(*Enterprise(QStringLiteral("ENT_02"), QStringLiteral("ACCOUNTING"))); },
         QStringLiteral("Record not found!")},
        {[&] { Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_02"), QStringLiteral("Otra")); },
         QStringLiteral("violation")}};
    for (const auto& [action, message] : failures) {
        const QString shown = MessageOf(action);
        EXPECT_TRUE(shown.contains(message)) << message.toStdString() << " / " << shown.toStdString();
    }
    EXPECT_EQ(FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES")), 3);
}

TEST_F(EnterprisesModelTest, DeletingAnEnterpriseTakesItsProfilesOfThatApplicationInOneStep) {
    AddEnterprises();
    Model().AssignProfileAndEnterpriseTo(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01"),
                                         QStringLiteral("ADMINISTRADOR"));
    Model().AssignProfileAndEnterpriseTo(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01"),
                                         QStringLiteral("ADMINISTRADOR"));
    Model().InsertProfile(*TUserEnterpriseProfileOrm::Of(TDisplayFormats(), QStringLiteral("ACCOUNTING"),
                                                         QStringLiteral("ANA"), QStringLiteral("CONTABLE"),
                                                         QStringLiteral("ENT_01")));
    EXPECT_EQ(Model().LoadEnterprisesAssignedToUser(QStringLiteral("ENT_01")).size(), 2u);

    FSystem.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused for the test'"));
    FSystem.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER KEEP_ENTERPRISES FOR ENTERPRISES ACTIVE BEFORE DELETE "
                       "AS BEGIN EXCEPTION E_REFUSED; END"));
    EXPECT_EQ(MessageOf([&] { Model().Delete(*Enterprise(QStringLiteral("ENT_01"))); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    EXPECT_EQ(Assignments().size(), 2);
    FSystem.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER KEEP_ENTERPRISES"));

    Model().Delete(*Enterprise(QStringLiteral("ENT_01")));
    EXPECT_EQ(Assignments(), QStringList{"ANA CONTABLE ACCOUNTING ENT_01"});
    EXPECT_EQ(
        FSystem.Count(QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES WHERE CD_ENTERPRISE = 'ENT_01'")), 1);
    Model().DeleteProfile(*Model().LoadEnterprisesAssignedToUser(QStringLiteral("ENT_01")).at(0));
    EXPECT_TRUE(Assignments().isEmpty());
}

TEST_F(EnterprisesModelTest, TheShellsOperations) {
    Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_01"), QStringLiteral("Taller"));
    Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_01"), QStringLiteral("Taller"));
    EXPECT_TRUE(Model().EnterpriseExists(QStringLiteral("ENT_01")));
    EXPECT_FALSE(Model().EnterpriseExists(QStringLiteral("ent_01")));
    Model().AddExistingDB(QStringLiteral("  ENT_07 "));
    EXPECT_EQ(
        FSystem.Column(QStringLiteral("SELECT CD_ENTERPRISE || '|' || APPLICATION || '|' || DS_ENTERPRISE || "
                                      "'|' || CLOSED || BLOCKED FROM ENTERPRISES ORDER BY 1")),
        (QStringList{"ENT_01|INVOICING|Taller|NN", "ENT_07|INVOICING|Empresa adjuntada manualmente|NB"}));

    EXPECT_TRUE(
        Model().GetProfileCodeForThis(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01")).isEmpty());
    for (const char* profile : {"ADMINISTRADOR", "AAA"})
        Model().AssignProfileAndEnterpriseTo(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01"),
                                             QString::fromLatin1(profile));
    Model().AssignProfileAndEnterpriseTo(Invoicing, QStringLiteral("ANA"), QStringLiteral("ENT_01"),
                                         QStringLiteral("AAA"));
    EXPECT_EQ(Model().GetProfileCodeForThis(Invoicing, QStringLiteral("USER"), QStringLiteral("ENT_01")),
              QStringLiteral("AAA"));
    Model().SetApplicationType(Invoicing);
    EXPECT_EQ(Model().GetListOfEntUsers(QStringLiteral("ENT_01"), QStringLiteral("ANA")),
              (QStringList{"USER", "USER"}));
    EXPECT_EQ(Model().GetListOfEntUsers(QStringLiteral("ENT_01"), QStringLiteral("USER")),
              QStringList{"ANA"});
    for (const char* name : {"master", "TempDB", "MODEL", "msdb"})
        EXPECT_FALSE(Model().MSSQL_DBExits(QString::fromLatin1(name)));
}

// The pickers offer only pairs that can still be assigned.
TEST_F(EnterprisesModelTest, ThePickersOfferWhatIsStillFree) {
    AddEnterprises();
    Model().InsertIntoEnterprises(Invoicing, QStringLiteral("ENT_03"), QStringLiteral("Almacén"));
    FSystem.Exec(QStringLiteral("INSERT INTO APPLICATIONS (APPLICATION, DB_VERSION) VALUES ('STUB', '1')"));
    Model().InsertIntoEnterprises(QStringLiteral("STUB"), QStringLiteral("ENT_09"),
                                  QStringLiteral("Sin perfiles"));
    const auto offers = [](TAssignmentOffersModel& AModel) {
        QStringList rows;
        for (AModel.Refresh(); !AModel.Eof(); AModel.Next()) {
            const auto offer = AModel.GetCurrent();
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(offer->FAPPLICATION->AsString(), offer->FCD_ENTERPRISE->AsString(),
                             offer->FCD_USER->AsString(), offer->FCD_PROFILE->AsString());
        }
        return rows;
    };
    TListEnterpriseProfilesModel forUser(FSystem.DB(), TDisplayFormats(), true);
    forUser.SetCD_USER(QStringLiteral("ANA"));
    Model().AssignProfileAndEnterpriseTo(Invoicing, QStringLiteral("ANA"), QStringLiteral("ENT_02"),
                                         QStringLiteral("AAA"));
    EXPECT_EQ(offers(forUser), (QStringList{"ACCOUNTING ENT_01 ANA CONTABLE", "INVOICING ENT_01 ANA AAA",
                                            "INVOICING ENT_01 ANA ADMINISTRADOR", "INVOICING ENT_03 ANA AAA",
                                            "INVOICING ENT_03 ANA ADMINISTRADOR"}));

    TListUserProfilesModel forEnterprise(FSystem.DB(), TDisplayFormats(), true);
    forEnterprise.SetCD_ENTERPRISE(QStringLiteral("ENT_02"));
    EXPECT_EQ(offers(forEnterprise),
              (QStringList{"INVOICING ENT_02 USER AAA", "INVOICING ENT_02 USER ADMINISTRADOR"}));
    forEnterprise.SetCD_ENTERPRISE(QStringLiteral("ENT_09"));
    EXPECT_TRUE(offers(forEnterprise).isEmpty());
}

} // namespace
