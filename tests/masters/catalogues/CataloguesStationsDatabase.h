#pragma once

#include "EnterpriseTables.h"

// An enterprise database with the catalogues and the manufacturing stations keyed by
// their codes, the tables that refer to them (items by a foreign key to their
// catalogue), and the tables reports and layouts need; no row.
class CataloguesStationsDatabase : public EnterpriseTables {
public:
    CataloguesStationsDatabase();

    void AddCatalogue(const QString& code, const QString& description);
    void AddStation(const QString& code, const QString& name, const QString& active = QStringLiteral("Y"));
    // An item of the catalogue.
    void AddItem(const QString& code, const QString& catalogue);
    QStringList Catalogues() {
        return Column(QStringLiteral("SELECT CD_CATALOGUE FROM CATALOGUES ORDER BY 1"));
    }
    QByteArray Photo(const QString& station);
};
