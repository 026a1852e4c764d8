// Two workstations on one Firebird server for a given time (30 minutes unless told), each a
// process of its own that works on the quote screen in bursts (the list searched, a new quote
// with its customer and lines looked up, saved, the report list opened) and then waits for
// the user with the screen open. Every minute the engine's open transactions of each
// workstation are sampled: while it is idle none may be older than 60 s, none may write or
// keep a snapshot, and the oldest active transaction must move on.
//
//   bench_workstations [--minutes M] [--sample-seconds S] [--idle-seconds I]
//
// The databases live on a private server of this machine with forced writes on.
#include "BenchDigits.h"
#include "ControllerBudgetsSls.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "FirebirdServer.h"
#include "MastersScreens.h"
#include "MonitoredTransactions.h"
#include "QuotesDatabase.h"
#include "ViewCustomDocuments.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

namespace {

const char* const PasswordVariable = "CORVELAN_BENCH_WORKSTATION_PASSWORD";

struct TOptions {
    int Minutes = 30;
    int SampleSeconds = 60;
    int IdleSeconds = 100;
    QString Workstation; // set in a workstation's process
    int StartDelaySeconds = 0;
    QString Host;
    QString SystemFolder;
    QString EnterpriseFolder;
};

TOptions ReadOptions(const QApplication& AApp) {
    QCommandLineParser parser;
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Length of the run."),
                                     QStringLiteral("minutes"), QStringLiteral("30"));
    const QCommandLineOption sample(QStringLiteral("sample-seconds"), QStringLiteral("Time between samples."),
                                    QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption idle(QStringLiteral("idle-seconds"),
                                  QStringLiteral("How long a workstation waits between bursts."),
                                  QStringLiteral("seconds"), QStringLiteral("100"));
    const QCommandLineOption workstation(QStringLiteral("workstation"), QStringLiteral("(internal)"),
                                         QStringLiteral("name"));
    const QCommandLineOption delay(QStringLiteral("start-delay"), QStringLiteral("(internal)"),
                                   QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("(internal)"),
                                  QStringLiteral("host"));
    const QCommandLineOption system(QStringLiteral("system-folder"), QStringLiteral("(internal)"),
                                    QStringLiteral("folder"));
    const QCommandLineOption enterprise(QStringLiteral("enterprise-folder"), QStringLiteral("(internal)"),
                                        QStringLiteral("folder"));
    parser.addHelpOption();
    parser.addOptions({minutes, sample, idle, workstation, delay, host, system, enterprise});
    parser.process(AApp);
    TOptions options;
    options.Minutes = std::max(1, parser.value(minutes).toInt());
    options.SampleSeconds = std::max(5, parser.value(sample).toInt());
    options.IdleSeconds = std::max(1, parser.value(idle).toInt());
    options.Workstation = parser.value(workstation);
    options.StartDelaySeconds = parser.value(delay).toInt();
    options.Host = parser.value(host);
    options.SystemFolder = parser.value(system);
    options.EnterpriseFolder = parser.value(enterprise);
    return options;
}

void Say(const QString& ALine) {
    std::printf("%s\n", qPrintable(ALine));
    std::fflush(stdout);
}

// The machine's load over the last minute, as uptime says it.
QString MachineLoad() {
    QFile average(QStringLiteral("/proc/loadavg"));
    if (!average.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(average.readLine()).section(u' ', 0, 0);
}

// Lets the program run its events for a while, as it does while the user looks.
void Wait(int AMs) {
    QEventLoop loop;
    QTimer::singleShot(AMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The workstation's side

std::unique_ptr<TDBController> ServerConnection(const TOptions& AOptions, const QString& AFolder,
                                                const QString& AName) {
    auto controller = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBServer);
    controller->SetHostName(AOptions.Host);
    controller->SetDataFolder(AFolder);
    controller->SetDatabase(AName);
    controller->SetUserName(TFirebirdServer::UserName());
    controller->SetPlainPassword(qEnvironmentVariable(PasswordVariable));
    controller->OpenConnection();
    return controller;
}

std::unique_ptr<TSetup> WorkstationSetup(const TOptions& AOptions) {
    return SetupOf(ServerConnection(AOptions, AOptions.SystemFolder, QStringLiteral("CORVELAN")),
                   ServerConnection(AOptions, AOptions.EnterpriseFolder, QStringLiteral("ENT_01")),
                   QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
}

// One burst of work on the open quote screen; the reason when the save was refused.
QString Burst(TBudgetsSlsController& AQuotes, int ABurst) {
    TDocumentView* view = AQuotes.DocumentView();
    view->EditSearch->setText(ABurst % 2 ? QStringLiteral("First") : QString());
    QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
    QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
    if (view->Mode() != TMode::fmEdit) return QStringLiteral("no new quote");
    AQuotes.EditCD_CUSTOMER_H->setFocus();
    AQuotes.EditCD_CUSTOMER_H->clear();
    QTest::keyClicks(AQuotes.EditCD_CUSTOMER_H, ABurst % 3 ? QStringLiteral("C1") : QStringLiteral("C2"));
    QTest::keyClick(AQuotes.EditCD_CUSTOMER_H, Qt::Key_Return);
    for (int line = 0; line < 3; ++line) {
        TCustomOrm& row = AQuotes.LinesEditing()->NewLine();
        const QString item = line % 2 ? QStringLiteral("I2") : QStringLiteral("I1");
        for (const auto& [name, value] : {std::pair{"CD_ITEM", item}, std::pair{"DESCRIPTION", item},
                                          std::pair{"QTY_QUANTITY", QString::number(line + 1)},
                                          std::pair{"PRI_UNIT", QStringLiteral("10")}})
            row.Field(QLatin1String(name)).SetAsString(value);
        if (!AQuotes.LinesEditing()->Accept()) return QStringLiteral("a line was refused");
        AQuotes.LinesChanged();
    }
    QTest::keyClick(AQuotes.EditHIS_DOCUMENT, Qt::Key_F9);
    QString refused;
    if (view->Mode() != TMode::fmView) {
        refused = view->StatusText();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
    }
    QTest::keyClick(AQuotes.EditHIS_DOCUMENT, Qt::Key_F8);
    if (AQuotes.ReportList()) AQuotes.ReportList()->CloseViewList();
    FlushDeletes();
    return refused;
}

int RunWorkstation(const TOptions& AOptions) {
    RegisterSalesControllers();
    std::unique_ptr<TSetup> setup = WorkstationSetup(AOptions);
    Say(QStringLiteral("attachments %1 %2")
            .arg(AttachmentOf(*setup->MainDBController()))
            .arg(AttachmentOf(*setup->DBController())));
    Wait(AOptions.StartDelaySeconds * 1000);
    TControllersManager manager;
    auto& quotes = static_cast<TBudgetsSlsController&>(
        OpenScreen(manager, *setup, QStringLiteral("TBudgetsSlsController")));
    QElapsedTimer run;
    run.start();
    const qint64 length = qint64(AOptions.Minutes) * 60000 - qint64(AOptions.StartDelaySeconds) * 1000;
    int bursts = 0;
    int refused = 0;
    while (run.elapsed() < length) {
        Say(QStringLiteral("busy"));
        const QString why = Burst(quotes, bursts++);
        if (!why.isEmpty()) {
            ++refused;
            Say(QStringLiteral("refused %1").arg(why));
        }
        Say(QStringLiteral("idle"));
        Wait(static_cast<int>(
            std::min<qint64>(AOptions.IdleSeconds * 1000, std::max<qint64>(0, length - run.elapsed()))));
    }
    quotes.DocumentView()->close();
    FlushDeletes();
    Say(QStringLiteral("done %1 %2").arg(bursts).arg(refused));
    return 0;
}

// The run's side

struct TWorkstation {
    QString Name;
    std::unique_ptr<QProcess> Process;
    qint64 SystemAttachment = 0;
    qint64 EnterpriseAttachment = 0;
    bool Idle = false;
    QElapsedTimer IdleFor;
    QString Done;
    int Refused = 0;
};

void ReadLines(TWorkstation& AStation) {
    while (AStation.Process->canReadLine()) {
        const QString line = QString::fromUtf8(AStation.Process->readLine()).trimmed();
        const QStringList words = line.split(u' ');
        if (words.value(0) == QLatin1String("attachments")) {
            AStation.SystemAttachment = words.value(1).toLongLong();
            AStation.EnterpriseAttachment = words.value(2).toLongLong();
        } else if (line == QLatin1String("busy")) {
            AStation.Idle = false;
        } else if (line == QLatin1String("idle")) {
            AStation.Idle = true;
            AStation.IdleFor.start();
        } else if (words.value(0) == QLatin1String("done")) {
            AStation.Done = line;
        } else if (words.value(0) == QLatin1String("refused")) {
            ++AStation.Refused;
            Say(QStringLiteral("  %1: save refused: %2").arg(AStation.Name, line.mid(8)));
        }
    }
}

struct TSampleOf {
    int Open = 0;
    int Holding = 0; // read-write or snapshot
    qint64 OldestSeconds = 0;
};

TSampleOf SampleOf(const QList<TMonitoredTransaction>& ATransactions, qint64 AAttachment,
                   const QDateTime& ANow) {
    TSampleOf sample;
    for (const TMonitoredTransaction& transaction : ATransactions) {
        if (transaction.Attachment != AAttachment) continue;
        ++sample.Open;
        sample.Holding += transaction.HoldsVersions();
        sample.OldestSeconds = std::max(sample.OldestSeconds, transaction.Started.secsTo(ANow));
    }
    return sample;
}

int RunController(const TOptions& AOptions) {
    const QString unavailable = TFirebirdServer::UnavailableReason();
    if (!unavailable.isEmpty()) {
        Say(QStringLiteral("no Firebird server can run here: ") + unavailable);
        return 2;
    }
    TFirebirdServer& server = TFirebirdServer::Shared();
    MakeDatabasesOnServer(server.Access());
    Say(QStringLiteral("server %1; %2 minutes, a sample every %3 s, workstations idle %4 s between bursts")
            .arg(server.HostName())
            .arg(AOptions.Minutes)
            .arg(AOptions.SampleSeconds)
            .arg(AOptions.IdleSeconds));
    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    QuotesDatabase enterprise;
    // A list longer than the screen reads at once: its cursor stays open while the user looks.
    CreateBenchDigits(enterprise);
    enterprise.Exec(
        QStringLiteral(
            "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, CD_DOC_STATE, "
            "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
            "WITHHOLDING_PAYED, VAT_REGIME) SELECT 'OLD' || N, 'A', 100000 + N, DATE '2024-01-01', "
            "'IN_COURSE', 'C1', 'First customer', 'N', 'N', 'N', 'N', 'N', 'N' FROM ") +
        BenchNumbers(4) + QStringLiteral(" ROWS_MADE WHERE N < 2000"));
    auto systemObserver = system->OpenController();
    auto enterpriseObserver = enterprise.NewController();

    std::vector<TWorkstation> stations(2);
    for (size_t i = 0; i < stations.size(); ++i) {
        TWorkstation& station = stations[i];
        station.Name = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        station.Process = std::make_unique<QProcess>();
        station.Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(PasswordVariable), server.Password());
        station.Process->setProcessEnvironment(environment);
        station.Process->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--workstation"), station.Name, QStringLiteral("--minutes"),
                                QString::number(AOptions.Minutes), QStringLiteral("--idle-seconds"),
                                QString::number(AOptions.IdleSeconds), QStringLiteral("--start-delay"),
                                QString::number(static_cast<int>(i) * AOptions.IdleSeconds / 2),
                                QStringLiteral("--host"), server.HostName(),
                                QStringLiteral("--system-folder"), system->Folder(),
                                QStringLiteral("--enterprise-folder"), enterpriseObserver->DataFolder()});
        if (!station.Process->waitForStarted(30000)) {
            Say(QStringLiteral("workstation %1 did not start").arg(station.Name));
            return 1;
        }
    }

    Say(QStringLiteral("minute  | A: state open holding oldest(s) | B: state open holding oldest(s) | "
                       "enterprise OAT OST next | system OAT OST next | load"));
    QElapsedTimer run;
    run.start();
    qint64 worstIdle = 0;
    int holdingIdle = 0;
    int idleSamples = 0;
    TTransactionMarks enterpriseFirst{};
    TTransactionMarks enterpriseLast{};
    TTransactionMarks systemFirst{};
    TTransactionMarks systemLast{};
    int samples = 0;
    const auto running = [&stations] {
        for (const TWorkstation& station : stations)
            if (station.Process->state() != QProcess::NotRunning) return true;
        return false;
    };
    while (running()) {
        const qint64 next = qint64(samples + 1) * AOptions.SampleSeconds * 1000;
        while (run.elapsed() < next && running()) {
            for (TWorkstation& station : stations) {
                station.Process->waitForReadyRead(200);
                ReadLines(station);
            }
        }
        if (!running()) break;
        ++samples;
        const QList<TMonitoredTransaction> onEnterprise = OpenTransactions(*enterpriseObserver);
        const QList<TMonitoredTransaction> onSystem = OpenTransactions(*systemObserver);
        const QDateTime now = EngineNow(*enterpriseObserver);
        const TTransactionMarks enterpriseMarks = TransactionMarks(*enterpriseObserver);
        const TTransactionMarks systemMarks = TransactionMarks(*systemObserver);
        if (samples == 1) {
            enterpriseFirst = enterpriseMarks;
            systemFirst = systemMarks;
        }
        enterpriseLast = enterpriseMarks;
        systemLast = systemMarks;
        QString row = QStringLiteral("%1").arg(run.elapsed() / 60000.0, 7, 'f', 2);
        for (TWorkstation& station : stations) {
            TSampleOf sample = SampleOf(onEnterprise, station.EnterpriseAttachment, now);
            const TSampleOf other = SampleOf(onSystem, station.SystemAttachment, now);
            sample.Open += other.Open;
            sample.Holding += other.Holding;
            sample.OldestSeconds = std::max(sample.OldestSeconds, other.OldestSeconds);
            // Idle since the last burst ended, at least a little: its last reads had time to end.
            const bool idle = station.Idle && station.IdleFor.elapsed() > 1000;
            if (idle) {
                ++idleSamples;
                worstIdle = std::max(worstIdle, sample.OldestSeconds);
                holdingIdle += sample.Holding;
            }
            row += QStringLiteral(" | %1 %2 %3 %4")
                       .arg(idle ? QStringLiteral("idle") : QStringLiteral("busy"))
                       .arg(sample.Open, 4)
                       .arg(sample.Holding, 7)
                       .arg(sample.OldestSeconds, 9);
        }
        row += QStringLiteral(" | %1 %2 %3 | %4 %5 %6")
                   .arg(enterpriseMarks.OldestActive)
                   .arg(enterpriseMarks.OldestSnapshot)
                   .arg(enterpriseMarks.Next)
                   .arg(systemMarks.OldestActive)
                   .arg(systemMarks.OldestSnapshot)
                   .arg(systemMarks.Next);
        row += QStringLiteral(" | %1").arg(MachineLoad());
        Say(row);
    }
    for (TWorkstation& station : stations) {
        station.Process->waitForFinished(60000);
        ReadLines(station);
        Say(QStringLiteral("workstation %1: %2, exit %3")
                .arg(station.Name, station.Done.isEmpty() ? QStringLiteral("no end reported") : station.Done)
                .arg(station.Process->exitCode()));
    }
    const bool young = worstIdle <= 60;
    const bool moved = enterpriseLast.OldestActive > enterpriseFirst.OldestActive &&
                       systemLast.OldestActive > systemFirst.OldestActive;
    Say(QStringLiteral(
            "samples %1 (%2 of an idle workstation): oldest transaction of an idle workstation %3 s "
            "(goal <= 60): %4; read-write or snapshot transactions of idle workstations: %5 "
            "(goal 0)")
            .arg(samples)
            .arg(idleSamples)
            .arg(worstIdle)
            .arg(young ? QStringLiteral("met") : QStringLiteral("NOT met"))
            .arg(holdingIdle));
    Say(QStringLiteral(
            "oldest active transaction: enterprise %1 -> %2 (next %3), system %4 -> %5 (next %6): %7")
            .arg(enterpriseFirst.OldestActive)
            .arg(enterpriseLast.OldestActive)
            .arg(enterpriseLast.Next)
            .arg(systemFirst.OldestActive)
            .arg(systemLast.OldestActive)
            .arg(systemLast.Next)
            .arg(moved ? QStringLiteral("moves on") : QStringLiteral("STUCK")));
    return young && moved && holdingIdle == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TOptions options = ReadOptions(app);
    if (!options.Workstation.isEmpty()) {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        return RunWorkstation(options);
    }
    PrepareTestEnvironment();
    KeepForcedWritesOn();
    TFormCustomView::SetAnimationTimeScale(0);
    return RunController(options);
}
