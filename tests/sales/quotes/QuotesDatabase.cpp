#include "QuotesDatabase.h"

#include "DB_Invoicing_Create.h"
#include "DocumentsTemplate.h"
#include "EnterpriseTables.h"
#include "MastersListQueries.h"
#include "ModelToolsSearchs.h"
#include "SalesListQueries.h"
#include "TestTemplates.h"

#include "Corvelan.Setup.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char* const MasterTables[] = {
    "REPORT_GROUPS",  "REPORTS",        "REPORTS_USERS",     "SEARCHS",       "TAXES",
    "PAYMENT_FORMS",  "PRICE_SCHEMA",   "ACTIVITIES",        "ZONES",         "CUSTOMER_TYPES",
    "SUPPLIER_TYPES", "CATEGORIES",     "CONTRACT_TYPES",    "AGENTS",        "ROUTES",
    "CURRENCIES",     "WAREHOUSES",     "TRANSPORTS",        "ADDRESS_TYPES", "DISCOUNTS",
    "CUSTOMERS",      "CUST_ADDRESSES", "DISC_DOC_CUSTOMER", "ITEMS",         "PARAMETERS",
    "FREE_FIELDS"};

void AddMasterRows(TDBController& db) {
    const QList<std::pair<const char*, QVariantMap>> rows{
        {"PAYMENT_FORMS", {{"CD_PAYMENT_FORM", "P1"}, {"DS_PAYMENT_FORM", "Cash"}}},
        {"PAYMENT_FORMS", {{"CD_PAYMENT_FORM", "P2"}, {"DS_PAYMENT_FORM", "Transfer"}}},
        {"ZONES", {{"CD_ZONE", "Z1"}, {"DS_ZONE", "North"}}},
        {"PRICE_SCHEMA",
         {{"CD_SCHEMA", "S1"},
          {"DS_SCHEMA", "Retail"},
          {"PRICE_TYPE", "N"},
          {"APPLY_TO", "B"},
          {"ACTIVE", "Y"}}},
        {"PRICE_SCHEMA",
         {{"CD_SCHEMA", "S2"},
          {"DS_SCHEMA", "Points"},
          {"PRICE_TYPE", "P"},
          {"PRI_POINT_VALUE", "2.5"},
          {"APPLY_TO", "B"},
          {"ACTIVE", "Y"}}},
        {"DISCOUNTS",
         {{"CD_DISCOUNT", "D1"}, {"DS_DISCOUNT", "Fixed"}, {"PRC_DISCOUNT", 10}, {"OVER_PREVIOUS", "N"}}},
        {"DISCOUNTS",
         {{"CD_DISCOUNT", "D2"}, {"DS_DISCOUNT", "Prompt"}, {"PRC_DISCOUNT", 5}, {"OVER_PREVIOUS", "Y"}}},
        {"DISCOUNTS",
         {{"CD_DISCOUNT", "D3"}, {"DS_DISCOUNT", "Third"}, {"PRC_DISCOUNT", 2}, {"OVER_PREVIOUS", "N"}}},
        {"CUSTOMERS",
         {{"CD_CUSTOMER", "C1"},
          {"DS_CUSTOMER", "First customer"},
          {"ID_FISCAL", "B111"},
          {"CD_SCHEMA", "S1"},
          {"CD_PAYMENT_FORM", "P1"},
          {"CD_ZONE", "Z1"},
          {"CD_DISCOUNT_FIX", "D1"},
          {"CD_DISCOUNT_PP", "D2"},
          {"EMAIL", "one@example.com"}}},
        {"CUSTOMERS", {{"CD_CUSTOMER", "C2"}, {"DS_CUSTOMER", "Second customer"}, {"CD_SCHEMA", "S1"}}},
        {"USERS", {{"CD_USER", "ADMIN"}}},
        {"ITEMS", {{"CD_ITEM", "I1"}, {"DS_ITEM", "Table"}}},
        {"ITEMS", {{"CD_ITEM", "I2"}, {"DS_ITEM", "Chair"}}}};
    for (const auto& [table, values] : rows)
        InsertRow(db, QLatin1String(table), values);
    db.ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_TEST_FILES_BDG_SLS"));
    db.ExecuteDirect(QStringLiteral(
        "CREATE TRIGGER TR_TEST_FILES_BDG_SLS FOR FILES_BDG_SLS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
        "IF (NEW.ID_FILE_BDG_SLS IS NULL) THEN NEW.ID_FILE_BDG_SLS = GEN_ID(SQ_TEST_FILES_BDG_SLS, 1); END"));
}

void BuildQuotesTemplate(TDBController& db) {
    BuildDocumentsTemplate(db);
    db.OpenConnection();
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &db;
    for (const char* table : MasterTables)
        builder.CreateTable(QStringLiteral("CreateTable_") + QLatin1String(table));
    AddMasterRows(db);
    // The default search definitions of the quote list and of the master screens.
    RegisterSalesListQueries();
    RegisterMastersListQueries();
    TToolsSearchsModel(db, TDisplayFormats(), true).CheckEmptySearchInformation();
    db.Disconnect();
}

} // namespace

// Built by the program's own code, so each program keeps its own: a program drops the
// older keys of its folder.
QString QuotesTemplateFile() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return SharedTemplateFile(QStringLiteral("quotes-") + program, "quotes " + ProgramStamp(),
                              [](TDBController& db, const QDir&) { BuildQuotesTemplate(db); });
}

QuotesDatabase::QuotesDatabase() : FDatabase(QStringLiteral("ENT_01"), QuotesTemplateFile()) {}

std::unique_ptr<TSetup> SetupOf(const TestDatabase& ASystem, std::unique_ptr<TDBController> AEnterprise,
                                const QString& AUser, TLanguageLocation ALanguage) {
    return SetupOf(ASystem.OpenController(), std::move(AEnterprise), AUser, ALanguage);
}

std::unique_ptr<TSetup> SetupOf(std::unique_ptr<TDBController> ASystem,
                                std::unique_ptr<TDBController> AEnterprise, const QString& AUser,
                                TLanguageLocation ALanguage) {
    auto setup = std::make_unique<TSetup>();
    setup->SetMainDBController(std::move(ASystem));
    setup->SetDBController(std::move(AEnterprise));
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(AUser);
    user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    user->Post();
    setup->SetUserLogged(std::move(user));
    setup->SetLanguage(ALanguage);
    return setup;
}
