#pragma once

#include "Corvelan.DBListModel.h"
#include "Corvelan.ORMUser.h"
#include "ORMUserEnterpriseProfile.h"

#include <memory>

// The users of the system database (USERS) and the profiles each holds in the
// enterprises (USER_ENTERPRISES_PROFILES).
class TUsersModel : public TDBListModel {
public:
    TUsersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TUsersModel() override;

    // Declares the reference check and the search, and opens the list.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}
    bool IntegrityValidate() const { return true; }
    bool BusinessRulesValidate(const TUserOrm&) const { return true; }

    // The current row; the caller owns it.
    std::unique_ptr<TUserOrm> GetCurrent() const;
    void GetCurrent(TUserOrm& AUser) const;

    // A new user must choose a password at his first login. The record must be in
    // edit or insert state.
    void SetDefaultValues(TUserOrm& AUser) const;

    // Whether a user other than the one of AOldCode has the code, letter case aside.
    bool CodeTaken(const QString& ACode, const QString& AOldCode) const;

    // THE_PASSWORD must hold the digest of the password. A code equal to another
    // user's but for letter case is refused: the login would not tell them apart.
    void Insert(const TUserOrm& AUser);
    // Rewrites the user of the old code (which may change); "Record not found!"
    // without it. The last configurator keeps his right.
    void Update(const TUserOrm& AUser, const TUserOrm& AOldUser);
    // "Record not found!" without the row; "Delete Imposible!  There is a problem with
    // this operation" when the database refuses (the user still holds profiles). The
    // last configurator is never deleted.
    void Delete(const TUserOrm& AUser);

    // The user's profile assignments; the caller owns them.
    TUserEnterpriseProfileList LoadUserEnterpriseProfiles(const QString& AUser) const;
    void InsertProfile(const TUserEnterpriseProfileOrm& AProfile);
    void DeleteProfile(const TUserEnterpriseProfileOrm& AProfile);
    void DeleteAllProfiles(const TUserOrm& AUser);

private:
    // The other user's code; empty when none.
    QString SameCodeIgnoringCase(const QString& ACode, const QString& AOldCode) const;
    void RefuseTakenCode(const QString& ACode, const QString& AOldCode) const;
    void RefuseLosingLastConfigurator(const QString& ACode, const QString& AAction) const;
    static void RequireDigest(const TUserOrm& AUser);
};
