#pragma once

#include "Corvelan.CommonTypes.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportOutput.h"
#include "Corvelan.ReportParameters.h"
#include "Corvelan.ReportStore.h"
#include "Corvelan.ReportsServer.h"
#include "ORMReport.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TSetup;

// The report templates of one group for one user (tables REPORT_GROUPS, REPORTS and
// REPORTS_USERS of the enterprise database), and the engine that loads, designs and outputs
// them. A user sees only the reports linked to him.
//
// Opening: construct with Initialize false, set Language, SetReportGroup, SetReportUser and
// SetSetup, then DoInitialize.
//
// Writes of several statements run in one transaction: a new report with its template and
// link, a delete with its links, an import, and the replacement of a report by a file.
class TReportingModel : public TTemplateStoreModel<TReportOrm> {
public:
    TReportingModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);
    ~TReportingModel() override;

    // The user whose reports of every group start as those of "DEFAULT" (the reports a new
    // enterprise ships with), as his searches do.
    static const QString DefaultUser;

    // Raises "Initialize of Reporting: ReportGroup shall be assigned previously to call this
    // method" for a blank group, then opens the list. A user without any report of the group
    // is given the reports of DefaultUser first.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }

    const QString& ReportGroup() const { return FReportGroup; }
    // Upper-cased; the group is added to REPORT_GROUPS when absent.
    void SetReportGroup(const QString& Value);
    const QString& ReportUser() const { return FReportUser; }
    void SetReportUser(const QString& Value) { FReportUser = Value.trimmed(); }

    // The list: the group's reports linked to the user, by ORDER_POSITION; unless it lists
    // every language, only those of the model's language and those of none, or, when the
    // group has none of that language, all of them.
    void Refresh() override;
    std::unique_ptr<TReportOrm> CurrentReport() const override { return GetCurrent(); }
    // The group's report of that name for the user, as callers print by name.
    std::unique_ptr<TReportOrm> NamedReport(const QString& AName) const override;
    bool Locate(const QString& AGroup, const QString& AName);

    // A new report: the group, a unique name, "No Name", "00.00" and the next number.
    void SetDefaultValues(TReportOrm& AItem) override;
    // Adds the row (an empty template named after the description when it has none) and
    // links it to the user.
    void Insert(TReportOrm& AItem) override;
    // A changed name takes the links along.
    void Update(const TReportOrm& AItem, const TReportOrm& OldItem);
    // Removes the report with the links of every user.
    void Delete(const TReportOrm& AItem) override;
    // Highest ORDER_POSITION of the group plus 1 (reports made here).
    int GetNextReportNumber();
    // Reports of the group plus 10 (imported reports); -1, with the failure shown, when the
    // count fails.
    int GetNextPosition();

    // The template of the row named by the record into the engine; a row without template
    // gives an empty one named after its description.
    void LoadReport(const TReportOrm& AReport) override;
    // The engine's template into the row, with the record's DTT_MODIFY.
    void SaveReport(const TReportOrm& AReport) override;
    // A missing file leaves the engine as it is.

    // The caller's datasets (its model's registered queries, or rows at hand) and the report
    // variables of the logged user and the enterprise.
    void AssignDataToReport(TSetup* ASetup, const TDBCustomModel* AReportDM);
    using TReportStore::AssignDataToReport;
    // Prepares the loaded template and writes the file; answers its path.
    // Appends the loaded template run over the data assigned last.
    // "[GROUP][VERSION]" and the name of the template held by the engine.
    QString GetCurrentReportName(const TReportOrm& AReport) const override;

    bool ReportExistsPreviously(const QString& AName) override;
    bool ReportExistsForOthers(const QString& AName) override;
    bool ReportIsActiveForThisUser(const QString& AName, const QString& AUser);
    void ActivateReportForThisUser(const QString& AName, const QString& AUser);
    void DesactivateReportForThisUser(const QString& AName, const QString& AUser);
    bool CheckReportExistForOtherUser(const QString& AName);
    void AssignReportToUserInDB(const QString& AName);
    void DeleteReportUserInDB(const QString& AName);
    // The user's link, then the row; a failing statement is shown and the next one runs.
    void DeleteReport(const QString& AName);
    // A new report from a template file, linked to the user; nothing is kept on a failure.
    void ImportAReport(const QString& AName, const QString& APath) override;
    // Replaces the user's report of that name by what `AInsertReplacement` adds, in one
    // transaction. Refused while other users have the report linked.
    void ReplaceReport(const QString& AName, const std::function<void()>& AInsertReplacement) override;

    bool RemoteConnect();
    const TReportsServer& Remote() const { return FRemote; }
    bool ReportExistsOnRemote(const TReportOrm& AReport);
    // The remote template into the local row; DS_REPORT, VERSION, ORDER_POSITION and
    // DTT_MODIFY stay. Failures are raised.
    bool DownloadRemoteReport(const TReportOrm& AReport);

private:
    QString LoggedUserCode() const;
    void AdoptDefaultReports();
    void ReadList();
    int FindRow(const QString& AName) const;
    void InsertRow(const TReportOrm& AItem);
    void InsertLink(const QString& AName, const QString& AUser);
    qint64 Count(const QStringList& ASQL, const QVariantMap& AParams) const;
    void Exec(const QStringList& ASQL, const QVariantMap& AParams) const;
    // Ten past the number of reports in the group.
    int NextPositionInGroup() const;
    QVariantMap NameParams(const QString& AName) const;
    QVariantMap LinkParams(const QString& AName, const QString& AUser) const;
    QByteArray ReadTemplateRow(const TReportOrm& AReport, QString& ADescription) const;
    void RefuseSharedReplacement(const QString& AName);

    QString FReportGroup;
    QString FReportUser;
    TReportsServer FRemote;
};

// The rows of every registered dataset of a model, under the names and labels it gave them.
// Open queries are read from their first row and left there unless their link says
// otherwise; closed ones are left out.
TReportDataRegistry ReportDataOf(const TDBCustomModel& AModel);

// Replaces the variables with the logged user's and the enterprise's: categories " User Logged"
// and " Current Enterprise", every value a text literal.
void SetReportVariables(TReportVariables& AVariables, const TSetup* ASetup, const QVariantMap& AParameters,
                        const TDisplayFormats& AFormats);

// Replaces the template of a local report by the remote one as the engine writes it; the row's
// DTT_MODIFY becomes `AModified`. A remote template without name takes the local description.
void DownloadTemplate(const TReportsServer& ARemote, TDBController& ALocal, TReportEngine& AEngine,
                      const QString& AGroup, const QString& AName, const QVariant& AModified);
