#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "ModelReporting.h"
#include "ReportStoreFixture.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReportTest;
using namespace ReportStoreFixture;

namespace {

// A record naming a report, its other required columns filled.
std::unique_ptr<TReportOrm> Named(const QString& group, const QString& name) {
    auto report = std::make_unique<TReportOrm>(TDisplayFormats());
    report->New();
    report->FCD_REPORTGROUP->SetAsString(group);
    report->FCD_REPORT->SetAsString(name);
    report->FDS_REPORT->SetAsString(QStringLiteral("Nothing"));
    report->FORDER_POSITION->SetAsInteger(-1);
    report->Post();
    return report;
}

void SetSetting(const QString& name, const QVariant& value) {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat).setValue(name, value);
}

void RemoveSetting(const QString& name) {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat).remove(name);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store of one group, opened for MASTER on an enterprise database with the report tables.
class ReportStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Setup.SetUserLogged(User(QStringLiteral("MASTER"), QStringLiteral("Master of O'Neill")));
        Setup.SetCD_ENTERPRISE(QStringLiteral("ENT_01"));
        AddParameters(Data);
    }

    std::unique_ptr<TReportingModel> Open(const QString& group,
                                          const QString& user = QStringLiteral("MASTER")) {
        auto model = std::make_unique<TReportingModel>(Data.DB(), TDisplayFormats(), false);
        model->Language = TLanguageLocation::en_GB;
        model->SetReportGroup(group);
        model->SetReportUser(user);
        model->SetSetup(&Setup);
        model->Output().SetOutputFolder(Folder.path());
        model->Output().SetFileOpener([this](const QString& path) { Opened << path; });
        model->SetShowMessage([this](const QString& text) { Messages << text; });
        model->DoInitialize();
        return model;
    }

    void AddReport(const QString& group, const QString& name, int position, const QStringList& users,
                   const QByteArray& report = QByteArray("<CorvelanReport version=\"1\"/>")) {
        ReportStoreFixture::AddReport(Data, group, name, position, users, report);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        return ReportStoreFixture::WriteFile(Folder.path(), name, bytes);
    }

    QStringList Listed(TReportingModel& model) {
        QStringList names;
        for (model.Refresh(); !model.Eof(); model.Next())
            names << model.GetCurrent()->FCD_REPORT->AsString();
        return names;
    }

    qint64 Links(const QString& name) { return ReportStoreFixture::Links(Data, name); }
    qint64 Rows(const QString& name) { return ReportStoreFixture::Rows(Data, name); }

    EnterpriseTables Data{StoreTables()};
    TSetup Setup;
    QTemporaryDir Folder;
    QStringList Opened;
    QStringList Messages;
};

} // namespace

TEST_F(ReportStoreTest, OpeningAGroupStoresItUpperCaseOnceAndRefusesABlankOne) {
    auto lower = Open(QStringLiteral("bdg_sls_docums"));
    auto upper = Open(QStringLiteral("BDG_SLS_DOCUMS"));
    EXPECT_EQ(lower->ReportGroup(), QStringLiteral("BDG_SLS_DOCUMS"));
    EXPECT_EQ(Data.Column(QStringLiteral("SELECT CD_REPORTGROUP FROM REPORT_GROUPS")),
              QStringList{QStringLiteral("BDG_SLS_DOCUMS")});
    EXPECT_EQ(Data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORT_GROUPS WHERE DS_REPORTGROUP IS NULL")),
              1);
    EXPECT_TRUE(lower->TableIsEmpty());
    EXPECT_TRUE(lower->Eof());

    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        try {
            Open(blank);
            ADD_FAILURE() << "a blank group was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Initialize of Reporting: ReportGroup shall be assigned "
                                                  "previously to call this method"));
        }
    }
    EXPECT_EQ(Data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORT_GROUPS")), 1);
}

TEST_F(ReportStoreTest, ANewReportIsNumberedGivenAnEmptyTemplateAndLinkedToTheUser) {
    auto model = Open(QStringLiteral("BDG_SLS_DOCUMS"));
    for (int expected = 1; expected <= 2; ++expected) {
        TReportOrm report(TDisplayFormats{});
        report.New();
        model->SetDefaultValues(report);
        report.Post();
        const QString name = report.FCD_REPORT->AsString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("New Report")));
        EXPECT_EQ(name.size(), 42);
        EXPECT_EQ(report.FDS_REPORT->AsString(), QStringLiteral("No Name"));
        EXPECT_EQ(report.FVERSION->AsString(), QStringLiteral("00.00"));
        EXPECT_EQ(report.FORDER_POSITION->AsInteger(), expected);
        model->Insert(report);
        EXPECT_EQ(Links(name), 1);
    }
    ASSERT_EQ(model->RowCount(), 2);
    const auto first = model->GetCurrent();
    EXPECT_EQ(first->FORDER_POSITION->AsInteger(), 1);
    ASSERT_TRUE(first->HasTemplate());
    EXPECT_EQ(TReportTemplate::FromXml(first->FREPORT->AsBytes()).Name, QStringLiteral("No Name"));
}

TEST_F(ReportStoreTest, AnImportIsNumberedAfterTheCountOfTheGroupAndKeepsTheFileDetails) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("A"), 1, {QStringLiteral("MASTER")});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("B"), 5, {QStringLiteral("MASTER")});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("C"), 40, {QStringLiteral("ANA")});
    auto model = Open(QStringLiteral("lists"));
    const QString path =
        WriteFile(QStringLiteral("Price list.fr3"), VariablesTemplate(QStringLiteral("Prices")));
    const QString longName = QString(120, u'x') + QStringLiteral(".fr3");

    model->ImportAReport(QStringLiteral("Price list.fr3"), u'"' + path + u'"');
    model->ImportAReport(longName, path);

    model->Refresh();
    ASSERT_TRUE(model->Locate(QStringLiteral("LISTS"), QStringLiteral("Price list.fr3")));
    const auto imported = model->GetCurrent();
    EXPECT_EQ(imported->FORDER_POSITION->AsInteger(), 13);
    EXPECT_EQ(imported->FDS_REPORT->AsString(), QStringLiteral("Price list"));
    EXPECT_EQ(imported->FVERSION->AsString(), QStringLiteral("00.00"));
    EXPECT_EQ(imported->FCD_USER->AsString(), QStringLiteral("MASTER"));
    EXPECT_EQ(imported->FDTT_MODIFY->AsDateTime(), QFileInfo(path).lastModified());
    EXPECT_EQ(TReportTemplate::FromXml(imported->FREPORT->AsBytes()).Name, QStringLiteral("Prices"));
    ASSERT_TRUE(model->Locate(QStringLiteral("LISTS"), QString(100, u'x')));
    EXPECT_EQ(model->GetCurrent()->FORDER_POSITION->AsInteger(), 14);
    EXPECT_EQ(Listed(*model), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                           QStringLiteral("Price list.fr3"), QString(100, u'x')}));
}

TEST_F(ReportStoreTest, OnlyLinkedReportsAreListedAndTheLinkChecksIgnoreCase) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Mine"), 1, {QStringLiteral("MASTER")});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Shared"), 2,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Theirs"), 3, {QStringLiteral("ANA")});
    AddReport(QStringLiteral("OTHER"), QStringLiteral("Elsewhere"), 1, {QStringLiteral("MASTER")});
    auto model = Open(QStringLiteral("LISTS"));

    EXPECT_EQ(Listed(*model), (QStringList{QStringLiteral("Mine"), QStringLiteral("Shared")}));
    const struct {
        const char* Name;
        bool Previously, ForOthers, Exists;
    } cases[] = {{"mine", true, false, true},
                 {"SHARED", true, true, true},
                 {"Theirs", false, true, true},
                 {"Elsewhere", false, false, false},
                 {"Nothing", false, false, false}};
    for (const auto& c : cases) {
        const QString name = QLatin1String(c.Name);
        EXPECT_EQ(model->ReportExistsPreviously(name), c.Previously) << c.Name;
        EXPECT_EQ(model->ReportExistsForOthers(name), c.ForOthers) << c.Name;
        EXPECT_EQ(model->CheckReportExistForOtherUser(name), c.Exists) << c.Name;
    }
    EXPECT_TRUE(model->ReportIsActiveForThisUser(QStringLiteral("theirs"), QStringLiteral("ana")));

    // Sharing and unsharing; activating twice keeps one link.
    model->ActivateReportForThisUser(QStringLiteral("Theirs"), QStringLiteral("MASTER"));
    model->ActivateReportForThisUser(QStringLiteral("Theirs"), QStringLiteral("MASTER"));
    model->DesactivateReportForThisUser(QStringLiteral("SHARED"), QStringLiteral("ana"));
    EXPECT_EQ(Listed(*model),
              (QStringList{QStringLiteral("Mine"), QStringLiteral("Shared"), QStringLiteral("Theirs")}));
    EXPECT_EQ(Links(QStringLiteral("Theirs")), 2);
    EXPECT_EQ(Links(QStringLiteral("Shared")), 1);
}

// The print list holds the layouts of the model's language and those of none; a group with
// none of that language lists what it has; the designer's list holds every language.
TEST_F(ReportStoreTest, ThePrintListFollowsTheLanguageAndTheDesignersHoldsEvery) {
    const auto layout = [](const char* ALanguage) {
        return QStringLiteral("<CorvelanReport version=\"1\" name=\"L\" language=\"%1\"/>")
            .arg(QLatin1String(ALanguage))
            .toUtf8();
    };
    const QStringList master{QStringLiteral("MASTER")};
    AddReport(QStringLiteral("DOCS"), QStringLiteral("Factura.fr3"), 1, master, layout("es"));
    AddReport(QStringLiteral("DOCS"), QStringLiteral("Invoice.fr3"), 1, master, layout("en"));
    AddReport(QStringLiteral("DOCS"), QStringLiteral("Mine"), 2, master);
    AddReport(QStringLiteral("ENGLISH"), QStringLiteral("Invoice.fr3"), 1, master, layout("en"));
    AddReport(QStringLiteral("ENGLISH"), QStringLiteral("Mine"), 2, master);
    const struct {
        const char* Group;
        TLanguageLocation Language;
        QStringList Listed;
    } cases[] = {
        {"DOCS", TLanguageLocation::es_MX, {QStringLiteral("Factura.fr3"), QStringLiteral("Mine")}},
        {"DOCS", TLanguageLocation::en_GB, {QStringLiteral("Invoice.fr3"), QStringLiteral("Mine")}},
        {"DOCS", TLanguageLocation::fr_FR, {QStringLiteral("Invoice.fr3"), QStringLiteral("Mine")}},
        {"ENGLISH", TLanguageLocation::es_ES, {QStringLiteral("Invoice.fr3"), QStringLiteral("Mine")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Group) + ' ' + LanguageLocationToText(c.Language).toStdString());
        auto model = Open(QLatin1String(c.Group));
        model->Language = c.Language;
        EXPECT_EQ(Listed(*model), c.Listed);
        // The language switched: the next reading follows it.
        model->Language = IsSpanishLanguage(c.Language) ? TLanguageLocation::en_GB : TLanguageLocation::es_ES;
        model->ListEveryLanguage(true);
        EXPECT_EQ(Listed(*model).size(), QLatin1String(c.Group) == QLatin1String("DOCS") ? 3 : 2);
    }
}

TEST_F(ReportStoreTest, DeleteRemovesEveryLinkAndTheRowInOneGo) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Shared"), 1,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Theirs"), 2, {QStringLiteral("ANA")});
    auto model = Open(QStringLiteral("LISTS"));

    model->Delete(*model->GetCurrent());
    EXPECT_EQ(Rows(QStringLiteral("Shared")), 0);
    EXPECT_EQ(Links(QStringLiteral("Shared")), 0);
    EXPECT_TRUE(model->TableIsEmpty());

    try {
        model->Delete(*Named(QStringLiteral("LISTS"), QStringLiteral("Theirs"))); // not in this user's list
        ADD_FAILURE() << "deleted a report outside the list";
    } catch (const EcvModelRecordNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Record not found. ReportingModel"));
    }
    EXPECT_EQ(Rows(QStringLiteral("Theirs")), 1);
}

TEST_F(ReportStoreTest, DeleteReportGoesOnAfterAFailingStatementAndShowsIt) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Shared"), 1,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")});
    auto model = Open(QStringLiteral("LISTS"));
    model->DeleteReport(QStringLiteral("shared"));
    // The user's link went; the row stays while another user has it linked.
    EXPECT_EQ(Links(QStringLiteral("Shared")), 1);
    EXPECT_EQ(Rows(QStringLiteral("Shared")), 1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_FALSE(Messages.first().isEmpty());
}

TEST_F(ReportStoreTest, ReplacingAReportIsOneTransactionAndRefusedWhileShared) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Own.fr3"), 1, {QStringLiteral("MASTER")},
              VariablesTemplate(QStringLiteral("Old")));
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Shared.fr3"), 2,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")});
    auto model = Open(QStringLiteral("LISTS"));
    const QString good = WriteFile(QStringLiteral("Own.fr3"), VariablesTemplate(QStringLiteral("New")));
    const QString bad =
        WriteFile(QStringLiteral("Bad.fr3"), QByteArray("<CorvelanReport version=\"1\"><Query/>"));
    const auto importFile = [&](const QString& name, const QString& path) {
        return [&model, name, path] { model->ImportAReport(name, path); };
    };
    const auto templateName = [&](const QString& name) { return StoredTemplateName(Data, name); };

    // A file the engine refuses leaves the old report and its link in place.
    EXPECT_THROW(model->ReplaceReport(QStringLiteral("Own.fr3"), importFile(QStringLiteral("Own.fr3"), bad)),
                 EReportError);
    EXPECT_EQ(templateName(QStringLiteral("Own.fr3")), QStringLiteral("Old"));
    EXPECT_EQ(Links(QStringLiteral("Own.fr3")), 1);

    model->ReplaceReport(QStringLiteral("Own.fr3"), importFile(QStringLiteral("Own.fr3"), good));
    EXPECT_EQ(templateName(QStringLiteral("Own.fr3")), QStringLiteral("New"));
    EXPECT_EQ(Links(QStringLiteral("Own.fr3")), 1);

    try {
        model->ReplaceReport(QStringLiteral("Shared.fr3"), importFile(QStringLiteral("Shared.fr3"), good));
        ADD_FAILURE() << "replaced a shared report";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("stop sharing it"))) << e.what();
    }
    EXPECT_EQ(Links(QStringLiteral("Shared.fr3")), 2);
}

TEST_F(ReportStoreTest, ATemplateThatNamesATableOrAMissingFileIsNotImported) {
    auto model = Open(QStringLiteral("LISTS"));
    const QString sql = WriteFile(QStringLiteral("Sql.fr3"), QByteArray(R"(<CorvelanReport version="1">
  <MasterData dataset="Lines" height="5" table="CUSTOMERS"/>
</CorvelanReport>)"));
    try {
        model->ImportAReport(QStringLiteral("Sql.fr3"), sql);
        ADD_FAILURE() << "imported a template that names a table";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("table"), Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_THROW(model->ImportAReport(QStringLiteral("Gone.fr3"),
                                      QDir(Folder.path()).filePath(QStringLiteral("Gone.fr3"))),
                 Exception);
    EXPECT_EQ(Data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS")), 0);
    EXPECT_EQ(Data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS")), 0);
}

TEST_F(ReportStoreTest, TemplatesLoadAndSaveThroughTheRowAndFiles) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Empty"), 1, {QStringLiteral("MASTER")}, QByteArray());
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Full"), 2, {QStringLiteral("MASTER")},
              VariablesTemplate(QStringLiteral("Full report")));
    auto model = Open(QStringLiteral("LISTS"));
    const auto empty = model->GetCurrent();
    EXPECT_FALSE(empty->HasTemplate());
    model->LoadReport(*empty);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Empty description"));

    model->Next();
    auto full = model->GetCurrent();
    model->LoadReport(*full);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Full report"));
    EXPECT_EQ(model->GetCurrentReportName(*full), QStringLiteral("[LISTS][01.00]Full report"));
    const QString exported = QDir(Folder.path()).filePath(QStringLiteral("exported.fr3"));
    model->SaveToFile(exported);

    // Into the empty row, with the record's time; a blank template name takes the description.
    model->LoadFromFile(QDir(Folder.path()).filePath(QStringLiteral("missing.fr3"))); // keeps the engine
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Full report"));
    model->Engine().SetReportName(QString());
    empty->Edit();
    empty->FDTT_MODIFY->SetAsDateTime(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
    empty->Post();
    model->SaveReport(*empty);
    model->Refresh();
    const auto saved = model->GetCurrent();
    EXPECT_EQ(saved->FDTT_MODIFY->AsDateTime(), QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
    EXPECT_EQ(TReportTemplate::FromXml(saved->FREPORT->AsBytes()).Name, QStringLiteral("Empty description"));

    model->LoadFromFile(exported);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Full report"));

    const auto missing = Named(QStringLiteral("LISTS"), QStringLiteral("Nowhere"));
    EXPECT_THROW(model->LoadReport(*missing), Exception);
    EXPECT_THROW(model->SaveReport(*missing), Exception);
    EXPECT_THROW(model->DesignReport(), Exception); // no designer set
}

TEST_F(ReportStoreTest, UpdateRenamesAReportWithItsLinks) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Old"), 1,
              {QStringLiteral("MASTER"), QStringLiteral("ANA")});
    auto model = Open(QStringLiteral("LISTS"));
    const auto old = model->GetCurrent();
    auto renamed = old->Clone();
    renamed->Edit();
    renamed->FCD_REPORT->SetAsString(QStringLiteral("New"));
    renamed->FVERSION->SetAsString(QStringLiteral("02.00"));
    renamed->Post();
    model->Update(*renamed, *old);
    EXPECT_EQ(Rows(QStringLiteral("Old")), 0);
    EXPECT_EQ(Links(QStringLiteral("New")), 2);
    EXPECT_EQ(model->GetCurrent()->FVERSION->AsString(), QStringLiteral("02.00"));
    EXPECT_THROW(model->Update(*renamed, *old), EcvModelRecordNotFound);
}

TEST_F(ReportStoreTest, VariablesHoldTheLoggedUserAndTheParametersInForce) {
    auto model = Open(QStringLiteral("LISTS"));
    model->AssignDataToReport(&Setup, TReportDataRegistry());
    const TReportVariables& variables = model->Engine().Variables();
    ASSERT_GE(variables.Entries().size(), 2u);
    EXPECT_EQ(variables.Entries().front().Name, QStringLiteral(" User Logged"));
    EXPECT_TRUE(variables.Entries().front().IsCategory());
    const struct {
        const char* Name;
        const char* Value;
    } expected[] = {{"User Code", "'MASTER'"},
                    {"User Name", "'Master of O''Neill'"},
                    {"Enterprise Code", "'ENT_01'"},
                    {"Enterprise", "'Muebles O''Neill'"},
                    {"City", "'Soria'"},
                    {"Phone 2", "''"},
                    {"Apply Surcharge", "'Y'"},
                    {"Working Date", "'05/03/2024'"}};
    for (const auto& e : expected)
        EXPECT_EQ(variables.Value(QLatin1String(e.Name)).toString(), QLatin1String(e.Value)) << e.Name;
    EXPECT_EQ(variables.Entries().size(), 25u);
}

TEST_F(ReportStoreTest, OutputsTheStoredTemplateWithTheCallersDataAndVariables) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Quote"), 1, {QStringLiteral("MASTER")},
              DocumentTemplateXml());
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Who"), 2, {QStringLiteral("MASTER")},
              VariablesTemplate(QStringLiteral("Who")));
    auto model = Open(QStringLiteral("LISTS"));
    TReportDataRegistry data;
    data.Add(Quote());
    data.Add(Lines(60));

    model->LoadReport(*model->GetCurrent());
    model->AssignDataToReport(&Setup, data);
    const QString pdf = model->ShowReport(TPrintMethod::pmPDF, false, true, 3);
    EXPECT_EQ(PdfPageCount(pdf), 6);
    EXPECT_EQ(Opened, QStringList{pdf});
    EXPECT_THROW(model->ShowReport(TPrintMethod::pmXLS, false, true, 1), EReportError);

    model->Next();
    model->LoadReport(*model->GetCurrent());
    model->AssignDataToReport(&Setup, TReportDataRegistry());
    const QString text = QString::fromUtf8(Bytes(model->ShowReport(TPrintMethod::pmTXT, false, false, 3)));
    EXPECT_EQ(text.count(QStringLiteral("User MASTER of Muebles O'Neill")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rows 60")));
}

TEST_F(ReportStoreTest, GathersOneDocumentAfterAnotherIntoOnePdf) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Who"), 1, {QStringLiteral("MASTER")},
              VariablesTemplate(QStringLiteral("Who")));
    auto model = Open(QStringLiteral("LISTS"));
    model->LoadReport(*model->GetCurrent());
    model->PrepareContinuosPDF(1);
    for (int document = 1; document <= 50; ++document) {
        TReportDataRegistry data;
        data.Add(Lines(document));
        model->AssignDataToReport(&Setup, data);
        model->AddToContinuosPDF();
    }
    const QString pdf = model->FinishContinuosPDF();
    EXPECT_EQ(PdfPageCount(pdf), 50);
    EXPECT_TRUE(PdfPageText(pdf, 50).contains(QStringLiteral("Rows 50")));
    EXPECT_EQ(Opened, QStringList{pdf});
}

namespace {

// A model that registers its list of reports for the templates.
class TListedReportsModel : public TDBCustomModel {
public:
    explicit TListedReportsModel(TDBController& db)
        : TDBCustomModel(db, TDisplayFormats()),
          Main(db.GetQuery(
              {QStringLiteral("SELECT CD_REPORT, ORDER_POSITION FROM REPORTS ORDER BY ORDER_POSITION")})) {}
    void DoInitialize() override {}
    void InitializeReports() override { ConfigureReporting(QStringLiteral("REPORTS"), *Main); }
    std::unique_ptr<TQuery> Main;
};

} // namespace

TEST_F(ReportStoreTest, ACallersModelHandsOverTheRowsOfItsOpenQueries) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("A"), 1, {});
    AddReport(QStringLiteral("LISTS"), QStringLiteral("B"), 2, {});
    TListedReportsModel caller(Data.DB());
    caller.InitializeReports();
    EXPECT_EQ(ReportDataOf(caller).Count(), 0); // not open yet

    caller.Main->Open();
    caller.Main->Next(); // the screen is on the second row
    const TReportDataRegistry data = ReportDataOf(caller);
    ASSERT_EQ(data.Names(), QStringList{QStringLiteral("REPORTS")});
    const TReportDatasetPtr reports = data.Find(QStringLiteral("REPORTS"));
    EXPECT_EQ(reports->RowCount(), 2);
    EXPECT_EQ(reports->Value(1, reports->FieldIndex(QStringLiteral("CD_REPORT"))).toString(),
              QStringLiteral("B"));
    EXPECT_EQ(caller.Main->AsString(QStringLiteral("CD_REPORT")), QStringLiteral("A"));
}

// The remote reports database, stood in for by a second embedded database named in the settings.
class RemoteReportsTest : public ReportStoreTest {
protected:
    void SetUp() override {
        ReportStoreTest::SetUp();
        SetSetting(QStringLiteral("ReportsServer/DatabaseEN"), Remote.Path());
        Remote.Insert(QStringLiteral("REPORT_GROUPS"),
                      {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("LISTS")}});
        Remote.Insert(QStringLiteral("REPORTS"),
                      {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("LISTS")},
                       {QStringLiteral("CD_REPORT"), QStringLiteral("Stock")},
                       {QStringLiteral("DS_REPORT"), QStringLiteral("Remote description")},
                       {QStringLiteral("VERSION"), QStringLiteral("09.00")},
                       {QStringLiteral("ORDER_POSITION"), 1},
                       {QStringLiteral("REPORT"), VariablesTemplate(QString())}});
    }
    void TearDown() override {
        UnsetReportsDatabases();
        RemoveSetting(QStringLiteral("ReportsServer/Host"));
        RemoveSetting(QStringLiteral("ReportsServer/Port"));
    }

    EnterpriseTables Remote{{QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS")},
                            QStringLiteral("REPORTS_EN")};
};

TEST_F(RemoteReportsTest, DownloadFillsTheTemplateAndKeepsTheLocalDetails) {
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Stock"), 7, {QStringLiteral("MASTER")}, QByteArray());
    AddReport(QStringLiteral("LISTS"), QStringLiteral("Local only"), 8, {QStringLiteral("MASTER")},
              QByteArray());
    Data.Exec(QStringLiteral("UPDATE REPORTS SET DTT_MODIFY = :prmD"),
              {{QStringLiteral("prmD"), QDateTime(QDate(2023, 2, 1), QTime(8, 0))}});
    auto model = Open(QStringLiteral("LISTS"));
    ASSERT_TRUE(model->RemoteConnect()) << model->Remote().LastError().toStdString();

    const auto stock = model->GetCurrent();
    model->Next();
    const auto localOnly = model->GetCurrent();
    EXPECT_TRUE(model->ReportExistsOnRemote(*stock));
    EXPECT_FALSE(model->ReportExistsOnRemote(*localOnly));
    EXPECT_TRUE(model->DownloadRemoteReport(*stock));
    EXPECT_THROW(model->DownloadRemoteReport(*localOnly), Exception);

    model->Refresh();
    const auto downloaded = model->GetCurrent();
    ASSERT_TRUE(downloaded->HasTemplate());
    // The remote template has no name: it takes the local description.
    EXPECT_EQ(TReportTemplate::FromXml(downloaded->FREPORT->AsBytes()).Name,
              QStringLiteral("Stock description"));
    EXPECT_EQ(downloaded->FDS_REPORT->AsString(), QStringLiteral("Stock description"));
    EXPECT_EQ(downloaded->FVERSION->AsString(), QStringLiteral("01.00"));
    EXPECT_EQ(downloaded->FORDER_POSITION->AsInteger(), 7);
    EXPECT_EQ(downloaded->FDTT_MODIFY->AsDateTime(), QDateTime(QDate(2023, 2, 1), QTime(8, 0)));
}

TEST_F(RemoteReportsTest, ConnectingAnswersFalseQuicklyWithoutServerOrLanguage) {
    auto model = Open(QStringLiteral("LISTS"));
    model->Language = TLanguageLocation::n___n;
    EXPECT_FALSE(model->RemoteConnect());

    // Spanish users read the Spanish database, which is not configured here.
    model->Language = TLanguageLocation::es_MX;
    EXPECT_FALSE(model->RemoteConnect());
    EXPECT_EQ(TReportsServer::DatabaseFor(TLanguageLocation::pt_PT), Remote.Path());
    EXPECT_EQ(TReportsServer::DatabaseFor(TLanguageLocation::es_ES), QStringLiteral("REPORTS_ES"));

    UnsetReportsDatabases();
    EXPECT_FALSE(TReportsServer::IsConfigured());
    model->Language = TLanguageLocation::en_GB;
    EXPECT_FALSE(model->RemoteConnect());
    EXPECT_EQ(model->Remote().LastError(), QStringLiteral("No reports server is configured"));

    // A host that refuses the connection fails at once as well.
    SetSetting(QStringLiteral("ReportsServer/Host"), QStringLiteral("127.0.0.1"));
    SetSetting(QStringLiteral("ReportsServer/Port"), 1);
    EXPECT_FALSE(model->RemoteConnect());
    EXPECT_TRUE(model->Remote().LastError().contains(QStringLiteral("does not answer")));
    RemoveSetting(QStringLiteral("ReportsServer/Port"));
}

// Without a reports server the reports databases that the build puts beside the programs
// serve the downloads: a fresh machine fetches the shipped quote.
TEST_F(ReportStoreTest, WithoutAServerTheInstalledReportsDatabaseServesTheDownload) {
    RemoveSetting(QStringLiteral("ReportsServer/DatabaseEN"));
    RemoveSetting(QStringLiteral("ReportsServer/DatabaseES"));
    const auto restore = qScopeGuard([] { UnsetReportsDatabases(); });
    ASSERT_TRUE(QFile::exists(TReportsServer::InstalledCatalogue(TLanguageLocation::en_GB)));
    EXPECT_EQ(TReportsServer::DatabaseFor(TLanguageLocation::en_GB),
              TReportsServer::InstalledCatalogue(TLanguageLocation::en_GB));
    EXPECT_TRUE(TReportsServer::InstalledCatalogue(TLanguageLocation::es_MX)
                    .endsWith(QStringLiteral("/reports/REPORTS_ES.FDB")));
    AddReport(QStringLiteral("BDG_SLS_DOCUMS"), QStringLiteral("Quote.fr3"), 1, {QStringLiteral("MASTER")},
              QByteArray());
    auto model = Open(QStringLiteral("BDG_SLS_DOCUMS"));
    ASSERT_TRUE(model->RemoteConnect()) << model->Remote().LastError().toStdString();
    const auto quote = model->GetCurrent();
    ASSERT_TRUE(model->ReportExistsOnRemote(*quote));
    EXPECT_TRUE(model->DownloadRemoteReport(*quote));
    model->Refresh();
    const auto downloaded = model->GetCurrent();
    ASSERT_TRUE(downloaded->HasTemplate());
    EXPECT_EQ(TReportTemplate::FromXml(downloaded->FREPORT->AsBytes()).Name, QStringLiteral("Quote"));
}
