#pragma once

#include "TestDatabase.h"

#include <QScopeGuard>
#include <QString>

// A fixture that stores a document at a number of its own choosing: the numbers of an
// automatic series come from the series alone, so the series numbers by hand while the
// fixture saves, and takes back its own numbering afterwards.
template <class F> void WithNumbersByHand(TDBController& ADB, const QString& ASeries, F&& ASave) {
    auto query = BoundQuery(ADB, QStringLiteral("SELECT IS_MANUAL FROM SERIES WHERE CD_SERIES = :s"),
                            {{QStringLiteral("s"), ASeries}});
    query->Open();
    const QString manual = query->Eof() ? QStringLiteral("N") : query->AsString(QStringLiteral("IS_MANUAL"));
    query.reset();
    ExecOn(ADB, QStringLiteral("UPDATE SERIES SET IS_MANUAL = 'Y' WHERE CD_SERIES = :s"),
           {{QStringLiteral("s"), ASeries}});
    const auto restore = qScopeGuard([&] {
        ExecOn(ADB, QStringLiteral("UPDATE SERIES SET IS_MANUAL = :m WHERE CD_SERIES = :s"),
               {{QStringLiteral("m"), manual}, {QStringLiteral("s"), ASeries}});
    });
    ASave();
}
