#include "AgentsDatabase.h"

#include "MastersListQueries.h"
#include "ModelToolsSearchs.h"

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"),    QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),        QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),        QStringLiteral("SEARCHS"),
    QStringLiteral("CATEGORIES"),    QStringLiteral("CONTRACT_TYPES"), QStringLiteral("PAYMENT_FORMS"),
    QStringLiteral("CURRENCIES"),    QStringLiteral("AGENTS"),         QStringLiteral("CUSTOMERS"),
    QStringLiteral("SUPPLIERS")};

} // namespace

AgentsDatabase::AgentsDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    Exec(QStringLiteral("ALTER TABLE AGENTS ADD PRIMARY KEY (CD_AGENT)"));
    Exec(QStringLiteral("ALTER TABLE AGENTS_CUST_FIX ADD PRIMARY KEY (CD_AGENT, CD_CUSTOMER)"));
    // As the enterprise database keys them: the special commissions read the names by code.
    Exec(QStringLiteral("ALTER TABLE CUSTOMERS ADD PRIMARY KEY (CD_CUSTOMER)"));
    Exec(QStringLiteral("ALTER TABLE AGENTS_CUST_FIX ADD FOREIGN KEY (CD_AGENT) REFERENCES AGENTS"));
    Exec(QStringLiteral("ALTER TABLE FILES_AGENT ADD FOREIGN KEY (CD_AGENT) REFERENCES AGENTS"));
    Exec(QStringLiteral("CREATE GENERATOR SQ_FILES_AGENT"));
    DB().ExecuteDirect(QStringLiteral(
        "CREATE TRIGGER TR_FILES_AGENT FOR FILES_AGENT ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
        "IF (NEW.ID_FILE_AGENT IS NULL) THEN NEW.ID_FILE_AGENT = GEN_ID(SQ_FILES_AGENT, 1); END"));
    Exec(QStringLiteral("CREATE TABLE INVOICES_SLS (CD_AGENT VARCHAR(10) REFERENCES AGENTS (CD_AGENT))"));
    for (const char* code : {"C1", "C2", "C3", "C4"})
        Insert(QStringLiteral("CUSTOMERS"),
               {{QStringLiteral("CD_CUSTOMER"), QLatin1String(code)},
                {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Name ") + QLatin1String(code)}});
    RegisterMastersListQueries();
    Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
}

void AgentsDatabase::AddAgent(const QString& code, const QString& active) {
    Insert(QStringLiteral("AGENTS"), {{QStringLiteral("CD_AGENT"), code},
                                      {QStringLiteral("DS_AGENT"), QStringLiteral("Agent ") + code},
                                      {QStringLiteral("ACTIVE"), active},
                                      {QStringLiteral("IS_GROUP"), QStringLiteral("N")}});
}
void AgentsDatabase::AddSpecial(const QString& agent, const QString& customer, const QString& percentage) {
    Exec(QStringLiteral(
             "INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) VALUES (:a, :c, :p)"),
         {{QStringLiteral("a"), agent}, {QStringLiteral("c"), customer}, {QStringLiteral("p"), percentage}});
}
void AgentsDatabase::AddFile(const QString& agent, const QString& name) {
    Insert(QStringLiteral("FILES_AGENT"), {{QStringLiteral("CD_AGENT"), agent},
                                           {QStringLiteral("ID_FILE_AGENT"), QVariant()},
                                           {QStringLiteral("DS_FILE_AGENT"), name},
                                           {QStringLiteral("BLOB_FILE"), name.toUtf8()}});
}
QStringList AgentsDatabase::Specials(const QString& agent) {
    return Column(QStringLiteral("SELECT CD_CUSTOMER || '=' || CAST(PRC_COMMISSION AS VARCHAR(20)) FROM "
                                 "AGENTS_CUST_FIX WHERE CD_AGENT = :a ORDER BY CD_CUSTOMER"),
                  {{QStringLiteral("a"), agent}});
}
qint64 AgentsDatabase::Agents(const QString& agent) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS WHERE CD_AGENT = :a"),
                 {{QStringLiteral("a"), agent}});
}
