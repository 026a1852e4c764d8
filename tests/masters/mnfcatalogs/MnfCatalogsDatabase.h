#pragma once

#include "EnterpriseTables.h"

#include <QByteArray>
#include <QString>

// An enterprise database with synonyms, package types, warnings and the item types that
// name them, their keys, and the tables reports and layouts need; no row.
class MnfCatalogsDatabase : public EnterpriseTables {
public:
    MnfCatalogsDatabase();

    void AddSynonym(const QString& field, const QString& synonym, const QVariant& two = {});
    void AddPackageType(const QString& code, const QVariant& name,
                        const QString& units = QStringLiteral("1"));
    void AddWarning(const QString& code, const QString& description, int color = 0);
    // An item type naming the package type and the warning (either may be null).
    void AddItemType(const QString& code, const QVariant& packageType, const QVariant& warning);
    // The stored sound, null as an invalid QVariant.
    QVariant Sound(const QString& warning);
};
