#include "ModelCustomDocuments.h"

TCustomDocumentsModel::TCustomDocumentsModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FDBLinesIntegrity(std::make_unique<TDBIntegrity>(ADBController)) {}

TCustomDocumentsModel::~TCustomDocumentsModel() = default;

bool TCustomDocumentsModel::LineIsReferenced(const QString& AIdDocument, int ALineNumber) {
    FDBLinesIntegrity->ClearOriginalValues();
    FDBLinesIntegrity->AddOriginalValue(AIdDocument);
    FDBLinesIntegrity->AddOriginalValue(QString::number(ALineNumber));
    return FDBLinesIntegrity->IsReferenced();
}
