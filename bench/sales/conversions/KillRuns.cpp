// Writers killed (SIGKILL, as a power cut ends them) in the middle of their work, and the next
// start of both programs on what each kill left: the database program run again (its
// validation before it writes), the desktop program's check before it opens the database and
// its first reads. A start that calls the file damaged is a false alarm; one that could not
// check it is counted apart.
//   bench_kill_runs [kills per phase, 100] [invoicing] [documents] [catalogue]
// The phases: the desktop program's invoicing of 41 ready delivery notes (its issuing tool, in
// a process of this program), the database program generating sample documents, and the
// database program importing the shipped catalogue.
#include "BenchEnvironment.h"
#include "CatalogueTemplate.h"
#include "ControllerBudgetsSls.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.ShuttleFiles.h"
#include "DocumentsControllers.h"
#include "EmbeddedRequest.h"
#include "FinanceControllers.h"
#include "IssuingData.h"
#include "SalesConversions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

constexpr int NotesToInvoice = 41;

QString ShuttleProgram() {
    return QStringLiteral(SHUTTLE_PROGRAM);
}
const char* const Language = "es_ES";

// The child: invoices the ready notes of an enterprise of its own, saying where the file lies
// and when the invoicing starts.
int InvoiceAsTheDesktopDoes() {
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterSalesControllers();
    RegisterDocumentsControllers();
    RegisterFinanceControllers();
    RegisterSalesConversions();
    TIssuingData data;
    data.AddNotes(NotesToInvoice);
    TIssuingDlnSlsView* view = ReadyToInvoice(data);
    std::printf("database %s\ninvoicing\n", qPrintable(data.Db.Path()));
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    view->BtnInvoicing->click();
    std::printf("done %lld\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    return 0;
}

// What the next starts made of the file a kill left.
struct TTally {
    int Kills = 0;
    int Sound = 0;
    int DatabaseProgramAlarms = 0; // the database program refused it as damaged
    int DesktopAlarms = 0;         // the desktop's check called it damaged
    int Unchecked = 0;
    int ReadsFailed = 0;
    int OtherFailures = 0;
    QStringList Said; // the first messages of the alarms and failures
};

void Note(TTally& ATally, const QString& AText) {
    if (ATally.Said.size() < 5) ATally.Said << AText.left(400);
    std::fprintf(stderr, "    %s\n", qPrintable(AText.left(400).simplified()));
}

QString RequestFile(const QString& ADatabase, const QString& AOperation, const TShuttleDataChoices& AChoices,
                    const QString& AFolder = QString()) {
    const QFileInfo file(ADatabase);
    const QString request =
        QDir(AFolder.isEmpty() ? file.absolutePath() : AFolder).filePath(QStringLiteral("Shuttle.INI"));
    CreateShuttleFile(request,
                      EmbeddedRequestKeys(AOperation, file.completeBaseName(), file.absolutePath(),
                                          QLatin1String(Language)),
                      AChoices);
    return request;
}

TShuttleDataChoices NoChoices() {
    TShuttleDataChoices choices;
    choices.SheetCounts.fill(-1);
    choices.DocumentCounts.fill(-1);
    return choices;
}

// The next start of both programs on the file.
void NextStarts(const QString& ADatabase, TTally& ATally) {
    ++ATally.Kills;
    bool alarm = false;
    // The database program, asked for nothing but to open the database.
    const TShuttleRunResult run =
        RunDBShuttle(ShuttleProgram(), RequestFile(ADatabase, QStringLiteral("INSERT_AUX_DATA"), NoChoices()),
                     {50, 600000});
    if (!run.Ok) {
        const bool damaged = run.Error.contains(QStringLiteral("está dañada"));
        ++(damaged ? ATally.DatabaseProgramAlarms : ATally.OtherFailures);
        alarm = true;
        Note(ATally, QStringLiteral("database program: ") + run.Error);
    } else if (run.Output.contains(QStringLiteral("no se pudo comprobar"))) {
        ++ATally.Unchecked;
        Note(ATally, QStringLiteral("database program: ") + run.Output);
    }
    // The desktop program: the check before it opens the database, then its first reads.
    const TValidation found =
        ValidateDatabaseApart(QString(), ADatabase, QStringLiteral("SYSDBA"), QString());
    if (found.Verdict == TValidation::TVerdict::Damaged) {
        ++ATally.DesktopAlarms;
        alarm = true;
        Note(ATally, QStringLiteral("desktop check: ") + found.Text);
    } else if (found.Verdict == TValidation::TVerdict::Unchecked) {
        ++ATally.Unchecked;
        Note(ATally, QStringLiteral("desktop check: ") + found.Text);
    }
    try {
        TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db.SetDataFolder(QFileInfo(ADatabase).absolutePath());
        db.SetDatabase(QFileInfo(ADatabase).fileName());
        db.SetUserName(QStringLiteral("SYSDBA"));
        db.OpenConnection();
        for (const char* table : {"PARAMETERS", "CUSTOMERS", "DELIVERYN_SLS", "LIN_DLN_SLS", "INVOICES_SLS",
                                  "LIN_INV_SLS", "ITEMS", "BUDGETS_SLS"}) {
            const auto query =
                db.GetQuery({QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))});
            query->Open();
        }
        db.Disconnect();
    } catch (const Exception& e) {
        ++ATally.ReadsFailed;
        alarm = true;
        Note(ATally, QStringLiteral("desktop reads: ") + e.Message());
    }
    if (!alarm) ++ATally.Sound;
    // Progress, so that a run cut short still tells what it saw.
    std::fprintf(stderr, "%d kills, %d sound\n", ATally.Kills, ATally.Sound);
}

void Print(const char* APhase, const TTally& ATally, qint64 ATypicalMs) {
    std::printf("%s (a whole run %lld ms): %d kills, %d sound; false alarms: database program %d, desktop "
                "check %d; could not check %d; first reads failed %d; other failures %d\n",
                APhase, static_cast<long long>(ATypicalMs), ATally.Kills, ATally.Sound,
                ATally.DatabaseProgramAlarms, ATally.DesktopAlarms, ATally.Unchecked, ATally.ReadsFailed,
                ATally.OtherFailures);
    for (const QString& said : ATally.Said)
        std::printf("    %s\n", qPrintable(said.simplified()));
    std::fflush(stdout);
}

int Delay(qint64 ATypicalMs) {
    return static_cast<int>(QRandomGenerator::global()->bounded(std::max<qint64>(ATypicalMs, 50)));
}

// The engine's shared memory of the killed writers lies in a folder of their own: a writer
// killed inside the engine must never reach this program.
QProcessEnvironment WriterEnvironment(const QString& AFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString locks = QDir(AFolder).filePath(QStringLiteral("locks"));
    QDir().mkpath(locks);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    environment.insert(QStringLiteral("TMPDIR"), AFolder);
    return environment;
}

// One invoicing in a child: its file and its time, killed after AKillAfterMs (never: < 0).
std::pair<QString, qint64> Invoicing(const QString& AFolder, int AKillAfterMs) {
    QProcess child;
    child.setProcessEnvironment(WriterEnvironment(AFolder));
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--invoice")});
    QString database;
    qint64 took = -1;
    QElapsedTimer timer;
    while (child.state() != QProcess::NotRunning || child.canReadLine()) {
        if (!child.canReadLine()) {
            child.waitForReadyRead(100);
            if (AKillAfterMs >= 0 && timer.isValid() && timer.elapsed() >= AKillAfterMs) {
                child.kill();
                child.waitForFinished();
                break;
            }
            continue;
        }
        const QString line = QString::fromUtf8(child.readLine()).trimmed();
        if (line.startsWith(QLatin1String("database "))) database = line.mid(9);
        if (line == QLatin1String("invoicing")) timer.start();
        if (line.startsWith(QLatin1String("done "))) took = line.mid(5).toLongLong();
    }
    child.waitForFinished();
    return {database, took};
}

void InvoicingPhase(int AKills) {
    QTemporaryDir first;
    const qint64 typical = Invoicing(first.path(), -1).second;
    TTally tally;
    for (int kill = 0; kill < AKills; ++kill) {
        QTemporaryDir folder;
        const QString database = Invoicing(folder.path(), Delay(typical)).first;
        if (database.isEmpty() || !QFile::exists(database)) continue;
        NextStarts(database, tally);
    }
    Print("invoicing (desktop program)", tally, typical);
}

// The database program on a copy of AStart, killed after AKillAfterMs (never: < 0); how long it
// ran.
qint64 DatabaseProgram(const QString& AStart, const QString& ADatabase, const QString& ARequest,
                       int AKillAfterMs) {
    QFile::remove(ADatabase);
    QFile::copy(AStart, ADatabase);
    QFile::setPermissions(ADatabase, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetFirebirdForcedWrites(ADatabase, true, QStringLiteral("SYSDBA"), QString());
    QProcess program;
    program.setProcessEnvironment(WriterEnvironment(QFileInfo(ADatabase).absolutePath()));
    QElapsedTimer timer;
    timer.start();
    program.start(ShuttleProgram(), {ARequest});
    if (!program.waitForFinished(AKillAfterMs < 0 ? 1800000 : AKillAfterMs)) {
        program.kill();
        program.waitForFinished();
    }
    return timer.elapsed();
}

void DatabaseProgramPhase(const char* APhase, const QString& AStart, const QString& AOperation,
                          const TShuttleDataChoices& AChoices, const QString& ARequestFolder, int AKills) {
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("ENT_01.FDB"));
    const auto request = [&] { return RequestFile(database, AOperation, AChoices, ARequestFolder); };
    const qint64 typical = DatabaseProgram(AStart, database, request(), -1);
    TTally tally;
    for (int kill = 0; kill < AKills; ++kill) {
        DatabaseProgram(AStart, database, request(), Delay(typical));
        NextStarts(database, tally);
    }
    Print(APhase, tally, typical);
}

// The enterprise with the shipped catalogue, its catalogues and masters, as the sample
// documents find it.
QString DocumentsStart(const QString& AFolder) {
    const QString database = QDir(AFolder).filePath(QStringLiteral("ENT_01.FDB"));
    QFile::copy(CatalogueTemplate(true).File, database);
    QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TShuttleDataChoices aux = NoChoices();
    aux.Auxiliary.fill(true);
    TShuttleDataChoices sheets = NoChoices();
    sheets.Sheets.fill(true);
    sheets.SheetCounts.fill(50);
    for (const auto& [operation, choices] : {std::pair{QStringLiteral("INSERT_AUX_DATA"), aux},
                                             std::pair{QStringLiteral("INSERT_SHEET_DATA"), sheets}}) {
        const TShuttleRunResult run =
            RunDBShuttle(ShuttleProgram(), RequestFile(database, operation, choices), {50, 1800000});
        if (!run.Ok) std::printf("preparing the documents' enterprise: %s\n", qPrintable(run.Error));
    }
    return database;
}

// A folder whose basic-data folder is the shipped catalogue: the catalogue's request goes there.
QString CatalogueRequestFolder(const QTemporaryDir& AFolder) {
    const QString shipped = ShippedCatalogueFolder(true);
    QFile::link(shipped, QDir(AFolder.path()).filePath(QFileInfo(shipped).fileName()));
    return AFolder.path();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--invoice")) return InvoiceAsTheDesktopDoes();
    bool number = false;
    const int kills = arguments.value(0).toInt(&number);
    if (number) arguments.removeFirst();
    const int perPhase = number ? kills : 100;
    if (arguments.isEmpty()) arguments = {"invoicing", "documents", "catalogue"};
    SetMessagesLanguage(TLanguageLocation::es_ES);
    if (arguments.contains(QLatin1String("invoicing"))) InvoicingPhase(perPhase);
    if (arguments.contains(QLatin1String("documents"))) {
        QTemporaryDir start;
        TShuttleDataChoices documents = NoChoices();
        documents.Documents.fill(true);
        documents.DocumentCounts.fill(13);
        DatabaseProgramPhase("document generation (database program)", DocumentsStart(start.path()),
                             QStringLiteral("INSERT_DOCUMS_DATA"), documents, QString(), perPhase);
    }
    if (arguments.contains(QLatin1String("catalogue"))) {
        const QTemporaryDir catalogue;
        DatabaseProgramPhase("catalogue import (database program)", EnterpriseFile(true),
                             QStringLiteral("INSERT_MNF_DATA"), NoChoices(),
                             CatalogueRequestFolder(catalogue), perPhase);
    }
    return 0;
}
