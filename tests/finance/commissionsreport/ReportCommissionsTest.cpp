// The commissions report on a copy of the whole enterprise database: the percentage rule
// and the commissions, the pages of each agent with their own footers, the selection's
// checks and the PDF written into the private folder and handed to the desktop once.
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ReportEngine.h"
#include "FinanceControllers.h"
#include "ReportCommissionsController.h"
#include "ReportCommissionsView.h"
#include "SettlementsDatabase.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QDateTime At(int AYear, int AMonth, int ADay, int AHour = 0) {
    return QDateTime(QDate(AYear, AMonth, ADay), QTime(AHour, 0));
}

// The desktop's opener, which looks at the file the moment it is asked to open it.
class TCheckingOpener : public TRecordingXPlatform {
public:
    QStringList CompleteWhenOpened;
    bool OpenURL(const QString& APath) override {
        QFile file(APath);
        if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF"))
            CompleteWhenOpened << APath;
        return TRecordingXPlatform::OpenURL(APath);
    }
};
using TTestOpener = TScopedService<TXPlatformService, TCheckingOpener>;

// The texts of the bands of one kind on a page, top to bottom.
QStringList BandTexts(const TPreparedPage& APage, TReportBandKind AKind) {
    QStringList texts;
    for (const TPreparedBand& band : APage.Bands) {
        if (band.Kind != AKind) continue;
        QStringList items;
        for (const TPreparedItem& item : band.Items)
            if (item.Kind == TReportObjectKind::Text) items << item.PlainText();
        texts << items.join(u'|');
    }
    return texts;
}

// Two decimals with the thousands grouped, as the report prints amounts.
QString Amount(qint64 ACents) {
    QLocale locale = DisplayLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(double(ACents) / 100, 'f', 2);
}

} // namespace

class ReportCommissionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettlementsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TReportCommissionsModel> FModel;
    QTemporaryDir FFolder;
    int FFiles = 0;

    TReportCommissionsModel& Model() {
        FSetup = FDB->NewSetup();
        FModel = std::make_unique<TReportCommissionsModel>(*FSetup->DBController(), TDisplayFormats(), true);
        return *FModel;
    }

    std::unique_ptr<TFilterReportCommissionsRow> Filter(const QString& ASince, const QString& AUntil,
                                                        bool AGroups = false) {
        auto filter = std::make_unique<TFilterReportCommissionsRow>(TDisplayFormats());
        filter->New();
        filter->Field(QStringLiteral("DATE_SINCE")).SetAsDateTime(At(2026, 2, 1));
        filter->Field(QStringLiteral("DATE_UNTIL")).SetAsDateTime(At(2026, 2, 28));
        filter->Field(AGroups ? QStringLiteral("GROUP_SINCE") : QStringLiteral("AGENT_SINCE"))
            .SetAsString(ASince);
        filter->Field(AGroups ? QStringLiteral("GROUP_UNTIL") : QStringLiteral("AGENT_UNTIL"))
            .SetAsString(AUntil);
        filter->Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("FV"));
        filter->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
        return filter;
    }

    QString Collect(const TFilterReportCommissionsRow& AFilter) {
        return FModel->CollectData(AFilter, [this] { return FFolder.filePath(QString::number(++FFiles)); });
    }

    // Each invoice as "id|percentage|commission".
    QStringList Invoices() const {
        QStringList rows;
        const TMemTable& table = FModel->Invoices();
        for (int row = 0; row < table.RowCount(); ++row)
            rows << QStringList{table.Text(row, table.ColumnOf(QStringLiteral("ID_INV_SLS"))),
                                table.Text(row, table.ColumnOf(QStringLiteral("PRC_COMMISSION"))),
                                table.Text(row, table.ColumnOf(QStringLiteral("IMP_COMMISSION")))}
                        .join(u'|');
        return rows;
    }

    void AddGroup(const QString& ACode, const QString& APercentage) {
        FDB->Exec(QStringLiteral("INSERT INTO AGENTS (CD_AGENT, DS_AGENT, IS_GROUP, ACTIVE, "
                                 "NCOPIES_STT_COMMISSION, PRC_COMMISSION) VALUES (:c, :n, 'Y', 'Y', 1, :p)"),
                  {{"c", ACode}, {"n", QStringLiteral("Grupo ") + ACode}, {"p", APercentage}});
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterFinanceControllers();
    }

    void init() {
        FDB = std::make_unique<SettlementsDatabase>();
        FDB->AddInvoiceSeries(QStringLiteral("FV"));
        FDB->AddLoggedUser();
    }

    void cleanup() {
        FModel.reset();
        FSetup.reset();
        FDB.reset();
    }

    void percentagesFollowSpecialThenGroupThenTheAgent() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("AG4"), 4);
        FDB->AddAgent(QStringLiteral("AG5"), 5);
        AddGroup(QStringLiteral("G15"), QStringLiteral("1.5"));
        AddGroup(QStringLiteral("G9"), QStringLiteral("9"));
        FDB->AddCustomer(QStringLiteral("C1"));
        FDB->AddCustomer(QStringLiteral("C2"));
        FDB->AddCustomer(QStringLiteral("C3"), QStringLiteral("G15"));
        FDB->AddCustomer(QStringLiteral("C4"), QStringLiteral("G9"));
        FDB->AddCustomer(QStringLiteral("C5"));
        FDB->Exec(QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) VALUES "
                                 "('AG4', 'C2', 6)"));
        // Stored empty: the agent's own percentage counts. I6's 0.125 and I8's 0.025 are ties:
        // away from zero, as the amounts are shown.
        FDB->Exec(QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) VALUES "
                                 "('AG4', 'C5', NULL)"));
        const QList<std::tuple<const char*, const char*, const char*, const char*>> invoices{
            {"I1", "AG4", "C1", "250.00"}, {"I2", "AG4", "C2", "250.00"}, {"I3", "AG4", "C3", "250.00"},
            {"I4", "AG4", "C4", "100.00"}, {"I5", "AG4", "C5", "100.00"}, {"I6", "AG5", "C1", "2.50"},
            {"I7", "AG5", "C1", "7.50"},   {"I8", "AG5", "C1", "0.50"}};
        int number = 0;
        for (const auto& [id, agent, customer, net] : invoices) {
            ++number;
            FDB->AddInvoice(QLatin1String(id), number, At(2026, 2, 10, number), QLatin1String(agent),
                            QLatin1String(customer), QLatin1String(net));
        }

        TReportCommissionsModel& model = Model();
        Collect(*Filter(QStringLiteral("AG4"), QStringLiteral("AG5")));
        QCOMPARE(Invoices(), (QStringList{QStringLiteral("I1|4|10"), QStringLiteral("I2|6|15"),
                                          QStringLiteral("I3|2.5|6.25"), QStringLiteral("I4|-5|-5"),
                                          QStringLiteral("I5|4|4"), QStringLiteral("I6|5|0.13"),
                                          QStringLiteral("I7|5|0.38"), QStringLiteral("I8|5|0.03")}));
        QCOMPARE(model.GetPrcCommission(false, QStringLiteral("C3"), QStringLiteral("AG4")),
                 TFixed::Parse(u"2.5"));
        QCOMPARE(model.GetPrcCommission(true, QStringLiteral("C3"), QStringLiteral("G15")),
                 TFixed::Parse(u"1.5"));
        QCOMPARE(model.GetPrcCommission(false, QStringLiteral("C1"), QStringLiteral("NONE")), TFixed());

        // By groups the group's customers' invoices at the group's own percentage; a second
        // run replaces the first.
        for (int run = 0; run < 2; ++run) {
            Collect(*Filter(QStringLiteral("G15"), QStringLiteral("G15"), true));
            QCOMPARE(Invoices(), QStringList{QStringLiteral("I3|1.5|3.75")});
            QCOMPARE(model.Agents().RowCount(), 1);
        }
        QCOMPARE(opener->Opened.size(), 3);
    }

    // The period counts by day at both ends; a customer's special percentage belongs to
    // the one agent it was given to.
    void thePeriodCountsByDayAndSpecialsStayWithTheirAgent() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("D1"), 4);
        FDB->AddAgent(QStringLiteral("D2"), 5);
        FDB->AddCustomer(QStringLiteral("C1"));
        FDB->Exec(QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) VALUES "
                                 "('D1', 'C1', 7)"));
        const QList<std::tuple<const char*, QDateTime, const char*>> invoices{
            {"BEFORE", QDateTime(QDate(2026, 1, 31), QTime(23, 59)), "D1"},
            {"FIRST", At(2026, 2, 1), "D1"},
            {"LAST", QDateTime(QDate(2026, 2, 28), QTime(23, 30)), "D1"},
            {"AFTER", At(2026, 3, 1), "D1"},
            {"OTHER", At(2026, 2, 10), "D2"}};
        int number = 0;
        for (const auto& [id, date, agent] : invoices)
            FDB->AddInvoice(QLatin1String(id), ++number, date, QLatin1String(agent), QStringLiteral("C1"),
                            QStringLiteral("100"));
        Model();
        Collect(*Filter(QStringLiteral("D1"), QStringLiteral("D2")));
        QCOMPARE(Invoices(), (QStringList{QStringLiteral("FIRST|7|7"), QStringLiteral("LAST|7|7"),
                                          QStringLiteral("OTHER|5|5")}));
    }

    void eachAgentHasItsOwnPagesAndEachFooterSumsItsPage() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("P1"), 10);
        FDB->AddAgent(QStringLiteral("P2"), 10);
        FDB->AddAgent(QStringLiteral("P3"), 10);
        FDB->AddCustomer(QStringLiteral("C1"));
        // P1: 70 invoices of k.00 net, one of another series, one of another state; P2 none.
        for (int k = 1; k <= 70; ++k)
            FDB->AddInvoice(QStringLiteral("P1-%1").arg(k), k, At(2026, 2, 1 + k % 28, k % 24),
                            QStringLiteral("P1"), QStringLiteral("C1"), QString::number(k));
        FDB->AddInvoice(QStringLiteral("OTHER-SERIES"), 1, At(2026, 2, 3), QStringLiteral("P2"),
                        QStringLiteral("C1"), QStringLiteral("5"), QStringLiteral("IN_COURSE"),
                        QStringLiteral("FX"));
        FDB->AddInvoice(QStringLiteral("OTHER-STATE"), 71, At(2026, 2, 3), QStringLiteral("P2"),
                        QStringLiteral("C1"), QStringLiteral("5"), QStringLiteral("READY"));
        FDB->AddInvoice(QStringLiteral("P3-1"), 72, At(2026, 2, 3), QStringLiteral("P3"),
                        QStringLiteral("C1"), QStringLiteral("1234.5"));
        Model();
        Collect(*Filter(QStringLiteral("P1"), QStringLiteral("P3")));
        QCOMPARE(FModel->Agents().RowCount(), 2);

        const std::vector<TPreparedPage>& pages = FModel->Report().PreparedPages().Pages;
        QVERIFY(pages.size() >= 3);
        qint64 shownRows = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            const TPreparedPage& page = pages[i];
            const QString header = BandTexts(page, TReportBandKind::PageHeader).join(u'|');
            QVERIFY2(header.contains(QStringLiteral("Informe de Comisiones")), qPrintable(header));
            QVERIFY(header.contains(QStringLiteral("AGENTE")));
            QVERIFY(header.contains(QStringLiteral("Imp. a Liquidar")));
            QVERIFY(!header.contains(QStringLiteral("P2")));
            const bool last = i + 1 == pages.size();
            QVERIFY(header.contains(last ? QStringLiteral("P3|Agent P3") : QStringLiteral("P1|Agent P1")));
            qint64 net = 0;
            qint64 commission = 0;
            for (const QString& row : BandTexts(page, TReportBandKind::Data)) {
                const QStringList cells = row.split(u'|');
                const qint64 k = cells.at(0).section(u'-', 1).toLongLong();
                net += last ? 123450 : k * 100;
                commission += last ? 12345 : k * 10;
                ++shownRows;
            }
            const QString footer = BandTexts(page, TReportBandKind::PageFooter).join(u'|');
            QCOMPARE(footer, Amount(net) + u'|' + Amount(commission));
        }
        QCOMPARE(shownRows, 71);
        QCOMPARE(pages.front().Number, 1);
        QCOMPARE(pages.back().Number, 1);
        const QStringList row = BandTexts(pages.back(), TReportBandKind::Data);
        QCOMPARE(row, QStringList{QStringLiteral("FV-72|C1|Cliente C1|03/02/2026|") + Amount(123450) + u'|' +
                                  Amount(1000) + u'|' + Amount(12345)});
    }

    // Invoices stored with a net of 3,886.065 show and print 3.886,07: the report prints each
    // so and its footer the sum of what it printed, not the 3.886,065 twice to the cent.
    void theNetsPrintAsTheInvoicesShowThemAndTheFooterAddsThemUp() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("N1"), 1);
        FDB->AddCustomer(QStringLiteral("C1"));
        for (int k = 1; k <= 2; ++k)
            FDB->AddInvoice(QStringLiteral("N1-%1").arg(k), k, At(2026, 2, 3, k), QStringLiteral("N1"),
                            QStringLiteral("C1"), QStringLiteral("3886.065"));
        Model();
        Collect(*Filter(QStringLiteral("N1"), QStringLiteral("N1")));
        const std::vector<TPreparedPage>& pages = FModel->Report().PreparedPages().Pages;
        QCOMPARE(pages.size(), size_t(1));
        const QStringList rows = BandTexts(pages.front(), TReportBandKind::Data);
        QCOMPARE(rows.size(), 2);
        for (const QString& row : rows)
            QCOMPARE(row.section(u'|', 4, 6), Amount(388607) + u'|' + Amount(100) + u'|' + Amount(3886));
        QCOMPARE(BandTexts(pages.front(), TReportBandKind::PageFooter).join(u'|'),
                 Amount(777214) + u'|' + Amount(7772));
    }

    // The screen: defaults, the checks of the selection, and Process writing the PDF
    // privately and opening it once it is complete.
    void theScreenChecksAndPrintsToAPrivatePdf() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("R1"), 3);
        FDB->AddCustomer(QStringLiteral("C1"));
        FDB->AddInvoice(QStringLiteral("R1-1"), 1, At(2026, 2, 27, 22), QStringLiteral("R1"),
                        QStringLiteral("C1"), QStringLiteral("100"));
        FSetup = FDB->NewSetup();
        TControllersManager manager;
        const int index = manager.Instantiate(
            TControllerClass::Named(TReportCommissionsController::ClassName), *FSetup, true);
        auto& screen = static_cast<TReportCommissionsController&>(manager.Controllers(index));
        TReportCommissionsView* view = screen.ReportView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Informe de Comisiones por Agente y Grupo"));
        QCOMPARE(view->EditAGENT_SINCE->text(), QStringLiteral("A1"));
        QCOMPARE(view->EditAGENT_UNTIL->text(), QStringLiteral("R1"));
        QVERIFY(view->RadioAgents->isChecked());
        QVERIFY(view->EditGROUP_SINCE->isReadOnly());

        view->EditDATE_SINCE->clear();
        QTest::keyClick(view->EditDATE_UNTIL, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Ambas fechas son obligatorias"));
        QVERIFY(opener->Opened.isEmpty());

        view->EditDATE_SINCE->setText(QStringLiteral("01/02/2026"));
        view->EditDATE_UNTIL->setText(QStringLiteral("27/02/2026"));
        QTest::mouseClick(view->BtnProcess, Qt::LeftButton);
        const QString path = screen.LastReport();
        QCOMPARE(opener->Opened, QStringList{path});
        QCOMPARE(opener->CompleteWhenOpened, QStringList{path});
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(FSetup->GetTemporalFolder()).absoluteFilePath());
        QVERIFY(path.endsWith(QStringLiteral(".pdf")));
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains("/FontFile"));
        QCOMPARE(screen.Model().Invoices().RowCount(), 1);

        // Both ranges given: the option chosen empties the other one.
        view->EditGROUP_SINCE->setText(QStringLiteral("G1"));
        QTest::mouseClick(view->BtnProcess, Qt::LeftButton);
        QCOMPARE(view->EditGROUP_SINCE->text(), QString());
        QCOMPARE(opener->Opened.size(), 2);
        QFile::remove(path);
        QFile::remove(screen.LastReport());
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Nothing matches: the report has no agent and one page of titles, and is still opened.
    void noMatchingInvoiceGivesAnEmptyReport() {
        TTestOpener opener;
        FDB->AddAgent(QStringLiteral("E1"), 5);
        FDB->AddInvoice(QStringLiteral("E1-1"), 1, At(2026, 2, 3), QStringLiteral("E1"), QStringLiteral("C1"),
                        QStringLiteral("10"), QStringLiteral("READY"));
        Model();
        const QString path = Collect(*Filter(QStringLiteral("E1"), QStringLiteral("E1")));
        QCOMPARE(FModel->Agents().RowCount(), 0);
        QCOMPARE(FModel->Invoices().RowCount(), 0);
        QCOMPARE(FModel->Report().PreparedPages().Pages.size(), size_t(1));
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(opener->Opened, QStringList{path});
    }

    void bothRangesAreRefusedByTheModel() {
        TReportCommissionsModel& model = Model();
        QStringList told;
        model.SetMessageDelegate([&told](const QString& AText) { told << AText; });
        auto filter = Filter(QStringLiteral("A"), QStringLiteral("B"));
        filter->Field(QStringLiteral("GROUP_UNTIL")).SetAsString(QStringLiteral("G"));
        QVERIFY(!model.ValidateFilter(*filter));
        filter->Field(QStringLiteral("GROUP_UNTIL")).SetAsString(QStringLiteral("  "));
        QVERIFY(model.ValidateFilter(*filter));
        filter->Field(QStringLiteral("DATE_UNTIL")).Clear();
        QVERIFY(!model.ValidateFilter(*filter));
        QCOMPARE(told, (QStringList{QStringLiteral("Indique solo Agentes o Grupos"),
                                    QStringLiteral("Ambas fechas son obligatorias")}));
    }
};

QTEST_MAIN(ReportCommissionsTest)
#include "ReportCommissionsTest.moc"
