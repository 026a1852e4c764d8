#include "Corvelan.DBListModel.h"

TDBListModel::TDBListModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           const QStringList& AListSQL)
    : TDBCustomModel(ADBController, ADisplayFormats), FList(ADBController.GetQuery(AListSQL)) {
    SetOriginalQuery(AListSQL);
}

TDBListModel::~TDBListModel() = default;

void TDBListModel::OpenList() {
    FList->Open();
    FEOF = FList->Eof();
    FEmpty = FEOF;
}

void TDBListModel::Refresh() {
    FList->Close();
    OpenList();
}

void TDBListModel::Next() {
    FList->Next();
    FEOF = FList->Eof();
}

bool TDBListModel::ExecuteSearch(const QString& AText) {
    FList->Close();
    ApplySearchQuery(*FList, AText);
    BindFilter(*FList);
    FSearchText = AText;
    OpenList();
    return true;
}
