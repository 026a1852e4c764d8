#pragma once

// What the basic rows of a new enterprise hold, as a table of checks shared by the
// tests of the step and of the database program.

#include "Corvelan.DBController.h"

#include <QList>
#include <QPair>

// The rows of each table after the load, in the order the step writes them.
const QList<QPair<QString, qint64>>& BasicRowCounts();

// Checks every table's rows and texts against the run's language ("es_MX", "en_GB" …).
void ExpectBasicRows(TDBController& db, const QString& language);
