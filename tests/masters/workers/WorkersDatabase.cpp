#include "WorkersDatabase.h"

#include "MastersListQueries.h"
#include "ModelToolsSearchs.h"

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"),    QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),        QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),        QStringLiteral("SEARCHS"),
    QStringLiteral("CATEGORIES"),    QStringLiteral("CONTRACT_TYPES"), QStringLiteral("WORKERS"),
    QStringLiteral("FREE_FIELDS")};

} // namespace

WorkersDatabase::WorkersDatabase() : EnterpriseTables(Tables) {
    for (const auto& [table, key] : {std::pair{"CATEGORIES", "CD_CATEGORY"},
                                     {"CONTRACT_TYPES", "CD_CONTRACT_TYPE"},
                                     {"WORKERS", "CD_WORKER"}})
        if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :t "
                                 "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  {{QStringLiteral("t"), QLatin1String(table)}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)")
                     .arg(QLatin1String(table), QLatin1String(key)));
    Exec(QStringLiteral(
        "ALTER TABLE WORKERS ADD FOREIGN KEY (CD_CATEGORY) REFERENCES CATEGORIES (CD_CATEGORY)"));
    Exec(QStringLiteral("ALTER TABLE WORKERS ADD FOREIGN KEY (CD_CONTRACT_TYPE) REFERENCES CONTRACT_TYPES "
                        "(CD_CONTRACT_TYPE)"));
    Exec(QStringLiteral(
        "ALTER TABLE FILES_WORKER ADD FOREIGN KEY (CD_WORKER) REFERENCES WORKERS (CD_WORKER)"));
    Exec(QStringLiteral(
        "ALTER TABLE FILES_WORKER ADD CONSTRAINT UK_FILES_WORKER UNIQUE (CD_WORKER, DS_FILE_WORKER)"));
    Exec(QStringLiteral("CREATE GENERATOR SQ_FILES_WORKER_TEST"));
    DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER TR_FILES_WORKER_TEST FOR FILES_WORKER ACTIVE BEFORE INSERT "
                       "POSITION 0 AS BEGIN IF (NEW.ID_FILE_WORKER IS NULL) THEN "
                       "NEW.ID_FILE_WORKER = GEN_ID(SQ_FILES_WORKER_TEST, 1); END"));
    RegisterMastersListQueries();
    Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
}

void WorkersDatabase::AddWorker(const QString& code, const QVariantMap& values) {
    QVariantMap row = values;
    row.insert(QStringLiteral("CD_WORKER"), code);
    if (!row.contains(QStringLiteral("DS_WORKER")))
        row.insert(QStringLiteral("DS_WORKER"), code + QStringLiteral(" name"));
    Insert(QStringLiteral("WORKERS"), row);
}

void WorkersDatabase::AddFile(const QString& worker, const QString& name) {
    Insert(QStringLiteral("FILES_WORKER"), {{QStringLiteral("CD_WORKER"), worker},
                                            {QStringLiteral("ID_FILE_WORKER"), QVariant()},
                                            {QStringLiteral("DS_FILE_WORKER"), name},
                                            {QStringLiteral("BLOB_FILE"), name.toUtf8()}});
}

void WorkersDatabase::AddCategory(const QString& code, const QString& description) {
    Insert(QStringLiteral("CATEGORIES"),
           {{QStringLiteral("CD_CATEGORY"), code}, {QStringLiteral("DS_CATEGORY"), description}});
}

void WorkersDatabase::AddContractType(const QString& code, const QString& description) {
    Insert(QStringLiteral("CONTRACT_TYPES"),
           {{QStringLiteral("CD_CONTRACT_TYPE"), code}, {QStringLiteral("DS_CONTRACT_TYPE"), description}});
}

void WorkersDatabase::RefuseWorkerDeletes() {
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION EX_NO_DELETE 'Workers are kept'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER TR_KEEP_WORKERS FOR WORKERS ACTIVE BEFORE DELETE "
                                      "POSITION 0 AS BEGIN EXCEPTION EX_NO_DELETE; END"));
}

qint64 WorkersDatabase::Files(const QString& worker) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM FILES_WORKER WHERE CD_WORKER = :c"),
                 {{QStringLiteral("c"), worker}});
}
