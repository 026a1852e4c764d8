#pragma once

#include "CatalogueMembers.h"
#include "EnterpriseTables.h"

// An enterprise database with the nine catalogue tables keyed by their codes, the
// tables that refer to them, a sales invoice header whose route is a foreign key, and
// the tables reports and layouts need; no row.
class CataloguesDatabase : public EnterpriseTables {
public:
    using EnterpriseTables::Count;
    CataloguesDatabase();

    void Add(const TCatalogueMember& member, const QString& code, const QString& description);
    // A row of a referencing table holding the code.
    void Refer(const TCatalogueMember& member, const QString& table, const QString& code);
    qint64 Count(const TCatalogueMember& member, const QString& code);
};
