#include "ModelStartUp.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableEmitter.h"
#include "DMOrderGroups.h"
#include "DMReporting.h"
#include "DMStartUp.h"
#include "ModelMnfReporting.h"
#include "ModelReporting.h"
#include "ShippedReportCatalogue.h"

namespace {

const QString PrmGroup = QStringLiteral("prmCD_REPORTGROUP");
const QString PrmReport = QStringLiteral("prmCD_REPORT");
const QString PrmUser = QStringLiteral("prmCD_USER");
// A layout's row by its key, and the columns that tell the version read from a later one.
const QStringList ReportKeyColumns{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("CD_REPORT")};
const QStringList ReportVersionColumns{QStringLiteral("VERSION"), QStringLiteral("DTT_MODIFY")};

QVariantMap Key(const QString& AGroup, const QString& AReport) {
    return {{PrmGroup, AGroup}, {PrmReport, AReport}};
}

QVariantMap ShippedValues(const TShippedReport& AReport) {
    QVariantMap values = Key(AReport.Group, AReport.Name);
    values.insert(QStringLiteral("prmDS_REPORT"), AReport.Description);
    values.insert(QStringLiteral("prmVERSION"), AReport.Version);
    values.insert(QStringLiteral("prmDTT_MODIFY"), AReport.Modified);
    values.insert(QStringLiteral("prmREPORT"), AReport.Template);
    return values;
}

bool IsShipped(const QString& AGroup, const QString& AName) {
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB})
        for (const TShippedReport& report : ShippedReports(language))
            if (report.Group == AGroup && report.Name == AName) return true;
    return false;
}

enum class TShippedAction { Keep, Update };

// A row without a template waits for one; a row still as some version of ours shipped it
// takes the newer one; a user's design, or a newer version, stays.
TShippedAction ActionFor(const TShippedReport& AShipped, const QString& AVersion, const QDateTime& AModified,
                         bool AHasTemplate) {
    if (!AHasTemplate) return TShippedAction::Update;
    if (AModified == AShipped.Modified || AVersion > AShipped.Version) return TShippedAction::Keep;
    return AShipped.AsShipped(AModified) ? TShippedAction::Update : TShippedAction::Keep;
}

// The rows of a remote query, read whole before the local statements run.
std::vector<QVariantMap> ReadAll(TQuery& AQuery) {
    std::vector<QVariantMap> rows;
    for (AQuery.Open(); !AQuery.Eof(); AQuery.Next()) {
        QVariantMap row;
        for (int i = 0; i < AQuery.FieldCount(); ++i)
            row.insert(AQuery.FieldName(i).toUpper(), AQuery.Value(i));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TStartUpModel::TStartUpModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                             bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (Initialize) DoInitialize();
}

TStartUpModel::~TStartUpModel() = default;

QDateTime TStartUpModel::ModifyTime(const QVariant& AValue) {
    const QDateTime time = AValue.toDateTime();
    return AValue.isNull() || !time.isValid() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : time;
}

QString TStartUpModel::UserCode() const {
    return FSetup && FSetup->UserLogged() ? FSetup->UserLogged()->FCD_USER->AsString().trimmed() : QString();
}

qint64 TStartUpModel::Count(const QStringList& ASQL, const QVariantMap& AParams) {
    return DMReporting::Count(DBController(), ASQL, AParams);
}

void TStartUpModel::Exec(const QStringList& ASQL, const QVariantMap& AParams) {
    DMReporting::Exec(DBController(), ASQL, AParams);
}

bool TStartUpModel::ConnectRemoteDB() {
    return FRemote.Connect(Language);
}

std::map<TStartUpModel::TReportKey, TStartUpModel::TStoredReport> TStartUpModel::StoredReports() {
    std::map<TReportKey, TStoredReport> stored;
    auto query = DBController().GetQuery(DMStartUp::ReportVersions());
    for (query->Open(); !query->Eof(); query->Next())
        stored[{query->AsString(QStringLiteral("CD_REPORTGROUP")),
                query->AsString(QStringLiteral("CD_REPORT"))}] = {
            query->AsString(QStringLiteral("VERSION")).trimmed(),
            query->Value(QStringLiteral("DTT_MODIFY")).toDateTime(),
            query->AsInteger(QStringLiteral("HAS_TEMPLATE")) != 0,
            ReadVersion(*query, ReportKeyColumns + ReportVersionColumns)};
    return stored;
}

// A new layout is offered to DEFAULT, whom new users start from, and to every user who
// already prints from its group.
void TStartUpModel::InsertShippedReport(const TShippedReport& AReport) {
    if (Count(DMReporting::GroupCount(), {{PrmGroup, AReport.Group}}) == 0)
        Exec(DMReporting::InsertGroup(),
             {{PrmGroup, AReport.Group}, {QStringLiteral("prmDS_REPORTGROUP"), QVariant()}});
    QStringList users{TReportingModel::DefaultUser};
    auto query = DBController().GetQuery(DMStartUp::UsersOfGroup());
    query->SetParam(PrmGroup, AReport.Group);
    for (query->Open(); !query->Eof(); query->Next()) {
        const QString user = query->AsString(QStringLiteral("CD_USER")).trimmed();
        if (!users.contains(user, Qt::CaseInsensitive)) users << user;
    }
    query.reset();
    QVariantMap values = ShippedValues(AReport);
    values.insert(QStringLiteral("prmORDER_POSITION"), AReport.Position);
    values.insert(PrmUser, QVariant());
    Exec(DMReporting::InsertReport(), values);
    for (const QString& user : users) {
        QVariantMap link = Key(AReport.Group, AReport.Name);
        link.insert(PrmUser, user);
        Exec(DMReporting::InsertLink(), link);
    }
}

QStringList TStartUpModel::WidenNarrowColumns() {
    const TDBType type = DBController().DBType();
    if (type != TDBType::dbtFirebird && type != TDBType::dbtMSSQL) return {};
    QHash<QString, int> stored;
    {
        auto query = DBController().GetQuery(DMStartUp::TextColumnWidths(type));
        for (query->Open(); !query->Eof(); query->Next())
            stored.insert(query->AsString(QStringLiteral("TABLE_NAME")).trimmed() + u'.' +
                              query->AsString(QStringLiteral("COLUMN_NAME")).trimmed(),
                          int(query->AsInteger(QStringLiteral("WIDTH"))));
    }
    const QStringList statements = WideningStatements(EnterpriseTableList(), stored, DialectOf(type));
    for (const QString& statement : statements)
        DBController().ExecuteDirect(statement);
    return statements;
}

QSet<QString> TStartUpModel::StoredColumns() const {
    QSet<QString> stored;
    auto query = DBController().GetQuery(DMStartUp::StoredColumns(DBController().DBType()));
    for (query->Open(); !query->Eof(); query->Next())
        stored.insert(query->AsString(QStringLiteral("TABLE_NAME")).trimmed() + u'.' +
                      query->AsString(QStringLiteral("COLUMN_NAME")).trimmed());
    return stored;
}

QStringList TStartUpModel::AddMissingColumns() {
    const TDBType type = DBController().DBType();
    if (type != TDBType::dbtFirebird && type != TDBType::dbtMSSQL) return {};
    const QSet<QString> stored = StoredColumns();
    const QStringList statements =
        MissingColumnStatements(EnterpriseTableList(), stored, DialectOf(type),
                                [this](bool ALast) { return DBController().Collate(ALast); });
    for (const QString& statement : statements)
        DBController().ExecuteDirect(statement);
    return statements;
}

int TStartUpModel::FillMissingCounts() {
    const TDBType type = DBController().DBType();
    if (type != TDBType::dbtFirebird && type != TDBType::dbtMSSQL) return 0;
    const TOrderGroupTables& shipments = DMOrderGroups::ShipmentTables();
    const QSet<QString> stored = StoredColumns();
    for (const char* column : {".QTY_PACKAGES", ".QTY_PIECES"})
        if (!stored.contains(shipments.Table + QLatin1String(column))) return 0;
    TTransaction transaction(DBController());
    auto fill = DBController().GetQuery({DMOrderGroups::FillCounts(shipments)});
    fill->ExecSQL();
    const int filled = fill->RowsAffected();
    fill.reset();
    transaction.Commit();
    return filled;
}

std::vector<TStartUpModel::TShippedWork> TStartUpModel::PlanShippedReports() {
    const std::map<TReportKey, TStoredReport> stored = StoredReports();
    std::vector<TShippedWork> work;
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB})
        for (const TShippedReport& report : ShippedReports(language)) {
            const auto found = stored.find({report.Group, report.Name});
            if (found == stored.end()) {
                work.push_back({&report, {}});
                continue;
            }
            const TShippedAction action =
                ActionFor(report, found->second.Version, found->second.Modified, found->second.HasTemplate);
            if (action != TShippedAction::Keep) work.push_back({&report, found->second.Read});
        }
    return work;
}

int TStartUpModel::WriteShippedReports(const std::vector<TShippedWork>& AWork) {
    if (AWork.empty()) return 0;
    int written = 0;
    TTransaction transaction(DBController());
    for (const TShippedWork& work : AWork) {
        work.Report->CheckTemplate();
        if (work.Read.isEmpty()) {
            // Stored meanwhile by another program: its row is left to the next start.
            if (Count(DMStartUp::ReportRowCount(), Key(work.Report->Group, work.Report->Name)) > 0) continue;
            InsertShippedReport(*work.Report);
        } else {
            // Only over the version read: a user's change saved since stays.
            if (StoredRowState(DBController(), QStringLiteral("REPORTS"), work.Read, ReportKeyColumns,
                               ReportVersionColumns) != TStoredRowState::Unchanged)
                continue;
            Exec(DMStartUp::UpdateShippedReport(), ShippedValues(*work.Report));
        }
        ++written;
    }
    transaction.Commit();
    return written;
}

int TStartUpModel::InstallShippedReports() {
    const int layouts = WriteShippedReports(PlanShippedReports());
    return layouts + InstallShippedStationForms();
}

int TStartUpModel::InstallShippedStationForms() {
    int written = 0;
    TTransaction transaction(DBController());
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB})
        for (const TShippedReport& report : ShippedReports(language)) {
            if (report.Group != TMnfReportingModel::ShippedGroup) continue;
            QVariantMap values = ShippedValues(report);
            for (const QDateTime& earlier : report.Earlier) {
                values.insert(QStringLiteral("prmEARLIER"), earlier);
                auto query = DBController().GetQuery(DMStartUp::UpdateShippedStationForm());
                query->SetParams(values);
                query->ExecSQL();
                written += query->RowsAffected();
            }
        }
    transaction.Commit();
    return written;
}

bool TStartUpModel::SynchronizeCatalogue() {
    try {
        TTransaction transaction(DBController());
        CleanAllReports_Stub();
        if (!Synchronize()) return false;
        transaction.Commit();
        return true;
    } catch (const Exception& e) {
        ShowMessage(e.Message());
        return false;
    }
}

bool TStartUpModel::Synchronize() {
    return SynchronizeReportGroups() && SynchronizeReports() && CleanUpNotUsedReports();
}

std::vector<TStartUpModel::TLocalReport> TStartUpModel::LocalReports() {
    auto query = DBController().GetQuery(DMStartUp::LocalReports());
    std::vector<TLocalReport> reports;
    for (query->Open(); !query->Eof(); query->Next())
        reports.push_back({query->AsString(QStringLiteral("CD_REPORTGROUP")),
                           query->AsString(QStringLiteral("CD_REPORT")),
                           query->AsInteger(QStringLiteral("HAS_TEMPLATE")) != 0});
    return reports;
}

bool TStartUpModel::OthersHaveItLinked(const QString& AGroup, const QString& AReport) {
    QVariantMap params = Key(AGroup, AReport);
    params.insert(PrmUser, UserCode().toUpper());
    return Count(DMStartUp::OtherUsersLinks(), params) > 0;
}

void TStartUpModel::DeleteAReportIfUnused(const TLocalReport& AReport) {
    if (AReport.HasTemplate || IsAnExceptionReport(AReport.Group, AReport.Report) ||
        OthersHaveItLinked(AReport.Group, AReport.Report))
        return;
    Exec(DMReporting::DeleteLink(), {{PrmGroup, AReport.Group.toUpper()},
                                     {PrmReport, AReport.Report.toUpper()},
                                     {PrmUser, UserCode().toUpper()}});
    Exec(DMReporting::DeleteReport(), Key(AReport.Group, AReport.Report));
}

void TStartUpModel::CleanAllReports_Stub() {
    for (const TLocalReport& report : LocalReports())
        DeleteAReportIfUnused(report);
    auto groups = DBController().GetQuery(DMStartUp::LocalGroups());
    QStringList codes;
    for (groups->Open(); !groups->Eof(); groups->Next())
        codes << groups->AsString(QStringLiteral("CD_REPORTGROUP"));
    for (const QString& group : codes)
        if (!IsAnExceptionGroup(group) && Count(DMReporting::ReportCount(), {{PrmGroup, group}}) == 0)
            Exec(DMStartUp::DeleteGroup(), {{PrmGroup, group}});
}

bool TStartUpModel::IsAnExceptionGroup(const QString& AGroup) {
    return Count(DMStartUp::GroupInParameters(), {{PrmGroup, AGroup}}) > 0;
}

bool TStartUpModel::IsAnExceptionReport(const QString& AGroup, const QString& AReport) {
    for (const QStringList& lookup : DMStartUp::ReportReferences())
        if (Count(lookup, Key(AGroup, AReport)) > 0) return true;
    return false;
}

bool TStartUpModel::SynchronizeReportGroups() {
    auto remote = FRemote.GetQuery(DMReporting::RemoteGroups());
    for (const QVariantMap& group : ReadAll(*remote)) {
        const QString code = group.value(QStringLiteral("CD_REPORTGROUP")).toString();
        if (Count(DMReporting::GroupCount(), {{PrmGroup, code}}) == 0)
            Exec(DMReporting::InsertGroup(),
                 {{PrmGroup, code},
                  {QStringLiteral("prmDS_REPORTGROUP"), group.value(QStringLiteral("DS_REPORTGROUP"))}});
    }
    return true;
}

bool TStartUpModel::SynchronizeReports() {
    auto remote = FRemote.GetQuery(DMReporting::RemoteReports());
    for (const QVariantMap& report : ReadAll(*remote)) {
        const QString group = report.value(QStringLiteral("CD_REPORTGROUP")).toString();
        const QString name = report.value(QStringLiteral("CD_REPORT")).toString();
        // The layouts the program ships are installed from the program itself.
        if (IsShipped(group, name)) continue;
        const QDateTime remoteTime = ModifyTime(report.value(QStringLiteral("DTT_MODIFY")));
        auto local = DBController().GetQuery(DMReporting::Report());
        local->SetParam(PrmGroup, group);
        local->SetParam(PrmReport, name);
        local->Open();
        QVariantMap values = Key(group, name);
        values.insert(QStringLiteral("prmDS_REPORT"), report.value(QStringLiteral("DS_REPORT")));
        values.insert(QStringLiteral("prmVERSION"), report.value(QStringLiteral("VERSION")));
        values.insert(QStringLiteral("prmDTT_MODIFY"), remoteTime);
        if (local->Eof()) {
            values.insert(QStringLiteral("prmORDER_POSITION"), GetNextPosition(group));
            values.insert(PrmUser, UserCode());
            values.insert(QStringLiteral("prmREPORT"), QVariant());
            Exec(DMReporting::InsertReport(), values);
            ActivateReportForThisUser(group, name, UserCode());
            continue;
        }
        const bool changed = ModifyTime(local->Value(QStringLiteral("DTT_MODIFY"))) != remoteTime;
        const bool hasTemplate = !local->IsNull(QStringLiteral("REPORT"));
        local.reset();
        // Kept for the users who have it, a report not fetched yet is offered to this one too.
        if (!hasTemplate) ActivateReportForThisUser(group, name, UserCode());
        if (!changed) continue;
        Exec(DMStartUp::UpdateChangedReport(), values);
        if (hasTemplate) DownloadRemoteReport(group, name, remoteTime);
    }
    return true;
}

bool TStartUpModel::CleanUpNotUsedReports() {
    for (const TLocalReport& report : LocalReports()) {
        if (report.HasTemplate) continue;
        auto remote = FRemote.GetQuery(DMStartUp::ReportRowCount());
        remote->SetParam(PrmGroup, report.Group);
        remote->SetParam(PrmReport, report.Report);
        remote->Open();
        if (remote->Value(0).toLongLong() == 0) DeleteAReportIfUnused(report);
    }
    return true;
}

bool TStartUpModel::ReportIsActiveForThisUser(const QString& AGroup, const QString& AReport,
                                              const QString& AUser) {
    return Count(DMReporting::LinkCount(), {{PrmGroup, AGroup.toUpper()},
                                            {PrmReport, AReport.toUpper()},
                                            {PrmUser, AUser.trimmed().toUpper()}}) > 0;
}

void TStartUpModel::ActivateReportForThisUser(const QString& AGroup, const QString& AReport,
                                              const QString& AUser) {
    if (ReportIsActiveForThisUser(AGroup, AReport, AUser)) return;
    QVariantMap params = Key(AGroup, AReport);
    params.insert(PrmUser, AUser.trimmed());
    Exec(DMReporting::InsertLink(), params);
}

bool TStartUpModel::DownloadRemoteReport(const QString& AGroup, const QString& AReport,
                                         const QDateTime& ATime) {
    DownloadTemplate(FRemote, DBController(), FEngine, AGroup, AReport, ATime);
    return true;
}

int TStartUpModel::GetNextPosition(const QString& AGroup) {
    return int(Count(DMReporting::ReportCount(), {{PrmGroup, AGroup}})) + 10;
}
