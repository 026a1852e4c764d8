#pragma once

#include "Corvelan.DBListModel.h"
#include "ORMEnterprise.h"
#include "ORMUserEnterpriseProfile.h"

#include <QStringList>

#include <memory>

// The enterprises of the installation (ENTERPRISES) and the profile each user holds
// in each (USER_ENTERPRISES_PROFILES), on a system-database connection its creator
// hands it. The shell registers enterprises, assigns profiles and reads the login
// profile through it.
class TEnterprisesModel : public TDBListModel {
public:
    TEnterprisesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TEnterprisesModel() override;

    // Declares the reference check and the search, and opens the list of every enterprise.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }
    bool BusinessRulesValidate(const TEnterpriseOrm&) const { return true; }

    // The application Refresh and GetListOfEntUsers keep to; "ADMINISTRATION" keeps
    // every application.
    const QString& ApplicationType() const { return FApplicationType; }
    void SetApplicationType(const QString& AApplication) { FApplicationType = AApplication; }
    // Reopens the list, kept to the application type, as the last search left it.
    void Refresh() override;
    // The current row; the caller owns it.
    std::unique_ptr<TEnterpriseOrm> GetCurrent() const;
    void GetCurrent(TEnterpriseOrm& AEnterprise) const;

    // "Insert imposible!  There is a problem with this operation" when refused.
    void Insert(const TEnterpriseOrm& AEnterprise);
    // The row of the old record's code and application takes the new values;
    // "Record not found!" without it, "Update Imposible!  There is a problem with this
    // operation" when refused.
    void Update(const TEnterpriseOrm& AEnterprise, const TEnterpriseOrm& AOldEnterprise);
    // The row of the record's code and application and the profiles of that
    // enterprise and application, in one transaction; "Record not found!" without the
    // row, "Delete Imposible!  There is a problem with this operation" when refused.
    // The enterprise's own database is left alone.
    void Delete(const TEnterpriseOrm& AEnterprise);

    void InsertProfile(const TUserEnterpriseProfileOrm& AProfile);
    void DeleteProfile(const TUserEnterpriseProfileOrm& AProfile);
    // The profile assignments of the enterprise in every application; the caller owns them.
    TUserEnterpriseProfileList LoadEnterprisesAssignedToUser(const QString& AEnterprise) const;

    // Whether some row has that code, whatever its application.
    bool EnterpriseExists(const QString& AEnterprise) const;
    // Registers an attached database under the code (without surrounding blanks).
    void AddExistingDB(const QString& AEnterprise, const QString& AApplication = QStringLiteral("INVOICING"));
    // Whether the SQL Server of the connection has a user database of that name.
    bool MSSQL_DBExits(const QString& ADBName) const;
    // The user's profile in the enterprise: the first by code when he holds several,
    // empty when none.
    QString GetProfileCodeForThis(const QString& AApplication, const QString& AUser,
                                  const QString& AEnterprise) const;
    // The other users of the enterprise in the application type, one per assignment,
    // by code.
    QStringList GetListOfEntUsers(const QString& AEnterprise, const QString& AUser) const;
    // Adds the enterprise unless a row with these three values exists.
    void InsertIntoEnterprises(const QString& AApplication, const QString& AEnterprise,
                               const QString& ADescription);
    // Adds the assignment unless it exists.
    void AssignProfileAndEnterpriseTo(const QString& AApplication, const QString& AUser,
                                      const QString& AEnterprise, const QString& AProfile);

protected:
    void BindFilter(TQuery& AList) const override;

private:
    // Runs AInsert unless ACount counts a row; AParams are bound into both.
    void InsertUnlessCounted(const QStringList& ACount, const QStringList& AInsert,
                             const QVariantMap& AParams);

    QString FApplicationType;
};
