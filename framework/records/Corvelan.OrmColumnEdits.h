#pragma once

#include "Corvelan.ORMClasses.h"

// A list of record columns changed the way one list differs from the one it is
// modelled on. An edit that names a column the list lacks throws: the description is
// wrong.
//
//   TOrmColumnEdits(QuoteListColumns).Rename("DTE_EXPECTED", "DTE_ESTIMATED").Columns();
class TOrmColumnEdits {
public:
    explicit TOrmColumnEdits(QList<TOrmColumn> AColumns) : FColumns(std::move(AColumns)) {}

    TOrmColumnEdits& Rename(const QString& AName, const QString& ANewName);
    TOrmColumnEdits& InsertAfter(const QString& AName, const QList<TOrmColumn>& AColumns);
    TOrmColumnEdits& Drop(const QStringList& ANames);
    QList<TOrmColumn> Columns() const { return FColumns; }

private:
    qsizetype IndexOf(const QString& AName) const;

    QList<TOrmColumn> FColumns;
};
