#include "ModelCustomDocuments.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.TextFormat.h"
#include "DocumentKind.h"
#include "DocumentListSearch.h"
#include "DocumentStore.h"
#include "SearchTexts.h"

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

void TCustomDocumentsModel::FinalizeReports() {
    CustomFinalizeReports();
    FReportQueries.clear();
}

void TCustomDocumentsModel::AddReportQuery(const QString& AKey, std::unique_ptr<TQuery> AQuery) {
    ConfigureReporting(AKey, *AQuery);
    FReportQueries.push_back(std::move(AQuery));
}

void TCustomDocumentsModel::SetDocumentList(std::unique_ptr<TQuery> AList, const QString& ASearchTable,
                                            const TSearchTexts* ASearchTexts) {
    FList = std::move(AList);
    FListSearchTable = ASearchTable;
    FListSearchTexts = ASearchTexts;
}

bool TCustomDocumentsModel::ExecuteSearch(const QString& AText) {
    FList->Close();
    // The user's search definition is read when the first search by text needs it.
    if (!AText.trimmed().isEmpty()) {
        if (StringOfValues().isEmpty()) SetSearchTableName(FListSearchTable);
        if (FListSearchTexts) FListSearchTexts->ApplyTo(*this);
        ApplySearchQuery(*FList, AText);
    } else {
        // Without a text the whole list, in its order; no search definition is needed.
        QStringList lines = OriginalQuery();
        if (const QString order = GetOrderByText(); !order.trimmed().isEmpty())
            lines << QStringLiteral("ORDER BY ") + order;
        FList->SetSQL(lines);
        FList->SetParams({});
    }
    FList->Open();
    FListEOF = FList->Eof();
    return true;
}

void TCustomDocumentsModel::Refresh() {
    FList->Close();
    if (FList->SQL() == OriginalQuery() && !GetOrderByText().trimmed().isEmpty())
        FList->SetSQL(OriginalQuery() + QStringList{QStringLiteral("ORDER BY ") + GetOrderByText()});
    FList->Open();
    FListEOF = FList->Eof();
}

bool TCustomDocumentsModel::Locate(const QString& AKeyField, const QString& AValue) {
    FListEOF = !LocateInDocumentList(*FList, AKeyField, AValue);
    return !FListEOF;
}

void TCustomDocumentsModel::WalkLines(std::unique_ptr<TQuery> ALines) {
    FLines = std::move(ALines);
    FLinesEOF = FLines->Eof();
}

TQuery& TCustomDocumentsModel::StatesQuery(const QStringList& ASQL) {
    if (!FStates) FStates = DBController().GetQuery(ASQL);
    return *FStates;
}

void TCustomDocumentsModel::OpenStates() {
    FStates->Open();
    FStatesEOF = FStates->Eof();
}

void TCustomDocumentsModel::AttachFiles(TAttachmentTable ATable,
                                        std::function<QVariant(const TCustomOrm&)> AOwnerOf) {
    FFiles = std::make_unique<TDocumentAttachments>(DBController(), std::move(ATable), *this);
    FFilesOwnerOf = std::move(AOwnerOf);
}

void TCustomDocumentsModel::RefreshFiles(const TCustomOrm& ADocument) {
    FFiles->Refresh(FilesOwner(ADocument));
}

void TCustomDocumentsModel::ImportFile(const TCustomOrm& ADocument, const QString& APath) {
    FFiles->Import(FilesOwner(ADocument), APath);
}

bool TCustomDocumentsModel::FileExistsPreviously(const TCustomOrm& ADocument, const QString& AName) {
    return FFiles->Exists(FilesOwner(ADocument), AName);
}

void TCustomDocumentsModel::DeleteFile(const TCustomOrm& ADocument, const QString& AName) {
    FFiles->Delete(FilesOwner(ADocument), AName);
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
