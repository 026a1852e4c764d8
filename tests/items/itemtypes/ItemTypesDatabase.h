#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QVariantMap>

// An enterprise database with the item types, the four catalogues they name, the items,
// and the tables reports and layouts need; no row.
class ItemTypesDatabase : public EnterpriseTables {
public:
    ItemTypesDatabase();

    // A type with the given columns; every other required column "N" (CSG_OBJECT "00").
    void AddType(const QString& code, const QString& description, const QVariantMap& columns = {});
    // An item of the type (none: without type).
    void AddItem(const QString& code, const QVariant& type);
    void AddMeasureUnit(const QString& code, const QString& description);
    void AddStation(const QString& code, const QString& description);
    void AddPackageType(const QString& code, const QString& description);
    void AddWarning(const QString& code, const QString& description);
    // One column of one type, trimmed; null as an empty text.
    QString TypeColumn(const QString& code, const QString& column);
    qint64 TypeCount() { return Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_TYPES")); }
};
