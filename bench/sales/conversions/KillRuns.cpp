// Writers killed (SIGKILL, as a power cut ends them) in the middle of their work, and the next
// start of both programs on what each kill left: the database program run again (its
// validation before it writes), the desktop program's check before it opens the database and
// its first reads. A start that calls the file damaged is a false alarm; one that could not
// check it is counted apart. Firebird's own gfix -v -full, on a copy of what the kill left,
// says whether the file was sound.
//   bench_kill_runs [kills per phase, 100] [invoicing] [documents] [catalogue] [chained]
// The phases: the desktop program's invoicing of 41 ready delivery notes (its issuing tool, in
// a process of this program), the database program generating sample documents, and the
// database program importing the shipped catalogue; chained, the import killed again and
// again on the one file, as a workshop's file meets cut after cut.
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
#include "PageDamage.h"
#include "SalesConversions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int NotesToInvoice = 41;

QString ShuttleProgram() {
    return QStringLiteral(SHUTTLE_PROGRAM);
}

// The checks of this program and of its children run the built validator, which does not
// lie beside this program; a check that cannot run it would count every kill as unchecked.
void UseTheBuiltValidator() {
    if (qEnvironmentVariableIsEmpty("CORVELAN_VALIDATOR")) qputenv("CORVELAN_VALIDATOR", VALIDATOR_PROGRAM);
    if (QFileInfo(ValidatorProgram()).isExecutable()) return;
    std::printf("no validator at %s\n", qPrintable(ValidatorProgram()));
    std::exit(2);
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
    std::printf("database %s\n", qPrintable(data.Db.Path()));
    std::fflush(stdout);
    // The parent takes its image of the file before the first write.
    char go[8] = {};
    if (!std::fgets(go, sizeof go, stdin)) return 1;
    std::printf("invoicing\n");
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    view->BtnInvoicing->click();
    std::printf("done %lld\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    // And its image after the invoicing, before the file goes with this process.
    if (!std::fgets(go, sizeof go, stdin)) return 1;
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
    int GfixErrors = 0;    // gfix -v -full found errors (or failed)
    int GfixWarned = 0;    // gfix -v -full found warnings alone
    int GfixDisagrees = 0; // gfix and the programs' checks told the file differently
    // The kill came after work reached the file: an invoice committed, or more pages changed
    // than a read-only attachment changes.
    int WritesReached = 0;
    qint64 Ms = 0;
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

// gfix -v -full on a copy of the file (the validation may mend what it finds): whether it
// found errors, and its output.
std::pair<bool, QString> GfixFindsErrors(const QString& ADatabase) {
    const QString copy = ADatabase + QStringLiteral(".gfix");
    QFile::remove(copy);
    QFile::copy(ADatabase, copy);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess gfix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString locks = QDir(QFileInfo(ADatabase).absolutePath()).filePath(QStringLiteral("gfix-locks"));
    QDir().mkpath(locks);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    gfix.setProcessEnvironment(environment);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"),
                                        QStringLiteral("-user"), QStringLiteral("SYSDBA"), copy});
    const bool ended = gfix.waitForFinished(600000);
    const QString said = QString::fromUtf8(gfix.readAll()).trimmed();
    QFile::remove(copy);
    // Its summary counts warnings too (the orphan pages a killed writer leaves): errors are
    // its counts of errors, or its end.
    static const QRegularExpression counted(QStringLiteral("Number of [^:\\n]* errors\\s*:\\s*[1-9]"));
    const bool errors = !ended || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0 ||
                        counted.match(said).hasMatch();
    return {errors, said};
}

// The next start of both programs on the file; the rows of the invoices the first reads found.
qint64 NextStarts(const QString& ADatabase, TTally& ATally) {
    ++ATally.Kills;
    bool alarm = false;
    const auto [gfixErrors, gfixSaid] = GfixFindsErrors(ADatabase);
    if (gfixErrors) {
        ++ATally.GfixErrors;
        Note(ATally, QStringLiteral("gfix: ") + gfixSaid);
    } else if (!gfixSaid.isEmpty()) {
        ++ATally.GfixWarned;
    }
    bool damageSaid = false;
    // The database program, asked for nothing but to open the database.
    const TShuttleRunResult run =
        RunDBShuttle(ShuttleProgram(), RequestFile(ADatabase, QStringLiteral("INSERT_AUX_DATA"), NoChoices()),
                     {50, 600000});
    if (!run.Ok) {
        const bool damaged = run.Error.contains(QStringLiteral("está dañada"));
        ++(damaged ? ATally.DatabaseProgramAlarms : ATally.OtherFailures);
        damageSaid = damageSaid || damaged;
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
        damageSaid = true;
        alarm = true;
        Note(ATally, QStringLiteral("desktop check: ") + found.Text);
    } else if (found.Verdict == TValidation::TVerdict::Unchecked) {
        ++ATally.Unchecked;
        Note(ATally, QStringLiteral("desktop check: ") + found.Text);
    }
    qint64 invoices = 0;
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
            if (qstrcmp(table, "INVOICES_SLS") == 0) invoices = query->Value(0).toLongLong();
        }
        db.Disconnect();
    } catch (const Exception& e) {
        ++ATally.ReadsFailed;
        alarm = true;
        Note(ATally, QStringLiteral("desktop reads: ") + e.Message());
    }
    if (!alarm) ++ATally.Sound;
    if (gfixErrors != damageSaid) ++ATally.GfixDisagrees;
    // Progress, so that a run cut short still tells what it saw.
    std::fprintf(stderr, "%d kills, %d sound, gfix found errors in %d, told otherwise %d\n", ATally.Kills,
                 ATally.Sound, ATally.GfixErrors, ATally.GfixDisagrees);
    return invoices;
}

void Print(const char* APhase, const TTally& ATally, qint64 ATypicalMs) {
    std::printf("%s (a whole run %lld ms): %d kills, %d sound; false alarms: database program %d, desktop "
                "check %d; could not check %d; first reads failed %d; other failures %d; gfix -v -full "
                "found errors after %d (warnings alone after %d), told otherwise than the programs %d; "
                "kills after work reached "
                "the file %d; %lld s in all\n",
                APhase, static_cast<long long>(ATypicalMs), ATally.Kills, ATally.Sound,
                ATally.DatabaseProgramAlarms, ATally.DesktopAlarms, ATally.Unchecked, ATally.ReadsFailed,
                ATally.OtherFailures, ATally.GfixErrors, ATally.GfixWarned, ATally.GfixDisagrees,
                ATally.WritesReached, static_cast<long long>(ATally.Ms / 1000));
    for (const QString& said : ATally.Said)
        std::printf("    %s\n", qPrintable(said.simplified()));
    std::fflush(stdout);
}

// A moment of the run after its first AFromMs, when its writes go on.
int Delay(qint64 ATypicalMs, qint64 AFromMs = 0) {
    const qint64 from = std::clamp<qint64>(AFromMs, 0, ATypicalMs);
    return static_cast<int>(from +
                            QRandomGenerator::global()->bounded(std::max<qint64>(ATypicalMs - from, 50)));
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

// One invoicing in a child: its file and its time, killed after AKillAfterMs (never: < 0);
// ABefore and AAfter, the file as it was before the invoicing began and after it ended.
std::pair<QString, qint64> Invoicing(const QString& AFolder, int AKillAfterMs, QByteArray* ABefore = nullptr,
                                     QByteArray* AAfter = nullptr) {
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
        if (line.startsWith(QLatin1String("database "))) {
            database = line.mid(9);
            if (ABefore) *ABefore = FileBytes(database);
            child.write("go\n");
        }
        if (line == QLatin1String("invoicing")) timer.start();
        if (line.startsWith(QLatin1String("done "))) {
            took = line.mid(5).toLongLong();
            if (AAfter) *AAfter = FileBytes(database);
            child.write("go\n");
        }
    }
    child.waitForFinished();
    return {database, took};
}

void InvoicingPhase(int AKills) {
    QTemporaryDir first;
    QByteArray image;
    QByteArray invoiced;
    qint64 typical = Invoicing(first.path(), -1, &image, &invoiced).second;
    // The first run warms the caches: the later ones tell how long a run takes.
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir again;
        typical = std::min(typical, Invoicing(again.path(), -1).second);
    }
    const QString imageFile = QDir(first.path()).filePath(QStringLiteral("BEFORE.FDB"));
    QFile file(imageFile);
    if (file.open(QIODevice::WriteOnly)) file.write(image);
    file.close();
    const std::size_t readOnly = ReadOnlyAttachmentChanges(imageFile).size();
    std::printf("invoicing (desktop program): a whole run %lld ms (%zu pages changed)\n",
                static_cast<long long>(typical), ChangedPages(image, invoiced).size());
    std::fflush(stdout);
    TTally tally;
    QElapsedTimer phase;
    phase.start();
    int endedFirst = 0;
    for (int attempt = 0; tally.Kills < AKills && attempt < 3 * AKills; ++attempt) {
        QTemporaryDir folder;
        QByteArray before;
        const QString database = Invoicing(folder.path(), Delay(typical), &before).first;
        // Ended before the kill: its file went with it.
        if (database.isEmpty() || !QFile::exists(database)) {
            ++endedFirst;
            continue;
        }
        // A page changed beyond the header and the inventory an attachment writes.
        if (ChangedPages(before, FileBytes(database)).size() > readOnly) ++tally.WritesReached;
        NextStarts(database, tally);
    }
    tally.Ms = phase.elapsed();
    std::printf("invoicing (desktop program): %d runs ended before their kill\n", endedFirst);
    Print("invoicing (desktop program)", tally, typical);
}

// The database program on a copy of AStart, killed after AKillAfterMs (never: < 0); how long it
// ran.
qint64 DatabaseProgram(const QString& AStart, const QString& ADatabase, const QString& ARequest,
                       int AKillAfterMs, bool AFresh = true) {
    if (AFresh) {
        QFile::remove(ADatabase);
        QFile::copy(AStart, ADatabase);
        QFile::setPermissions(ADatabase, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SetFirebirdForcedWrites(ADatabase, true, QStringLiteral("SYSDBA"), QString());
    }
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
                          const TShuttleDataChoices& AChoices, const QString& ARequestFolder, int AKills,
                          bool AChained = false) {
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("ENT_01.FDB"));
    const auto request = [&] { return RequestFile(database, AOperation, AChoices, ARequestFolder); };
    const qint64 typical = DatabaseProgram(AStart, database, request(), -1);
    const std::size_t wholeRunPages = ChangedPages(FileBytes(AStart), FileBytes(database)).size();
    // The program's start, its check and its opening, before its first write: a run asked
    // for nothing.
    const qint64 opening = DatabaseProgram(
        AStart, database, RequestFile(database, QStringLiteral("INSERT_AUX_DATA"), NoChoices()), -1);
    std::printf("%s: a whole run %lld ms (%zu pages changed), its start before the first write %lld ms\n",
                APhase, static_cast<long long>(typical), wholeRunPages, static_cast<long long>(opening));
    std::fflush(stdout);
    TTally tally;
    QElapsedTimer phase;
    phase.start();
    const QByteArray start = FileBytes(AStart);
    const std::size_t readOnly = ReadOnlyAttachmentChanges(AStart).size();
    for (int kill = 0; kill < AKills; ++kill) {
        // Chained, each kill falls on what the kills before left.
        DatabaseProgram(AStart, database, request(), Delay(typical, opening), !AChained || kill == 0);
        if (ChangedPages(start, FileBytes(database)).size() > readOnly) ++tally.WritesReached;
        NextStarts(database, tally);
    }
    tally.Ms = phase.elapsed();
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
    UseTheBuiltValidator();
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
    if (arguments.contains(QLatin1String("chained"))) {
        const QTemporaryDir catalogue;
        DatabaseProgramPhase("catalogue import, every kill on one file (database program)",
                             EnterpriseFile(true), QStringLiteral("INSERT_MNF_DATA"), NoChoices(),
                             CatalogueRequestFolder(catalogue), perPhase, true);
    }
    return 0;
}
