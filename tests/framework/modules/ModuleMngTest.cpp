#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "DB_Corvelan.h"
#include "DB_Invoicing_Create.h"
#include "DMViewLayout.h"
#include "TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString LayoutPrefix =
    QStringLiteral(R"({"type":"Corvelan.ModuleMng.TCustomViewLayout","id":1,"fields":{)");

void BuildSystemDatabase(TDBController& db) {
    TDB_Corvelan tables;
    tables.FDBType = TDBType::dbtFirebird;
    tables.FDB = &db;
    tables.Execute();
}

void BuildEnterpriseTables(TDBController& db) {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &db;
    for (const char* routine : {"CreateTable_CONTROL", "CreateTable_INTL_TABLES", "CreateTable_INTL_FIELDS",
                                "CreateTable_USERS", "CreateTable_LAYOUTS"})
        builder.CreateTable(QLatin1String(routine));
}

void AddUsers(TDBController& db, bool systemUsers) {
    const QString sql = systemUsers
                            ? QStringLiteral("INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, "
                                             "RESET_PWD_NT, CONFIGURATOR) VALUES (:prmCD_USER, 'x', 0, "
                                             "'N', 'N')")
                            : QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmCD_USER)");
    const auto insert = db.GetQuery({sql});
    for (const char* user : {"ADMIN", "admin", "OTHER"}) {
        insert->SetParam("prmCD_USER", QLatin1String(user));
        insert->ExecSQL();
    }
}

std::unique_ptr<TUserOrm> User(const QString& code) {
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(code);
    return user;
}

struct TStoredLayout {
    QString User;
    QString View;
    QString Main;
};

QList<TStoredLayout> StoredLayouts(TDBController& db) {
    const auto query =
        db.GetQuery({"SELECT CD_USER, VIEW_NAME, LAYOUT_MAIN_VIEW FROM VIEW_LAYOUT ORDER BY 1, 2"});
    query->Open();
    QList<TStoredLayout> rows;
    for (; !query->Eof(); query->Next())
        rows << TStoredLayout{query->AsString("CD_USER"), query->AsString("VIEW_NAME"),
                              query->AsString("LAYOUT_MAIN_VIEW")};
    return rows;
}

QStringList LayoutFieldNames() {
    QStringList names;
    const QMetaObject& meta = TCustomViewLayout::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i)
        names << QLatin1String(meta.property(i).name());
    return names;
}

// The member names of the "fields" object, in the order the text holds them.
QStringList MemberNamesInText(const QString& text) {
    QStringList names;
    const QString fields = text.mid(LayoutPrefix.size());
    for (const auto& match : QRegularExpression(R"re("(\w+)":)re").globalMatch(fields))
        names << match.captured(1);
    return names;
}

// A system database and an enterprise database, built once, with the users ADMIN,
// admin and OTHER; every test starts without saved layouts and with ADMIN logged in.
class ViewLayouts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FSystem = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        BuildSystemDatabase(FSystem->DB());
        AddUsers(FSystem->DB(), true);
        FEnterprise = std::make_unique<TestDatabase>(QStringLiteral("ENT_01"));
        BuildEnterpriseTables(FEnterprise->DB());
        AddUsers(FEnterprise->DB(), false);
    }
    static void TearDownTestSuite() {
        FSystem.reset();
        FEnterprise.reset();
    }

    void SetUp() override {
        for (TestDatabase* database : {FSystem.get(), FEnterprise.get()})
            database->DB().ExecuteDirect(QStringLiteral("DELETE FROM VIEW_LAYOUT"));
        FSetup.SetMainDBController(FSystem->OpenController());
        FSetup.SetUserLogged(User(QStringLiteral("ADMIN")));
    }

    std::unique_ptr<TModuleMng> Manager(TAppModule module = TAppModule::amCustomers) {
        auto manager = std::make_unique<TModuleMng>(FSetup);
        manager->SetAppModule(module);
        manager->SetAppGroup(TAppGroup::agInvoicing);
        return manager;
    }

    // Saves a layout whose screen set the given search text and bounds.
    void SaveLayout(const QString& search, int width = 800) {
        const auto manager = Manager();
        manager->SetOnSaveViewLayout([&](TCustomViewLayout& layout) {
            layout.Search = search;
            layout.Width = width;
        });
        manager->SaveCurrentViewLayout();
    }

    TCustomViewLayout LoadLayout() {
        const auto manager = Manager();
        TCustomViewLayout applied;
        int calls = 0;
        manager->SetOnApplyViewLayout([&](TCustomViewLayout& layout) {
            applied = layout;
            ++calls;
        });
        manager->LoadViewLayout();
        EXPECT_EQ(calls, 1);
        return applied;
    }

    void StoreText(const QString& text) {
        const auto insert =
            FSystem->DB().GetQuery({"INSERT INTO VIEW_LAYOUT (CD_USER, VIEW_NAME, LAYOUT_MAIN_VIEW) VALUES "
                                    "('ADMIN', 'Customers', :prmTEXT)"});
        insert->SetParam("prmTEXT", text);
        insert->ExecSQL();
    }

    static std::unique_ptr<TestDatabase> FSystem;
    static std::unique_ptr<TestDatabase> FEnterprise;
    TSetup FSetup;
};

std::unique_ptr<TestDatabase> ViewLayouts::FSystem;
std::unique_ptr<TestDatabase> ViewLayouts::FEnterprise;

void ExpectEmpty(const TCustomViewLayout& layout) {
    EXPECT_EQ(layout.Width, 0);
    EXPECT_EQ(layout.Height, 0);
    EXPECT_EQ(layout.Search, QString());
    EXPECT_FALSE(layout.AutoDraw);
    EXPECT_EQ(layout.SplitterAdapt_1, 0.0f);
    EXPECT_EQ(layout.FilterDTE_SINCE, ZeroDateTime());
}

} // namespace

TEST_F(ViewLayouts, ModuleNamesAndHelpAddresses) {
    struct Case {
        TLanguageLocation language;
        TAppModule module;
        const char* name;
        const char* help;
    };
    const Case cases[] = {
        {TLanguageLocation::es_ES, TAppModule::amBudgetsSls, "BudgetsSls", "help_es/budgets_sls.html"},
        {TLanguageLocation::en_GB, TAppModule::amCustomers, "Customers", "help_en/customers.html"},
        {TLanguageLocation::es_MX, TAppModule::amPayment_Forms, "Payment_Forms",
         "help_es/payment_forms.html"},
        {TLanguageLocation::fr_FR, TAppModule::amInputVAT, "InputVAT", "help_en/IVA soportado.html"},
        {TLanguageLocation::es_VE, TAppModule::amSeriesOrdMnf, "SeriesOrdMnf", "help_es/Series.html"},
        {TLanguageLocation::n___n, TAppModule::amLargeProcessMonitor, "LargeProcessMonitor", "help_en/.html"},
        {TLanguageLocation::es_AR, TAppModule::amWorkflowBdgSls, "WorkflowBdgSls", "help_es/.html"},
        {TLanguageLocation::en_US, TAppModule::amNotSet, "NotSet", "help_en/.html"},
        {TLanguageLocation::en_US, TAppModule::amListEnterprises, "ListEnterprises",
         "help_en/lista-empresas.html"},
        {TLanguageLocation::en_US, TAppModule(100000), "error", "help_en/.html"},
    };
    const auto manager = Manager();
    for (const Case& c : cases) {
        FSetup.SetLanguage(c.language);
        manager->SetAppModule(c.module);
        EXPECT_EQ(manager->ModuleName(), c.name);
        EXPECT_EQ(manager->HelpURL(), c.help) << c.name;
    }
    EXPECT_EQ(TModuleMng::WebPage(TWebPage::webSupport), "support");
}

TEST_F(ViewLayouts, ModuleAndGroupNamesAndTheAddressToOpen) {
    FSetup.SetLanguage(TLanguageLocation::es_ES);
    const auto manager = Manager(TAppModule::amPayment_Forms);
    EXPECT_EQ(manager->ModuleName(), "Payment_Forms");
    EXPECT_EQ(manager->GroupName(), "Invoicing");
    EXPECT_EQ(manager->HelpURL(), "help_es/payment_forms.html");
    EXPECT_EQ(manager->HelpURLToOpen(), "help_es/payment_forms.html");
    manager->SetAppModule(TAppModule::amLargeProcessMonitor);
    manager->SetAppGroup(TAppGroup::agUsersWeb);
    EXPECT_EQ(manager->GroupName(), "UsersWeb");
    EXPECT_EQ(manager->HelpURL(), "help_es/.html");
    EXPECT_EQ(manager->HelpURLToOpen(), "help_es/ayuda.html");
    manager->SetAppGroup(TAppGroup(99));
    EXPECT_EQ(manager->GroupName(), "error");
}

TEST(ViewLayoutStatements, DeleteIgnoresCaseOnlyOnFirebirdAndInterBase) {
    EXPECT_EQ(DMViewLayout::Delete(TDBType::dbtMSSQL, " COLLATE Modern_Spanish_BIN").join('\n'),
              "DELETE FROM VIEW_LAYOUT\nWHERE CD_USER = :prmCD_USER AND VIEW_NAME = :prmVIEW_NAME");
    EXPECT_EQ(DMViewLayout::Delete(TDBType::dbtInterbase, " COLLATE UTF8 ").join('\n'),
              "DELETE FROM VIEW_LAYOUT\nWHERE UPPER(CD_USER) COLLATE UTF8  = UPPER(CAST(:prmCD_USER AS "
              "VARCHAR(12))) "
              "COLLATE UTF8  AND UPPER(VIEW_NAME) COLLATE UTF8  = UPPER(CAST(:prmVIEW_NAME AS VARCHAR(50))) "
              "COLLATE UTF8 ");
}

TEST(ModuleMngWithoutDatabase, RefusesToStart) {
    TSetup setup;
    try {
        TModuleMng manager(setup);
        FAIL() << "constructed without a connection";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "If MainDBController is nil, there is a problem : \rNotSet");
    }
}

TEST_F(ViewLayouts, FirstOpenGivesAnEmptyLayout) {
    ExpectEmpty(LoadLayout());
}

TEST_F(ViewLayouts, SavedRowHoldsEveryFieldInDeclarationOrderAndReadsBack) {
    const auto manager = Manager();
    manager->SetOnSaveViewLayout([](TCustomViewLayout& layout) {
        layout.Width = 1024;
        layout.Top = -20;
        layout.Search = QStringLiteral("O'Brien ñ");
        layout.AlphaColor = 0xFFFFFFFFu;
        layout.ShowIdPart = true;
        layout.FilterPanelHeight = 120.5f;
        layout.FilterDTE_SINCE = QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58, 250));
        layout.FilterListFAMILIES = QStringLiteral("A, B");
    });
    manager->SaveCurrentViewLayout();

    const QList<TStoredLayout> rows = StoredLayouts(FSystem->DB());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].User, "ADMIN");
    EXPECT_EQ(rows[0].View, "Customers");
    EXPECT_TRUE(rows[0].Main.startsWith(LayoutPrefix)) << rows[0].Main.toStdString();
    EXPECT_TRUE(rows[0].Main.contains(R"("Search":"O'Brien ñ")")) << rows[0].Main.toStdString();
    EXPECT_TRUE(rows[0].Main.contains(R"("FilterDTE_SINCE":"2022-12-31 23:59:58")"));
    EXPECT_TRUE(rows[0].Main.contains(R"("FilterDTE_HIS_DATE":"1899-12-30 00:00:00")"));
    EXPECT_EQ(MemberNamesInText(rows[0].Main), LayoutFieldNames());
    EXPECT_EQ(LayoutFieldNames().size(), 73);

    const TCustomViewLayout loaded = LoadLayout();
    EXPECT_EQ(loaded.Width, 1024);
    EXPECT_EQ(loaded.Top, -20);
    EXPECT_EQ(loaded.Search, QStringLiteral("O'Brien ñ"));
    EXPECT_EQ(loaded.AlphaColor, 0xFFFFFFFFu);
    EXPECT_TRUE(loaded.ShowIdPart);
    EXPECT_EQ(loaded.FilterPanelHeight, 120.5f);
    EXPECT_EQ(loaded.FilterDTE_SINCE, QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(loaded.FilterListFAMILIES, QStringLiteral("A, B"));
}

TEST_F(ViewLayouts, SavingAgainReplacesTheRowWhateverTheCaseOfTheUser) {
    SaveLayout(QStringLiteral("first"));
    SaveLayout(QStringLiteral("second"));
    ASSERT_EQ(StoredLayouts(FSystem->DB()).size(), 1);
    EXPECT_EQ(LoadLayout().Search, "second");

    FSetup.SetUserLogged(User(QStringLiteral("admin")));
    SaveLayout(QStringLiteral("lower"));
    const QList<TStoredLayout> rows = StoredLayouts(FSystem->DB());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].User, "admin");

    FSetup.SetUserLogged(User(QStringLiteral("OTHER")));
    SaveLayout(QStringLiteral("other"));
    EXPECT_EQ(StoredLayouts(FSystem->DB()).size(), 2);
    EXPECT_EQ(LoadLayout().Search, "other");
}

TEST_F(ViewLayouts, UnreadableTextsGiveEmptyFieldsAndMissingMembersTheirDefaults) {
    struct Case {
        QString text;
        int width;
    };
    const Case cases[] = {
        {LayoutPrefix + R"("Width":640}})", 640},
        {LayoutPrefix + R"("Width":640,"Unknown":true,"FilterDTE_SINCE":"2022-13-01 00:00:00"}})", 640},
        {LayoutPrefix + R"("Width":"640"}})", 0},
        {R"({"type":"Other.TLayout","id":1,"fields":{"Width":640}})", 0},
        {QStringLiteral("{damaged"), 0},
        {QString(), 0},
    };
    for (const Case& c : cases) {
        SetUp();
        StoreText(c.text);
        const TCustomViewLayout layout = LoadLayout();
        EXPECT_EQ(layout.Width, c.width) << c.text.toStdString();
        EXPECT_EQ(layout.Height, 0);
        EXPECT_EQ(layout.Search, QString());
        EXPECT_FALSE(layout.CloneImages);
        EXPECT_EQ(layout.FilterDTE_SINCE, ZeroDateTime());
    }
}

TEST_F(ViewLayouts, GoToTheEnterpriseDatabaseOnceOneIsOpen) {
    FSetup.SetDBController(FEnterprise->OpenController());
    SaveLayout(QStringLiteral("enterprise"));
    EXPECT_EQ(StoredLayouts(FSystem->DB()).size(), 0);
    ASSERT_EQ(StoredLayouts(FEnterprise->DB()).size(), 1);
    EXPECT_EQ(LoadLayout().Search, "enterprise");
}

TEST_F(ViewLayouts, CleaningRemovesTheRowAndSerialisingDiscardsTheLayout) {
    SaveLayout(QStringLiteral("gone"));
    const auto manager = Manager();
    manager->LoadViewLayout();
    EXPECT_EQ(manager->ViewLayout().Search, "gone");
    manager->CleanCurrentViewLayout();
    EXPECT_EQ(StoredLayouts(FSystem->DB()).size(), 0);
    ExpectEmpty(manager->ViewLayout());

    manager->ViewLayout().Width = 5;
    EXPECT_EQ(manager->GetSerialized().ToJsonObject().value("fields").toObject().value("Width").toInt(), 5);
    EXPECT_EQ(manager->Serialized().value("fields").toObject().value("Width").toInt(), 5);
    ExpectEmpty(manager->ViewLayout());
}

TEST_F(ViewLayouts, WithoutALoggedUserNothingIsStored) {
    FSetup.SetUserLogged(nullptr);
    SaveLayout(QStringLiteral("nobody"));
    EXPECT_EQ(StoredLayouts(FSystem->DB()).size(), 0);
    ExpectEmpty(LoadLayout());
}

TEST_F(ViewLayouts, FailedSaveLeavesTheStoredRow) {
    SaveLayout(QStringLiteral("kept"));
    // The delete finds ADMIN's row; the insert then fails, as "Admin" is no user.
    FSetup.SetUserLogged(User(QStringLiteral("Admin")));
    EXPECT_THROW(SaveLayout(QStringLiteral("refused")), Exception);
    FSetup.SetUserLogged(User(QStringLiteral("ADMIN")));
    EXPECT_EQ(LoadLayout().Search, "kept");
}
