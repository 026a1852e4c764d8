#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.LanguageLocation.h"
#include "ORMConfigUser.h"
#include "SettingsHistory.h"

#include <QHash>

#include <memory>

// A user's configuration, kept as a history in CONFIG_USER: each save adds a row, the
// user's newest is in force. The SMTP password is stored encrypted with the
// installation's key (StoredSecret) and handed out clear; one stored in an earlier form
// (encoded, or clear) is read and written again encrypted in its row. Works on the
// enterprise database.
class TConfigUserModel : public TDBCustomModel {
public:
    TConfigUserModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TConfigUserModel() override;

    // The user whose rows are read.
    void SetUserName(const QString& AUser) { FUserName = AUser; }
    const QString& UserName() const { return FUserName; }

    // Reads the user's row in force and the report lists of the nine printed kinds.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }
    // Reads the user's row in force again.
    void Refresh() { FConfigUser.Refresh(FUserName); }

    // The user's row in force; without one CD_CONFIG_USER 1, DTT_MODIFY now, CD_USER
    // the user and SMTP_CHECKED "N". The caller owns it.
    std::unique_ptr<TConfigUserOrm> GetCurrent() const;
    bool TableIsEmpty() const { return FConfigUser.IsEmpty(); }
    // A new row with the record's values, stamped with the moment and the user, the
    // password protected; it is then the row in force of the model's user.
    void Save(const TConfigUserOrm& AConfigUser, const QString& AUser);
    // As Save, but only AOwnColumns come from the record; the others from the user's
    // newest row now, so what another screen saved meanwhile stays.
    void SaveOwnColumns(const TConfigUserOrm& AConfigUser, const QStringList& AOwnColumns,
                        const QString& AUser);
    // A first row for a user who has none (his code compared ignoring case on
    // Firebird and InterBase): only DTT_MODIFY, CD_USER and SMTP_CHECKED "N".
    void CheckUserInDB(const QString& AUser);
    // Fails with "There isn't configuration of user information on Database" when CONFIG_USER is empty.
    void CheckConfigUserRowExist() const;
    // The language's name in every row of the user.
    void UpdateIdLanguage(const QString& AUser, TLanguageLocation ALanguage);

    // The designs of a printed kind ("BDG_PRS" ... "INV_SLS"): CD_REPORT, DS_REPORT.
    TQuery& Reports(const QString& AKind) const;

    // The stored form of a clear SMTP password and back. A stored value in an earlier
    // form is read as StoredSecret::Read does; one this installation's key cannot open
    // gives an empty password.
    static QString ProtectedPassword(const QString& AClear);
    static QString ClearPassword(const QString& AStored);

private:
    // The password of that row written again encrypted, unless it changed since it was read.
    void RewritePassword(qint64 ARow, const QString& AStored, const QString& AClear) const;
    QVariantMap PasswordOverride(const TConfigUserOrm& AConfigUser) const;

    QString FUserName;
    TSettingsHistory FConfigUser;
    QHash<QString, std::shared_ptr<TQuery>> FReports;
};
