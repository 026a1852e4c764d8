#include "ModelReporting.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ReportQueryData.h"
#include "Corvelan.Setup.h"
#include "DMReporting.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString PrmGroup = QStringLiteral("prmCD_REPORTGROUP");
const QString PrmReport = QStringLiteral("prmCD_REPORT");
const QString PrmUser = QStringLiteral("prmCD_USER");
const QString NotFoundText = QStringLiteral("Record not found. ReportingModel");

const TTemplateTable& Templates() {
    static const TTemplateTable table{QStringLiteral("REPORTS"),
                                      {QStringLiteral("CD_REPORTGROUP"), QStringLiteral("CD_REPORT")},
                                      DMReporting::UpdateTemplate()};
    return table;
}

[[noreturn]] void ConsistencyError(const QString& check) {
    throw Exception(QStringLiteral("Report store consistency check failed: %1").arg(check));
}

QString Text(const QVariantMap& values, const char* column) {
    return values.value(QLatin1String(column)).toString();
}

QString DateText(const QVariant& value, const QString& format) {
    if (value.isNull()) return QString();
    return FormatDateTime(format, value.toDateTime());
}

} // namespace

TReportDataRegistry ReportDataOf(const TDBCustomModel& AModel) {
    TReportDataRegistry registry;
    for (const auto& link : AModel.ReportDataSets()) {
        if (!link->DataSet || !link->DataSet->Active()) continue;
        TQuery& query = *link->DataSet;
        if (!query.AtFirstRow()) query.Open();
        auto dataset = DatasetFromQuery(link->UserName, query);
        dataset->SetKeyName(link->TableName);
        dataset->SetAliases(link->FieldAliases());
        if (link->Rewind) query.Open();
        registry.Add(std::move(dataset));
    }
    return registry;
}

void SetReportVariables(TReportVariables& AVariables, const TSetup* ASetup, const QVariantMap& AParameters,
                        const TDisplayFormats& AFormats) {
    const TUserOrm* user = ASetup ? ASetup->UserLogged() : nullptr;
    AVariables.Clear();
    AVariables.AddCategory(QStringLiteral(" User Logged"));
    AVariables.SetText(QStringLiteral("User Code"), user ? user->FCD_USER->AsString() : QString());
    AVariables.SetText(QStringLiteral("User Name"), user ? user->FDS_USER->AsString() : QString());
    AVariables.AddCategory(QStringLiteral(" Current Enterprise"));
    AVariables.SetText(QStringLiteral("Enterprise Code"), ASetup ? ASetup->CD_ENTERPRISE() : QString());
    static const std::pair<const char*, const char*> columns[] = {
        {"Enterprise", "DS_ENTERPRISE"},
        {"Id. Fiscal", "ID_FISCAL"},
        {"Address Line 1", "ADDR_LINE_1"},
        {"Address Line 2", "ADDR_LINE_2"},
        {"City", "CITY"},
        {"Province", "PROVINCE"},
        {"State", "STATE"},
        {"Country", "COUNTRY"},
        {"Postal Code", "POSTAL_CODE"},
        {"Phone 1", "PHONE_1"},
        {"Phone 2", "PHONE_2"},
        {"Phone 3", "PHONE_3"},
        {"email", "EMAIL"},
        {"Web", "WEB_ADDRESS"},
        {"Receiver Name", "NAME_RECEIVER"},
        {"Receiver Id. Fiscal", "ID_FISCAL_RECEIVER"}};
    for (const auto& [name, column] : columns)
        AVariables.SetText(QLatin1String(name), Text(AParameters, column));
    AVariables.SetText(QStringLiteral("Closing Date"),
                       DateText(AParameters.value(QStringLiteral("DTE_CLOSING")), AFormats.DateFormat));
    AVariables.SetText(QStringLiteral("Apply Surcharge"), Text(AParameters, "SURCHARGE"));
    AVariables.SetText(QStringLiteral("Working Currency"), Text(AParameters, "CD_CURRENCY"));
    AVariables.SetText(QStringLiteral("Working Date"),
                       DateText(AParameters.value(QStringLiteral("WORKING_DATE")), AFormats.DateFormat));
}

const QString TReportingModel::DefaultUser = QStringLiteral("DEFAULT");

TReportingModel::TReportingModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool Initialize)
    : TTemplateStoreModel(ADBController, ADisplayFormats) {
    if (Initialize) DoInitialize();
}

TReportingModel::~TReportingModel() = default;

void TReportingModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(Templates().Name, Templates().Key);
    if (FReportGroup.trimmed().isEmpty())
        throw Exception(QStringLiteral(
            "Initialize of Reporting: ReportGroup shall be assigned previously to call this method"));
    AdoptDefaultReports();
    Refresh();
}

void TReportingModel::AdoptDefaultReports() {
    if (FReportUser.isEmpty() || FReportUser.compare(DefaultUser, Qt::CaseInsensitive) == 0) return;
    const QVariantMap params{{PrmGroup, FReportGroup}, {PrmUser, FReportUser}};
    if (Count(DMReporting::UserLinksInGroup(), params) > 0) return;
    QVariantMap adopt = params;
    adopt.insert(QStringLiteral("prmDEFAULT_USER"), DefaultUser);
    Exec(DMReporting::AdoptDefaultLinks(), adopt);
}

void TReportingModel::SetReportGroup(const QString& Value) {
    FReportGroup = Value.trimmed().toUpper();
    if (FReportGroup.isEmpty() || Count(DMReporting::GroupCount(), {{PrmGroup, FReportGroup}}) > 0) return;
    Exec(DMReporting::InsertGroup(),
         {{PrmGroup, FReportGroup}, {QStringLiteral("prmDS_REPORTGROUP"), QVariant()}});
}

QString TReportingModel::LoggedUserCode() const {
    if (Setup() && Setup()->UserLogged()) return Setup()->UserLogged()->FCD_USER->AsString();
    return FReportUser;
}

qint64 TReportingModel::Count(const QStringList& ASQL, const QVariantMap& AParams) const {
    return DMReporting::Count(DBController(), ASQL, AParams);
}

void TReportingModel::Exec(const QStringList& ASQL, const QVariantMap& AParams) const {
    DMReporting::Exec(DBController(), ASQL, AParams);
}

// The statements by name compare upper-cased values.
QVariantMap TReportingModel::NameParams(const QString& AName) const {
    return {{PrmGroup, FReportGroup.toUpper()}, {PrmReport, AName.toUpper()}};
}

QVariantMap TReportingModel::LinkParams(const QString& AName, const QString& AUser) const {
    QVariantMap params = NameParams(AName);
    params.insert(PrmUser, AUser.trimmed().toUpper());
    return params;
}

void TReportingModel::Refresh() {
    ReadList();
    KeepLanguageRows(FRows, Language,
                     [](const std::unique_ptr<TReportOrm>& ARow) { return ARow->TemplateLanguage(); });
    FCursor = 0;
}

void TReportingModel::ReadList() {
    FRows.clear();
    auto query = DBController().GetQuery(DMReporting::List());
    query->SetParam(PrmGroup, FReportGroup);
    query->SetParam(PrmUser, FReportUser);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto row = std::make_unique<TReportOrm>(DisplayFormats());
        row->New();
        LetOrm(*query, *row);
        // CHAR columns come back padded.
        row->FCD_USER->SetAsString(row->FCD_USER->AsString().trimmed());
        row->FVERSION->SetAsString(row->FVERSION->AsString().trimmed());
        row->Post();
        FRows.push_back(std::move(row));
    }
}

std::unique_ptr<TReportOrm> TReportingModel::NamedReport(const QString& AName) const {
    auto record = std::make_unique<TReportOrm>(DisplayFormats());
    record->New();
    record->FCD_REPORTGROUP->SetAsString(FReportGroup);
    record->FCD_REPORT->SetAsString(AName);
    record->FCD_USER->SetAsString(FReportUser);
    record->FDS_REPORT->SetAsString(QStringLiteral("Nothing"));
    record->FVERSION->SetAsString(QStringLiteral("-1"));
    record->FORDER_POSITION->SetAsInteger(-1);
    record->Post();
    return record;
}

bool TReportingModel::Locate(const QString& AGroup, const QString& AName) {
    for (int i = 0; i < int(FRows.size()); ++i)
        if (FRows[i]->FCD_REPORTGROUP->AsString() == AGroup && FRows[i]->FCD_REPORT->AsString() == AName) {
            FCursor = i;
            return true;
        }
    return false;
}

int TReportingModel::FindRow(const QString& AName) const {
    for (int i = 0; i < int(FRows.size()); ++i)
        if (FRows[i]->FCD_REPORT->AsString() == AName) return i;
    throw EcvModelRecordNotFound(NotFoundText);
}

void TReportingModel::SetDefaultValues(TReportOrm& AItem) {
    if (AItem.State() == dsBrowse) AItem.Edit();
    AItem.FCD_REPORTGROUP->SetAsString(FReportGroup);
    AItem.FCD_REPORT->SetAsString(TfwTools::GetUIDReportFilename(QStringLiteral("New Report ")));
    AItem.FDS_REPORT->SetAsString(QStringLiteral("No Name"));
    AItem.FVERSION->SetAsString(QStringLiteral("00.00"));
    AItem.FORDER_POSITION->SetAsInteger(GetNextReportNumber());
}

int TReportingModel::GetNextReportNumber() {
    auto query = DBController().GetQuery(DMReporting::MaxPosition());
    query->SetParam(PrmGroup, FReportGroup);
    query->Open();
    return (query->Eof() || query->IsNull(query->FieldName(0)) ? 0 : int(query->Value(0).toLongLong())) + 1;
}

int TReportingModel::NextPositionInGroup() const {
    return int(Count(DMReporting::ReportCount(), {{PrmGroup, FReportGroup}})) + 10;
}

int TReportingModel::GetNextPosition() {
    try {
        return NextPositionInGroup();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
        return -1;
    }
}

void TReportingModel::InsertRow(const TReportOrm& AItem) {
    InsertRecord(DMReporting::InsertReport(), AItem);
}

void TReportingModel::InsertLink(const QString& AName, const QString& AUser) {
    Exec(DMReporting::InsertLink(),
         {{PrmGroup, FReportGroup}, {PrmReport, AName}, {PrmUser, AUser.trimmed()}});
}

void TReportingModel::Insert(TReportOrm& AItem) {
    GiveEmptyTemplate(AItem);
    TTransaction transaction(DBController());
    InsertRow(AItem);
    InsertLink(AItem.FCD_REPORT->AsString(), FReportUser);
    transaction.Commit();
    Refresh();
}

void TReportingModel::Update(const TReportOrm& AItem, const TReportOrm& OldItem) {
    // Written only over the row as the old record read it.
    AItem.TakeStoredVersionOf(OldItem);
    const QString oldName = OldItem.FCD_REPORT->AsString();
    FindRow(oldName);
    TTransaction transaction(DBController());
    if (AItem.FCD_REPORT->AsString() == oldName) {
        UpdateRecord(DMReporting::UpdateReport(), AItem, {{QStringLiteral("prmOLD_CD_REPORT"), oldName}}, {},
                     {QStringLiteral("CD_REPORTGROUP"), QStringLiteral("CD_REPORT")});
    } else {
        // The links refer to the key: the row moves under its new name, then the old one goes.
        InsertRow(AItem);
        Exec(DMReporting::RenameLinks(), {{PrmGroup, FReportGroup},
                                          {PrmReport, AItem.FCD_REPORT->AsString()},
                                          {QStringLiteral("prmOLD_CD_REPORT"), oldName}});
        Exec(DMReporting::DeleteReport(), {{PrmGroup, FReportGroup}, {PrmReport, oldName}});
    }
    transaction.Commit();
    Refresh();
}

void TReportingModel::Delete(const TReportOrm& AItem) {
    const TReportOrm& row = *FRows[FindRow(AItem.FCD_REPORT->AsString())];
    const QVariantMap key{{PrmGroup, row.FCD_REPORTGROUP->AsString()},
                          {PrmReport, row.FCD_REPORT->AsString()}};
    try {
        TTransaction transaction(DBController());
        Exec(DMReporting::DeleteLinksOfReport(), key);
        Exec(DMReporting::DeleteReport(), key);
        transaction.Commit();
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(QStringLiteral("Delete Imposible. ReportingModel"), e.Message());
    }
    Refresh();
}

QByteArray TReportingModel::ReadTemplateRow(const TReportOrm& AReport, QString& ADescription) const {
    const QString group = AReport.FCD_REPORTGROUP->AsString();
    const QString name = AReport.FCD_REPORT->AsString();
    auto query = DBController().GetQuery(DMReporting::Report());
    query->SetParam(PrmGroup, group);
    query->SetParam(PrmReport, name);
    query->Open();
    if (query->Eof())
        ConsistencyError(QStringLiteral("the report %1 of the group %2 does not exist").arg(name, group));
    if (query->AsString(QStringLiteral("CD_REPORTGROUP")) != group ||
        query->AsString(QStringLiteral("CD_REPORT")) != name)
        ConsistencyError(
            QStringLiteral("the row read is not the report %1 of the group %2").arg(name, group));
    ADescription = query->AsString(QStringLiteral("DS_REPORT"));
    return query->Value(QStringLiteral("REPORT")).toByteArray();
}

void TReportingModel::LoadReport(const TReportOrm& AReport) {
    QString description;
    const QByteArray bytes = ReadTemplateRow(AReport, description);
    LoadTemplate(bytes, description);
}

void TReportingModel::SaveReport(const TReportOrm& AReport) {
    QString description;
    ReadTemplateRow(AReport, description);
    SaveTemplateRow(
        *this, Templates(), AReport, description,
        {{PrmGroup, AReport.FCD_REPORTGROUP->AsString()}, {PrmReport, AReport.FCD_REPORT->AsString()}});
}

void TReportingModel::AssignDataToReport(TSetup* ASetup, const TDBCustomModel* AReportDM) {
    AssignDataToReport(ASetup, AReportDM ? ReportDataOf(*AReportDM) : TReportDataRegistry());
}

QString TReportingModel::GetCurrentReportName(const TReportOrm& AReport) const {
    return ExportName(FReportGroup, AReport.FVERSION->AsString());
}

bool TReportingModel::ReportExistsPreviously(const QString& AName) {
    return Count(DMReporting::LinkCount(), LinkParams(AName, FReportUser)) > 0;
}

bool TReportingModel::ReportExistsForOthers(const QString& AName) {
    return Count(DMReporting::OtherUsersLinkCount(), LinkParams(AName, FReportUser)) > 0;
}

bool TReportingModel::ReportIsActiveForThisUser(const QString& AName, const QString& AUser) {
    return Count(DMReporting::LinkCount(), LinkParams(AName, AUser)) > 0;
}

void TReportingModel::ActivateReportForThisUser(const QString& AName, const QString& AUser) {
    if (!ReportIsActiveForThisUser(AName, AUser)) InsertLink(AName, AUser);
}

void TReportingModel::DesactivateReportForThisUser(const QString& AName, const QString& AUser) {
    Exec(DMReporting::DeleteLink(), LinkParams(AName, AUser));
}

bool TReportingModel::CheckReportExistForOtherUser(const QString& AName) {
    return Count(DMReporting::ReportCountByName(), NameParams(AName)) > 0;
}

void TReportingModel::AssignReportToUserInDB(const QString& AName) {
    try {
        InsertLink(AName, FReportUser);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TReportingModel::DeleteReportUserInDB(const QString& AName) {
    try {
        Exec(DMReporting::DeleteLink(), LinkParams(AName, FReportUser));
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TReportingModel::DeleteReport(const QString& AName) {
    DeleteReportUserInDB(AName);
    try {
        Exec(DMReporting::DeleteReportByName(), NameParams(AName));
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TReportingModel::ImportAReport(const QString& AName, const QString& APath) {
    const QString path = QString(APath).remove(u'"');
    const QFileInfo file(path);
    if (!file.isFile()) throw Exception(QStringLiteral("The report file %1 does not exist").arg(path));
    FEngine.LoadFromFile(path);
    TReportOrm item(DisplayFormats());
    item.New();
    item.FCD_REPORTGROUP->SetAsString(FReportGroup);
    item.FCD_REPORT->SetAsString(AName.left(100));
    item.FDS_REPORT->SetAsString(QFileInfo(AName).completeBaseName());
    item.FVERSION->SetAsString(QStringLiteral("00.00"));
    item.FDTT_MODIFY->SetAsDateTime(file.lastModified());
    item.FCD_USER->SetAsString(LoggedUserCode());
    item.FREPORT->SetAsBytes(FEngine.SaveTemplate());
    TTransaction transaction(DBController());
    item.FORDER_POSITION->SetAsInteger(NextPositionInGroup());
    item.Post();
    InsertRow(item);
    InsertLink(item.FCD_REPORT->AsString(), FReportUser);
    transaction.Commit();
}

void TReportingModel::RefuseSharedReplacement(const QString& AName) {
    if (ReportExistsForOthers(AName))
        throw Exception(QStringLiteral("The report %1 is shared with other users: stop sharing it before "
                                       "replacing it.")
                            .arg(AName));
}

void TReportingModel::ReplaceReport(const QString& AName, const std::function<void()>& AInsertReplacement) {
    RefuseSharedReplacement(AName);
    TTransaction transaction(DBController());
    Exec(DMReporting::DeleteLink(), LinkParams(AName, FReportUser));
    Exec(DMReporting::DeleteReportByName(), NameParams(AName));
    AInsertReplacement();
    transaction.Commit();
}

bool TReportingModel::RemoteConnect() {
    return FRemote.Connect(Language);
}

bool TReportingModel::ReportExistsOnRemote(const TReportOrm& AReport) {
    auto query = FRemote.GetQuery(DMReporting::Report());
    query->SetParam(PrmGroup, AReport.FCD_REPORTGROUP->AsString());
    query->SetParam(PrmReport, AReport.FCD_REPORT->AsString());
    query->Open();
    return !query->Eof();
}

bool TReportingModel::DownloadRemoteReport(const TReportOrm& AReport) {
    DownloadTemplate(FRemote, DBController(), FEngine, AReport.FCD_REPORTGROUP->AsString(),
                     AReport.FCD_REPORT->AsString(), AReport.FDTT_MODIFY->SQLValue());
    return true;
}

void DownloadTemplate(const TReportsServer& ARemote, TDBController& ALocal, TReportEngine& AEngine,
                      const QString& AGroup, const QString& AName, const QVariant& AModified) {
    const QVariantMap key{{PrmGroup, AGroup}, {PrmReport, AName}};
    auto remote = ARemote.GetQuery(DMReporting::Report());
    auto local = ALocal.GetQuery(DMReporting::Report());
    for (TQuery* query : {remote.get(), local.get()}) {
        query->SetParams(key);
        query->Open();
    }
    if (remote->Eof())
        throw Exception(
            QStringLiteral("The reports server has no report %1 in the group %2").arg(AName, AGroup));
    if (local->Eof())
        ConsistencyError(QStringLiteral("the report %1 of the group %2 does not exist").arg(AName, AGroup));
    const QByteArray bytes = remote->Value(QStringLiteral("REPORT")).toByteArray();
    AEngine.Clear();
    if (!bytes.isEmpty()) AEngine.LoadTemplate(bytes);
    if (AEngine.ReportName().trimmed().isEmpty())
        AEngine.SetReportName(local->AsString(QStringLiteral("DS_REPORT")));
    auto update = ALocal.GetQuery(DMReporting::UpdateTemplate());
    update->SetParams(key);
    update->SetParam(QStringLiteral("prmREPORT"), AEngine.SaveTemplate());
    update->SetParam(QStringLiteral("prmDTT_MODIFY"), AModified);
    update->ExecSQL();
}
