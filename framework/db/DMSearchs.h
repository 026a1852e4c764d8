#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DBTypes.h"

#include <QStringList>

#include <memory>

// The statements of the search definitions (SEARCHS, SEARCH_FIELDS). The user and
// the search always travel as parameters; a dialect without a text gets an empty
// list.
namespace DMSearchs {

// One user's columns of one search, in FIELD_ORDER (the query QSearchs).
QStringList Definition(TDBType ADBType);
QStringList CountUserSearch();
QStringList InsertUserSearch(TDBType ADBType);
QStringList DefaultFields();
QStringList InsertUserField();
QStringList UpdateUseInSearch(TDBType ADBType);
// The user's rows that the default definition no longer has, and their deletes.
QStringList UserFieldsMissingInDefault(TDBType ADBType);
QStringList DeleteUserField(TDBType ADBType);
QStringList UserSearchsMissingInDefault(TDBType ADBType);
QStringList DeleteUserSearch(TDBType ADBType);
// The default rows the user lacks, copied in one statement each.
QStringList InsertMissingSearchs(TDBType ADBType);
QStringList InsertMissingFields(TDBType ADBType);

} // namespace DMSearchs

// The queries of the search-definitions model.
class TDataModuleSearchs {
public:
    explicit TDataModuleSearchs(const TDBController& ADB)
        : QSearchs(ADB.GetQuery(DMSearchs::Definition(ADB.DBType()))) {}

    std::unique_ptr<TQuery> QSearchs;
};
