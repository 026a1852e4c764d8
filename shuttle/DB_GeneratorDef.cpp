#include "DB_GeneratorDef.h"

QString TGeneratorStatement::ProgressText() const {
    if (IsWhole()) return QStringLiteral("%1: %2").arg(Name).arg(Number);
    return QStringLiteral("Creating FOREIGN KEY Number: %1").arg(Number);
}

QStringList TriggerLines(const TGeneratorDef& def) {
    return {QStringLiteral("/* Trigger: %1 */").arg(def.CommentLabel),
            QStringLiteral("CREATE TRIGGER %1 FOR %2").arg(def.Trigger, def.Table),
            QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"),
            QStringLiteral("AS"),
            QStringLiteral("BEGIN"),
            QStringLiteral("   IF (NEW.%1 IS NULL) THEN").arg(def.Column),
            QStringLiteral("       NEW.%1 = GEN_ID(%2, 1);").arg(def.Column, def.Generator),
            QStringLiteral("END")};
}

QStringList SequenceLines(const TGeneratorDef& def) {
    return {QStringLiteral("CREATE SEQUENCE %1").arg(def.Sequence), QStringLiteral("    START     WITH 1"),
            QStringLiteral("    INCREMENT BY   1 ;")};
}

QList<TGeneratorStatement> GeneratorStatements(const TGeneratorDef& def, TDBType type) {
    switch (DialectOf(type)) {
    case TSqlDialect::Firebird:
    case TSqlDialect::Interbase:
        return {{def.Numbers[0], {}, QStringLiteral("CREATE GENERATOR %1;").arg(def.Generator)},
                {def.Numbers[1], {}, QStringLiteral("SET GENERATOR %1 TO 0;").arg(def.Generator)},
                {def.Numbers[2], def.FirebirdName, TriggerLines(def).join(QLatin1Char('\n'))}};
    case TSqlDialect::MSSQL:
        if (def.Sequence.isEmpty()) return {};
        return {{def.MSSQLNumber, def.MSSQLName, SequenceLines(def).join(QLatin1Char('\n'))}};
    default:
        return {};
    }
}

QString GeneratorName(const TGeneratorDef& def, TDBType type) {
    switch (DialectOf(type)) {
    case TSqlDialect::Firebird:
    case TSqlDialect::Interbase:
        return def.Generator;
    case TSqlDialect::MSSQL:
        return def.Sequence;
    default:
        return QString();
    }
}
