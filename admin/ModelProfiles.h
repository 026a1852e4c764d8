#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ORMOption.h"

#include <QString>

// Tables that refer to a profile, with their referring column; checked before a
// profile is deleted.
struct TProfileReference {
    QString Table;
    QString Column;
};

// The profiles and their option rights in the system database.
class TProfilesModel {
public:
    // Runs DoInitialize at once when asked.
    TProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    TLanguageLocation FLanguage = TLanguageLocation::en_GB;

    // Registers the tables that refer to a profile and reads the applications and
    // profiles; fails with the database's error when a table is missing.
    void DoInitialize();
    const QList<TProfileReference>& References() const { return FReferences; }
    // Profile codes of the last DoInitialize, in code order.
    const QStringList& ProfileCodes() const { return FProfileCodes; }
    const QStringList& Applications() const { return FApplications; }

    // Deletes every option row of the profile.
    void DeleteProfileAtDB(const QString& AApplication, const QString& AProfile);
    // Inserts one row per record, parents before their children, each record's
    // DISPOSITION renumbered 1, 2, 3 … within its list. The rows come from the
    // records' own fields; the two texts are only passed on.
    void SaveProfileToDB(const QString& AApplication, const QString& AProfile, TOptionList& AOptions);
    // Replaces the profile's option rows with the list in one transaction: a failure
    // leaves the rows that were there.
    void RewriteProfile(const QString& AApplication, const QString& AProfile, TOptionList& AOptions);

    const TDisplayFormats& DisplayFormats() const { return FDisplayFormats; }

private:
    void InsertOptions(TQuery& AInsert, TOptionList& AOptions);

    TDBController& FDBController;
    TDisplayFormats FDisplayFormats;
    QList<TProfileReference> FReferences;
    QStringList FProfileCodes;
    QStringList FApplications;
};
