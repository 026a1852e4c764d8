#include "ModelBatches.h"

#include "Corvelan.FrameWorkTools.h"
#include "DMBatches.h"
#include "DocumentTypes.h"
#include "ModelCounters.h"
#include "ModelWorkflows.h"

namespace {

const TAttachmentTable BatchFiles{QStringLiteral("FILES_BATCH"),   QStringLiteral("ID_FILE_BATCH"),
                                  QStringLiteral("DS_FILE_BATCH"), QStringLiteral("DTE_INSERT"),
                                  QStringLiteral("BLOB_FILE"),     100,
                                  QStringLiteral("ID_BATCH")};

QVariant OrNull(const TOrmField& AField) {
    return AField.IsNull() ? QVariant() : AField.SQLValue();
}

} // namespace

TBatchesModel::TBatchesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                             TLanguageLocation ALanguage, bool AInitialize)
    : TOrderGroupsModel(ADBController, ADisplayFormats,
                        {QStringLiteral("BATCHES"), QStringLiteral("ID_BATCH"),
                         QStringLiteral("DTE_BATCH_INCL"), QStringLiteral("FILES_BATCH"),
                         QStringLiteral("BATCHES_STATES")},
                        {TextIncludeFailed, TextExcludeFailed, TextDeleteImpossible}),
      FLanguage(ALanguage), FFiles(ADBController, BatchFiles) {
    SetOriginalQuery(DMBatches::Batches());
    OrderBy() << TOrderField{QStringLiteral("NM_BATCH"), ftInteger};
    if (AInitialize) DoInitialize();
}

TBatchesModel::~TBatchesModel() = default;

void TBatchesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetStringOfValues(
        DBController().DBType() == TDBType::dbtMSSQL
            ? QStringLiteral("LTRIM(RTRIM(COALESCE(CAST(B.NM_BATCH AS NVARCHAR(30)), ''))) + '|'")
            : QStringLiteral("TRIM(COALESCE(CAST(B.NM_BATCH AS VARCHAR(30)), '')) || '|'"));
    FColors = BatchColors(FLanguage);
    QBatches = DBController().GetQuery(DMBatches::Batches());
    QBatches->AddSQL(QStringLiteral("ORDER BY B.NM_BATCH"));
    QBatches->Open();
}

std::vector<TBatchColor> TBatchesModel::BatchColors(TLanguageLocation ALanguage) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    return {{1, spanish ? QStringLiteral("BLANCO") : QStringLiteral("WHITE")},
            {2, spanish ? QStringLiteral("ROJO") : QStringLiteral("RED")},
            {3, spanish ? QStringLiteral("VERDE") : QStringLiteral("GREEN")},
            {4, spanish ? QStringLiteral("AZUL") : QStringLiteral("BLUE")}};
}

void TBatchesModel::InitializeReports() {
    if (!QBatches) return;
    QBatchesStates = DBController().GetQuery(DMBatches::States());
    QLinBatches = DBController().GetQuery(DMBatches::Orders());
    QDocStates =
        DBController().GetQuery({QStringLiteral("SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES")});
    SetReportBatch(QString());
    ConfigureReporting(QStringLiteral("BATCHES"), *QBatches);
    ConfigureReporting(QStringLiteral("BATCHES_STATES"), *QBatchesStates);
    ConfigureReporting(QStringLiteral("LIN_BATCHES"), *QLinBatches);
    ConfigureReporting(QStringLiteral("DOC_STATES"), *QDocStates);
}

void TBatchesModel::SetReportBatch(const QString& AIdBatch) {
    for (TQuery* query : {QBatchesStates.get(), QLinBatches.get()}) {
        if (!query) continue;
        query->Close();
        query->SetParam(QStringLiteral("prmID_BATCH"), AIdBatch);
        query->Open();
    }
    if (QDocStates) {
        QDocStates->Close();
        QDocStates->Open();
    }
}

bool TBatchesModel::Refresh(TBatchOrm& ABatch) const {
    auto query = DBController().GetQuery(DMBatches::Batch());
    query->SetParam(QStringLiteral("prmID_BATCH"), ABatch.Field(QStringLiteral("ID_BATCH")).AsString());
    query->Open();
    if (query->Eof()) return false;
    WriteInEdit(ABatch, [&] { CopyRow(*query, ABatch); });
    return true;
}

bool TBatchesModel::ExecuteSearch(const QString& AText) {
    QBatches->Close();
    ApplySearchQuery(*QBatches, AText);
    QBatches->Open();
    return true;
}

bool TBatchesModel::Eof() const {
    return !QBatches || QBatches->Eof();
}

void TBatchesModel::Next() {
    QBatches->Next();
}

std::unique_ptr<TBatchOrm> TBatchesModel::ReadBatch(const TQuery& AQuery) const {
    auto batch = std::make_unique<TBatchOrm>(DisplayFormats());
    batch->Edit();
    CopyRow(AQuery, *batch);
    if (batch->Field(QStringLiteral("QTY_PIECES")).IsNull())
        batch->Field(QStringLiteral("QTY_PIECES")).SetAsInteger(0);
    // Left in insert: the user has to choose a colour before it can be posted.
    return batch;
}

std::unique_ptr<TBatchOrm> TBatchesModel::GetCurrent() const {
    if (Eof()) throw Exception(QStringLiteral("The batches list has no current row"));
    return ReadBatch(*QBatches);
}

std::unique_ptr<TBatchOrm> TBatchesModel::LoadBatch(const QString& AIdBatch) const {
    auto query = DBController().GetQuery(DMBatches::Batch());
    query->SetParam(QStringLiteral("prmID_BATCH"), AIdBatch);
    query->Open();
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + AIdBatch);
    return ReadBatch(*query);
}

void TBatchesModel::LoadLines(TBatchOrm& ABatch) const {
    ABatch.Lines.clear();
    auto query = DBController().GetQuery(DMBatches::Orders());
    query->SetParam(QStringLiteral("prmID_BATCH"), ABatch.Field(QStringLiteral("ID_BATCH")).AsString());
    for (query->Open(); !query->Eof(); query->Next()) {
        auto line = std::make_unique<TLinBatchOrm>(DisplayFormats());
        line->Edit();
        CopyRow(*query, *line);
        line->Post();
        ABatch.AddLine(std::move(line));
    }
}

std::vector<std::unique_ptr<TBatchStateOrm>> TBatchesModel::States(const QString& AIdBatch) const {
    std::vector<std::unique_ptr<TBatchStateOrm>> states;
    auto query = DBController().GetQuery(DMBatches::States());
    query->SetParam(QStringLiteral("prmID_BATCH"), AIdBatch);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto state = std::make_unique<TBatchStateOrm>(DisplayFormats());
        state->Edit();
        CopyRow(*query, *state);
        state->Post();
        states.push_back(std::move(state));
    }
    return states;
}

QDate TBatchesModel::NextMonday(const QDate& AToday) {
    QDate day = AToday.addDays(1);
    while (day.dayOfWeek() != Qt::Monday)
        day = day.addDays(1);
    return day;
}

QString TBatchesModel::UidFor(const QDate& AStart, int AColor) {
    return QString::number(AStart.year()).right(2) + QString::number(AStart.weekNumber()) +
           QString::number(AColor);
}

bool TBatchesModel::IsTheUIdUnique(const QString& AUid) const {
    auto query = DBController().GetQuery({DMBatches::UidTaken()});
    query->SetParam(QStringLiteral("prmUID_BATCH"), AUid);
    query->Open();
    return query->Eof();
}

std::unique_ptr<TBatchOrm> TBatchesModel::NewBatch(const QDate& AToday) const {
    auto batch = std::make_unique<TBatchOrm>(DisplayFormats());
    batch->New();
    batch->Field(QStringLiteral("ID_BATCH")).SetAsString(TfwTools::GetNewDocID());
    batch->Field(QStringLiteral("DTE_START"))
        .SetAsDateTime(AToday.isValid() ? NextMonday(AToday).startOfDay() : QDateTime());
    TWorkflowsModel workflow(DBController(), DisplayFormats(), false);
    workflow.SetCD_DOC_TYPE(DocumentTypes::Batches);
    workflow.DoInitialize();
    batch->Field(QStringLiteral("CD_DOC_STATE"))
        .SetAsString(workflow.GetStateValue(QStringLiteral("INITIAL_STATE")));
    batch->Field(QStringLiteral("NM_BATCH"))
        .SetAsInteger(TCountersModel(DBController(), DisplayFormats(), true).GetNextNM_BATCH());
    batch->Field(QStringLiteral("QTY_PIECES")).SetAsInteger(0);
    // Left in insert: the user has to choose a colour before it can be posted.
    return batch;
}

bool TBatchesModel::BusinessRulesValidate(const TBatchOrm& ABatch, QString& AMessage) const {
    if (!ABatch.Field(QStringLiteral("COLOR_CODE")).IsNull()) return true;
    AMessage = QString::fromLatin1(TextColorRequired);
    return false;
}

void TBatchesModel::InsertBatch(TBatchOrm& ABatch) {
    QString message;
    if (!BusinessRulesValidate(ABatch, message)) throw EcvModelInsertImpossible(message);
    const QString uid = UidFor(ABatch.Field(QStringLiteral("DTE_START")).AsDateTime().date(),
                               static_cast<int>(ABatch.Field(QStringLiteral("COLOR_CODE")).AsInteger()));
    if (!IsTheUIdUnique(uid)) throw EcvModelInsertImpossible(QString::fromLatin1(TextUidNotUnique));
    const int proposed = static_cast<int>(ABatch.Field(QStringLiteral("NM_BATCH")).AsInteger());
    TTransaction transaction(DBController());
    TCountersModel counters(DBController(), DisplayFormats(), false);
    const int number = counters.FixNM(TCounterKind::Batch);
    auto insert = DBController().GetQuery({DMBatches::InsertBatch()});
    insert->SetParams(
        {{QStringLiteral("prmID_BATCH"), ABatch.Field(QStringLiteral("ID_BATCH")).AsString()},
         {QStringLiteral("prmNM_BATCH"), number},
         {QStringLiteral("prmDTE_START"), OrNull(ABatch.Field(QStringLiteral("DTE_START")))},
         {QStringLiteral("prmCOLOR_CODE"), OrNull(ABatch.Field(QStringLiteral("COLOR_CODE")))},
         {QStringLiteral("prmUID_BATCH"), uid},
         {QStringLiteral("prmDS_BATCH"), OrNull(ABatch.Field(QStringLiteral("DS_BATCH")))},
         {QStringLiteral("prmCD_DOC_STATE"), OrNull(ABatch.Field(QStringLiteral("CD_DOC_STATE")))},
         {QStringLiteral("prmDTE_FINISHED"), OrNull(ABatch.Field(QStringLiteral("DTE_FINISHED")))},
         {QStringLiteral("prmNOTES"), OrNull(ABatch.Field(QStringLiteral("NOTES")))}});
    try {
        insert->ExecSQL();
    } catch (const EDatabaseError& e) {
        if (e.IsUniqueKeyViolation() && e.Message().contains(QLatin1String("UID_BATCH")))
            throw EcvModelInsertImpossible(QString::fromLatin1(TextUidNotUnique), e.Message());
        throw;
    }
    insert.reset();
    transaction.Commit();
    WriteInEdit(ABatch, [&] {
        ABatch.Field(QStringLiteral("NM_BATCH")).SetAsInteger(number);
        ABatch.Field(QStringLiteral("UID_BATCH")).SetAsString(uid);
    });
    if (ABatch.State() == dsInsert || ABatch.State() == dsEdit) ABatch.Post();
    if (number != proposed) ShowMessage(QString::fromLatin1(TextNumberChanged));
}

void TBatchesModel::UpdateBatch(const TBatchOrm& ABatch, const TBatchOrm& AOld) {
    static const QStringList written{QStringLiteral("DTE_START"), QStringLiteral("COLOR_CODE"),
                                     QStringLiteral("DS_BATCH"), QStringLiteral("DTE_FINISHED"),
                                     QStringLiteral("NOTES")};
    TTransaction transaction(DBController());
    // Only over the columns as they were read: another user's change of them is refused.
    RequireStoredRowUnchanged(QStringLiteral("BATCHES"), AOld, written, {QStringLiteral("ID_BATCH")});
    auto update = DBController().GetQuery({DMBatches::UpdateBatch()});
    update->SetParam(QStringLiteral("prmID_BATCH"), AOld.Field(QStringLiteral("ID_BATCH")).AsString());
    for (const QString& column : written)
        update->SetParam(QStringLiteral("prm") + column, OrNull(ABatch.Field(column)));
    update->ExecSQL();
    if (update->RowsAffected() == 0) throw Exception(QStringLiteral("Document not found!"));
    update.reset();
    transaction.Commit();
}

TBatchReportsModel::TBatchReportsModel(TBatchesModel& ABatches, const TDisplayFormats& ADisplayFormats)
    : TDBCustomModel(ABatches.DBController(), ADisplayFormats), FBatches(ABatches) {
    DoInitialize();
}

void TBatchReportsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
}

void TBatchReportsModel::InitializeReports() {
    CustomFinalizeReports();
    FBatches.CustomFinalizeReports();
    FBatches.InitializeReports();
    FBatches.SetReportBatch(FIdBatch);
    for (const auto& link : FBatches.ReportDataSets())
        ConfigureReporting(link->TableName, *link->DataSet);
    QBatch = DBController().GetQuery(DMBatches::Batch());
    QBatch->SetParam(QStringLiteral("prmID_BATCH"), FIdBatch);
    QBatch->Open();
    ConfigureReporting(QStringLiteral("BATCH"), *QBatch);
}

void TBatchReportsModel::FinalizeReports() {
    CustomFinalizeReports();
    FBatches.CustomFinalizeReports();
}
