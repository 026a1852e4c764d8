#pragma once

#include "Corvelan.DBController.h"
#include "DMSearchTexts.h"

#include <QHash>

class TDBCustomModel;

// The stored search texts of a list (see DMSearchTexts). A search may read them in
// place of its expression only while they hold that expression's values: the triggers
// compute exactly it, and the last rebuild for it finished (the rebuild marks the table
// once the transaction that writes the texts is committed). Firebird only.
class TSearchTexts {
public:
    TSearchTexts(TDBController& ADBController, TSearchTextSource ASource);

    bool Supported() const { return FDBController.DBType() == TDBType::dbtFirebird; }
    bool HoldValuesOf(const QString& AExpression) const;
    // The table exists and its texts do not hold the expression's values.
    bool Stale(const QString& AExpression) const;
    // Makes the triggers compute the expression and writes every row's text and the texts'
    // grams again, in one transaction; nothing when the texts already hold it or the table is
    // missing. Until it finishes the texts are not read.
    void Rebuild(const QString& AExpression);
    // The model's next search reads the texts while they hold its expression, over the rows
    // their grams leave.
    void ApplyTo(TDBCustomModel& AModel) const;

private:
    bool TableExists(const QString& ATable) const;
    // The characters the expression's texts may take, and those the table holds (0: none).
    int NeededWidth(const QString& AExpression) const;
    int StoredWidth() const;
    // The tables of the width, empty and without triggers.
    void CreateTables(int AWidth);
    // Of the tables and the sequence of the texts, those the database holds.
    QStringList StoredTables() const;
    bool HasRowNumbers() const;
    void CreateRowsProcedure();
    // Our triggers in the database: name and source.
    QHash<QString, QString> StoredTriggers() const;
    QString Mark() const;

    TDBController& FDBController;
    TSearchTextSource FSource;
};

// The expression of a search's "DEFAULT" definition; empty when it has none.
QString DefaultSearchExpression(TDBController& ADBController, const QString& ASearchCode);

// Rebuilds the stored texts of each list for the default search definition named as
// its table, where they are out of date (a new database, or a definition changed), and packs
// the grams of those written since they were last packed when there are enough of them.
void SynchronizeSearchTexts(TDBController& ADBController, const QList<TSearchTextSource>& ASources);
