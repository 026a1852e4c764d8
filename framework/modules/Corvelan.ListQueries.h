#pragma once

#include "Corvelan.ORMField.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TCustomOrm;

// A column the list query declares, with its kind.
struct TListQueryField {
    QString Name;
    TFieldKind Kind = ftWideString;
};

// The list query of a module under the code of its free-text search: the SQL text
// the module's list screen runs and the columns it declares. The default search
// definition of the code is derived from them.
struct TListQuery {
    QString SearchCode;  // "CUSTOMERS"
    QString Description; // DS_SEARCH; empty takes StandardSearchDescription(SearchCode)
    QStringList SQL;     // empty: a search without columns
    QList<TListQueryField> Fields;

    // The declared column of that name, whatever its letter case; null when none.
    const TListQueryField* FindField(const QString& AName) const;
    QString SearchDescription() const;
};

// The list queries the running program knows, by search code. A data module hands
// its list query over once, when the program registers its modules:
//
//   RegisterListQuery({QStringLiteral("CUSTOMERS"), {}, DMCustomers::List,
//                      ListQueryFieldsOf(TCustomerListOrm(TDisplayFormats()))});
//
// Nothing here depends on the modules; a code nobody registered has no list query.
class TListQueryRegistry {
public:
    // A second registration of a code replaces the first and keeps its place.
    void Register(TListQuery AQuery);
    // Null when the code has no list query.
    const TListQuery* Find(const QString& ASearchCode) const;
    bool Contains(const QString& ASearchCode) const { return Find(ASearchCode) != nullptr; }
    // In the order of their first registration.
    const std::vector<TListQuery>& Entries() const { return FEntries; }
    void Clear() { FEntries.clear(); }

private:
    std::vector<TListQuery> FEntries;
};

// The program's registry.
TListQueryRegistry& ListQueries();
// Registers into the program's registry.
void RegisterListQuery(TListQuery AQuery);

// The columns a record declares, as list-query fields.
QList<TListQueryField> ListQueryFieldsOf(const TCustomOrm& ARecord);
// The description the standard searches are stored with ("Budgets Sales" for
// "BUDGETS_SLS"); the code itself for any other code.
QString StandardSearchDescription(const QString& ASearchCode);
