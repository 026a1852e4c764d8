#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.ORMClasses.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

// A settings table kept as a history (PARAMETERS, FREE_FIELDS, CONFIG_USER): a save
// never changes a row but adds one that the database numbers, stamped with the
// moment (DTT_MODIFY) and the user (CD_USER); the row with the highest number is in
// force, for a table of user rows the user's highest.
class TSettingsHistory {
public:
    struct TDefinition {
        QString Table;
        QString KeyColumn;
        QStringList Columns; // every column read and written, the key included
        bool PerUser = false;
    };

    TSettingsHistory(const TDBController& ADB, TDefinition ADefinition);

    // Reads the row in force again (of the user, for a table of user rows).
    void Refresh(const QString& AUser = QString());
    bool IsEmpty() const { return FEmpty; }
    TQuery& Current() const { return *FCurrent; }
    // Copies the row in force into the record; false when there is none.
    bool ReadCurrent(TCustomOrm& ARecord) const;
    // Adds the record's values as a new row; AOverrides replaces bound values by
    // parameter name ("prmSMTP_PASSWORD"). The row in force is not read again.
    void Append(const TCustomOrm& ARecord, const QString& AUser, const QVariantMap& AOverrides = {});
    // Adds a row that takes AOwnColumns from the record and every other column from
    // the row in force now, read again into AScratch (a record of the same table):
    // a screen that saves its own columns keeps what another saved meanwhile.
    // Without a row in force the record is added as it is. AOverrides as in Append.
    void AppendOnNewest(TCustomOrm& AScratch, const TCustomOrm& ARecord, const QStringList& AOwnColumns,
                        const QString& AUser, const QVariantMap& AOverrides = {});
    qint64 RowCount() const;

    const TDefinition& Definition() const { return FDefinition; }
    QStringList CurrentSQL() const;
    QStringList InsertSQL() const;

private:
    const TDBController& FDB;
    TDefinition FDefinition;
    std::unique_ptr<TQuery> FCurrent;
    std::unique_ptr<TQuery> FInsert; // prepared once: a row of 200 labels is slow to prepare
    bool FEmpty = true;
};
