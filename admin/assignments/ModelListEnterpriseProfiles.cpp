#include "ModelListEnterpriseProfiles.h"

#include "Corvelan.Exceptions.h"
#include "DMListProfiles.h"

TAssignmentOffersModel::TAssignmentOffersModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, QString AKeyColumn)
    : TDBCustomModel(ADBController, ADisplayFormats), FKeyColumn(std::move(AKeyColumn)) {}

TAssignmentOffersModel::~TAssignmentOffersModel() = default;

void TAssignmentOffersModel::Prepare(const QStringList& AOffersSQL) {
    FOffers = DBController().GetQuery(AOffersSQL);
}

void TAssignmentOffersModel::Refresh() {
    if (!FOffers) throw Exception(QStringLiteral("The offers are read only after DoInitialize."));
    FOffers->Close();
    FOffers->SetParam(QStringLiteral("prm") + FKeyColumn, FKeyValue);
    FOffers->Open();
    FEOF = FOffers->Eof();
}

void TAssignmentOffersModel::Next() {
    FOffers->Next();
    FEOF = FOffers->Eof();
}

std::unique_ptr<TUserEnterpriseProfileOrm> TAssignmentOffersModel::GetCurrent() const {
    auto offer = std::make_unique<TUserEnterpriseProfileOrm>(DisplayFormats());
    GetCurrent(*offer);
    return offer;
}

void TAssignmentOffersModel::GetCurrent(TUserEnterpriseProfileOrm& AOffer) const {
    CopyRow(*FOffers, AOffer);
}

TListEnterpriseProfilesModel::TListEnterpriseProfilesModel(TDBController& ADBController,
                                                           const TDisplayFormats& ADisplayFormats,
                                                           bool AInitialize)
    : TAssignmentOffersModel(ADBController, ADisplayFormats, QStringLiteral("CD_USER")) {
    if (AInitialize) DoInitialize();
}

void TListEnterpriseProfilesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    Prepare(DMListProfiles::EnterpriseProfiles);
}
