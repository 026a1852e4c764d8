#pragma once

#include "PropertiesDatabase.h"

// The properties database with a family tree written row by row.
class FamiliesDatabase : public PropertiesDatabase {
public:
    // A family under a parent (none: a root) naming a group (none: no group).
    void AddFamilyUnder(const QString& code, const QString& parent, const QString& group = {}) {
        AddFamily(code, group);
        if (!parent.isEmpty()) SetParent(code, parent);
    }
    void SetParent(const QString& code, const QString& parent) {
        Exec(QStringLiteral("UPDATE FAMILIES SET CD_FAMILY_PARENT = :p WHERE CD_FAMILY = :c"),
             {{QStringLiteral("c"), code}, {QStringLiteral("p"), parent}});
    }
    QString ParentOf(const QString& code) {
        return Column(
                   QStringLiteral("SELECT COALESCE(CD_FAMILY_PARENT, '') FROM FAMILIES WHERE CD_FAMILY = :c"),
                   {{QStringLiteral("c"), code}})
            .value(0);
    }
};
