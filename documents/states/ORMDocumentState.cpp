#include "ORMDocumentState.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Query.h"

TDocumentStateOrm::TDocumentStateOrm(const TDocumentKind& AKind, const TDisplayFormats& AFormats)
    : TCustomOrm(AFormats), FKind(AKind) {
    Construct();
}

void TDocumentStateOrm::Initialize() {
    DeclareColumns(FKind.StateFields);
}

std::vector<std::unique_ptr<TDocumentStateOrm>> ReadDocumentStates(TQuery& AQuery, const TDocumentKind& AKind,
                                                                   const TDisplayFormats& AFormats) {
    std::vector<std::unique_ptr<TDocumentStateOrm>> states;
    for (; !AQuery.Eof(); AQuery.Next()) {
        auto state = std::make_unique<TDocumentStateOrm>(AKind, AFormats);
        TDBCustomModel::CopyRow(AQuery, *state);
        states.push_back(std::move(state));
    }
    return states;
}
