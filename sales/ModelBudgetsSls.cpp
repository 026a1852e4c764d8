#include "ModelBudgetsSls.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.TextFormat.h"
#include "DMBudgetsSls.h"

TBudgetsSlsModel::TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats),
      FList(ADBController.GetQuery(DMBudgetsSls::List)), FStore(ADBController, BdgSlsKind()) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_BDG_SLS"), ftInteger};
    SetOriginalQuery(DMBudgetsSls::List);
    FStore.SetLineDeleteCheck([this](const TCustomOrm& ALine) { CheckLineDeletable(ALine); });
    if (AInitialize) DoInitialize();
}

TBudgetsSlsModel::~TBudgetsSlsModel() = default;

void TBudgetsSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    const TDocumentKind& kind = BdgSlsKind();
    DBIntegrity()->AddRefOrigin(kind.HeaderTable(), {kind.IdColumn()});
    for (const QString& table : kind.LaterTables)
        DBIntegrity()->AddReference(table, {kind.IdColumn()});
    DBLinesIntegrity()->AddRefOrigin(kind.LinesTable, {kind.IdColumn(), kind.LineNumberColumn});
    for (const QString& table : kind.LaterLineTables)
        DBLinesIntegrity()->AddReference(table, {kind.IdColumn(), kind.LineNumberColumn});
}

void TBudgetsSlsModel::InitializeReports() {
    ConfigureReporting(BdgSlsKind().HeaderTable(), *FList);
}

void TBudgetsSlsModel::ExecuteSearch(const QString& AText) {
    ApplySearchQuery(*FList, AText);
    FList->Open();
}

bool TBudgetsSlsModel::LoadDocument(const QString& AId, TBudgetSlsOrm& AQuote) {
    return FStore.Load(AId, AQuote);
}

void TBudgetsSlsModel::LocateLines(const QString& AId, TBudgetSlsOrm& AQuote) {
    if (!FStore.LoadLines(AId, AQuote)) throw Exception(QStringLiteral("Document not found!"));
}

int TBudgetsSlsModel::SaveDocument(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, TNumbering ANumbering,
                                   bool AIsNew) {
    return FStore.Save(ASeries, AQuote, ANumbering, AIsNew);
}

void TBudgetsSlsModel::CheckLineDeletable(const TCustomOrm& ALine) {
    const TDocumentKind& kind = BdgSlsKind();
    if (LineIsReferenced(ALine.Field(kind.IdColumn()).AsString(),
                         static_cast<int>(ALine.Field(kind.LineNumberColumn).AsInteger())))
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBLinesIntegrity()->LastTableName()}));
}

void TBudgetsSlsModel::DeleteDocument(const QString& AId) {
    DBIntegrity()->ClearOriginalValues();
    DBIntegrity()->AddOriginalValue(AId);
    if (DBIntegrity()->IsReferenced())
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBIntegrity()->LastTableName()}));
    FStore.Delete(AId);
}

void TBudgetsSlsModel::SetNewSerialNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote) {
    const int number = ASeries.GetNextNumber(AQuote.Field(QStringLiteral("CD_SERIES")).AsString());
    const bool editing = AQuote.State() == dsEdit || AQuote.State() == dsInsert;
    if (!editing) AQuote.Edit();
    AQuote.Field(BdgSlsKind().NumberColumn()).SetAsInteger(number);
    if (!editing) AQuote.Post();
}

QString TBudgetsSlsModel::FixDocumentNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote,
                                            bool AIsNewOrCloned, bool ASeriesChanged) {
    const QString& column = BdgSlsKind().NumberColumn();
    const qint64 shown = AQuote.Field(column).AsInteger();
    const TNumbering numbering = AIsNewOrCloned || ASeriesChanged ? TNumbering::nmFix : TNumbering::nmKeep;
    const int stored = SaveDocument(ASeries, AQuote, numbering, AIsNewOrCloned);
    if (stored == shown) return {};
    return QStringLiteral("El número del documento ha cambiado. Se ha guardado con el número %1.")
        .arg(stored);
}

void RegisterBudgetsSlsListQuery() {
    RegisterListQuery({BdgSlsKind().HeaderTable(),
                       {},
                       DMBudgetsSls::List,
                       {{QStringLiteral("ID_BDG_SLS"), ftWideString},
                        {QStringLiteral("CD_SERIES"), ftWideString},
                        {QStringLiteral("NM_BDG_SLS"), ftInteger},
                        {QStringLiteral("DTE_BDG_SLS"), ftTimeStamp},
                        {QStringLiteral("CD_DOC_STATE"), ftWideString},
                        {QStringLiteral("DS_DOC_STATE"), ftWideString},
                        {QStringLiteral("CD_CUSTOMER"), ftWideString},
                        {QStringLiteral("DS_CUSTOMER"), ftWideString},
                        {QStringLiteral("HIS_DOCUMENT"), ftWideString},
                        {QStringLiteral("DTE_EXPECTED"), ftTimeStamp},
                        {QStringLiteral("IMP_NET"), ftFMTBcd},
                        {QStringLiteral("IMP_TAXES"), ftFMTBcd},
                        {QStringLiteral("IMP_TOTAL"), ftFMTBcd}}});
}
