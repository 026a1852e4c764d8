#include "ModelWorkflows.h"

#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "IntlDocumentServices.h"

namespace {

const QString ParamType = QStringLiteral("prmCD_DOC_TYPE");
const QString ParamState = QStringLiteral("prmCD_DOC_STATE");
const QString ParamNextState = QStringLiteral("prmNEXT_STATE");
const QString ParamUser = QStringLiteral("prmCD_USER");
const QString ParamDocument = QStringLiteral("prmID_DOCUMENT");

template <class TRecord>
std::unique_ptr<TRecord> CurrentRow(const TQuery& AQuery, const TDisplayFormats& AFormats) {
    if (AQuery.Eof()) throw EcvModelRecordNotFound();
    auto record = std::make_unique<TRecord>(AFormats);
    TDBCustomModel::CopyRow(AQuery, *record);
    return record;
}

// The stored value of a state column: "NULL" and blanks are no state.
QVariant StoredState(const QString& AState) {
    return DocStates::IsUnset(AState) ? QVariant() : QVariant(AState);
}

void WritePosition(TCustomOrm& ARecord, TOrmField& AField, qint64 APosition) {
    ARecord.Edit();
    AField.SetAsInteger(APosition);
    ARecord.Post();
}

} // namespace

TWorkflowsModel::TWorkflowsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FDataModule(ADBController) {
    OrderBy().clear();
    if (AInitialize) DoInitialize();
}

void TWorkflowsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FDataModule.QDocStates->Open();
    Refresh();
    FDataModule.QUsers->Open();
}

void TWorkflowsModel::Refresh() {
    FDataModule.QDocTypes->SetParam(ParamType, FCD_DOC_TYPE);
    FDataModule.QDocTypes->Open();
    FDataModule.QWorkflow->SetParam(ParamType, FCD_DOC_TYPE);
    FDataModule.QWorkflow->Open();
    OpenWFNextStates();
}

// The next states of the current step; none past the last step.
void TWorkflowsModel::OpenWFNextStates() {
    const TQuery& steps = *FDataModule.QWorkflow;
    TQuery& next = *FDataModule.QWFNextStates;
    next.SetParam(ParamType, steps.Eof() ? QString() : steps.AsString(QStringLiteral("CD_DOC_TYPE")));
    next.SetParam(ParamState, steps.Eof() ? QString() : steps.AsString(QStringLiteral("CD_DOC_STATE")));
    next.Open();
    FWFNextStatesEmpty = next.Eof();
}

void TWorkflowsModel::NextWorkflow() {
    FDataModule.QWorkflow->Next();
    OpenWFNextStates();
}

std::unique_ptr<TDocTypeOrm> TWorkflowsModel::GetCurrent() const {
    return CurrentRow<TDocTypeOrm>(*FDataModule.QDocTypes, DisplayFormats());
}

std::unique_ptr<TWorkflowOrm> TWorkflowsModel::GetCurrentWorkflow() const {
    return CurrentRow<TWorkflowOrm>(*FDataModule.QWorkflow, DisplayFormats());
}

std::unique_ptr<TWFNextStateOrm> TWorkflowsModel::GetCurrentWFNextState() const {
    return CurrentRow<TWFNextStateOrm>(*FDataModule.QWFNextStates, DisplayFormats());
}

std::unique_ptr<TDocStateOrm> TWorkflowsModel::GetCurrentDocState() const {
    return CurrentRow<TDocStateOrm>(*FDataModule.QDocStates, DisplayFormats());
}

std::unique_ptr<TUserOrm> TWorkflowsModel::GetCurrentUser() const {
    return CurrentRow<TUserOrm>(*FDataModule.QUsers, DisplayFormats());
}

void TWorkflowsModel::LocateWorkflow(const QString& AState) {
    TQuery& steps = *FDataModule.QWorkflow;
    steps.Open();
    while (!steps.Eof() && steps.AsString(QStringLiteral("CD_DOC_STATE")) != AState)
        steps.Next();
    OpenWFNextStates();
}

void TWorkflowsModel::Update(const TDocTypeOrm& AEdited, const TDocTypeOrm& APrevious) {
    // Written only over the row as the old record read it.
    AEdited.TakeStoredVersionOf(APrevious);
    QVariantMap params{{QStringLiteral("prmOLD_CD_DOC_TYPE"), APrevious.FCD_DOC_TYPE->AsString()}};
    for (const QString& column : TDocTypeOrm::StateColumns())
        params.insert(QStringLiteral("prm") + column, StoredState(AEdited.Field(column).AsString()));
    UpdateRecord(DMWorkflows::UpdateDocType(), AEdited, params, {}, {QStringLiteral("CD_DOC_TYPE")});
    FDataModule.QDocTypes->Open();
}

std::unique_ptr<TQuery> TWorkflowsModel::TypeQuery(const QStringList& ASQL, const QString& AType) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetParam(ParamType, AType);
    return query;
}

std::unique_ptr<TQuery> TWorkflowsModel::StateQuery(const QStringList& ASQL, const QString& AState) const {
    auto query = TypeQuery(ASQL, FCD_DOC_TYPE);
    query->SetParam(ParamState, AState);
    return query;
}

int TWorkflowsModel::CountOf(TQuery& AQuery) const {
    AQuery.Open();
    return static_cast<int>(AQuery.AsInteger(QStringLiteral("HOW_MANY")));
}

QString TWorkflowsModel::GetStateValue(const QString& AColumn) const {
    const TDocTypeOrm columns(DisplayFormats());
    if (!columns.FindField(AColumn))
        throw Exception(QStringLiteral("DOC_TYPES has no column %1").arg(AColumn));
    auto query = TypeQuery(DMWorkflows::StateValue(AColumn), FCD_DOC_TYPE);
    query->Open();
    return query->Eof() ? QString() : query->AsString(AColumn);
}

QStringList TWorkflowsModel::GetListOfNextStates(const QString& AType, const QString& AState) const {
    auto query = TypeQuery(DMWorkflows::NextStates(), AType);
    query->SetParam(ParamState, AState);
    QStringList states;
    for (query->Open(); !query->Eof(); query->Next())
        states << query->AsString(QStringLiteral("NEXT_STATE"));
    return states;
}

QString TWorkflowsModel::SlotState(const QString& AType, const QString& AColumn) const {
    auto query = TypeQuery(DMWorkflows::StateValue(AColumn), AType);
    query->Open();
    return query->Eof() || query->IsNull(AColumn) ? DocStates::Unset : query->AsString(AColumn);
}

QString TWorkflowsModel::GetReadyForState(const QString& AType, int APosition) const {
    if (APosition < 1 || APosition > TDocTypeOrm::Slots)
        throw Exception(QStringLiteral("Missing parameter in TWorkflowsModel.GetReadyForState function"));
    return SlotState(AType, TDocTypeOrm::ReadyForColumn(APosition));
}

QString TWorkflowsModel::GetConvertedState(const QString& AType, int APosition) const {
    if (APosition < 1 || APosition > TDocTypeOrm::Slots)
        throw Exception(QStringLiteral("Missing parameter in TWorkflowsModel.GetConvertedState function"));
    return SlotState(AType, TDocTypeOrm::ConvertedColumn(APosition));
}

QString TWorkflowsModel::GetDS_DOC_STATE(const QString& AState) const {
    auto query = DBController().GetQuery(DMWorkflows::DescriptionOfState());
    query->SetParam(ParamState, AState);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_DOC_STATE"));
}

void TWorkflowsModel::UpgradeState(const QString& AType, const QString& AIdDocument, const QString& ASource,
                                   const QString& ATarget, const QString& AUser) {
    TTransaction transaction(DBController());
    UpgradeStateWithin(AType, AIdDocument, ASource, ATarget, AUser);
    transaction.Commit();
}

void TWorkflowsModel::UpgradeStateWithin(const QString& AType, const QString& AIdDocument,
                                         const QString& ASource, const QString& ATarget,
                                         const QString& AUser) {
    const TDocumentType* type = DocumentTypes::Find(AType);
    if (!type) throw Exception(QStringLiteral("Error: Don't exists the document type"));
    if (DocStates::IsUnset(ASource) || DocStates::IsUnset(ATarget))
        throw Exception(TIntlDocumentServices(Language).TextStateChangeUnset);
    ChangeHeaderState(*type, AIdDocument, ASource, ATarget);
    auto history = DBController().GetQuery(DMWorkflows::InsertStateHistory(*type));
    history->SetParam(ParamDocument, AIdDocument);
    history->SetParam(QStringLiteral("prmDTT_CHANGE"), TClock::Current().Now());
    history->SetParam(ParamState, ASource);
    history->SetParam(ParamUser, AUser);
    history->ExecSQL();
}

void TWorkflowsModel::ChangeHeaderState(const TDocumentType& AType, const QString& AIdDocument,
                                        const QString& ASource, const QString& ATarget) {
    const QString changed = TIntlDocumentServices(Language).TextChangedByAnotherUser;
    auto update = DBController().GetQuery(DMWorkflows::UpdateDocumentState(AType));
    update->SetParam(ParamState, ATarget);
    update->SetParam(ParamDocument, AIdDocument);
    update->SetParam(QStringLiteral("prmSOURCE_STATE"), ASource);
    try {
        update->ExecSQL();
    } catch (const EDatabaseError& e) {
        // Another user's change of the same row came first.
        if (e.IsLockConflict()) throw EcvDocumentChangedByAnotherUser(changed);
        throw;
    }
    if (update->RowsAffected() > 0) return;
    if (!DocumentExists(AType, AIdDocument)) throw EcvModelRecordNotFound();
    throw EcvDocumentChangedByAnotherUser(changed);
}

bool TWorkflowsModel::DocumentExists(const TDocumentType& AType, const QString& AIdDocument) const {
    auto query = DBController().GetQuery(DMWorkflows::CountDocument(AType));
    query->SetParam(ParamDocument, AIdDocument);
    return CountOf(*query) > 0;
}

std::optional<QString> TWorkflowsModel::DocumentState(const QString& AType,
                                                      const QString& AIdDocument) const {
    const TDocumentType* type = DocumentTypes::Find(AType);
    if (!type) throw Exception(QStringLiteral("Error: Don't exists the document type"));
    auto query = DBController().GetQuery(DMWorkflows::DocumentState(*type));
    query->SetParam(ParamDocument, AIdDocument);
    query->Open();
    if (query->Eof()) return std::nullopt;
    return query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed();
}

bool TWorkflowsModel::StateNotInWorkflow(const QString& AState) const {
    auto query = StateQuery(DMWorkflows::CountWorkflowState(), AState);
    return CountOf(*query) == 0;
}

bool TWorkflowsModel::StateNotInWFNextStates(const QString& AState, const QString& ANextState) const {
    auto query = StateQuery(DMWorkflows::CountWFNextState(), AState);
    query->SetParam(ParamNextState, ANextState);
    return CountOf(*query) == 0;
}

void TWorkflowsModel::SaveWorkflow(const QList<TWorkflowOrm*>& ASteps) {
    TTransaction transaction(DBController());
    for (TWorkflowOrm* step : ASteps) {
        if (step->FNM_STEP->AsInteger() != TWorkflowOrm::NotStored) continue;
        auto insert =
            TypeQuery(DMWorkflows::InsertWorkflow(DBController().DBType()), step->FCD_DOC_TYPE->AsString());
        insert->SetParam(ParamState, step->FCD_DOC_STATE->AsString());
        insert->ExecSQL();
        auto stored = TypeQuery(DMWorkflows::StepOfState(), step->FCD_DOC_TYPE->AsString());
        stored->SetParam(ParamState, step->FCD_DOC_STATE->AsString());
        stored->Open();
        WritePosition(*step, *step->FNM_STEP, stored->AsInteger(QStringLiteral("NM_STEP")));
    }
    transaction.Commit();
}

void TWorkflowsModel::SaveWFNextState(const QList<TWFNextStateOrm*>& ANextStates) {
    TTransaction transaction(DBController());
    for (TWFNextStateOrm* next : ANextStates) {
        if (next->FNM_STATE->AsInteger() != TWFNextStateOrm::NotStored) continue;
        const QString type = next->FCD_DOC_TYPE->AsString();
        auto insert = TypeQuery(DMWorkflows::InsertWFNextState(DBController().DBType()), type);
        insert->SetParam(ParamState, next->FCD_DOC_STATE->AsString());
        insert->SetParam(ParamNextState, next->FNEXT_STATE->AsString());
        insert->ExecSQL();
        auto stored = TypeQuery(DMWorkflows::PositionOfNextState(), type);
        stored->SetParam(ParamState, next->FCD_DOC_STATE->AsString());
        stored->SetParam(ParamNextState, next->FNEXT_STATE->AsString());
        stored->Open();
        WritePosition(*next, *next->FNM_STATE, stored->AsInteger(QStringLiteral("NM_STATE")));
    }
    transaction.Commit();
}

void TWorkflowsModel::RenumWorkflow(const QList<TWorkflowOrm*>& ASteps) {
    TTransaction transaction(DBController());
    for (qsizetype i = 0; i < ASteps.size(); ++i) {
        TWorkflowOrm& step = *ASteps[i];
        auto update = TypeQuery(DMWorkflows::RenumWorkflow(), step.FCD_DOC_TYPE->AsString());
        update->SetParam(ParamState, step.FCD_DOC_STATE->AsString());
        update->SetParam(QStringLiteral("prmNM_STEP"), i + 1);
        update->ExecSQL();
    }
    transaction.Commit();
}

void TWorkflowsModel::RenumWFNextStates(const QList<TWFNextStateOrm*>& ANextStates) {
    TTransaction transaction(DBController());
    for (qsizetype i = 0; i < ANextStates.size(); ++i) {
        TWFNextStateOrm& next = *ANextStates[i];
        auto update = TypeQuery(DMWorkflows::RenumWFNextState(), next.FCD_DOC_TYPE->AsString());
        update->SetParam(ParamState, next.FCD_DOC_STATE->AsString());
        update->SetParam(ParamNextState, next.FNEXT_STATE->AsString());
        update->SetParam(QStringLiteral("prmNM_STATE"), i + 1);
        update->ExecSQL();
    }
    transaction.Commit();
}

void TWorkflowsModel::DeleteWorkflow(const QString& AState) {
    TTransaction transaction(DBController());
    StateQuery(DMWorkflows::DeleteWFNextStatesOfState(), AState)->ExecSQL();
    StateQuery(DMWorkflows::DeleteWorkflow(), AState)->ExecSQL();
    transaction.Commit();
}

void TWorkflowsModel::DeleteWFNextState(const QString& AState, const QString& ANextState) {
    auto query = StateQuery(DMWorkflows::DeleteWFNextState(), AState);
    query->SetParam(ParamNextState, ANextState);
    query->ExecSQL();
}

std::unique_ptr<TWFConstraintOrm> TWorkflowsModel::GetCurrenWFConstraint(const QString& AState,
                                                                         const QString& AUser) const {
    auto query = StateQuery(DMWorkflows::WFConstraint(), AState);
    query->SetParam(ParamUser, AUser);
    query->Open();
    auto constraint = std::make_unique<TWFConstraintOrm>(DisplayFormats());
    constraint->New();
    constraint->FCD_DOC_TYPE->SetAsString(FCD_DOC_TYPE);
    constraint->FCD_DOC_STATE->SetAsString(AState);
    constraint->FCD_USER->SetAsString(AUser);
    for (TOrmField* right : {constraint->FALLOW_EDIT, constraint->FALLOW_CLONE, constraint->FALLOW_DELETE})
        right->SetAsString(query->Eof() ? QString() : query->AsString(right->FieldName()));
    constraint->Post();
    return constraint;
}

void TWorkflowsModel::UpdateRight(const QString& AColumn, bool AAllowed, const QString& AState,
                                  const QString& AUser) {
    auto query = StateQuery(DMWorkflows::UpdateWFConstraint(AColumn), AState);
    query->SetParam(ParamUser, AUser);
    query->SetParam(QStringLiteral("prmALLOWED"), AAllowed ? QStringLiteral("Y") : QStringLiteral("N"));
    query->ExecSQL();
}

void TWorkflowsModel::UpdateALLOW_EDIT(bool AAllowed, const QString& AState, const QString& AUser) {
    UpdateRight(QStringLiteral("ALLOW_EDIT"), AAllowed, AState, AUser);
}

void TWorkflowsModel::UpdateALLOW_CLONE(bool AAllowed, const QString& AState, const QString& AUser) {
    UpdateRight(QStringLiteral("ALLOW_CLONE"), AAllowed, AState, AUser);
}

void TWorkflowsModel::UpdateALLOW_DELETE(bool AAllowed, const QString& AState, const QString& AUser) {
    UpdateRight(QStringLiteral("ALLOW_DELETE"), AAllowed, AState, AUser);
}

std::unique_ptr<TQuery> OpenLockedDocumentRow(TDBController& ADB, const QString& AColumns,
                                              const QString& ATable, const QString& AKeyColumn,
                                              const QString& AKey, TLanguageLocation ALanguage) {
    const bool msSQL = ADB.DBType() == TDBType::dbtMSSQL;
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT %1 FROM %2%3")
             .arg(AColumns, ATable, msSQL ? QStringLiteral(" WITH (UPDLOCK, ROWLOCK)") : QString()),
         QStringLiteral("WHERE %1 = :prmKEY%2")
             .arg(AKeyColumn, msSQL ? QString() : QStringLiteral(" WITH LOCK"))});
    query->SetKeyParam(QStringLiteral("prmKEY"), AKey, 32);
    try {
        query->Open();
    } catch (const EDatabaseError& e) {
        if (e.IsLockConflict())
            throw EcvDocumentChangedByAnotherUser(TIntlDocumentServices(ALanguage).TextChangedByAnotherUser);
        throw;
    }
    return query;
}
