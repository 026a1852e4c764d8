// The report manager's list: opening the window on a group of 500 reports of the user (the
// store's query and the tree with one row of buttons per report), and rebuilding the tree;
// and opening it, and the selection window, on a group of 20 printed documents as large as
// the shipped quote. Prints wall times; the targets are under one second for 500 reports and
// under 200 ms for 20 templates.
#include "BenchEnvironment.h"
#include "ControllerReporting.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ProfileRights.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "ReportStoreFixture.h"
#include "TestDatabase.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>

#include <cstdio>

namespace {

constexpr int Reports = 500;
const QString Group = QStringLiteral("BDG_SLS_REPORTS");

void Fill(EnterpriseTables& data) {
    TTransaction transaction(data.DB());
    data.Insert(QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), Group}});
    const QByteArray report = ReportStoreFixture::VariablesTemplate(QStringLiteral("Report"));
    for (int i = 1; i <= Reports; ++i) {
        const QString name = QStringLiteral("Report %1").arg(i, 3, 10, QLatin1Char('0'));
        data.Insert(QStringLiteral("REPORTS"),
                    {{QStringLiteral("CD_REPORTGROUP"), Group},
                     {QStringLiteral("CD_REPORT"), name},
                     {QStringLiteral("DS_REPORT"), name + QStringLiteral(" of the sales")},
                     {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                     {QStringLiteral("ORDER_POSITION"), i},
                     {QStringLiteral("REPORT"), i % 3 ? QVariant(report) : QVariant()}});
        ReportStoreFixture::Link(data, Group, name, QStringLiteral("MASTER"));
    }
    transaction.Commit();
}

// 20 copies of the shipped quote template, for the user, in a group of their own.
void FillDocuments(EnterpriseTables& data, const QString& group) {
    QFile shipped(QStringLiteral(SHIPPED_QUOTE_TEMPLATE));
    const QByteArray report = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    TTransaction transaction(data.DB());
    data.Insert(QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
    for (int i = 1; i <= 20; ++i) {
        const QString name = QStringLiteral("Quote %1.fr3").arg(i, 2, 10, QLatin1Char('0'));
        data.Insert(QStringLiteral("REPORTS"), {{QStringLiteral("CD_REPORTGROUP"), group},
                                                {QStringLiteral("CD_REPORT"), name},
                                                {QStringLiteral("DS_REPORT"), QStringLiteral("Quote A4")},
                                                {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                                                {QStringLiteral("ORDER_POSITION"), i},
                                                {QStringLiteral("REPORT"), report}});
        ReportStoreFixture::Link(data, group, name, QStringLiteral("MASTER"));
    }
    transaction.Commit();
}

void Print(const char* name, qint64 ms, int items) {
    std::printf("%-44s %7lld ms  %4d items\n", name, static_cast<long long>(ms), items);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    EnterpriseTables data(ReportStoreFixture::StoreTables());
    Fill(data);
    TSetup setup;
    setup.SetLanguage(TLanguageLocation::en_GB);
    setup.SetUserLogged(ReportStoreFixture::User(QStringLiteral("MASTER"), QStringLiteral("Master")));
    setup.SetDBController(data.NewController());

    QElapsedTimer timer;
    timer.start();
    TReportingController controller(setup, nullptr, Group);
    controller.Run(QStringLiteral("Sales"));
    QApplication::processEvents();
    Print("open the manager on 500 reports", timer.elapsed(),
          controller.View()->TreeView->topLevelItemCount());

    timer.restart();
    controller.MessageListener(0, 2); // a change of language rebuilds the tree
    QApplication::processEvents();
    Print("rebuild the tree", timer.elapsed(), controller.View()->TreeView->topLevelItemCount());
    controller.CloseView();
    QApplication::processEvents();

    const QString documents = QStringLiteral("BDG_SLS_DOCUMS");
    FillDocuments(data, documents);
    timer.restart();
    {
        TReportingController manager(setup, nullptr, documents);
        manager.Run(QStringLiteral("Budgets (Management)"));
        QApplication::processEvents();
        Print("open the manager on 20 quote templates", timer.elapsed(),
              manager.View()->TreeView->topLevelItemCount());
        manager.CloseView();
        QApplication::processEvents();
    }
    timer.restart();
    {
        TReportingController list(setup, nullptr, documents);
        list.SetIsDocuments(true);
        list.ShowReports(QStringLiteral("Budgets (Management)"));
        QApplication::processEvents();
        Print("open the selection on 20 quote templates", timer.elapsed(),
              list.ViewSelectReport()->TreeView->topLevelItemCount());
        list.CloseViewList();
        QApplication::processEvents();
    }
    return 0;
}
