// The user configuration screen on a copy of an enterprise database: Accept adds a
// CONFIG_USER row with the screen's own columns onto the user's newest row; the
// test mail goes through a local SMTP server.
#include "ControllerConfigUserScreen.h"
#include "ControllerProfilesScreen.h"
#include "OptionTrees.h"
#include "ParamsScreenFixture.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"
#include "TestServers.h"
#include "TestServices.h"
#include "ViewConfigUser.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList AllOptions{"BudgetsPrs",   "BudgetsSls",   "OrdersPrs",   "OrdersSls",  "OrdersMnf",
                             "DeliveryNPrs", "DeliveryNSls", "InvoicesPrs", "InvoicesSls"};

TOptionList Profile(const QMap<QString, QString>& AFlags = {}) {
    return FlatProfile(AllOptions, AFlags);
}

} // namespace

class ConfigUserScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() {
        F.Init();
        F.Setup->SetProfileOptions(Profile());
    }
    void cleanup() { F.Cleanup(); }

    // Two saves while the screen stays open: two rows, the second on the first;
    // the report groups set, the STT_CMM settings and the language carried over.
    void twoAcceptsAddTwoRowsOnTheNewest() {
        AddSeries(QStringLiteral("L"), QStringLiteral("STT_CMM"));
        AddSeries(QStringLiteral("B"), QStringLiteral("INV_SLS"));
        AddRow({{"ID_LANGUAGE", "es_ES"},
                {"STT_CMM_CD_REPORT", "Liquidación"},
                {"STT_CMM_NM_COPIES", 3},
                {"CD_SERIES_STT_CMM", "L"}});
        TConfigUserView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("User Configuration"));
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->SeriesBox("INV_SLS").Edit->isEnabled());
        QVERIFY(!view->BtnTestEmail->isEnabled());

        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->Tabs->currentWidget(), view->TabItemReports);
        TypeInto(view->SeriesBox("INV_SLS").Edit, QStringLiteral("B"));
        TypeInto(view->EditSMTP_PASSWORD, QStringLiteral("clave"));
        TypeInto(view->EditPASSWORD_REP, QStringLiteral("clave"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Rows(), 2);

        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QCOMPARE(view->EditPASSWORD_REP->text(), QStringLiteral("clave"));
        TypeInto(view->ReportRow("ORD_SLS").Copies, QStringLiteral("2"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(Rows(), 3);
        QCOMPARE(Newest("CD_SERIES_INV_SLS"), QStringLiteral("B"));
        QCOMPARE(Newest("ORD_SLS_NM_COPIES"), QStringLiteral("2"));
        QCOMPARE(Newest("INV_SLS_CD_REPORTGROUP"), QStringLiteral("INV_SLS_DOCUMS"));
        QCOMPARE(Newest("BDG_PRS_CD_REPORTGROUP"), QStringLiteral("BDG_PRS_DOCUMS"));
        QCOMPARE(Newest("COALESCE(STT_CMM_CD_REPORTGROUP, '-')"), QStringLiteral("-"));
        QCOMPARE(Newest("STT_CMM_CD_REPORT || STT_CMM_NM_COPIES || CD_SERIES_STT_CMM"),
                 QStringLiteral("Liquidación3L"));
        QCOMPARE(Newest("ID_LANGUAGE"), QStringLiteral("es_ES"));
        QCOMPARE(Newest("CD_USER"), QStringLiteral("ANA"));
        QVERIFY(!Newest("SMTP_PASSWORD").contains(QStringLiteral("clave")));
        QCOMPARE(view->SeriesBox("INV_SLS").Edit->text(), QStringLiteral("B"));
    }

    // The running configuration keeps what it read at login until the next one.
    void aLanguageSwitchedWhileEditingSurvivesTheAccept() {
        AddRow({{"ID_LANGUAGE", "en_GB"}});
        AppConfig = std::make_unique<TConfiguration>(*F.Setup);
        AppConfig->ReloadConfigUser();
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->EditMAIL_FROM, QStringLiteral("ana@example.com"));
        TConfigUserModel language(F.Enterprise->DB(), TDisplayFormats(), false);
        language.UpdateIdLanguage(QStringLiteral("ANA"), TLanguageLocation::es_ES);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(Newest("ID_LANGUAGE"), QStringLiteral("es_ES"));
        QCOMPARE(Newest("MAIL_FROM"), QStringLiteral("ana@example.com"));
        QVERIFY(AppConfig->ConfigUser()->Field(QStringLiteral("MAIL_FROM")).AsString() !=
                QStringLiteral("ana@example.com"));
    }

    void modifyOnAnEmptyTableTellsSo() {
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is empty"));
    }

    void theKindsFollowTheProfile_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("missing") << QString() << false << false;
        QTest::newRow("disabled, visible") << QStringLiteral("NY") << true << false;
        QTest::newRow("hidden") << QStringLiteral("YN") << false << false;
        QTest::newRow("granted") << QStringLiteral("YY") << true << true;
    }
    void theKindsFollowTheProfile() {
        QFETCH(QString, flags);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        F.Setup->SetProfileOptions(Profile({{QStringLiteral("OrdersMnf"), flags}}));
        AddRow();
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        const TConfigUserView::TReportRow& row = view->ReportRow(QStringLiteral("ORD_MNF"));
        const TConfigUserView::TSeriesBox& series = view->SeriesBox(QStringLiteral("ORD_MNF"));
        for (QWidget* control : {static_cast<QWidget*>(row.Label), static_cast<QWidget*>(row.ShowReports),
                                 static_cast<QWidget*>(row.Report), static_cast<QWidget*>(row.Copies),
                                 static_cast<QWidget*>(series.Label), static_cast<QWidget*>(series.Edit)})
            QCOMPARE(!control->isHidden(), shown);
        for (QWidget* control : {static_cast<QWidget*>(row.ShowReports), static_cast<QWidget*>(row.Report),
                                 static_cast<QWidget*>(row.Copies), static_cast<QWidget*>(series.Edit)})
            QCOMPARE(control->isEnabled(), enabled);
        QVERIFY(view->ReportRow(QStringLiteral("ORD_SLS")).Report->isEnabled());
    }

    // Delete clears the kind's report while editing, and does nothing otherwise.
    void deleteOnAReportComboClearsItsReportInEditModeOnly() {
        for (const char* report : {"PED1", "PED2"})
            AddReport(QStringLiteral("ORD_SLS_DOCUMS"), QString::fromLatin1(report));
        AddRow({{"ORD_SLS_CD_REPORT", "PED2"}});
        TConfigUserView* view = Open();
        TCodeComboBox* combo = view->ReportRow(QStringLiteral("ORD_SLS")).Report;
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("Informe PED2"));
        QTest::keyClick(combo, Qt::Key_Delete);
        QCOMPARE(combo->Code(), QStringLiteral("PED2"));

        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->ReportRow(QStringLiteral("INV_SLS")).Copies, QStringLiteral("4"));
        QTest::keyClick(combo, Qt::Key_Delete);
        QCOMPARE(combo->Code(), QString());
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(view->ReportRow(QStringLiteral("INV_SLS")).Copies->text(), QStringLiteral("4"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(Newest("COALESCE(ORD_SLS_CD_REPORT, '-')"), QStringLiteral("-"));
        QCOMPARE(Newest("INV_SLS_NM_COPIES"), QStringLiteral("4"));
    }

    // The mail goes to the sender himself; the OK picture shows, but only an
    // Accept would store it.
    void anAcceptedTestMailShowsTheOkPictureAndCancelDropsIt() {
        QTemporaryDir out;
        TLocalServer server(QStringLiteral("smtp_server.py"), {QStringLiteral("--out"), out.path()});
        AddRow();
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        FillMailAccount(view, server.Port());
        QVERIFY(!view->ImageSMTP_CHECKED->isVisibleTo(view->TabItemEmailServer));
        QTest::mouseClick(view->BtnTestEmail, Qt::LeftButton);

        QVERIFY(view->ImageSMTP_CHECKED->isVisibleTo(view->TabItemEmailServer));
        QCOMPARE(view->ImageSMTP_CHECKED->x(), 420);
        QCOMPARE(view->EditMAIL_FROM->text(), QStringLiteral("ana@example.com"));
        QFile file(QDir(out.path()).filePath(QStringLiteral("mail-1.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject mail = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(mail[QStringLiteral("from")].toString(), QStringLiteral("ana@example.com"));
        QCOMPARE(mail[QStringLiteral("to")].toVariant().toStringList(),
                 (QStringList{"ana@example.com", "copia@example.com"}));
        QCOMPARE(
            mail[QStringLiteral("message")][QStringLiteral("headers")][QStringLiteral("Subject")].toString(),
            QStringLiteral("Email de prueba de la configuración POP en Corvelan."));

        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->ImageSMTP_CHECKED->isVisibleTo(view->TabItemEmailServer));
        QCOMPARE(Rows(), 1);
    }

    void aRefusedTestMailIsShownAndLeavesTheSettingsUnchecked() {
        QTemporaryDir out;
        TLocalServer server(QStringLiteral("smtp_server.py"),
                            {QStringLiteral("--out"), out.path(), QStringLiteral("--refuse"),
                             QStringLiteral("ana@example.com")});
        AddRow({{"SMTP_CHECKED", "Y"}});
        TConfigUserView* view = Open();
        QVERIFY(view->ImageSMTP_CHECKED->isVisibleTo(view->TabItemEmailServer));
        QTest::keyClick(view, Qt::Key_F3);
        FillMailAccount(view, server.Port());
        view->EditMAIL_CC->clear();
        TTestMessages messages;
        QTest::mouseClick(view->BtnTestEmail, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QVERIFY(messages->Asked().front().Text.startsWith(QStringLiteral("EXCEPTION: message = ")));
        QVERIFY(!view->ImageSMTP_CHECKED->isVisibleTo(view->TabItemEmailServer));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(Newest("SMTP_CHECKED"), QStringLiteral("N"));
        QCOMPARE(Newest("SMTP_PORT"), QString::number(server.Port()));
    }

    void aConfirmationThatDiffersKeepsEditing() {
        AddRow();
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->EditSMTP_PASSWORD, QStringLiteral("y"));
        TypeInto(view->EditPASSWORD_REP, QStringLiteral("x"));
        TTestMessages messages;
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("The password and its confirmation are different."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->Tabs->currentWidget(), view->TabItemEmailServer);
        QCOMPARE(Rows(), 1);
    }

    void aLanguageChangeSetsTheTextsAgain() {
        AddRow();
        TConfigUserView* view = Open();
        F.Setup->SetLanguage(TLanguageLocation::es_MX);
        F.Manager->Controllers(0).MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Configuración de Usuario"));
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Acceptar"));
        QCOMPARE(view->Tabs->tabText(2), QStringLiteral("Servidor email"));
        QCOMPARE(view->SeriesBox(QStringLiteral("BDG_SLS")).Label->text(),
                 QStringLiteral("Serie de Presupuestos (vetnas)"));
        QCOMPARE(view->ReportRow(QStringLiteral("DLN_SLS")).Label->text(),
                 QStringLiteral("Albaranes Ventas"));
    }

    // F3 while editing and F9 or Esc while viewing do nothing.
    void keysActOnlyInTheirMode() {
        AddRow({{"MAIL_FROM", "ana@example.com"}});
        TConfigUserView* view = Open();
        QTest::keyClick(view, Qt::Key_F9);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->EditMAIL_FROM, QStringLiteral("otra@example.com"));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->EditMAIL_FROM->text(), QStringLiteral("otra@example.com"));
        QVERIFY(!view->close());
        QCOMPARE(Rows(), 1);
    }

private:
    TConfigUserView* Open() {
        return F.Open<TConfigUserScreenController>("TConfigUserController").ConfigUserView();
    }

    void AddRow(const QVariantMap& AValues = {}) {
        QVariantMap values{{QStringLiteral("CD_USER"), QStringLiteral("ANA")},
                           {QStringLiteral("SMTP_CHECKED"), QStringLiteral("N")}};
        values.insert(AValues);
        InsertRow(F.Enterprise->DB(), QStringLiteral("CONFIG_USER"), values);
    }

    void AddSeries(const QString& ACode, const QString& ADocument) {
        InsertRow(F.Enterprise->DB(), QStringLiteral("SERIES"),
                  {{QStringLiteral("CD_SERIES"), ACode},
                   {QStringLiteral("DOCUMENT"), ADocument},
                   {QStringLiteral("DS_SERIES"), ACode},
                   {QStringLiteral("IS_MANUAL"), QStringLiteral("N")},
                   {QStringLiteral("ACTIVE"), QStringLiteral("Y")}});
    }

    void AddReport(const QString& AGroup, const QString& AReport) {
        if (F.Count(QStringLiteral("SELECT COUNT(*) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = '%1'")
                        .arg(AGroup)
                        .toUtf8()
                        .constData()) == 0)
            InsertRow(F.Enterprise->DB(), QStringLiteral("REPORT_GROUPS"),
                      {{QStringLiteral("CD_REPORTGROUP"), AGroup}});
        InsertRow(F.Enterprise->DB(), QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), AGroup},
                   {QStringLiteral("CD_REPORT"), AReport},
                   {QStringLiteral("DS_REPORT"), QStringLiteral("Informe ") + AReport},
                   {QStringLiteral("ORDER_POSITION"), AReport.right(1).toInt()}});
    }

    void FillMailAccount(TConfigUserView* AView, int APort) {
        TypeInto(AView->EditSMTP_ADDRESS, QStringLiteral("127.0.0.1"));
        TypeInto(AView->EditSMTP_PORT, QString::number(APort));
        TypeInto(AView->EditMAIL_FROM, QStringLiteral("ana@example.com"));
        TypeInto(AView->EditMAIL_CC, QStringLiteral("copia@example.com"));
    }

    int Rows() { return int(F.Count("SELECT COUNT(*) FROM CONFIG_USER")); }

    QString Newest(const char* AExpression) {
        return F.Enterprise
            ->Column(QStringLiteral("SELECT %1 FROM CONFIG_USER WHERE CD_CONFIG_USER = "
                                    "(SELECT MAX(CD_CONFIG_USER) FROM CONFIG_USER)")
                         .arg(QString::fromUtf8(AExpression)))
            .value(0);
    }

    TParamsScreenFixture F;
};

QTEST_MAIN(ConfigUserScreenTest)
#include "ConfigUserScreenTest.moc"
