#pragma once

#include "CleanupTables.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"

#include <QSet>
#include <QString>

#include <map>
#include <memory>

// The tool's three settings, installation settings under "CleanupData/".
struct TCleanupSettings {
    QString ExternalDBFolder;
    QString CheckCD_SERIES_INV = QStringLiteral("FV");
    QString CheckCD_SERIES_DLN = QStringLiteral("AL0");

    // The installation's values; the folder defaults to "cleanup" under the enterprise's
    // data folder (the user's data folder for an enterprise on a server).
    static TCleanupSettings FromInstallation(const TDBController& AEnterprise);
};

// The first invoice line of the checked invoice series that came from a delivery note
// of the checked delivery-note series.
struct TSeriesCrossCheck {
    QString DlnSeries;
    qint64 DlnNumber = 0;
    QString InvSeries;
    qint64 InvNumber = 0;
    qint64 Line = 0;
};

// What a clean-up deletes (documents the external database holds) and keeps.
struct TCleanupCounts {
    int DeliveryNotes = 0;
    int Invoices = 0;
    int KeptDeliveryNotes = 0;
    int KeptInvoices = 0;

    int Kept() const { return KeptDeliveryNotes + KeptInvoices; }
};

// The user stopped an export or import; nothing was written.
class ECleanupCancelled : public Exception {
public:
    ECleanupCancelled() : Exception(QStringLiteral("Operación cancelada: no se ha escrito nada.")) {}
};

// Moves the sales delivery notes of one series and the sales invoices of one series
// into an external Firebird database file and back, and deletes from the enterprise the
// documents the external database holds. A document travels whole (header, states,
// lines, files). Export and import are each one transaction on the database they write;
// the clean-up is one transaction on the enterprise.
class TCleanupDataModel : public TDBCustomModel {
public:
    static const QString InsertImpossibleText;
    static const QString PlaceholderText;

    TCleanupDataModel(TDBController& AEnterprise, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    TCleanupDataModel(TDBController& AEnterprise, const TDisplayFormats& ADisplayFormats, bool AInitialize,
                      TCleanupSettings ASettings);
    ~TCleanupDataModel() override;

    void InitializeReports() override {}

    TCleanupSettings FSettings;
    // A plain file name inside the settings' folder.
    QString FExternalDBFileName;
    QString ExternalDBPath() const;

    bool CheckSeries(TSeriesCrossCheck& AFound) const;
    bool ExistsCD_SERIES_DLN(const QString& ASeries) const;
    QString GetCD_SERIES_INV(const QString& ADlnSeries) const;

    // A new empty file (dialect 3, UTF8, page size 4096); fails when it exists.
    void CreateExternalDatabase();
    // Opens the file with the embedded engine; a missing file fails with a message.
    void ConnectToExternalDatabase();
    void DisconnectExternalDatabase();
    TDBController* TargetDB() const { return FTargetDB.get(); }
    void CreateTargetDataModel();

    // A new external database with the documents of both series. An earlier file is
    // first renamed "<name>-<yyyyMMdd-hhmmss>.<ext>" beside it; when the export fails or
    // is cancelled the new file is removed and the earlier one takes its name back.
    // Answers the backup's path, empty when there was no earlier file.
    QString ExportToNewExternalDatabase(const QString& ADlnSeries, const QString& AInvSeries,
                                        TCancellableProgress* AProgress = nullptr);
    // Into the connected external database, in one transaction on it.
    void ExportData(const QString& ADlnSeries, const QString& AInvSeries,
                    TCancellableProgress* AProgress = nullptr);
    // The documents the enterprise lacks, in one transaction on the enterprise, with a
    // placeholder customer and payment form where one is missing.
    void ImportData(const QString& ADlnSeries, const QString& AInvSeries,
                    TCancellableProgress* AProgress = nullptr);

    // Needs the external database connected.
    TCleanupCounts CountExported(const QString& ADlnSeries, const QString& AInvSeries) const;
    // Deletes the documents of both series the external database holds, invoices first,
    // each table's rows before the header's, in one transaction; a refusal of the
    // enterprise's keys rolls everything back.
    TCleanupCounts CleanExportedData(const QString& ADlnSeries, const QString& AInvSeries);

private:
    struct TCopy;
    void CopyKind(const TCleanupKind& AKind, const QString& ASeries, TDBController& ASource,
                  TDBController& ATarget, TCopy& ACopy) const;
    void ImportKind(const TCleanupKind& AKind, const QString& ASeries, TDBController& ASource,
                    TCopy& ACopy) const;
    // The progress of one more document; a cancel the user asked for ends the copy.
    static void StepDocument(TCopy& ACopy, const QString& ASeries, const TQuery& AHeader,
                             const TCleanupTable& AHeaderTable);
    void CopyRows(const TCleanupTable& ATable, const QString& AId, TDBController& ASource,
                  TDBController& ATarget, TCopy& ACopy) const;
    bool ExistsKey(const QString& ATable, const QString& AKey, const QString& AValue) const;
    void EnsurePlaceholders(const TQuery& AHeader) const;
    int CountHeaders(TDBController& ADB, const QString& ADlnSeries, const QString& AInvSeries) const;
    QSet<QString> Ids(TDBController& ADB, const TCleanupTable& AHeader, const QString& ASeries) const;
    TDBController& RequireTarget() const;

    std::unique_ptr<TDBController> FTargetDB;
};
