#pragma once

#include "Corvelan.ORMOption.h"
#include "DB_CreationStep.h"
#include "DB_ProfileOptions.h"

#include <memory>

class TProfilesModel;

// The first rows of a new system database (control row, application, the built-in
// users MASTER and USER, the administrator profile with its rights), and the
// rewrite of a profile's rights from one of the built-in profile types. Run without
// a log: it only advances the progress window.
class TDB_CorvelanSetup : public TDB_CreationStep {
public:
    TDB_CorvelanSetup();
    ~TDB_CorvelanSetup();

    // The five steps in order; a failure leaves with the step's text in front of the
    // database's message.
    void Execute();
    void InsertData_CONTROL();
    void InsertAPPLICATIONS();
    void InsertMASTER();
    void InsertUSER();
    // The profile "ADMINISTRADOR" and its rights, in one transaction.
    void InsertINVOICING_ADMIN_PROFILE_ENTRY();

    // Replace the option rows of the profile (application "INVOICING") with those of
    // the type "ADMIN", "USER" or "OBSERVER", in one transaction. The profile's own
    // row is not touched.
    void InsertINVOICING_ADMIN_PROFILE(const QString& ACD_PROFILE);
    void InsertINVOICING_USER_PROFILE(const QString& ACD_PROFILE);
    void InsertINVOICING_OBSERVER_PROFILE(const QString& ACD_PROFILE);

    // Fills Options from the whole tree: one record per option, each with its
    // children, DISPOSITION counted from 0 within each level.
    void InsertProfileOptions(const QString& AApplication, const QString& AProfileType,
                              const QString& ALanguage, const QString& AProfile, TOptionList& Options);

    void InsertIntoEnterprises(const QString& prmAPPLICATION, const QString& prmCD_ENTERPRISE,
                               const QString& prmDS_ENTERPRISE);
    void AssignProfileAndEnterpriseTo(const QString& prmUSER, const QString& prmCD_PROFILE,
                                      const QString& prmAPPLICATION, const QString& prmCD_ENTERPRISE);
    // Deletes every row of OPTIONS.
    void CleanupProfileData();
    void DeleteOPTIONS();

private:
    void InsertBuiltInUser(const QString& code, const QString& description, const QString& configurator);
    void RewriteProfile(const QString& profileType, const QString& profile);

    static void BuildProfileOptions(TProfilesModel& AModel, const QString& AApplication,
                                    const QString& AProfileType, const QString& ALanguage,
                                    const QString& AProfile, TOptionList& Options);
};
