#pragma once

#include <QString>

class QComboBox;
class TQuery;

// Selectors filled from the rows of an open query: each entry shows one column and keeps
// another as its value (a code shown by code or by name).
namespace QuerySelectors {

// The entries of the query's rows from where it stands to its end, in place of the old ones.
void Fill(QComboBox* ASelector, TQuery& AQuery, const QString& AValueColumn, const QString& AShownColumn);
// Chooses the first entry of that value without signalling; none when no entry has it.
void Select(QComboBox* ASelector, const QString& AValue);
// The value of the chosen entry; empty when none is chosen.
QString Value(const QComboBox* ASelector);

} // namespace QuerySelectors
