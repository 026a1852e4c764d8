#include "EnterpriseTables.h"

#include "DB_Invoicing_Create.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QPair>

namespace {

// A value any column of the Firebird type accepts.
QVariant PlainValue(int fieldType) {
    switch (fieldType) {
    case 14: // CHAR
    case 37: // VARCHAR
        return QStringLiteral("N");
    case 12: // DATE
    case 13: // TIME
    case 35: // TIMESTAMP
        return QDateTime(QDate(2024, 1, 15), QTime(0, 0));
    case 261: // BLOB
        return QByteArray("x");
    default:
        return 0;
    }
}

// The database file with the tables, built on first use and kept for the program's life.
using TTemplates = QHash<QString, std::shared_ptr<TestDatabase>>;

TTemplates& Templates() {
    static TTemplates templates;
    return templates;
}

// Connections must go while the application object still exists.
void DropTemplates() {
    Templates().clear();
}

QString TemplateFile(const QStringList& tables) {
    TTemplates& templates = Templates();
    if (templates.isEmpty()) qAddPostRoutine(DropTemplates);
    const QString key = tables.join(u',');
    if (!templates.contains(key)) {
        // Kept only once every table is made, so a failed build is not reused.
        auto database = std::make_shared<TestDatabase>(QStringLiteral("TEMPLATE"));
        CreateEnterpriseTables(database->DB(), tables);
        database->DB().Disconnect();
        templates.insert(key, database);
    }
    return templates.value(key)->Path();
}

} // namespace

EnterpriseTables::EnterpriseTables(const QStringList& tables, const QString& name)
    : FDatabase(name, TemplateFile(tables)) {}

void AddThreeStepWorkflow(TDBController& db, const QString& docType) {
    const QList<QPair<QString, int>> steps{{"IN_COURSE", 1}, {"READY", 2}, {"CONVERTED", 3}};
    for (const auto& [state, step] : steps) {
        auto insert =
            db.GetQuery({QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) "
                                        "VALUES (:prmT, :prmS, :prmN)")});
        insert->SetParam(QStringLiteral("prmT"), docType);
        insert->SetParam(QStringLiteral("prmS"), state);
        insert->SetParam(QStringLiteral("prmN"), step);
        insert->ExecSQL();
    }
    auto next =
        db.GetQuery({QStringLiteral("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, "
                                    "NEXT_STATE, NM_STATE) VALUES (:prmT, 'IN_COURSE', 'READY', 1)")});
    next->SetParam(QStringLiteral("prmT"), docType);
    next->ExecSQL();
}

void CreateEnterpriseTables(TDBController& db, const QStringList& tables) {
    TDB_Invoicing_Create builder;
    builder.FDBType = TDBType::dbtFirebird;
    builder.FDB = &db;
    for (const QString& table : tables)
        builder.CreateTable(QStringLiteral("CreateTable_") + table);
}

void InsertRow(TDBController& db, const QString& table, const QVariantMap& values) {
    auto columns = db.GetQuery(
        {QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF"),
         QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
         QStringLiteral("WHERE RF.RDB$RELATION_NAME = :prmTABLE"),
         QStringLiteral("AND (RF.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1)")});
    columns->SetParam(QStringLiteral("prmTABLE"), table);
    QVariantMap row = values;
    for (columns->Open(); !columns->Eof(); columns->Next()) {
        const QString column = columns->Value(0).toString();
        if (!row.contains(column)) row.insert(column, PlainValue(columns->Value(1).toInt()));
    }
    QStringList names, params;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names << it.key();
        params << QStringLiteral(":prm") + it.key();
    }
    auto insert = db.GetQuery({QStringLiteral("INSERT INTO %1 (%2)").arg(table, names.join(u',')),
                               QStringLiteral("VALUES (%1)").arg(params.join(u','))});
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        insert->SetParam(QStringLiteral("prm") + it.key(), it.value());
    insert->ExecSQL();
}

void EnterpriseTables::Insert(const QString& table, const QVariantMap& values) {
    InsertRow(DB(), table, values);
}
