#pragma once

#include "Corvelan.DBController.h"
#include "DMPartySearchTexts.h"

#include <QHash>

// The stored search texts of a party (see DMPartySearchTexts). A search may read them
// in place of its expression only while they hold that expression's values: the
// triggers compute exactly it, and the last rebuild for it finished (the rebuild marks
// the table once the transaction that writes the texts is committed). Firebird only.
class TPartySearchTexts {
public:
    TPartySearchTexts(TDBController& ADBController, const TPartyDefinition& ADefinition);

    bool Supported() const { return FDBController.DBType() == TDBType::dbtFirebird; }
    bool HoldValuesOf(const QString& AExpression) const;
    // Makes the triggers compute the expression and writes every party's text again, in
    // one transaction; nothing when the texts already hold it or the party table is
    // missing. Until it finishes the texts are not read.
    void Rebuild(const QString& AExpression);

private:
    bool TableExists(const QString& ATable) const;
    // Our triggers in the database: name and source.
    QHash<QString, QString> StoredTriggers() const;
    QString Mark() const;

    TDBController& FDBController;
    const TPartyDefinition& FDefinition;
};

// The expression of a search's "DEFAULT" definition; empty when it has none.
QString DefaultSearchExpression(TDBController& ADBController, const QString& ASearchCode);

// Rebuilds the stored texts of customers and suppliers for their default search
// definitions where they are out of date (a new database, or a definition changed).
void SynchronizePartySearchTexts(TDBController& ADBController);
