#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class TDBController;

// Values as wide as the columns that hold them, and the check that a printed document shows
// them whole.
namespace FullWidth {

// Whether an enterprise table has the column.
bool HasColumn(const QString& ATable, const QString& AColumn);
// The width in characters of a text column of an enterprise table.
int Width(const QString& ATable, const QString& AColumn);
// A text of exactly `AWidth` characters made of the words of `ASeed` (joined by blanks, or by
// `AJoin`), repeated as needed; it neither starts nor ends with a blank.
QString Text(int AWidth, const QString& ASeed, QChar AJoin = u' ');
// A text as wide as the column, from `ASeed`.
QString Value(const QString& ATable, const QString& AColumn, const QString& ASeed);
// An e-mail address as wide as the column, its name from `ASeed`.
QString Email(const QString& ATable, const QString& AColumn, const QString& ASeed);

using TColumnValues = QList<std::pair<QString, QString>>;

// The values of a list of column values.
QStringList Values(const TColumnValues& AColumns);
// The column values of those columns, in the list's order.
TColumnValues Only(const TColumnValues& AColumns, const QStringList& ANames);

// Party values of a table's address columns, each as wide as its column: the name column
// given, then DS_CONTACT when the table has one, ADDR_LINE_1, ADDR_LINE_2, POSTAL_CODE,
// CITY, PROVINCE, COUNTRY, ID_FISCAL, PHONE_1, EMAIL and WEB_ADDRESS, those the table has.
TColumnValues PartyValues(const QString& ATable, const QString& ANameColumn);

// Writes the values into the rows of the table that `AWhere` picks (every row when empty).
void Store(TDBController& ADB, const QString& ATable, const TColumnValues& AValues,
           const QString& AWhere = QString());
// Gives the enterprise of the database the values of PartyValues for PARAMETERS, as the
// report variables read them; answers those values.
TColumnValues SetEnterprise(TDBController& ADB);
// The enterprise's columns of a document's letterhead: name, address and tax id.
QStringList EnterpriseAddress();

// Fails for every value the PDF's text does not hold whole (blanks and line ends aside: a
// value may wrap) and when the text shows a cut ("…").
void ExpectWhole(const QString& APdf, const QStringList& AValues);

} // namespace FullWidth
