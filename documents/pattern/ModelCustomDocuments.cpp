#include "ModelCustomDocuments.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.TextFormat.h"
#include "DocumentKind.h"
#include "DocumentStore.h"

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

void TCustomDocumentsModel::RegisterKindReferences(const TDocumentKind& AKind) {
    DBIntegrity()->AddRefOrigin(AKind.HeaderTable(), {AKind.IdColumn()});
    for (const QString& table : AKind.LaterTables)
        DBIntegrity()->AddReference(table, {AKind.IdColumn()});
    FDBLinesIntegrity->AddRefOrigin(AKind.LinesTable, {AKind.IdColumn(), AKind.LineNumberColumn});
    for (const QString& table : AKind.LaterLineTables)
        FDBLinesIntegrity->AddReference(table, {AKind.IdColumn(), AKind.LineNumberColumn});
}

void TCustomDocumentsModel::RefuseDeletingReferenced(const QString& AIdDocument) {
    DBIntegrity()->ClearOriginalValues();
    DBIntegrity()->AddOriginalValue(AIdDocument);
    if (DBIntegrity()->IsReferenced())
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBIntegrity()->LastTableName()}));
}

void TCustomDocumentsModel::RefuseDeletingReferencedLine(const TDocumentKind& AKind,
                                                         const TCustomOrm& ALine) {
    if (LineIsReferenced(ALine.Field(AKind.IdColumn()).AsString(),
                         static_cast<int>(ALine.Field(AKind.LineNumberColumn).AsInteger())))
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {FDBLinesIntegrity->LastTableName()}));
}

void TCustomDocumentsModel::NextState() {
    FStatesEOF = StepWalked(FStates.get(), FStatesEOF);
}

TQuery& TCustomDocumentsModel::StatesQuery(const QStringList& ASQL) {
    if (!FStates) FStates = DBController().GetQuery(ASQL);
    return *FStates;
}

void TCustomDocumentsModel::OpenStates() {
    FStates->Open();
    FStatesEOF = FStates->Eof();
}

void TCustomDocumentsModel::DeleteFromStore(TDocumentStore& AStore, const QString& AKey) {
    try {
        AStore.Delete(AKey);
    } catch (const EDatabaseError&) {
        throw Exception(QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
}

void TCustomDocumentsModel::DeleteStoredDocument(TDocumentStore& AStore, const QString& AKey) {
    if (!AStore.Exists(AKey)) throw Exception(QStringLiteral("Record not found!"));
    DeleteFromStore(AStore, AKey);
}
