#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ReportTemplate.h"
#include "Corvelan.StoredSecret.h"
#include "Corvelan.UserPassword.h"
#include "DB_SchemaTables.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "ModelReporting.h"
#include "ModelStartUp.h"
#include "ReportStoreFixture.h"
#include "ShippedReportCatalogue.h"
#include "StartUpFixture.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace ReportStoreFixture;

namespace {

QByteArray NamedTemplate(const QString& name) {
    return QStringLiteral("<CorvelanReport version=\"1\" name=\"%1\"/>").arg(name).toUtf8();
}

class StartUpTest : public ::testing::Test, protected StartUpFixture {
protected:
    std::unique_ptr<TStartUpModel> Model(TLanguageLocation language = TLanguageLocation::en_GB) {
        auto model = std::make_unique<TStartUpModel>(*AppSetup->DBController(), TDisplayFormats(), false);
        model->SetSetup(AppSetup.get());
        model->Language = language;
        model->DoInitialize();
        return model;
    }

    // Connects and synchronises, as the start-up window does.
    bool Synchronise() {
        auto model = Model();
        return model->ConnectRemoteDB() && model->SynchronizeCatalogue();
    }

    QStringList LocalReports() {
        return Local.Column(
            QStringLiteral("SELECT CD_REPORT FROM REPORTS ORDER BY CD_REPORTGROUP, CD_REPORT"));
    }

    QStringList LinksOf(const QString& name) {
        return Local.Column(
            QStringLiteral("SELECT CD_USER FROM REPORTS_USERS WHERE CD_REPORT = :prmR ORDER BY CD_USER"),
            {{QStringLiteral("prmR"), name}});
    }

    QString StoredTemplate(const QString& name) {
        auto query =
            Local.DB().GetQuery({QStringLiteral("SELECT REPORT FROM REPORTS WHERE CD_REPORT = :prmR")});
        query->SetParam(QStringLiteral("prmR"), name);
        query->Open();
        return query->IsNull(QStringLiteral("REPORT"))
                   ? QString()
                   : TReportTemplate::FromXml(query->Value(0).toByteArray()).Name;
    }
};

} // namespace

TEST_F(StartUpTest, AddsTheMissingGroupsAndReportsForTheUserWhoStarts) {
    for (int i = 1; i <= 4; ++i)
        AddReport(Local, QStringLiteral("LISTS"), QStringLiteral("Kept %1").arg(i), i,
                  {QStringLiteral("ANA")}, NamedTemplate(QStringLiteral("Kept")));
    Local.Exec(QStringLiteral("UPDATE REPORT_GROUPS SET DS_REPORTGROUP = 'Mine'"));
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("New list"), Day(1));
    AddRemoteReport(QStringLiteral("BDG_SLS_DOCUMS"), QStringLiteral("Quote"), QDateTime());

    ASSERT_TRUE(Synchronise());

    EXPECT_EQ(Local.Column(QStringLiteral("SELECT CD_REPORTGROUP || '=' || DS_REPORTGROUP FROM REPORT_GROUPS "
                                          "ORDER BY CD_REPORTGROUP")),
              (QStringList{QStringLiteral("BDG_SLS_DOCUMS=bdg_sls_docums"), QStringLiteral("LISTS=Mine")}));
    EXPECT_EQ(LocalValue(QStringLiteral("New list"), QStringLiteral("ORDER_POSITION")), QStringLiteral("14"));
    EXPECT_EQ(LocalValue(QStringLiteral("Quote"), QStringLiteral("ORDER_POSITION")), QStringLiteral("10"));
    EXPECT_EQ(LocalValue(QStringLiteral("New list"), QStringLiteral("CD_USER")), QStringLiteral("MASTER"));
    EXPECT_EQ(LocalValue(QStringLiteral("New list"), QStringLiteral("VERSION")), QStringLiteral("02.00"));
    EXPECT_EQ(StoredTemplate(QStringLiteral("New list")), QString());
    EXPECT_EQ(LinksOf(QStringLiteral("New list")), QStringList{QStringLiteral("MASTER")});
    // A remote report without a time is stored with the zero date-time, which then compares equal.
    EXPECT_EQ(Local.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS WHERE CD_REPORT = 'Quote' "
                                         "AND DTT_MODIFY = '1899-12-30 00:00:00'")),
              1);
    ASSERT_TRUE(Synchronise());
    EXPECT_EQ(LocalReports().size(), 6);
}

TEST_F(StartUpTest, ChangedReportsTakeTheRemoteDetailsAndTheirTemplateWhenTheyHoldOne) {
    AddReport(Local, QStringLiteral("LISTS"), QStringLiteral("Designed"), 3, {QStringLiteral("MASTER")},
              NamedTemplate(QStringLiteral("Local design")));
    AddReport(Local, QStringLiteral("LISTS"), QStringLiteral("Fetched later"), 4, {QStringLiteral("MASTER")},
              QByteArray());
    AddReport(Local, QStringLiteral("LISTS"), QStringLiteral("Same time"), 5, {QStringLiteral("MASTER")},
              NamedTemplate(QStringLiteral("Untouched")));
    Local.Insert(QStringLiteral("SERIES"), {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("LISTS")},
                                            {QStringLiteral("CD_REPORT"), QStringLiteral("Fetched later")}});
    SetLocalModified(QStringLiteral("Designed"), Day(20));
    SetLocalModified(QStringLiteral("Fetched later"), Day(2));
    SetLocalModified(QStringLiteral("Same time"), Day(3));
    // The remote time is older than the local one: the remote still wins.
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Designed"), Day(10),
                    QStringLiteral("From the server"), NamedTemplate(QStringLiteral("Server design")));
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Fetched later"), Day(11),
                    QStringLiteral("Later"), NamedTemplate(QStringLiteral("Server")));
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Same time"), Day(3),
                    QStringLiteral("Other text"));

    ASSERT_TRUE(Synchronise());

    EXPECT_EQ(LocalValue(QStringLiteral("Designed"), QStringLiteral("DS_REPORT")),
              QStringLiteral("From the server"));
    EXPECT_EQ(LocalValue(QStringLiteral("Designed"), QStringLiteral("VERSION")), QStringLiteral("02.00"));
    EXPECT_EQ(LocalValue(QStringLiteral("Designed"), QStringLiteral("ORDER_POSITION")), QStringLiteral("3"));
    EXPECT_EQ(StoredTemplate(QStringLiteral("Designed")), QStringLiteral("Server design"));
    EXPECT_EQ(Local.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS WHERE CD_REPORT = 'Designed' AND "
                                         "DTT_MODIFY = '2024-05-10 10:00:00'")),
              1);
    EXPECT_EQ(LocalValue(QStringLiteral("Fetched later"), QStringLiteral("DS_REPORT")),
              QStringLiteral("Later"));
    EXPECT_EQ(StoredTemplate(QStringLiteral("Fetched later")), QString()); // no download into an empty row
    EXPECT_EQ(LocalValue(QStringLiteral("Same time"), QStringLiteral("DS_REPORT")),
              QStringLiteral("Same time description"));
    EXPECT_EQ(StoredTemplate(QStringLiteral("Same time")), QStringLiteral("Untouched"));
}

TEST_F(StartUpTest, TheCleanUpKeepsTemplatesReferencesAndOtherUsersRows) {
    const QString group = QStringLiteral("LISTS");
    AddReport(Local, group, QStringLiteral("Unused"), 1, {QStringLiteral("MASTER")}, QByteArray());
    AddReport(Local, group, QStringLiteral("With template"), 2,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")}, NamedTemplate(QStringLiteral("Mine")));
    AddReport(Local, group, QStringLiteral("Shared"), 3, {QStringLiteral("MASTER"), QStringLiteral("ANA")},
              QByteArray());
    AddReport(Local, group, QStringLiteral("In a series"), 4, {QStringLiteral("ANA")}, QByteArray());
    AddReport(Local, group, QStringLiteral("Of a customer"), 5, {}, QByteArray());
    AddReport(Local, group, QStringLiteral("Of a user's setting"), 6, {}, QByteArray());
    Local.Insert(QStringLiteral("SERIES"), {{QStringLiteral("CD_REPORTGROUP"), group},
                                            {QStringLiteral("CD_REPORT"), QStringLiteral("In a series")}});
    Local.Insert(QStringLiteral("CUSTOMERS"),
                 {{QStringLiteral("CD_REP_GROUP_REC_SLS"), group},
                  {QStringLiteral("CD_REPORT_REC_SLS"), QStringLiteral("Of a customer")}});
    Local.Insert(QStringLiteral("CONFIG_USER"),
                 {{QStringLiteral("STT_CMM_CD_REPORTGROUP"), group},
                  {QStringLiteral("STT_CMM_CD_REPORT"), QStringLiteral("Of a user's setting")}});

    ASSERT_TRUE(Synchronise());

    EXPECT_EQ(LocalReports(), (QStringList{QStringLiteral("In a series"), QStringLiteral("Of a customer"),
                                           QStringLiteral("Of a user's setting"), QStringLiteral("Shared"),
                                           QStringLiteral("With template")}));
    EXPECT_EQ(StoredTemplate(QStringLiteral("With template")), QStringLiteral("Mine"));
    EXPECT_EQ(LinksOf(QStringLiteral("With template")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("MASTER")}));
    EXPECT_EQ(LinksOf(QStringLiteral("Shared")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("MASTER")}));
    EXPECT_EQ(LinksOf(QStringLiteral("In a series")), QStringList{QStringLiteral("ANA")});
}

TEST_F(StartUpTest, AReportNotFetchedYetIsOfferedToEveryUserWhoStarts) {
    const QString group = QStringLiteral("LISTS");
    AddReport(Local, group, QStringLiteral("Catalogue"), 10, {QStringLiteral("ANA")}, QByteArray());
    AddReport(Local, group, QStringLiteral("Designed"), 11, {QStringLiteral("ANA")},
              NamedTemplate(QStringLiteral("Hers")));
    for (const QString& name : {QStringLiteral("Catalogue"), QStringLiteral("Designed")}) {
        SetLocalModified(name, Day(1));
        AddRemoteReport(group, name, Day(1));
    }

    ASSERT_TRUE(Synchronise());

    EXPECT_EQ(LinksOf(QStringLiteral("Catalogue")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("MASTER")}));
    EXPECT_EQ(LinksOf(QStringLiteral("Designed")), QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(LocalValue(QStringLiteral("Catalogue"), QStringLiteral("ORDER_POSITION")),
              QStringLiteral("10"));
}

TEST_F(StartUpTest, EmptyGroupsGoUnlessTheParametersNameThemOrTheServerHasThem) {
    for (const char* group : {"BDG_SLS_DOCUMS", "OLD", "EMPTY", "REMOTE"})
        Local.Insert(QStringLiteral("REPORT_GROUPS"),
                     {{QStringLiteral("CD_REPORTGROUP"), QLatin1String(group)}});
    AddRemoteReport(QStringLiteral("REMOTE"), QStringLiteral("Stock"), Day(1));

    ASSERT_TRUE(Synchronise());

    // Only the parameters in force count; the remote group comes back with its description.
    EXPECT_EQ(Local.Column(QStringLiteral("SELECT CD_REPORTGROUP || ':' || COALESCE(DS_REPORTGROUP, '') "
                                          "FROM REPORT_GROUPS ORDER BY 1")),
              (QStringList{QStringLiteral("BDG_SLS_DOCUMS:"), QStringLiteral("REMOTE:remote")}));
}

TEST_F(StartUpTest, AFailureChangesNothing) {
    AddReport(Local, QStringLiteral("LISTS"), QStringLiteral("Unused"), 1, {QStringLiteral("MASTER")},
              QByteArray());
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Good"), Day(1));
    // A remote report whose group the remote catalogue lacks cannot be stored here.
    Remote.Exec(QStringLiteral("ALTER TABLE REPORTS DROP CONSTRAINT FK_REPORTS_GROUPS"));
    AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Orphan"), Day(1));
    Remote.Exec(QStringLiteral("UPDATE REPORTS SET CD_REPORTGROUP = 'NOWHERE' WHERE CD_REPORT = 'Orphan'"));

    auto model = Model();
    ASSERT_TRUE(model->ConnectRemoteDB());
    EXPECT_FALSE(model->SynchronizeCatalogue());
    EXPECT_EQ(LocalReports(), QStringList{QStringLiteral("Unused")});
    EXPECT_EQ(LinksOf(QStringLiteral("Unused")), QStringList{QStringLiteral("MASTER")});
}

TEST_F(StartUpTest, TheRemoteDatabaseFollowsTheLanguageAndFailsQuietly) {
    EXPECT_FALSE(Model(TLanguageLocation::n___n)->ConnectRemoteDB());
    EXPECT_FALSE(Model(TLanguageLocation::es_MX)->ConnectRemoteDB()); // REPORTS_ES is not configured
    EXPECT_TRUE(Model(TLanguageLocation::fr_FR)->ConnectRemoteDB());
    UnsetReportsDatabases();
    auto model = Model();
    EXPECT_FALSE(model->ConnectRemoteDB());
    EXPECT_EQ(model->Remote().LastError(), QStringLiteral("No reports server is configured"));
}

namespace {

QDateTime Shipped(const char* ATime) {
    return QDateTime::fromString(QLatin1String(ATime), Qt::ISODate);
}

const TShippedReport& ShippedLayout(TLanguageLocation ALanguage, const QString& AName) {
    for (const TShippedReport& report : ShippedReports(ALanguage))
        if (report.Name == AName) return report;
    throw Exception(QStringLiteral("No shipped layout ") + AName);
}

class ShippedLayoutsTest : public StartUpTest {
protected:
    // A layout as an enterprise built earlier holds it.
    void Hold(const QString& AGroup, const QString& AName, const QString& AVersion,
              const QDateTime& AModified, const QByteArray& ATemplate,
              const QStringList& AUsers = {QStringLiteral("DEFAULT")}) {
        AddReport(Local, AGroup, AName, 1, AUsers, ATemplate);
        Local.Exec(
            QStringLiteral("UPDATE REPORTS SET VERSION = :prmV, DTT_MODIFY = :prmD WHERE CD_REPORT = :prmR"),
            {{QStringLiteral("prmV"), AVersion},
             {QStringLiteral("prmD"), AModified},
             {QStringLiteral("prmR"), AName}});
    }

    QByteArray Stored(const QString& AName) {
        auto query =
            Local.DB().GetQuery({QStringLiteral("SELECT REPORT FROM REPORTS WHERE CD_REPORT = :prmR")});
        query->SetParam(QStringLiteral("prmR"), AName);
        query->Open();
        return query->Value(0).toByteArray();
    }

    QStringList Listed(const QString& AGroup, const QString& AUser, TLanguageLocation ALanguage) {
        TReportingModel reports(Local.DB(), TDisplayFormats(), false);
        reports.Language = ALanguage;
        reports.SetReportGroup(AGroup);
        reports.SetReportUser(AUser);
        reports.DoInitialize();
        QStringList names;
        for (; !reports.Eof(); reports.Next())
            names << reports.GetCurrent()->FCD_REPORT->AsString();
        return names;
    }
};

} // namespace

// An enterprise built before both languages shipped: its Spanish layouts as they were shipped
// take the new versions, the English ones are added for the users who print from each group,
// and what a user designed, a newer version and a row still waiting for its template are
// dealt with as they should.
TEST_F(ShippedLayoutsTest, AnEarlierEnterpriseGainsTheLayoutsAndKeepsWhatAUserChanged) {
    const QString invoices = QStringLiteral("INV_SLS_DOCUMS");
    const QStringList users{QStringLiteral("DEFAULT"), QStringLiteral("ANA")};
    Hold(invoices, QStringLiteral("Factura.fr3"), QStringLiteral("01.01"), Shipped("2026-12-19T09:00:00"),
         NamedTemplate(QStringLiteral("Factura")), users);
    const QDateTime designed(QDate(2026, 12, 21), QTime(16, 42, 7, 315));
    Hold(QStringLiteral("BDG_SLS_DOCUMS"), QStringLiteral("Presupuesto.fr3"), QStringLiteral("01.01"),
         designed, NamedTemplate(QStringLiteral("Mi presupuesto")));
    Hold(QStringLiteral("DLN_SLS_DOCUMS"), QStringLiteral("Albaran.fr3"), QStringLiteral("09.00"),
         Shipped("2026-12-20T09:00:00"), NamedTemplate(QStringLiteral("Newer")));
    // A row the synchronisation of an earlier version added without its template.
    Hold(QStringLiteral("ORD_SLS_DOCUMS"), QStringLiteral("Order.fr3"), QStringLiteral("01.00"),
         Shipped("2026-12-20T09:00:00"), QByteArray(), {QStringLiteral("ANA")});

    const qsizetype shipped = ShippedReportsOfEveryLanguage().size();
    EXPECT_EQ(Model()->InstallShippedReports(), shipped - 2);

    const TShippedReport& factura = ShippedLayout(TLanguageLocation::es_ES, QStringLiteral("Factura.fr3"));
    EXPECT_EQ(Stored(QStringLiteral("Factura.fr3")), factura.Template);
    EXPECT_EQ(LocalValue(QStringLiteral("Factura.fr3"), QStringLiteral("VERSION")), factura.Version);
    EXPECT_EQ(LinksOf(QStringLiteral("Factura.fr3")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("DEFAULT")}));
    EXPECT_EQ(LinksOf(QStringLiteral("Invoice.fr3")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("DEFAULT")}));
    EXPECT_EQ(Stored(QStringLiteral("Invoice.fr3")),
              ShippedLayout(TLanguageLocation::en_GB, QStringLiteral("Invoice.fr3")).Template);
    EXPECT_EQ(StoredTemplate(QStringLiteral("Presupuesto.fr3")), QStringLiteral("Mi presupuesto"));
    EXPECT_EQ(LocalValue(QStringLiteral("Presupuesto.fr3"), QStringLiteral("VERSION")),
              QStringLiteral("01.01"));
    EXPECT_EQ(StoredTemplate(QStringLiteral("Albaran.fr3")), QStringLiteral("Newer"));
    EXPECT_EQ(Stored(QStringLiteral("Order.fr3")),
              ShippedLayout(TLanguageLocation::en_GB, QStringLiteral("Order.fr3")).Template);
    // A group the enterprise did not have yet.
    EXPECT_EQ(LinksOf(QStringLiteral("PedidoCompra.fr3")), QStringList{QStringLiteral("DEFAULT")});
    EXPECT_EQ(Local.Count(QStringLiteral(
                  "SELECT COUNT(1) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'ORD_PRS_DOCUMS'")),
              1);

    // Nothing is left to do at the next start.
    EXPECT_EQ(Model()->InstallShippedReports(), 0);
    // Each user prints in his language; a user new to the group starts from DEFAULT's.
    for (const QString& user : {QStringLiteral("ANA"), QStringLiteral("LUIS")}) {
        EXPECT_EQ(Listed(invoices, user, TLanguageLocation::es_ES),
                  QStringList{QStringLiteral("Factura.fr3")});
        EXPECT_EQ(Listed(invoices, user, TLanguageLocation::en_GB),
                  QStringList{QStringLiteral("Invoice.fr3")});
    }
    // The user's own design is neither language's: it stays in both lists.
    EXPECT_EQ(Listed(QStringLiteral("BDG_SLS_DOCUMS"), QStringLiteral("DEFAULT"), TLanguageLocation::en_GB),
              (QStringList{QStringLiteral("Presupuesto.fr3"), QStringLiteral("Quote.fr3")}));
}

// The stations' copies of a shipped form as an earlier version shipped it take the new one at
// the start; a station's copy its user changed, and a station's own form, stay as they are.
TEST_F(ShippedLayoutsTest, TheStationsCopiesOfAShippedFormTakeItsNewVersion) {
    const TShippedReport& cutList = ShippedLayout(TLanguageLocation::en_GB, QStringLiteral("CutList.fr3"));
    ASSERT_FALSE(cutList.Earlier.isEmpty());
    const QDateTime earlier = cutList.Earlier.back();
    const QDateTime designed(QDate(2026, 12, 29), QTime(11, 5, 9));
    for (const char* station : {"A1", "B1"})
        Local.Insert(QStringLiteral("MNF_STATIONS"),
                     {{QStringLiteral("CD_MNF_STATION"), QLatin1String(station)}});
    const auto hold = [&](const char* AStation, const QString& AName, const QDateTime& AModified) {
        Local.Insert(QStringLiteral("MNF_REPORTS"),
                     {{QStringLiteral("CD_MNF_STATION"), QLatin1String(AStation)},
                      {QStringLiteral("CD_REPORT"), AName},
                      {QStringLiteral("DS_REPORT"), cutList.Description},
                      {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                      {QStringLiteral("ORDER_POSITION"), 1},
                      {QStringLiteral("DTT_MODIFY"), AModified},
                      {QStringLiteral("REPORT"), NamedTemplate(AName)}});
    };
    hold("A1", cutList.Name, earlier);
    hold("B1", cutList.Name, designed);
    hold("A1", QStringLiteral("Own.fr3"), earlier);
    const auto stored = [&](const char* AStation, const QString& AName) {
        auto query =
            Local.DB().GetQuery({QStringLiteral("SELECT REPORT, VERSION, DTT_MODIFY FROM MNF_REPORTS "
                                                "WHERE CD_MNF_STATION = :prmS AND CD_REPORT = :prmR")});
        query->SetParam(QStringLiteral("prmS"), QLatin1String(AStation));
        query->SetParam(QStringLiteral("prmR"), AName);
        query->Open();
        return std::tuple{query->Value(0).toByteArray(), query->Value(1).toString().trimmed(),
                          query->Value(2).toDateTime()};
    };

    EXPECT_EQ(Model()->InstallShippedReports(), ShippedReportsOfEveryLanguage().size() + 1);

    EXPECT_EQ(stored("A1", cutList.Name), std::tuple(cutList.Template, cutList.Version, cutList.Modified));
    EXPECT_EQ(std::get<0>(stored("B1", cutList.Name)), NamedTemplate(cutList.Name));
    EXPECT_EQ(std::get<2>(stored("B1", cutList.Name)), designed);
    EXPECT_EQ(std::get<0>(stored("A1", QStringLiteral("Own.fr3"))), NamedTemplate(QStringLiteral("Own.fr3")));
    // Nothing is left to do at the next start.
    EXPECT_EQ(Model()->InstallShippedStationForms(), 0);
}

// The reports server offers what it has besides the shipped layouts; those stay the program's.
TEST_F(ShippedLayoutsTest, TheReportsServerLeavesTheShippedLayoutsAlone) {
    Model()->InstallShippedReports();
    const QByteArray invoice = Stored(QStringLiteral("Invoice.fr3"));
    AddRemoteReport(QStringLiteral("INV_SLS_DOCUMS"), QStringLiteral("Invoice.fr3"), Day(1),
                    QStringLiteral("From the server"), NamedTemplate(QStringLiteral("Server")));
    AddRemoteReport(QStringLiteral("INV_SLS_DOCUMS"), QStringLiteral("Proforma"), Day(1));

    ASSERT_TRUE(Synchronise());

    EXPECT_EQ(Stored(QStringLiteral("Invoice.fr3")), invoice);
    EXPECT_EQ(LocalValue(QStringLiteral("Invoice.fr3"), QStringLiteral("DS_REPORT")),
              QStringLiteral("Invoice A4"));
    EXPECT_EQ(LinksOf(QStringLiteral("Proforma")), QStringList{QStringLiteral("MASTER")});
}

// A user's change saved between the start's reading of the layouts and its writing stays:
// a layout is written only over the version read.
TEST_F(ShippedLayoutsTest, AUsersChangeSavedMeanwhileIsNotOverwritten) {
    Hold(QStringLiteral("INV_SLS_DOCUMS"), QStringLiteral("Factura.fr3"), QStringLiteral("01.01"),
         Shipped("2026-12-19T09:00:00"), NamedTemplate(QStringLiteral("Factura")));
    auto model = Model();
    const std::vector<TStartUpModel::TShippedWork> work = model->PlanShippedReports();
    const auto other = Local.NewController();
    ExecOn(*other,
           QStringLiteral(
               "UPDATE REPORTS SET REPORT = :prmT, DTT_MODIFY = :prmD WHERE CD_REPORT = 'Factura.fr3'"),
           {{QStringLiteral("prmT"), NamedTemplate(QStringLiteral("Mi factura"))},
            {QStringLiteral("prmD"), QDateTime(QDate(2027, 1, 4), QTime(12, 0))}});
    EXPECT_EQ(model->WriteShippedReports(work), qsizetype(work.size()) - 1);
    EXPECT_EQ(StoredTemplate(QStringLiteral("Factura.fr3")), QStringLiteral("Mi factura"));
    EXPECT_EQ(Stored(QStringLiteral("Invoice.fr3")),
              ShippedLayout(TLanguageLocation::en_GB, QStringLiteral("Invoice.fr3")).Template);
}

// An enterprise made while the agents' and workers' password columns were narrower than
// the salted form gets them widened at the start, so that the salted form is stored.
TEST(StartUpColumnsTest, ColumnsNarrowerThanTheSchemaAreWidenedAndSaltedPasswordsSave) {
    EnterpriseTables enterprise({QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"),
                                 QStringLiteral("INTL_FIELDS"), QStringLiteral("AGENTS"),
                                 QStringLiteral("WORKERS")});
    for (const char* table : {"AGENTS", "WORKERS"}) {
        enterprise.DB().ExecuteDirect(
            QStringLiteral("ALTER TABLE %1 DROP HIS_PASSWORD").arg(QLatin1String(table)));
        enterprise.DB().ExecuteDirect(
            QStringLiteral("ALTER TABLE %1 ADD HIS_PASSWORD VARCHAR(32)").arg(QLatin1String(table)));
    }
    enterprise.Insert(QStringLiteral("AGENTS"),
                      {{QStringLiteral("CD_AGENT"), QStringLiteral("A1")},
                       {QStringLiteral("HIS_PASSWORD"), ShortPasswordDigest("pw-1")}});
    const TStoredSecretCell cell{QStringLiteral("AGENTS"), QStringLiteral("CD_AGENT"), QStringLiteral("A1"),
                                 QStringLiteral("HIS_PASSWORD")};
    const auto stored = [&] {
        return enterprise.Column(QStringLiteral("SELECT HIS_PASSWORD FROM AGENTS")).value(0);
    };
    // Narrow, the column keeps the earlier digest: the salted one does not fit.
    EXPECT_TRUE(CheckStoredSecret(enterprise.DB(), cell, QStringLiteral("pw-1")));
    EXPECT_TRUE(IsShortPasswordDigest(stored()));

    TStartUpModel model(enterprise.DB(), TDisplayFormats(), false);
    EXPECT_EQ(
        model.WidenNarrowColumns(),
        (QStringList{QStringLiteral("ALTER TABLE AGENTS ALTER COLUMN HIS_PASSWORD TYPE VARCHAR(40)"),
                     QStringLiteral("ALTER TABLE WORKERS ALTER COLUMN HIS_PASSWORD TYPE VARCHAR(40)")}));
    EXPECT_TRUE(CheckStoredSecret(enterprise.DB(), cell, QStringLiteral("pw-1")));
    EXPECT_TRUE(IsSaltedPasswordDigest(stored())) << stored().toStdString();
    EXPECT_TRUE(CheckStoredSecret(enterprise.DB(), cell, QStringLiteral("pw-1")));
    // Nothing is left to widen at the next start.
    EXPECT_EQ(model.WidenNarrowColumns(), QStringList());
}

// An enterprise made before the order lines kept what their pieces were deployed from gets
// the column at the start, so that its orders are read and stored again; the next start
// adds nothing.
TEST(StartUpColumnsTest, ColumnsTheEnterpriseLacksAreAddedAndTheLinesStoreThem) {
    EnterpriseTables enterprise(
        {QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS")});
    TDBScript script(enterprise.DB());
    script.Add(TableScript(EnterpriseTable(QStringLiteral("LIN_ORD_MNF")), TDBType::dbtFirebird,
                           [&enterprise](bool ALast) { return enterprise.DB().Collate(ALast); }));
    script.Execute();
    enterprise.DB().ExecuteDirect(QStringLiteral("ALTER TABLE LIN_ORD_MNF DROP DEPLOYED_FROM"));
    TStartUpModel model(enterprise.DB(), TDisplayFormats(), false);
    EXPECT_EQ(
        model.AddMissingColumns(),
        QStringList{QStringLiteral(
            "ALTER TABLE LIN_ORD_MNF ADD DEPLOYED_FROM BLOB SUB_TYPE TEXT SEGMENT SIZE 400 COLLATE UTF8")});
    enterprise.Insert(QStringLiteral("LIN_ORD_MNF"),
                      {{QStringLiteral("ID_ORD_MNF"), QStringLiteral("O1")},
                       {QStringLiteral("LN_ORD_MNF"), 1},
                       {QStringLiteral("DEPLOYED_FROM"), QStringLiteral("DIM_X=900")}});
    EXPECT_EQ(enterprise.Column(QStringLiteral("SELECT DEPLOYED_FROM FROM LIN_ORD_MNF")),
              QStringList{QStringLiteral("DIM_X=900")});
    EXPECT_EQ(model.AddMissingColumns(), QStringList());
}
