#include "Corvelan.ReportStore.h"

#include "Corvelan.CustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.Setup.h"
#include "DMReporting.h"
#include "ModelReporting.h"

#include <QFileInfo>

#include <algorithm>

TReportStore::TReportStore(TDBController& ADBController)
    : FOutput(FEngine), FParameters(std::make_shared<TDBReportParameters>(ADBController)) {
    FEngine.Clear();
}

TReportStore::~TReportStore() = default;

void TReportStore::SetSetup(TSetup* ASetup) {
    FSetup = ASetup;
    if (FSetup) FOutput.SetOutputFolder(FSetup->GetTemporalFolder());
}

QString TReportStore::RowName(const TReportOrm& AReport, bool) const {
    return AReport.FDS_REPORT->AsString();
}

QString TReportStore::RowDetail(const TReportOrm& AReport) const {
    return AReport.FVERSION->AsString();
}

void TReportStore::LoadFromFile(const QString& APath) {
    if (QFileInfo::exists(APath)) FEngine.LoadFromFile(APath);
}

void TReportStore::SaveToFile(const QString& APath) {
    FEngine.SaveToFile(APath);
}

void TReportStore::DesignReport() {
    if (!FDesigner) throw Exception(QStringLiteral("No report designer is available"));
    FDesigner(FEngine);
}

void TReportStore::AssignDataToReport(TSetup* ASetup, const TReportDataRegistry& AData) {
    const TDisplayFormats& formats = StoreModel().DisplayFormats();
    FEngine.AssignData(AData);
    FEngine.SetDisplayFormats(formats);
    FEngine.SetLocale(DisplayLocale());
    SetReportVariables(FEngine.Variables(), ASetup, FParameters->Values(), formats);
}

QString TReportStore::ShowReport(TPrintMethod APrintMethod, bool AShowDialog, bool AOpenAfterExport,
                                 int NumCopies) {
    return FOutput.ShowReport(APrintMethod, AShowDialog, AOpenAfterExport, NumCopies);
}

void TReportStore::PrepareContinuosPDF(int ANumCopies) {
    FContinuosNumCopies = std::max(ANumCopies, 1);
    FOutput.PrepareContinuousPdf(FContinuosNumCopies);
}

void TReportStore::AddToContinuosPDF() {
    FOutput.AddToContinuousPdf();
}

QString TReportStore::FinishContinuosPDF() {
    return FOutput.FinishContinuousPdf();
}

QString TReportStore::ExportName(const QString& AKey, const QString& AVersion) const {
    return u'[' + AKey.toUpper() + QStringLiteral("][") + AVersion.trimmed() + u']' + FEngine.ReportName();
}

void TReportStore::LoadTemplate(const QByteArray& ATemplate, const QString& ADescription) {
    FEngine.Clear();
    if (ATemplate.isEmpty())
        FEngine.SetReportName(ADescription);
    else
        FEngine.LoadTemplate(ATemplate);
}

void TReportStore::SaveTemplateRow(TDBCustomModel& AModel, const TTemplateTable& ATable,
                                   const TCustomOrm& ARow, const QString& ADescription,
                                   const QVariantMap& AKey) {
    if (FEngine.ReportName().trimmed().isEmpty()) FEngine.SetReportName(ADescription);
    const QStringList modified{QStringLiteral("DTT_MODIFY")};
    TTransaction transaction(AModel.DBController());
    AModel.RequireStoredRowUnchanged(ATable.Name, ARow, modified, ATable.Key);
    QVariantMap params = AKey;
    params.insert(QStringLiteral("prmREPORT"), FEngine.SaveTemplate());
    params.insert(QStringLiteral("prmDTT_MODIFY"), ARow.Field(QStringLiteral("DTT_MODIFY")).SQLValue());
    DMReporting::Exec(AModel.DBController(), ATable.UpdateTemplate, params);
    transaction.Commit();
    AModel.KeepWrittenOnceCommitted(ARow, ARow, modified);
}
