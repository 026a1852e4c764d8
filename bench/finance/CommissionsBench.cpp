// The settlement wizard's FillData over 200 agents and 20,000 pending invoices, and the
// commissions report of 50 agents with 400 and with 2,000 invoices each, printed to PDF and opened by
// pdfinfo and pdftoppm as a viewer opens it.
#include "BenchEnvironment.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.XPlatformTools.h"
#include "ModelSettlCommWizard.h"
#include "ReportCommissionsModel.h"
#include "SettlementsDatabase.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const TDisplayFormats Formats;

// The desktop opens nothing while the report is timed.
class TNoOpener : public TXPlatformService {
public:
    bool OpenURL(const QString&) override { return true; }
    bool OpenExternalProgram(const QString&, const QString&) override { return true; }
};

// AAgents agents B001... (10 %) with AEach invoices each in February 2026, series FV, state
// IN_COURSE, spread over 40 customers.
void Fill(SettlementsDatabase& ADb, int AAgents, int AEach) {
    ADb.AddInvoiceSeries(QStringLiteral("FV"));
    for (int c = 1; c <= 40; ++c)
        ADb.AddCustomer(QStringLiteral("C%1").arg(c));
    ADb.DB().ExecuteDirect(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE A INTEGER = 1; DECLARE I INTEGER; DECLARE N INTEGER = 0; BEGIN "
            "WHILE (A <= %1) DO BEGIN "
            "INSERT INTO AGENTS (CD_AGENT, DS_AGENT, IS_GROUP, ACTIVE, NCOPIES_STT_COMMISSION, "
            "PRC_COMMISSION) "
            "VALUES ('B' || LPAD(:A, 3, '0'), 'Agente ' || :A, 'N', 'Y', 1, 10); I = 1; "
            "WHILE (I <= %2) DO BEGIN N = N + 1; "
            "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_DOC_STATE, "
            "ACCOUNT_BLOCKED, CD_CUSTOMER, DS_CUSTOMER, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, "
            "CD_AGENT, IMP_RAW, IMP_NET, IMP_TOTAL) VALUES ('INV' || :N, 'FV', :N, "
            "DATEADD(MOD(:N, 28) DAY TO TIMESTAMP '2026-02-01 10:00'), 'IN_COURSE', 'N', 'C' || (MOD(:N, 40) "
            "+ 1), "
            "'Cliente', 'N', 'N', 'N', 'N', 'B' || LPAD(:A, 3, '0'), 100.5, 100.5, 121.6); I = I + 1; END "
            "A = A + 1; END END")
            .arg(AAgents)
            .arg(AEach));
}

// The pages pdfinfo finds, after pdftoppm drew the first and the last without a complaint;
// -1 when either fails.
int PdfPagesAsAViewerReadsThem(const QString& APdf) {
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0 ||
            !process.readAllStandardError().trimmed().isEmpty())
            return QByteArray();
        return process.readAllStandardOutput();
    };
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {APdf}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (!pages.hasMatch()) return -1;
    const QString last = pages.captured(1);
    for (const QString& page : {QStringLiteral("1"), last})
        if (run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                                             page, QStringLiteral("-l"), page, APdf})
                .isEmpty())
            return -1;
    return last.toInt();
}

void FillDataOf200AgentsAnd20000Invoices(benchmark::State& state) {
    SettlementsDatabase db;
    Fill(db, 200, 100);
    auto setup = db.NewSetup();
    TSettlCommWizardModel model(*setup->DBController(), Formats, true);
    TFilterSettlCommWizardOrm filter(Formats);
    filter.New();
    filter.Field(QStringLiteral("CD_AGENT_SINCE")).SetAsString(QStringLiteral("B001"));
    filter.Field(QStringLiteral("CD_AGENT_UNTIL")).SetAsString(QStringLiteral("B200"));
    filter.Field(QStringLiteral("DTE_INV_SINCE")).SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    filter.Field(QStringLiteral("DTE_INV_UNTIL")).SetAsDateTime(QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    filter.Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("FV"));
    filter.Post();
    for (auto _ : state)
        model.FillData(filter);
    if (model.Agents().RowCount() != 200 || model.DocsToPay().RowCount() != 20000)
        state.SkipWithError("not every pending invoice was listed");
    state.counters["invoices"] = model.DocsToPay().RowCount();
}
BENCHMARK(FillDataOf200AgentsAnd20000Invoices)->Unit(benchmark::kMillisecond)->Iterations(5);

// 50 agents with state.range(0) invoices each.
void ReportOf50AgentsToPdf(benchmark::State& state) {
    TXPlatformService::Set(std::make_shared<TNoOpener>());
    SettlementsDatabase db;
    const int each = int(state.range(0));
    Fill(db, 50, each);
    auto setup = db.NewSetup();
    TReportCommissionsModel model(*setup->DBController(), Formats, true);
    TFilterReportCommissionsRow filter(Formats);
    filter.New();
    filter.Field(QStringLiteral("DATE_SINCE")).SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    filter.Field(QStringLiteral("DATE_UNTIL")).SetAsDateTime(QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    filter.Field(QStringLiteral("AGENT_SINCE")).SetAsString(QStringLiteral("B001"));
    filter.Field(QStringLiteral("AGENT_UNTIL")).SetAsString(QStringLiteral("B050"));
    filter.Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("FV"));
    filter.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
    QTemporaryDir folder;
    int n = 0;
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        if (!path.isEmpty()) QFile::remove(path);
        state.ResumeTiming();
        path = model.CollectData(filter, [&] { return folder.filePath(QString::number(++n)); });
    }
    if (model.Invoices().RowCount() != 50 * each) state.SkipWithError("not every invoice was reported");
    const int pages = int(model.Report().PreparedPages().Pages.size());
    state.counters["pages"] = pages;
    if (PdfPagesAsAViewerReadsThem(path) != pages)
        state.SkipWithError("the PDF does not open with every page");
    TXPlatformService::Set(nullptr);
}
BENCHMARK(ReportOf50AgentsToPdf)
    ->ArgName("invoices_each")
    ->Arg(400)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
