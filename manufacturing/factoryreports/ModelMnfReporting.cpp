#include "ModelMnfReporting.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.Setup.h"
#include "DMReporting.h"
#include "ModelReporting.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

const QString PrmStation = QStringLiteral("prmCD_MNF_STATION");
const QString PrmReport = QStringLiteral("prmCD_REPORT");
const QString NotFoundText = QStringLiteral("Record not found. ReportingModel");

const QStringList ListSQL{
    QStringLiteral("SELECT CD_MNF_STATION, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION,"),
    QStringLiteral("  DTT_MODIFY, REPORT FROM MNF_REPORTS"),
    QStringLiteral("WHERE CD_MNF_STATION = :prmCD_MNF_STATION"),
    QStringLiteral("ORDER BY ORDER_POSITION, CD_REPORT")};
const QStringList EditSQL{
    QStringLiteral("SELECT CD_REPORT, DS_REPORT, CD_MNF_STATION, REPORT, DTT_MODIFY FROM MNF_REPORTS"),
    QStringLiteral("WHERE CD_MNF_STATION = :prmCD_MNF_STATION AND CD_REPORT = :prmCD_REPORT")};
const QStringList CountByNameSQL{
    QStringLiteral("SELECT COUNT(1) FROM MNF_REPORTS"),
    QStringLiteral("WHERE UPPER(CD_MNF_STATION) = :prmCD_MNF_STATION AND UPPER(CD_REPORT) = :prmCD_REPORT")};
const QStringList DeleteByNameSQL{
    QStringLiteral("DELETE FROM MNF_REPORTS"),
    QStringLiteral("WHERE UPPER(CD_MNF_STATION) = :prmCD_MNF_STATION AND UPPER(CD_REPORT) = :prmCD_REPORT")};
const QStringList DeleteSQL{
    QStringLiteral("DELETE FROM MNF_REPORTS"),
    QStringLiteral("WHERE CD_MNF_STATION = :prmCD_MNF_STATION AND CD_REPORT = :prmCD_REPORT")};
const QStringList MaxPositionSQL{
    QStringLiteral("SELECT MAX(ORDER_POSITION) FROM MNF_REPORTS WHERE CD_MNF_STATION = :prmCD_MNF_STATION")};
const QStringList InsertSQL{
    QStringLiteral("INSERT INTO MNF_REPORTS (CD_MNF_STATION, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION,"),
    QStringLiteral("  DTT_MODIFY, REPORT)"),
    QStringLiteral(
        "VALUES (:prmCD_MNF_STATION, :prmCD_REPORT, :prmDS_REPORT, :prmVERSION, :prmORDER_POSITION,"),
    QStringLiteral("  :prmDTT_MODIFY, :prmREPORT)")};
const TTemplateTable Templates{
    QStringLiteral("MNF_REPORTS"),
    {QStringLiteral("CD_MNF_STATION"), QStringLiteral("CD_REPORT")},
    {QStringLiteral("UPDATE MNF_REPORTS SET REPORT = :prmREPORT, DTT_MODIFY = :prmDTT_MODIFY"),
     QStringLiteral("WHERE CD_MNF_STATION = :prmCD_MNF_STATION AND CD_REPORT = :prmCD_REPORT")}};

// The enterprise keeps the forms it ships for every station in its report group MNF_REPORTS.
const QStringList ShippedFormsSQL{
    QStringLiteral("INSERT INTO MNF_REPORTS (CD_MNF_STATION, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION,"),
    QStringLiteral("  DTT_MODIFY, REPORT)"),
    QStringLiteral("SELECT S.CD_MNF_STATION, R.CD_REPORT, R.DS_REPORT, R.VERSION, R.ORDER_POSITION,"),
    QStringLiteral("  R.DTT_MODIFY, R.REPORT"),
    QStringLiteral("FROM MNF_STATIONS S CROSS JOIN REPORTS R"),
    QStringLiteral("WHERE R.CD_REPORTGROUP = 'MNF_REPORTS'"),
    QStringLiteral("AND NOT EXISTS (SELECT 1 FROM MNF_REPORTS M WHERE M.CD_MNF_STATION = S.CD_MNF_STATION)")};

[[noreturn]] void ConsistencyError(const QString& check) {
    throw Exception(QStringLiteral("Station report store consistency check failed: %1").arg(check));
}

} // namespace

TMnfReportingModel::TMnfReportingModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                       bool Initialize)
    : TTemplateStoreModel(ADBController, ADisplayFormats) {
    if (Initialize) DoInitialize();
}

TMnfReportingModel::~TMnfReportingModel() = default;

void TMnfReportingModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(Templates.Name, Templates.Key);
    if (FMnfStation.isEmpty())
        throw Exception(QStringLiteral("Initialize of Mnf Stations: Manufacturing Stations shall be created "
                                       "previously to call this method"));
    Refresh();
}

void TMnfReportingModel::GiveStationsTheShippedForms(TDBController& ADB) {
    ADB.GetQuery(ShippedFormsSQL)->ExecSQL();
}

QString TMnfReportingModel::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(Language) ? ASpanish : AEnglish);
}

void TMnfReportingModel::Refresh() {
    FRows.clear();
    auto query = DBController().GetQuery(ListSQL);
    query->SetParam(PrmStation, FMnfStation);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto row = std::make_unique<TMnfReportOrm>(DisplayFormats());
        CopyRow(*query, *row);
        // CHAR columns come back padded.
        row->Edit();
        row->FVERSION->SetAsString(row->FVERSION->AsString().trimmed());
        row->Post();
        FRows.push_back(std::move(row));
    }
    KeepLanguageRows(FRows, Language, [](const std::unique_ptr<TMnfReportOrm>& ARow) {
        return ARow->HasTemplate() ? ReportTemplateLanguage(ARow->FREPORT->AsBytes()) : QString();
    });
    FCursor = 0;
}

QString TMnfReportingModel::NormalisedName(const QString& AText) {
    const QString text = AText.trimmed();
    if (text.contains(u'/') || text.contains(u'\\')) return QString();
    return text;
}

bool TMnfReportingModel::CreateReport(const QString& AText) {
    if (AText.trimmed().isEmpty()) {
        ShowMessage(Text("Creation Canceled", "Creación Cancelada"));
        return false;
    }
    const QString name = NormalisedName(AText);
    if (name.isEmpty()) {
        ShowMessage(Text("A report name cannot hold \"/\" or \"\\\"",
                         "El nombre de un informe no puede contener \"/\" ni \"\\\""));
        return false;
    }
    if (ReportExistsPreviously(name)) {
        ShowMessage(Text("There is a report with this name", "Ya existe un report con ese nombre"));
        return false;
    }
    TMnfReportOrm item(DisplayFormats());
    item.New();
    SetDefaultValues(item, name, QStringLiteral("01.00"));
    item.FCD_REPORT->SetAsString(name);
    item.Post();
    Insert(item);
    return true;
}

void TMnfReportingModel::SetDefaultValues(TMnfReportOrm& AItem, const QString& AName,
                                          const QString& AVersion) {
    if (AItem.State() == dsBrowse) AItem.Edit();
    AItem.FCD_MNF_STATION->SetAsString(FMnfStation);
    AItem.FCD_REPORT->SetAsString(AName.left(100));
    AItem.FDS_REPORT->SetAsString(AName.left(200));
    AItem.FVERSION->SetAsString(AVersion);
    AItem.FORDER_POSITION->SetAsInteger(GetNextReportNumber());
}

int TMnfReportingModel::GetNextReportNumber() {
    auto query = DBController().GetQuery(MaxPositionSQL);
    query->SetParam(PrmStation, FMnfStation);
    query->Open();
    return (query->Eof() || query->IsNull(query->FieldName(0)) ? 0 : int(query->Value(0).toLongLong())) + 1;
}

void TMnfReportingModel::InsertRow(TMnfReportOrm& AItem) {
    GiveEmptyTemplate(AItem);
    InsertRecord(InsertSQL, AItem);
}

void TMnfReportingModel::Insert(TMnfReportOrm& AItem) {
    InsertRow(AItem);
    Refresh();
}

void TMnfReportingModel::Delete(const TMnfReportOrm& AItem) {
    const QString name = AItem.FCD_REPORT->AsString();
    const auto row = std::find_if(FRows.begin(), FRows.end(),
                                  [&](const auto& r) { return r->FCD_REPORT->AsString() == name; });
    if (row == FRows.end()) throw EcvModelRecordNotFound(NotFoundText);
    try {
        DMReporting::Exec(DBController(), DeleteSQL,
                          {{PrmStation, (*row)->FCD_MNF_STATION->AsString()}, {PrmReport, name}});
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(QStringLiteral("Delete Imposible. ReportingModel"), e.Message());
    }
    Refresh();
}

bool TMnfReportingModel::ReportExistsPreviously(const QString& AName) {
    return DMReporting::Count(DBController(), CountByNameSQL,
                              {{PrmStation, FMnfStation.toUpper()}, {PrmReport, AName.toUpper()}}) > 0;
}

void TMnfReportingModel::DeleteByName(const QString& AName) {
    DMReporting::Exec(DBController(), DeleteByNameSQL,
                      {{PrmStation, FMnfStation.toUpper()}, {PrmReport, AName.toUpper()}});
}

void TMnfReportingModel::DeleteReport(const QString& AName) {
    try {
        DeleteByName(AName);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TMnfReportingModel::ImportReport(const QString& APath, bool AReplace) {
    const QFileInfo file(APath);
    if (!file.isFile()) throw Exception(QStringLiteral("The report file %1 does not exist").arg(APath));
    FEngine.LoadFromFile(APath);
    const QString name = file.fileName();
    TMnfReportOrm item(DisplayFormats());
    item.New();
    TTransaction transaction(DBController());
    if (AReplace) DeleteByName(name);
    SetDefaultValues(item, name, QStringLiteral("00.00"));
    item.FDS_REPORT->SetAsString(file.completeBaseName().left(200));
    item.FDTT_MODIFY->SetAsDateTime(file.lastModified());
    item.FREPORT->SetAsBytes(FEngine.SaveTemplate());
    item.Post();
    InsertRow(item);
    transaction.Commit();
    Refresh();
}

QByteArray TMnfReportingModel::ReadTemplateRow(const TMnfReportOrm& AReport, QString& ADescription) const {
    const QString station = AReport.FCD_MNF_STATION->AsString();
    const QString name = AReport.FCD_REPORT->AsString();
    auto query = DBController().GetQuery(EditSQL);
    query->SetParam(PrmStation, station);
    query->SetParam(PrmReport, name);
    query->Open();
    if (query->Eof() || query->AsString(QStringLiteral("CD_REPORT")) != name)
        ConsistencyError(QStringLiteral("the report %1 of the station %2 does not exist").arg(name, station));
    ADescription = query->AsString(QStringLiteral("DS_REPORT"));
    return query->Value(QStringLiteral("REPORT")).toByteArray();
}

void TMnfReportingModel::LoadReport(const TMnfReportOrm& AReport) {
    QString description;
    const QByteArray bytes = ReadTemplateRow(AReport, description);
    LoadTemplate(bytes, description);
}

void TMnfReportingModel::SaveReport(const TMnfReportOrm& AReport) {
    QString description;
    ReadTemplateRow(AReport, description);
    SaveTemplateRow(
        *this, Templates, AReport, description,
        {{PrmStation, AReport.FCD_MNF_STATION->AsString()}, {PrmReport, AReport.FCD_REPORT->AsString()}});
}

QString TMnfReportingModel::GetCurrentReportName(const TMnfReportOrm& AReport) const {
    return ExportName(FMnfStation, AReport.FVERSION->AsString());
}

int TMnfReportingModel::SelectionAfterDelete(int ARowsBefore, int ASelected) {
    if (ARowsBefore <= 1) return -1;
    return std::max(ASelected - 1, 0);
}

// The store of the report windows

TReportStoreWindows TMnfReportingModel::Windows() const {
    TReportStoreWindows windows;
    windows.Sharing = false;
    windows.Drops = false;
    windows.HelpLinks = false;
    windows.SelectionPreview = false;
    windows.PreviewToFile = true;
    return windows;
}

std::unique_ptr<TReportOrm> TMnfReportingModel::AsReport(const TMnfReportOrm& ARow) const {
    auto report = std::make_unique<TReportOrm>(DisplayFormats());
    report->New();
    report->AssignDataFrom(ARow);
    report->FCD_REPORTGROUP->SetAsString(ARow.FCD_MNF_STATION->AsString());
    report->Post();
    report->InViewIndex = ARow.InViewIndex;
    return report;
}

std::unique_ptr<TMnfReportOrm> TMnfReportingModel::AsStationReport(const TReportOrm& AReport) const {
    auto row = std::make_unique<TMnfReportOrm>(DisplayFormats());
    row->New();
    row->AssignDataFrom(AReport);
    const QString station = AReport.FCD_REPORTGROUP->AsString().trimmed();
    row->FCD_MNF_STATION->SetAsString(station.isEmpty() ? FMnfStation : station.toUpper());
    if (row->FVERSION->IsNull()) row->FVERSION->SetAsString(QStringLiteral("00.00"));
    row->Post();
    row->InViewIndex = AReport.InViewIndex;
    return row;
}

std::unique_ptr<TReportOrm> TMnfReportingModel::CurrentReport() const {
    return AsReport(CurrentRow());
}

QString TMnfReportingModel::RowName(const TReportOrm& AReport, bool AManager) const {
    return AManager ? AReport.FCD_REPORT->AsString() : AReport.FDS_REPORT->AsString();
}

QString TMnfReportingModel::RowDetail(const TReportOrm& AReport) const {
    const QDateTime modified = AReport.FDTT_MODIFY->AsDateTime();
    return modified.isValid()
               ? DisplayLocale().toString(modified, QStringLiteral("dddd dd MMMM yyyy   hh:mm"))
               : QString();
}

std::unique_ptr<TReportOrm> TMnfReportingModel::NamedReport(const QString& AName) const {
    auto report = std::make_unique<TReportOrm>(DisplayFormats());
    report->New();
    report->FCD_REPORTGROUP->SetAsString(FMnfStation);
    report->FCD_REPORT->SetAsString(AName);
    report->FDS_REPORT->SetAsString(AName);
    report->FVERSION->SetAsString(QStringLiteral("00.00"));
    report->FORDER_POSITION->SetAsInteger(-1);
    report->Post();
    return report;
}

QString TMnfReportingModel::NameRefusal(const QString& AText) const {
    if (!AText.trimmed().isEmpty() && NormalisedName(AText).isEmpty())
        return Text("A report name cannot hold \"/\" or \"\\\"",
                    "El nombre de un informe no puede contener \"/\" ni \"\\\"");
    return {};
}

void TMnfReportingModel::SetDefaultValues(TReportOrm& AItem) {
    if (AItem.State() == dsBrowse) AItem.Edit();
    AItem.FCD_REPORTGROUP->SetAsString(FMnfStation);
    AItem.FVERSION->SetAsString(QStringLiteral("00.00"));
    AItem.FORDER_POSITION->SetAsInteger(GetNextReportNumber());
}

void TMnfReportingModel::Insert(TReportOrm& AItem) {
    auto row = AsStationReport(AItem);
    Insert(*row);
}

void TMnfReportingModel::Delete(const TReportOrm& AItem) {
    Delete(*AsStationReport(AItem));
}

void TMnfReportingModel::ImportAReport(const QString&, const QString& APath) {
    ImportReport(APath, false);
}

void TMnfReportingModel::ReplaceReport(const QString& AName,
                                       const std::function<void()>& AInsertReplacement) {
    TTransaction transaction(DBController());
    DeleteByName(AName);
    AInsertReplacement();
    transaction.Commit();
    Refresh();
}

void TMnfReportingModel::LoadReport(const TReportOrm& AReport) {
    LoadReport(*AsStationReport(AReport));
}

void TMnfReportingModel::SaveReport(const TReportOrm& AReport) {
    SaveReport(*AsStationReport(AReport));
}

QString TMnfReportingModel::GetCurrentReportName(const TReportOrm& AReport) const {
    return GetCurrentReportName(*AsStationReport(AReport));
}
