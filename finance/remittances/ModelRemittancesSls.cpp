#include "ModelRemittancesSls.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMRemittancesSls.h"
#include "DMSalesDocuments.h"
#include "IntlRemittancesSls.h"

namespace {

const QString NumberColumn = QStringLiteral("ID_REM_SLS");
const QString NumberParam = QStringLiteral("prmID_REM_SLS");

qint64 NumberOf(const TCustomOrm& ARecord) {
    return ARecord.Field(NumberColumn).AsInteger();
}

QString KeyOf(qint64 ANumber) {
    return QString::number(ANumber);
}

} // namespace

TRemittancesSlsModel::TRemittancesSlsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats), FStore(ADBController, RemSlsKind()),
      FBanks(ADBController.GetQuery(DMRemittancesSls::BanksEnterprise())) {
    SetDocumentList(ADBController.GetQuery(DMRemittancesSls::List()), RemSlsKind().HeaderTable());
    AttachFiles(DocumentFilesTable(RemSlsKind()),
                [](const TCustomOrm& ADocument) { return QVariant(NumberOf(ADocument)); });
    SetQualifiedNames(true);
    OrderBy() << TOrderField{NumberColumn, ftInteger};
    SetOriginalQuery(DMRemittancesSls::List());
    if (AInitialize) DoInitialize();
}

void TRemittancesSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(RemSlsKind().HeaderTable(), {NumberColumn});
    Refresh();
    RefreshBanksEnterprise();
}

std::unique_ptr<TQuery> TRemittancesSlsModel::OpenOfCurrent(const QStringList& ASQL) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetParam(NumberParam, FCurrentNumber);
    query->Open();
    return query;
}

void TRemittancesSlsModel::InitializeReports() {
    FinalizeReports();
    const auto open = [this](const QStringList& ASQL) {
        auto query = DBController().GetQuery(ASQL);
        query->Open();
        return query;
    };
    AddReportQuery(DMSalesDocuments::CustomersKey, open(DMSalesDocuments::Customers({})));
    if (!List().Active()) Refresh();
    ConfigureReporting(RemSlsKind().HeaderTable(), List());
    AddReportQuery(QStringLiteral("LIN_REM_SLS"), OpenOfCurrent(DMRemittancesSls::Lines()));
    AddReportQuery(QStringLiteral("BANKS_ENTERPRISE"), open(DMRemittancesSls::BanksEnterprise()));
    AddReportQuery(QStringLiteral("DOC_TYPES"), open(DMRemittancesSls::DocTypes()));
    AddReportQuery(QStringLiteral("DOC_STATES"), OpenOfCurrent(DMRemittancesSls::DocState()));
}

QList<TDocumentReportLookup> TRemittancesSlsModel::ReportLookups() const {
    return {{RemSlsKind().HeaderTable(), {}, {}},
            {QStringLiteral("LIN_REM_SLS"), DMRemittancesSls::AllLines(), NumberColumn},
            {QStringLiteral("DOC_STATES"), {}, {}}};
}

void TRemittancesSlsModel::RefreshBanksEnterprise() {
    FBanks->Close();
    FBanks->Open();
}

bool TRemittancesSlsModel::LocateLines(const TRemittanceSlsOrm& ADocument) {
    FCurrentNumber = NumberOf(ADocument);
    return Locate(NumberColumn, KeyOf(FCurrentNumber));
}

void TRemittancesSlsModel::LoadLines(TRemittanceSlsOrm& ADocument) const {
    ADocument.ClearLines();
    auto query = DBController().GetQuery(DMRemittancesSls::Lines());
    query->SetParam(NumberParam, NumberOf(ADocument));
    for (query->Open(); !query->Eof(); query->Next()) {
        TLinRemSlsOrm& line = ADocument.AddLine(std::make_unique<TLinRemSlsOrm>(DisplayFormats()));
        CopyRow(*query, line);
        line.LineState = rsUnchanged;
    }
}

void TRemittancesSlsModel::RefreshLines() {
    WalkLines(OpenOfCurrent(DMRemittancesSls::Lines()));
}

std::unique_ptr<TRemittanceSlsOrm> TRemittancesSlsModel::LoadDocument(qint64 ANumber) const {
    auto query = DBController().GetQuery(DMRemittancesSls::One());
    query->SetParam(NumberParam, ANumber);
    query->Open();
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + KeyOf(ANumber));
    auto document = std::make_unique<TRemittanceSlsOrm>(DisplayFormats());
    CopyRow(*query, *document);
    LoadLines(*document);
    return document;
}

bool TRemittancesSlsModel::NumberExists(qint64 ANumber) const {
    return FStore.Exists(KeyOf(ANumber));
}

bool TRemittancesSlsModel::StateExists(const QString& AState) const {
    if (AState.trimmed().isEmpty()) return false;
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT 1 FROM DOC_STATES WHERE CD_DOC_STATE = :prmSTATE")});
    query->SetKeyParam(QStringLiteral("prmSTATE"), AState, 15);
    query->Open();
    return !query->Eof();
}

void TRemittancesSlsModel::SetDefaultValues(TRemittanceSlsOrm& ADocument) const {
    WriteInEdit(ADocument,
                [&] { ADocument.Field(QStringLiteral("TABULATED")).SetAsString(QStringLiteral("N")); });
}

void TRemittancesSlsModel::RaiseMembership(const ERemittanceMembership& AFailure) const {
    throw Exception(AFailure.Joining
                        ? TIntlRemittancesSls::TextCannotJoin(Language, AFailure.Series, AFailure.Number)
                        : TIntlRemittancesSls::TextCannotLeave(Language, AFailure.Series, AFailure.Number));
}

void TRemittancesSlsModel::SaveDocument(TSeriesController& ASeries, TRemittanceSlsOrm& ADocument, bool AIsNew,
                                        std::optional<qint64> AFilesOf) {
    FStore.SetLanguage(Language);
    try {
        TTransaction transaction(DBController());
        FStore.Save(ASeries, ADocument, TNumbering::nmKeep, AIsNew);
        if (AFilesOf) FStore.CloneFiles(KeyOf(*AFilesOf), KeyOf(NumberOf(ADocument)));
        transaction.Commit();
    } catch (const ERemittanceMembership& e) {
        RaiseMembership(e);
    }
    // What is stored now: every line names the remittance.
    const qint64 number = NumberOf(ADocument);
    for (const auto& line : ADocument.Lines) {
        const TOrmStatus state = line->LineState;
        WriteInEdit(*line, [&] { line->Field(NumberColumn).SetAsInteger(number); });
        line->LineState = state;
    }
}

void TRemittancesSlsModel::ChangeMembership(qint64 ANumber, const TLinRemSlsOrm& ALine, bool AJoining) {
    try {
        TTransaction transaction(DBController());
        TRemittanceMembership membership(DBController(), ANumber);
        if (AJoining)
            membership.Join(ALine);
        else
            membership.Leave(ALine);
        transaction.Commit();
    } catch (const ERemittanceMembership& e) {
        RaiseMembership(e);
    }
}

void TRemittancesSlsModel::InsertLine(qint64 ANumber, const TLinRemSlsOrm& ALine) {
    ChangeMembership(ANumber, ALine, true);
}

void TRemittancesSlsModel::DeleteLine(qint64 ANumber, const TLinRemSlsOrm& ALine) {
    ChangeMembership(ANumber, ALine, false);
}

void TRemittancesSlsModel::DeleteDocument(const TRemittanceSlsOrm& ADocument) {
    DeleteStoredDocument(FStore, KeyOf(NumberOf(ADocument)));
}

void TRemittancesSlsModel::RefreshRemSlsStates() {
    StatesQuery(DMRemittancesSls::States()).SetParam(NumberParam, FCurrentNumber);
    OpenStates();
}

void TRemittancesSlsModel::ReplaceFile(const TRemittanceSlsOrm& ADocument, const QString& APath) {
    Files().Replace(NumberOf(ADocument), APath);
}

void TRemittancesSlsModel::CloneFiles(qint64 AOrigin, qint64 ADestiny) {
    FStore.CloneFiles(KeyOf(AOrigin), KeyOf(ADestiny));
}

void RegisterRemittancesSlsListQuery() {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : RemSlsKind().HeaderFields)
        fields.append({column.Name, column.Kind});
    RegisterListQuery({RemSlsKind().HeaderTable(), {}, DMRemittancesSls::List(), fields});
}
