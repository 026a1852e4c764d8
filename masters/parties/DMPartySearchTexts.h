#pragma once

#include "DMParties.h"

#include <QList>
#include <QString>
#include <QStringList>

// A left join of a party's list, read back from its text: "LEFT JOIN ZONES ZON ON
// ZON.CD_ZONE = CLI.CD_ZONE" is the table ZONES under ZON, its key CD_ZONE, and the
// party's column CD_ZONE.
struct TPartyJoin {
    QString Table;
    QString Alias;
    QString Key;
    QString PartyColumn;
};

// A trigger that keeps the stored search texts: its name and the statement creating it.
struct TSearchTextTrigger {
    QString Name;
    QString Body; // from AS to END, as the database keeps it
    QString Create;
};

// The statements of the stored search texts of a party (Firebird): the table
// <party table>_SEARCH with the party's key and SEARCH_TEXT, each row holding the value
// of the search expression for that party, and the triggers that keep it.
namespace DMPartySearchTexts {

QString Table(const TPartyDefinition& ADefinition);
// The trigger names all start with it.
QString TriggerPrefix(const TPartyDefinition& ADefinition);
QList<TPartyJoin> Joins(const TPartyDefinition& ADefinition);

QString CreateTable(const TPartyDefinition& ADefinition, int AKeyWidth);
// One trigger on the party table, and one per join whose table the expression reads.
QList<TSearchTextTrigger> Triggers(const TPartyDefinition& ADefinition, const QString& AExpression);
// Every party's text, written again.
QStringList Refill(const TPartyDefinition& ADefinition, const QString& AExpression);
// The party list joined to its stored texts, under the alias PSX.
QStringList SearchQuery(const TPartyDefinition& ADefinition);
QString SearchColumn();

} // namespace DMPartySearchTexts
