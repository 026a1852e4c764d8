#pragma once

#include "Corvelan.DBCustomModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TDBController;
class TFilterDocsSls;
class TQuery;
class TSearchTexts;

// The document list of a model: searched by text (the search definition of ASearchTable,
// read on the first search by text, and the texts the database keeps for it) and the
// filter held, ordered by the model's order, and opened.
void SearchDocumentList(TDBCustomModel& AModel, TQuery& AList, const TFilterDocsSls& AFilter,
                        const TSearchTexts& ASearchTexts, const QString& ASearchTable, const QString& AText);
// Makes the row of the list as last searched whose column holds the value (letters in
// any case) the current one; false, the list past its end, when none does.
bool LocateInDocumentList(TQuery& AList, const QString& AKeyField, const QString& AValue);

// The one row of a list statement (its text, a trailing ORDER BY line left out, and its
// parameters) whose key column holds the value, read apart from the list with the same
// columns; none when the statement leaves that row out.
std::unique_ptr<TQuery> ReadListRow(const TDBController& ADB, const QStringList& AList,
                                    const QVariantMap& AParams, const QString& AKeyColumn,
                                    const QString& AKey);

// Where two rows stand in a list ordered by those fields (each row's values in the order's
// order): negative, zero or positive. As Firebird orders them: nulls first, texts by code
// point with trailing blanks ignored (the binary UTF8 collation), numbers and dates by value.
int CompareInListOrder(const QList<TOrderField>& AOrder, const QList<QVariant>& ALeft,
                       const QList<QVariant>& ARight);
