#include "ModelToolTipsManagement.h"

#include "DMToolTipsManagement.h"

TToolTipsManagementModel::TToolTipsManagementModel(TDBController& ADBController,
                                                   const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FModules(ADBController.GetQuery(DMToolTipsManagement::Modules)),
      FToolTips(ADBController.GetQuery(DMToolTipsManagement::ToolTips)) {
    if (AInitialize) DoInitialize();
}

TToolTipsManagementModel::~TToolTipsManagementModel() = default;

void TToolTipsManagementModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    LoadDataFromDB();
}

void TToolTipsManagementModel::LoadDataFromDB() {
    FModules->Close();
    FModules->Open();
    FEOF = FModules->Eof();
}

void TToolTipsManagementModel::Next() {
    FModules->Next();
    FEOF = FModules->Eof();
}

QString TToolTipsManagementModel::GetCurrent() const {
    return FModules->AsString(QStringLiteral("MODULE"));
}

void TToolTipsManagementModel::LoadToolTipsFromDB(const QString& AModule) {
    FToolTips->Close();
    FToolTips->SetParam(QStringLiteral("prmMODULE"), AModule);
    FToolTips->Open();
    FToolTipEOF = FToolTips->Eof();
}

void TToolTipsManagementModel::NextToolTip() {
    FToolTips->Next();
    FToolTipEOF = FToolTips->Eof();
}

TToolTip TToolTipsManagementModel::GetCurrentToolTip() const {
    return {FToolTips->AsString(QStringLiteral("NAME")), FToolTips->AsString(QStringLiteral("TIP"))};
}
