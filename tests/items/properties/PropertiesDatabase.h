#pragma once

#include "EnterpriseTables.h"

// An enterprise database with the property types, groups and members, the families,
// the items and their property values, keyed and linked as the schema links them,
// and the tables screens and reports need; no row.
class PropertiesDatabase : public EnterpriseTables {
public:
    PropertiesDatabase();

    void AddType(const QString& code, const QString& dataType = QStringLiteral("V"),
                 const QString& allowNull = QStringLiteral("Y"), const QVariant& defaultValue = {});
    void AddGroup(const QString& code, const QString& description = QStringLiteral("GROUP"));
    void AddMember(const QString& group, int number, const QString& type);
    void AddFamily(const QString& code, const QString& group);
    void AddItem(const QString& code, const QString& family, bool active = true);
    void AddValue(const QString& item, const QString& type, const QVariant& value = {});
    // "ITEM:TYPE=value" of every item value, by item and type; a null value shows as "<null>".
    QStringList Values();
};
