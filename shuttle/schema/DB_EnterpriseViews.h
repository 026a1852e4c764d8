#pragma once

// Views of an enterprise database, as data: a view selects columns (each optionally
// renamed) from a table, or from a table and its joins.

#include <QList>
#include <QString>
#include <QStringList>

struct TViewColumn {
    QString Column;  // as the source knows it, qualified where the view joins tables
    QString Alias{}; // the view's name for it; empty: the column's own
};

struct TViewDef {
    QString Name;
    QString From;
    QList<TViewColumn> Columns;
    QStringList Joins{}; // each a whole join clause, in order
};

// The names the view gives its columns, in order.
QStringList ViewColumnNames(const TViewDef& view);

// DEPLOYS: the components of the manufacturing orders with their item's catalogue, their
// package type and the batch, shipment and load sheet they belong to; the factory reports
// read it.
const TViewDef& DeploysView();
