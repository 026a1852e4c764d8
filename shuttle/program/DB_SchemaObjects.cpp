#include "DB_SchemaObjects.h"

#include "DB_Script.h"

namespace {

qint64 Count(TDBController& db, const QString& sql, const QString& name = QString()) {
    const QVariantMap values = name.isNull() ? QVariantMap() : QVariantMap{{QStringLiteral("prmNAME"), name}};
    auto query = BoundQuery(db, {sql}, values);
    query->Open();
    return query->Eof() ? 0 : query->Value(0).toLongLong();
}

} // namespace

bool IsEmptyDatabase(TDBController& db, TDBType type) {
    // Any object of the user's counts, whatever its kind: a file holding only procedures
    // or domains is somebody's work too.
    if (IsInterbaseDialect(type))
        return Count(
                   db,
                   QStringLiteral(
                       "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$ROLES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$COLLATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) + "
                       "(SELECT COUNT(*) FROM RDB$FILTERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) "
                       "FROM RDB$DATABASE")) == 0;
    if (type == TDBType::dbtMSSQL)
        return Count(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM sys.objects WHERE is_ms_shipped = 0) + "
                                        "(SELECT COUNT(*) FROM sys.types WHERE is_user_defined = 1) + "
                                        "(SELECT COUNT(*) FROM sys.database_principals "
                                        "WHERE type = 'R' AND is_fixed_role = 0 AND name <> 'public')")) == 0;
    return true;
}

bool TableExists(TDBController& db, TDBType type, const QString& name) {
    if (IsInterbaseDialect(type))
        return Count(db,
                     QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :prmNAME"),
                     name) > 0;
    if (type == TDBType::dbtMSSQL)
        return Count(db, QStringLiteral("SELECT COUNT(*) FROM sys.tables WHERE name = :prmNAME"), name) > 0;
    return false;
}

bool GeneratorExists(TDBController& db, TDBType type, const QString& name) {
    if (IsInterbaseDialect(type))
        return Count(
                   db,
                   QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :prmNAME"),
                   name) > 0;
    if (type == TDBType::dbtMSSQL)
        return Count(db, QStringLiteral("SELECT COUNT(*) FROM sys.sequences WHERE name = :prmNAME"), name) >
               0;
    return false;
}

void DropSchemaObjects(TDBController& db, TDBType type, const QStringList& tables,
                       const QStringList& generators) {
    for (const QString& table : tables)
        if (TableExists(db, type, table)) db.ExecuteDirect(QStringLiteral("DROP TABLE ") + table);
    const QString dropGenerator =
        type == TDBType::dbtMSSQL ? QStringLiteral("DROP SEQUENCE ") : QStringLiteral("DROP GENERATOR ");
    for (const QString& generator : generators)
        if (GeneratorExists(db, type, generator)) db.ExecuteDirect(dropGenerator + generator);
}
