#pragma once

#include <QStringList>

// The statements that write the default search definitions. Every value travels as
// a parameter; the rows of the fields go through DMSearchs::InsertUserField.
namespace DMToolsSearchs {

// The codes of the searches the given user (":prmCD_USER") has.
QStringList SearchCodesOfUser();
QStringList InsertSearch();
// The column rows of one search of one user.
QStringList DeleteSearchFields();
QStringList DeleteEveryField();
QStringList DeleteEverySearch();

} // namespace DMToolsSearchs
