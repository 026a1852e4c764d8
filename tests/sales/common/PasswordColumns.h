#pragma once

#include "Corvelan.Query.h"

// The columns of the query that hold a password: named so, or PWD_*.
inline QStringList PasswordColumns(const TQuery& AQuery) {
    QStringList found;
    for (int i = 0; i < AQuery.FieldCount(); ++i)
        if (AQuery.FieldName(i).contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive) ||
            AQuery.FieldName(i).startsWith(QLatin1String("PWD_")))
            found << AQuery.FieldName(i);
    return found;
}
