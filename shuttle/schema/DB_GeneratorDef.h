#pragma once

// How a key column numbered by the database is described: a generator with a
// before-insert trigger on Firebird/InterBase, a sequence on SQL Server. A step turns
// a definition into its statements (GeneratorStatements) and runs them one by one,
// announcing each with its number.
//
//   const TGeneratorDef Control{.Announce = "Creating SQ_CD_CONTROL", .Table = "CONTROL",
//       .Column = "CD_CONTROL", .Generator = "SQ_CONTROL", .Trigger = "TR_SQ_CONTROL",
//       .Sequence = "SQ_CD_CONTROL", .CommentLabel = "CONTROL", .Numbers = {18901, 18902, 18903},
//       .FirebirdName = "SQ_CONTROL", .MSSQLName = "SQ_CD_CONTROL", .MSSQLNumber = 18903};

#include "DB_TableDef.h"

#include <array>

struct TGeneratorDef {
    QString Announce{}; // progress text of the row
    QString Table{};
    QString Column{};
    QString Generator{}; // Firebird/InterBase
    QString Trigger{};
    QString Sequence{}; // SQL Server; empty where the column is numbered there another way
    QString CommentLabel{};
    std::array<int, 3> Numbers{}; // CREATE GENERATOR, SET GENERATOR, trigger
    QString FirebirdName{};       // announced with the trigger's number
    QString MSSQLName{};          // announced with the sequence's number
    int MSSQLNumber = 1503;
    QString SetGenerator = QStringLiteral("SET GENERATOR"); // the words before the name
    // The trigger also moves the generator up to a key the insert supplies, so that
    // the numbers it hands out later never meet that key.
    bool KeepsAheadOfExplicitKeys = false;
};

// One statement of a generator definition. A plain statement is announced as
// "Creating FOREIGN KEY Number: <n>"; a trigger or sequence, which is sent whole, as
// "<name>: <n>".
struct TGeneratorStatement {
    int Number = 0;
    QString Name{}; // empty for a plain statement
    QString SQL{};

    bool IsWhole() const { return !Name.isEmpty(); }
    QString ProgressText() const;
};

QList<TGeneratorStatement> GeneratorStatements(const TGeneratorDef& def, TDBType type);
QStringList TriggerLines(const TGeneratorDef& def);
QStringList SequenceLines(const TGeneratorDef& def);
// The name the database knows the object by: generator or sequence; empty without a dialect.
QString GeneratorName(const TGeneratorDef& def, TDBType type);
