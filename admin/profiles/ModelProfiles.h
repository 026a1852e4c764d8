#pragma once

#include "Corvelan.DBListModel.h"
#include "ORMProfile.h"
#include "ProfileOptionsTree.h"

#include <memory>

// The profiles of the system database and the option rights of each: the list of
// profiles, their rows, and their option trees loaded, built from the rights tree,
// merged and stored.
class TProfilesModel : public TDBListModel {
public:
    // Runs DoInitialize at once when asked.
    TProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TProfilesModel() override;

    // Declares the reference checks and the search, and opens the list of profiles.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }
    bool IntegrityValidate() const { return true; }

    // The current row without its options; the caller owns it.
    std::unique_ptr<TProfileOrm> GetCurrent() const;
    void GetCurrent(TProfileOrm& AProfile) const;

    // The record must be in edit or insert state.
    void SetDefaultValues(TProfileOrm& AProfile) const;
    // False, after telling "Options still not assigned!", while no template was applied.
    bool BusinessRulesValidate(const TProfileOrm& AProfile) const;

    // The profile's row; the options are stored apart.
    void Insert(const TProfileOrm& AProfile);
    // The row of the old profile's key takes the new values; "Record not found!" without it.
    void Update(const TProfileOrm& AProfile, const TProfileOrm& AOldProfile);
    // The row and every option of the profile, in one transaction; "Record not found!"
    // when the row is gone, "Delete Imposible! There is a problem with this operation"
    // when the database refuses.
    void Delete(const TProfileOrm& AProfile);
    // Accepting an edit: the row (inserted, or updated over the old key) and the whole
    // option tree stored under the row's code in place of the old key's, in one transaction.
    void SaveProfile(TProfileOrm& AProfile, const TProfileOrm* AOldProfile);

    bool ExistsOnUserEnterpriseProfiles(const TProfileOrm& AProfile) const;
    // The profile a user holds in an enterprise; the first by code when he holds
    // several, empty when none.
    QString GetUserProfileName(const QString& AApplication, const QString& AUser,
                               const QString& AEnterprise) const;

    // Appends to the list the options found under the parent code, each with its
    // subtree, ordered by DISPOSITION. Loaded options carry no "Ok" mark.
    void LoadProfile(const QString& AApplication, const QString& AProfile, const QString& AParent,
                     TOptionList& AOptions) const;
    void DeleteProfileAtDB(const QString& AApplication, const QString& AProfile);
    // Inserts the tree, parents before children, renumbering every level 1, 2, 3 ...
    // in list order; the rows take the records' own APPLICATION and CD_PROFILE. One
    // transaction (or part of the caller's).
    void SaveProfileToDB(const QString& AApplication, const QString& AProfile, TOptionList& AOptions);
    // Delete all and insert all, in one transaction.
    void RewriteProfile(const QString& AApplication, const QString& AProfile, TOptionList& AOptions);
    void InsertOption(const TOptionOrm& AOption);

    // The rights tree the next build walks; a fresh cursor per build.
    void SetInstantiateOptions(TInstantiateOptions AFactory) { FInstantiateOptions = std::move(AFactory); }
    // Builds a profile's tree from the rights tree: the flags of the profile type
    // ("ADMIN", "USER", "OBSERVER"; none for another), captions in the language,
    // DISPOSITION counted from 0 on each level, every option marked "Ok".
    void GetProfileTreeOptions(const QString& AApplication, const QString& AProfileType,
                               const QString& ALanguage, const QString& AProfile, TOptionList& AOptions);
    // Merges one option into this level: an option of the same code and parent is
    // marked "Ok" and takes the position and caption, keeping its rights (nothing is
    // returned); otherwise a new one is appended, marked and returned.
    static TOptionOrm* CreateOption(TOptionList& AOptions, const QString& AApplication,
                                    const QString& AProfile, const QString& AParent, const QString& ACode,
                                    int ADisposition, const QString& ADescription, const QString& AEnabled,
                                    const QString& AVisible);
    // Removes, at every depth, the options not marked "Ok" (with their subtrees).
    static void CleanupProfileOptions(TOptionList* AOptions);
    // Every option of the tree takes the profile code.
    static void ChangeProfileInOptions(TOptionList& AOptions, const QString& AProfile);
    static QString CleanStr(const QString& AText);

private:
    void BuildBranch(const QString& AApplication, int AFlagsField, const QString& ALanguage,
                     const QString& AProfile, const QString& AParent, TOptionList& AOptions);
    void InsertOptions(TQuery& AInsert, TOptionList& AOptions);

    TInstantiateOptions FInstantiateOptions;
    std::unique_ptr<IProfileOptions> FProfileOptions;
};
