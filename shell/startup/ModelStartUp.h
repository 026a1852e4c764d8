#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportsServer.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <map>
#include <utility>
#include <vector>

struct TShippedReport;

class TSetup;

// Brings the enterprise's catalogue of report templates (REPORT_GROUPS, REPORTS, REPORTS_USERS)
// in line with the remote reports database of the user's language, at every start:
// - reports that nothing refers to (no series, agent, supplier, customer or user
//   configuration), that hold no template and that no other user has linked are removed, and
//   so are groups without reports that the parameters in force do not name;
// - remote groups and reports missing here are added (a report with an empty template, at the
//   count of its group plus 10, active for the user who starts the program);
// - reports whose remote modification time differs take the remote description, version and
//   time, and, when they hold a template, the remote template;
// - remote reports kept here without a template (other users have them) become active for the
//   user who starts as well;
// - reports without template that the remote catalogue no longer has are removed, unless
//   something refers to them or other users have them linked.
// Other users' links are never touched. Everything runs in one transaction.
//
// Before that, the layouts the program ships (both languages) that the enterprise lacks, holds
// without a template, or holds in an earlier version as it was shipped are written, in a
// transaction of their own; a layout a user changed or designed is left as it is. The reports
// server's synchronisation deals only with what it offers besides them.
class TStartUpModel : public TDBCustomModel {
public:
    TStartUpModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);
    ~TStartUpModel() override;

    void DoInitialize() override { TDBCustomModel::DoInitialize(); }
    void InitializeReports() override {}
    void SetSetup(TSetup* ASetup) { FSetup = ASetup; }

    // False, quickly and without a message, when no reports server is configured, the language
    // is not set or the server cannot be reached.
    bool ConnectRemoteDB();
    // Widens every text column the enterprise holds narrower than its table's definition
    // (a column an earlier version made narrower), so that what the program writes fits;
    // answers the statements run. Raises, naming the column, when one cannot be widened.
    QStringList WidenNarrowColumns();
    // Adds the columns of its tables' definitions that the enterprise lacks (a column a
    // later version brought), so that what the program reads and writes is there; answers
    // the statements run. Raises, naming the column, when one cannot be added.
    QStringList AddMissingColumns();
    // Fills the package and piece counts of the shipments stored before the enterprise
    // kept them (the columns AddMissingColumns added), from their components, in one
    // transaction; answers how many shipments were filled.
    int FillMissingCounts();

    // The shipped layouts the enterprise lacks or holds older, as above, then the stations'
    // copies of the shipped forms (InstallShippedStationForms); answers how many were
    // written. Raises, with nothing written, when one cannot be.
    int InstallShippedReports();
    // The stations' copies of the shipped forms that are still as an earlier version shipped
    // them take the current one, in one transaction; a station's own design stays. Answers
    // how many copies were written.
    int InstallShippedStationForms();
    // Its two halves: what to write, from the versions stored now; then, in one
    // transaction, each layout written only over the version read (a row a user changed
    // since, or one stored meanwhile, stays as it is).
    struct TShippedWork {
        const TShippedReport* Report = nullptr;
        QHash<QString, QVariant> Read; // the version read; empty for a layout to insert
    };
    std::vector<TShippedWork> PlanShippedReports();
    int WriteShippedReports(const std::vector<TShippedWork>& AWork);
    const TReportsServer& Remote() const { return FRemote; }
    // The clean-up and the synchronisation in one transaction; false, with nothing changed,
    // when any step fails.
    bool SynchronizeCatalogue();

    void CleanAllReports_Stub();
    bool Synchronize();
    bool SynchronizeReportGroups();
    bool SynchronizeReports();
    bool CleanUpNotUsedReports();

    bool IsAnExceptionReport(const QString& AGroup, const QString& AReport);
    bool IsAnExceptionGroup(const QString& AGroup);
    bool ReportIsActiveForThisUser(const QString& AGroup, const QString& AReport, const QString& AUser);
    void ActivateReportForThisUser(const QString& AGroup, const QString& AReport, const QString& AUser);
    bool DownloadRemoteReport(const QString& AGroup, const QString& AReport, const QDateTime& ATime);
    // Reports of the group plus 10.
    int GetNextPosition(const QString& AGroup);

    // A missing modification time reads as 30 December 1899, midnight.
    static QDateTime ModifyTime(const QVariant& AValue);

private:
    // Every "TABLE.COLUMN" the enterprise holds.
    QSet<QString> StoredColumns() const;
    struct TStoredReport {
        QString Version;
        QDateTime Modified;
        bool HasTemplate = false;
        QHash<QString, QVariant> Read;
    };
    using TReportKey = std::pair<QString, QString>; // group, name

    std::map<TReportKey, TStoredReport> StoredReports();
    void InsertShippedReport(const TShippedReport& AReport);
    struct TLocalReport {
        QString Group;
        QString Report;
        bool HasTemplate = false;
    };

    QString UserCode() const;
    std::vector<TLocalReport> LocalReports();
    bool OthersHaveItLinked(const QString& AGroup, const QString& AReport);
    // The user's link and the row, unless something keeps the report.
    void DeleteAReportIfUnused(const TLocalReport& AReport);
    qint64 Count(const QStringList& ASQL, const QVariantMap& AParams);
    void Exec(const QStringList& ASQL, const QVariantMap& AParams);

    TSetup* FSetup = nullptr;
    TReportsServer FRemote;
    TReportEngine FEngine;
};
