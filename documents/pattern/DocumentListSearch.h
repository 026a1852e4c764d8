#pragma once

#include <QString>

class TDBCustomModel;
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
