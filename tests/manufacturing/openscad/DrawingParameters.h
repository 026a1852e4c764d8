#pragma once

// The drawing parameters a new enterprise starts with (opacities of 50 to 100 %), the
// viewer embedded: a database without them draws every part with an opacity of 0, which
// makes a picture with nothing on it.
#include "DB_Invoicing_BasicRows.h"
#include "TestDatabase.h"

inline void AddDrawingParameters(TestDatabase& ADB) {
    for (const TBoundStatement& statement : InvoicingBasicRows::ParamsMnf())
        ADB.Exec(statement.SQL.join(u' '), statement.Values);
    ADB.Exec(QStringLiteral("UPDATE PARAMS_MNF SET STANDALONE_OPENSCAD = 'N'"));
}
