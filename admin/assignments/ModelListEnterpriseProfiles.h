#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMUserEnterpriseProfile.h"

#include <memory>

// The pairs an assignment picker offers: one query over applications, enterprises,
// users and profiles for one key value, leaving out the users who already hold a
// profile in the enterprise for its application. Nothing is written.
class TAssignmentOffersModel : public TDBCustomModel {
public:
    ~TAssignmentOffersModel() override;

    void InitializeReports() override {}
    void FinalizeReports() {}

    // Binds the key value and reads the offers again, at the first.
    void Refresh();
    void Next();
    bool Eof() const { return FEOF; }
    // The current offer; the caller owns it.
    std::unique_ptr<TUserEnterpriseProfileOrm> GetCurrent() const;
    void GetCurrent(TUserEnterpriseProfileOrm& AOffer) const;

protected:
    // AKeyColumn is "CD_USER" or "CD_ENTERPRISE"; its value goes in as :prm<column>.
    TAssignmentOffersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           QString AKeyColumn);
    const QString& KeyValue() const { return FKeyValue; }
    void SetKeyValue(const QString& AValue) { FKeyValue = AValue; }
    // Creates the offers query.
    void Prepare(const QStringList& AOffersSQL);

private:
    QString FKeyColumn;
    QString FKeyValue;
    std::unique_ptr<TQuery> FOffers;
    bool FEOF = true;
};

// The offers for one user: every enterprise (of every application) in which he holds
// no profile yet, with each profile of the enterprise's application.
class TListEnterpriseProfilesModel : public TAssignmentOffersModel {
public:
    TListEnterpriseProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize);
    void DoInitialize() override;

    const QString& CD_USER() const { return KeyValue(); }
    void SetCD_USER(const QString& AUser) { SetKeyValue(AUser); }
};
