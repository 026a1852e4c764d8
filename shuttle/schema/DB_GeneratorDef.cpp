#include "DB_GeneratorDef.h"

QString TGeneratorStatement::ProgressText() const {
    if (IsWhole()) return QStringLiteral("%1: %2").arg(Name).arg(Number);
    return QStringLiteral("Creating FOREIGN KEY Number: %1").arg(Number);
}

namespace {

// A supplied key above the generator's value moves the generator up to it; the
// difference is added, so a concurrent insert can only move it further, never back.
QStringList KeepAheadLines(const TGeneratorDef& def) {
    return {
        QStringLiteral("   ELSE"),
        QStringLiteral("   BEGIN"),
        QStringLiteral("       LAST_KEY = GEN_ID(%1, 0);").arg(def.Generator),
        QStringLiteral("       IF (NEW.%1 > LAST_KEY) THEN").arg(def.Column),
        QStringLiteral("           LAST_KEY = GEN_ID(%1, NEW.%2 - LAST_KEY);").arg(def.Generator, def.Column),
        QStringLiteral("   END")};
}

} // namespace

QStringList TriggerLines(const TGeneratorDef& def) {
    QStringList lines{QStringLiteral("/* Trigger: %1 */").arg(def.CommentLabel),
                      QStringLiteral("CREATE TRIGGER %1 FOR %2").arg(def.Trigger, def.Table),
                      QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"), QStringLiteral("AS")};
    if (def.KeepsAheadOfExplicitKeys) lines << QStringLiteral("DECLARE VARIABLE LAST_KEY NUMERIC(18, 0);");
    lines << QStringLiteral("BEGIN") << QStringLiteral("   IF (NEW.%1 IS NULL) THEN").arg(def.Column)
          << QStringLiteral("       NEW.%1 = GEN_ID(%2, 1);").arg(def.Column, def.Generator);
    if (def.KeepsAheadOfExplicitKeys) lines << KeepAheadLines(def);
    return lines << QStringLiteral("END");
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
                {def.Numbers[1], {}, QStringLiteral("%1 %2 TO 0;").arg(def.SetGenerator, def.Generator)},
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
