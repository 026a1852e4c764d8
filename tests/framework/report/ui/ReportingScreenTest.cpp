#include "ControllerReporting.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ProfileRights.h"
#include "Corvelan.ReportExportDialog.h"
#include "Corvelan.ReportPreview.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "ReportStoreFixture.h"
#include "TestDatabase.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewReportDesigner.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"
#include "ViewSelectUsers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <set>

using namespace ReportStoreFixture;

namespace {

const QString Group = QStringLiteral("BDG_SLS_DOCUMS");

// Grants the listed options of the profile, refuses the others.
class TGrantedRights : public TProfileRights {
public:
    std::set<QString> Granted{QStringLiteral("AllowReportDesign"), QStringLiteral("AllowReportShare")};
    TMode GetOptionStatus(const QString& AOption, TMode ADefault) const override {
        return Granted.count(AOption) ? ADefault : TMode::fmReadOnly;
    }
};
using TTestRights = TScopedService<TProfileRights, TGrantedRights>;

// A caller's model: its list of reports registered for the templates as "REPORTS".
class TCallerModel : public TDBCustomModel {
public:
    explicit TCallerModel(TDBController& db)
        : TDBCustomModel(db, TDisplayFormats()),
          Main(db.GetQuery({QStringLiteral("SELECT CD_REPORT FROM REPORTS ORDER BY CD_REPORT")})) {}
    void DoInitialize() override {}
    void InitializeReports() override { ConfigureReporting(QStringLiteral("REPORTS"), *Main); }
    std::unique_ptr<TQuery> Main;
};

// A template printing how many reports the caller handed over, and the logged user.
QByteArray CallerDataTemplate(const QString& name) {
    return QStringLiteral(R"(<CorvelanReport version="1" name="%1">
  <PageHeader height="12"><Text left="0" top="0" width="150" height="6">%1 of ["User Code"]: [Count(REPORTS)] reports</Text></PageHeader>
</CorvelanReport>)")
        .arg(name)
        .toUtf8();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Drop(QWidget* target, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Drops an expression on a point of a widget, as dragging it from the data list would.
void DropExpression(QWidget* target, QPointF at, const QString& expression) {
    QMimeData data;
    data.setData(QLatin1String(ReportExpressionMime), expression.toUtf8());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

template <class T> T* OpenWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

QProgressDialog* ProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<QProgressDialog*>(widget)) return progress;
    return nullptr;
}

QStringList OutputFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files);
}

QString StatusOf(TFormCustomView* view) {
    return view->TextMessages()->text();
}

} // namespace

class ReportingScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EnterpriseTables> Data;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TTestMessages> Messages;
    std::unique_ptr<TTestDialogs> Dialogs;
    std::unique_ptr<TTestXPlatform> Desktop;
    std::unique_ptr<TTestRights> Rights;
    std::vector<TFailureReport> Failures;
    QTemporaryDir Folder;

    std::unique_ptr<TReportingController> NewController(const TDBCustomModel* caller = nullptr) {
        auto controller = std::make_unique<TReportingController>(*Setup, caller, Group);
        controller->Model().Output().SetOutputFolder(Folder.path());
        return controller;
    }

    // The report "Quote" of the caller's data, and the caller with its dataset open.
    std::unique_ptr<TCallerModel> QuoteAndCaller() {
        AddReport(*Data, Group, QStringLiteral("Quote"), 1, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Quote")));
        auto caller = std::make_unique<TCallerModel>(*Setup->DBController());
        caller->InitializeReports();
        caller->Main->Open();
        return caller;
    }

    QStringList TreeNames(QTreeWidget* tree) {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }

    QStringList AskedTexts() {
        QStringList texts;
        for (const auto& asked : (*Messages)->Asked())
            texts << asked.Text;
        return texts;
    }

    static void Flush() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        static QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Failures.push_back(report); });
    }

    void init() {
        Failures.clear();
        Data = std::make_unique<EnterpriseTables>(StoreTables());
        AddParameters(*Data);
        Setup = std::make_unique<TSetup>();
        Setup->SetLanguage(TLanguageLocation::en_GB);
        Setup->SetUserLogged(User(QStringLiteral("MASTER"), QStringLiteral("Master")));
        Setup->SetEntUserList({QStringLiteral("MASTER"), QStringLiteral("ANA"), QStringLiteral("LUIS")});
        Setup->SetDBController(Data->NewController());
        Messages = std::make_unique<TTestMessages>();
        Dialogs = std::make_unique<TTestDialogs>();
        Desktop = std::make_unique<TTestXPlatform>();
        Rights = std::make_unique<TTestRights>();
    }

    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TFormCustomView*>(widget) || qobject_cast<TReportPreview*>(widget))
                widget->deleteLater();
        Flush();
        QVERIFY2(Failures.empty(), Failures.empty() ? "" : qPrintable(Failures.front().Message));
        Rights.reset();
        Desktop.reset();
        Dialogs.reset();
        Messages.reset();
        Setup.reset();
        Data.reset();
    }

    void anEmptyGroupSaysTheTableIsEmptyForEveryItemCommand() {
        auto controller = NewController();
        QVERIFY(controller->Run(QStringLiteral("Quotes")));
        TReportingView* view = controller->View();
        QCOMPARE(view->windowTitle(), QStringLiteral("Report Design (Quotes)"));
        QCOMPARE(view->TreeView->topLevelItemCount(), 0);
        const std::pair<const char*, void (TReportingController::*)(int)> commands[] = {
            {"Preview", &TReportingController::PreviewReport},
            {"Export", &TReportingController::ExportReport},
            {"Design", &TReportingController::DesignReport},
            {"Share", &TReportingController::ShareReport},
            {"Download", &TReportingController::DownloadReport},
            {"Duplicate", &TReportingController::DuplicateReport}};
        for (const auto& [name, command] : commands) {
            view->ShowMessage(QString());
            (controller.get()->*command)(-1);
            QVERIFY2(StatusOf(view) == QStringLiteral("The table is emtpy."), name);
        }
        QVERIFY((*Desktop)->Opened.isEmpty());
        QVERIFY((*Messages)->Asked().empty());
        // F1 and the links open their help pages.
        QTest::keyClick(view->TreeView, Qt::Key_F1);
        QTest::mouseClick(view->TextHelpCreateNewReports, Qt::LeftButton);
        QCOMPARE((*Desktop)->Opened,
                 (QStringList{QStringLiteral("https://help.corvelan.com/help_en/reporting.html"),
                              QStringLiteral("https://help.corvelan.com/help_en/"
                                             "como-crear-nuevos-informes.html")}));
    }

    void newAsksForANameAndRefusesABlankOne() {
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        TReportingView* view = controller->View();
        (*Dialogs)->AnswerText(QStringLiteral("   "));
        QTest::mouseClick(view->BtnNew, Qt::LeftButton);
        QCOMPARE(StatusOf(view), QStringLiteral("Creation Canceled"));
        (*Dialogs)->AnswerText(std::nullopt);
        QTest::keyClick(view->TreeView, Qt::Key_F4); // F4 runs New as well
        QCOMPARE(StatusOf(view), QStringLiteral("Creation Canceled"));
        QCOMPARE(Data->Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS")), 0);

        (*Dialogs)->AnswerText(QStringLiteral("Oferta"));
        QTest::keyClick(view->TreeView, Qt::Key_F4);
        QCOMPARE((*Dialogs)->Asked, QStringList(3, QStringLiteral("Assign a name for the new report")));
        QCOMPARE(TreeNames(view->TreeView), QStringList{QStringLiteral("Oferta")});
        QCOMPARE(controller->CurrentItem()->FVERSION->AsString(), QStringLiteral("01.00"));
        QCOMPARE(controller->CurrentItem()->FDS_REPORT->AsString(), QStringLiteral("Oferta"));
        QCOMPARE(Links(*Data, QStringLiteral("Oferta")), 1);
        auto* row = ReportTree::RowOf(view->TreeView, 0);
        QCOMPARE(row->textVERSION->text(), QStringLiteral("01.00"));
        QVERIFY(row->BtnDownloadReport->isHidden()); // it has its empty template

        (*Dialogs)->AnswerText(QStringLiteral("oferta"));
        QTest::mouseClick(view->BtnNew, Qt::LeftButton);
        QCOMPARE(StatusOf(view), QStringLiteral("There is a report with this name"));
    }

    void droppingATextAndATemplateImportsOneAndCountsBoth() {
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        const QString text = WriteFile(Folder.path(), QStringLiteral("a.txt"), "not a report");
        const QString report =
            WriteFile(Folder.path(), QStringLiteral("b.fr3"), VariablesTemplate(QStringLiteral("B")));
        Drop(controller->View()->DropNewReport, {text, report});
        QCOMPARE(AskedTexts(),
                 QStringList{QStringLiteral("1 file imported, from a total of 2 files processed.")});
        QCOMPARE(TreeNames(controller->View()->TreeView), QStringList{QStringLiteral("b.fr3")});
        QCOMPARE(Data->Column(QStringLiteral("SELECT ORDER_POSITION FROM REPORTS")),
                 QStringList{QStringLiteral("10")});

        // Dropping it again asks before replacing; No keeps it and ends the drop.
        (*Messages)->Answer(TModalResult::mrNo);
        Drop(controller->View()->DropNewReport, {report});
        QCOMPARE(AskedTexts().last(),
                 QStringLiteral("The file \"b.fr3\" exists previously. Do you want replace it?"));
        QCOMPARE(StatusOf(controller->View()), QStringLiteral("Import Canceled"));
    }

    void aDropStopsAtAReportOfOtherUsersOrAFileThatFails() {
        AddReport(*Data, Group, QStringLiteral("theirs.fr3"), 1, {QStringLiteral("ANA")});
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        const QString first =
            WriteFile(Folder.path(), QStringLiteral("first.fr3"), VariablesTemplate(QStringLiteral("1")));
        const QString theirs =
            WriteFile(Folder.path(), QStringLiteral("theirs.fr3"), VariablesTemplate(QStringLiteral("2")));
        const QString bad =
            WriteFile(Folder.path(), QStringLiteral("bad.fr3"), "<CorvelanReport version=\"1\"><Query/>");
        const QString last =
            WriteFile(Folder.path(), QStringLiteral("last.fr3"), VariablesTemplate(QStringLiteral("3")));
        Drop(controller->View()->DropNewReport, {first, theirs, last});
        QCOMPARE(AskedTexts(),
                 QStringList{QStringLiteral("No access to this report. Ask the administrator to grant "
                                            "you access to it")});
        QCOMPARE(Rows(*Data, QStringLiteral("first.fr3")), 1);
        QCOMPARE(Rows(*Data, QStringLiteral("last.fr3")), 0);

        Drop(controller->View()->DropNewReport, {bad, last});
        QVERIFY(AskedTexts().last().startsWith(QStringLiteral("bad.fr3: ")));
        QCOMPARE(Rows(*Data, QStringLiteral("bad.fr3")), 0);
        QCOMPARE(Rows(*Data, QStringLiteral("last.fr3")), 0);
    }

    void importFromTheDialogAsksBeforeReplacing() {
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        const QString path =
            WriteFile(Folder.path(), QStringLiteral("Quote.fr3"), VariablesTemplate(QStringLiteral("v1")));
        (*Dialogs)->AnswerFile(path);
        QTest::mouseClick(controller->View()->BtnImportReport, Qt::LeftButton);
        QCOMPARE(TreeNames(controller->View()->TreeView), QStringList{QStringLiteral("Quote.fr3")});
        QCOMPARE(StoredTemplateName(*Data, QStringLiteral("Quote.fr3")), QStringLiteral("v1"));

        WriteFile(Folder.path(), QStringLiteral("Quote.fr3"), VariablesTemplate(QStringLiteral("v2")));
        (*Dialogs)->AnswerFile(path);
        (*Messages)->Answer(TModalResult::mrYes);
        QTest::mouseClick(controller->View()->BtnImportReport, Qt::LeftButton);
        QCOMPARE(StoredTemplateName(*Data, QStringLiteral("Quote.fr3")), QStringLiteral("v2"));
        QCOMPARE(Links(*Data, QStringLiteral("Quote.fr3")), 1);

        // Cancelled dialog: nothing happens.
        QTest::mouseClick(controller->View()->BtnImportReport, Qt::LeftButton);
        QCOMPARE(Data->Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS")), 1);
    }

    void itemCommandsActOnTheRowWhoseButtonWasPressed() {
        AddReport(*Data, Group, QStringLiteral("First"), 1, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("First")));
        AddReport(*Data, Group, QStringLiteral("Second"), 2, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Second")));
        AddReport(*Data, Group, QStringLiteral("Third"), 3, {QStringLiteral("MASTER"), QStringLiteral("ANA")},
                  CallerDataTemplate(QStringLiteral("Third")));
        TCallerModel caller(*Setup->DBController());
        caller.InitializeReports();
        caller.Main->Open();
        const qsizetype filesBefore = OutputFiles(Folder.path()).size();
        auto controller = NewController(&caller);
        controller->Run(QStringLiteral("Quotes"));
        QTreeWidget* tree = controller->View()->TreeView;
        QCOMPARE(controller->CurrentItem()->FCD_REPORT->AsString(), QStringLiteral("First"));
        tree->setCurrentItem(tree->topLevelItem(2));

        // Preview shows the pages in the program; nothing is written or opened outside it.
        QTest::mouseClick(ReportTree::RowOf(tree, 1)->BtnVisualizeReport, Qt::LeftButton);
        QCOMPARE(controller->Model().Engine().ReportName(), QStringLiteral("Second"));
        QCOMPARE(controller->CurrentItem()->FCD_REPORT->AsString(), QStringLiteral("Second"));
        TReportPreview* preview = OpenWindow<TReportPreview>();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Preview: Second"));
        QCOMPARE(preview->PageCount(), 1);
        QVERIFY((*Desktop)->Opened.isEmpty());
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore);
        preview->close();
        Flush();

        (*Dialogs)->AnswerFile(QDir(Folder.path()).filePath(QStringLiteral("exported.fr3")));
        QTest::mouseClick(ReportTree::RowOf(tree, 0)->BtnExportReport, Qt::LeftButton);
        QCOMPARE((*Dialogs)->Proposed, QStringList{QStringLiteral("[BDG_SLS_DOCUMS][01.00]First.fr3")});
        QCOMPARE(
            TReportTemplate::FromXml(ReadAll(QDir(Folder.path()).filePath(QStringLiteral("exported.fr3"))))
                .Name,
            QStringLiteral("First"));

        // Deleting a shared report says so; the first row is selected afterwards.
        (*Messages)->Answer(TModalResult::mrYes);
        QTest::mouseClick(ReportTree::RowOf(tree, 2)->BtnDeleteReport, Qt::LeftButton);
        QCOMPARE(AskedTexts().last(), TIntlFramework(TLanguageLocation::en_GB).TextAskForDeleteOtherUsers);
        QCOMPARE(TreeNames(tree), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        QCOMPARE(Rows(*Data, QStringLiteral("Third")), 0);
        QCOMPARE(controller->CurrentItem()->FCD_REPORT->AsString(), QStringLiteral("Second"));
        (*Messages)->Answer(TModalResult::mrNo);
        QTest::mouseClick(ReportTree::RowOf(tree, 0)->BtnDeleteReport, Qt::LeftButton);
        QCOMPARE(tree->topLevelItemCount(), 2);
    }

    void commandsThatChangeReportsNeedTheDesignRight() {
        AddReport(*Data, Group, QStringLiteral("First"), 1, {QStringLiteral("MASTER")});
        (*Rights)->Granted.clear();
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        TReportingView* view = controller->View();
        QVERIFY(!view->BtnNew->isEnabled());
        QVERIFY(!view->BtnImportReport->isEnabled());
        const QString path =
            WriteFile(Folder.path(), QStringLiteral("x.fr3"), VariablesTemplate(QStringLiteral("x")));
        Drop(view->DropNewReport, {path});
        QCOMPARE(StatusOf(view), QStringLiteral("Has been impossible to perform the operation!"));
        QTest::mouseClick(ReportTree::RowOf(view->TreeView, 0)->BtnDeleteReport, Qt::LeftButton);
        QTest::mouseClick(ReportTree::RowOf(view->TreeView, 0)->BtnDesignReport, Qt::LeftButton);
        controller->NewReport();
        QVERIFY((*Messages)->Asked().empty());
        QVERIFY((*Dialogs)->Asked.isEmpty());
        QCOMPARE(Data->Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS")), 1);
        // Without the share right the share button does nothing.
        QTest::mouseClick(ReportTree::RowOf(view->TreeView, 0)->BtnShareReport, Qt::LeftButton);
        QVERIFY(!controller->ViewSelectUsers());
    }

    void shareTicksTheUsersOfTheReportAndAppliesTheTicks() {
        AddReport(*Data, Group, QStringLiteral("First"), 1,
                  {QStringLiteral("MASTER"), QStringLiteral("ANA")});
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        QTest::mouseClick(ReportTree::RowOf(controller->View()->TreeView, 0)->BtnShareReport, Qt::LeftButton);
        TSelectUsersView* share = controller->ViewSelectUsers();
        QVERIFY(share);
        QVERIFY(!controller->View()->LayoutRoot->isEnabled());
        QListWidget* list = share->ListBox;
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(2)->setCheckState(Qt::Checked);
        QTest::mouseClick(share->BtnShare, Qt::LeftButton);
        Flush();
        QVERIFY(!controller->ViewSelectUsers());
        QVERIFY(controller->View()->LayoutRoot->isEnabled());
        QCOMPARE(Data->Column(QStringLiteral("SELECT CD_USER FROM REPORTS_USERS ORDER BY CD_USER")),
                 (QStringList{QStringLiteral("LUIS"), QStringLiteral("MASTER")}));
    }

    void theSelectionWindowPrintsWithTheCallersDataAndKeys() {
        AddReport(*Data, Group, QStringLiteral("Empty"), 1, {QStringLiteral("MASTER")}, QByteArray());
        AddReport(*Data, Group, QStringLiteral("Quote"), 2, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Quote")));
        TCallerModel caller(*Setup->DBController());
        caller.InitializeReports();
        caller.Main->Open();
        auto controller = NewController(&caller);
        controller->SetIsDocuments(true);
        std::vector<int> results;
        controller->SetOnResult([&results](QObject*, int result) { results.push_back(result); });
        QVERIFY(controller->ShowReports(QStringLiteral("Quotes")));
        TReportSelectView* view = controller->ViewSelectReport();
        QCOMPARE(view->windowTitle(), QStringLiteral("Reports of Quotes"));
        QCOMPARE(TreeNames(view->TreeView), QStringList{QStringLiteral("Quote")});
        QCOMPARE(view->SpinBoxNCopias->value(), 2);
        QCOMPARE(view->PopupBoxPrintMethod->count(), 8);

        view->PopupBoxPrintMethod->setCurrentIndex(6); // text
        view->CheckOpenAfterExport->setChecked(true);
        QTest::keyClick(view->TreeView, Qt::Key_F9);
        QCOMPARE((*Desktop)->Opened.size(), 1);
        const QString printed = QString::fromUtf8(ReadAll((*Desktop)->Opened.first()));
        QVERIFY2(printed.contains(QStringLiteral("Quote of MASTER: 2 reports")), qPrintable(printed));
        QVERIFY(view->isVisible()); // stays open for further prints

        QTest::keyClick(view->TreeView, Qt::Key_Escape);
        Flush();
        QCOMPARE(results, std::vector<int>{2});
        QVERIFY(!controller->ViewSelectReport());
    }

    void handBackModeReturnsTheChoiceAndTheCopies() {
        AddReport(*Data, Group, QStringLiteral("Quote"), 2, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Quote")));
        auto controller = NewController();
        controller->SetOnlyGetReport(true);
        std::vector<int> results;
        controller->SetOnResult([&results](QObject*, int result) { results.push_back(result); });
        controller->ShowReports(QStringLiteral("Quotes"));
        QCOMPARE(controller->ViewSelectReport()->SpinBoxNCopias->value(), 1); // a list: one copy
        controller->ViewSelectReport()->SpinBoxNCopias->setValue(3);
        QTest::mouseClick(controller->ViewSelectReport()->BtnPrint, Qt::LeftButton);
        Flush();
        QCOMPARE(results, std::vector<int>{1});
        QCOMPARE(controller->SelectedReport()->FCD_REPORT->AsString(), QStringLiteral("Quote"));
        QCOMPARE(controller->CurRepNCopies(), 3);
        QVERIFY((*Desktop)->Opened.isEmpty());

        // Closing with the close box answers 0.
        auto other = NewController();
        other->SetOnResult([&results](QObject*, int result) { results.push_back(result); });
        other->ShowReports(QStringLiteral("Quotes"));
        other->CloseViewList();
        Flush();
        QCOMPARE(results, (std::vector<int>{1, 0}));
    }

    void outputsShowTheirProgressAndStopWhenCancelled() {
        const auto callerModel = QuoteAndCaller();
        TCallerModel& caller = *callerModel;
        const qsizetype filesBefore = OutputFiles(Folder.path()).size();
        bool progress = false; // a progress window was there when the file was done
        const auto watchProgress = [&progress](const QString&) { progress = ProgressWindow() != nullptr; };
        {
            auto manager = NewController(&caller);
            manager->Run(QStringLiteral("Quotes"));
            QTest::mouseClick(ReportTree::RowOf(manager->View()->TreeView, 0)->BtnVisualizeReport,
                              Qt::LeftButton);
            QVERIFY(OpenWindow<TReportPreview>());
            QVERIFY(!ProgressWindow()); // gone with the preparing
            manager->CloseView();
            Flush();
        }
        auto windowless = NewController(&caller);
        windowless->Model().Output().SetFileOpener(watchProgress);
        windowless->RunReport(QStringLiteral("Quote"), 1);
        QVERIFY(progress);
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore + 1);

        // Cancel in the progress window: nothing is written or opened.
        auto selection = NewController(&caller);
        selection->ShowReports(QStringLiteral("Quotes"));
        selection->Model().Output().SetOptionsDialog([](TReportExportFormat, int, TReportExportOptions&) {
            ProgressWindow()->cancel();
            return true;
        });
        bool opened = false;
        selection->Model().Output().SetFileOpener([&opened](const QString&) { opened = true; });
        TReportSelectView* view = selection->ViewSelectReport();
        view->CheckShowDialogOptions->setChecked(true);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(!opened);
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore + 1);
        QVERIFY(!ProgressWindow());
    }

    void theExportOptionsSpeakTheUsersLanguage() {
        AddReport(*Data, Group, QStringLiteral("Quote"), 1, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Quote")));
        Setup->SetLanguage(TLanguageLocation::es_MX);
        TCallerModel caller(*Setup->DBController());
        caller.InitializeReports();
        caller.Main->Open();
        const qsizetype filesBefore = OutputFiles(Folder.path()).size();
        auto selection = NewController(&caller);
        selection->ShowReports(QStringLiteral("Quotes"));
        bool opened = false;
        selection->Model().Output().SetFileOpener([&opened](const QString&) { opened = true; });
        QString caption;
        QTimer::singleShot(0, [&caption] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!qobject_cast<TReportExportDialog*>(dialog)) return;
            caption = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        });
        TReportSelectView* view = selection->ViewSelectReport();
        view->CheckShowDialogOptions->setChecked(true);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(caption, TReportExportDialogTexts::Spanish().Caption);
        // Cancelled there: nothing is written or opened.
        QVERIFY(!opened);
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore);
    }

    void onlyOneReportWindowAtATime() {
        auto manager = NewController();
        QVERIFY(manager->Run(QStringLiteral("Quotes")));
        auto second = NewController();
        QVERIFY(!second->ShowReports(QStringLiteral("Quotes")));
        QVERIFY(!second->Run(QStringLiteral("Quotes")));
        QCOMPARE(AskedTexts(),
                 QStringList(2, QStringLiteral("Only one Reporting Form is allowed at a time")));
        manager->CloseView();
        Flush();
        QVERIFY(second->ShowReports(QStringLiteral("Quotes")));
    }

    void windowlessPrintingNeedsReports() {
        auto controller = NewController();
        controller->RunReport(QStringLiteral("Quote"), 1);
        QCOMPARE(AskedTexts(), QStringList{QStringLiteral("The table is emtpy.")});
        QVERIFY((*Desktop)->Opened.isEmpty());

        AddReport(*Data, Group, QStringLiteral("Quote"), 1, {QStringLiteral("MASTER")},
                  CallerDataTemplate(QStringLiteral("Quote")));
        TCallerModel caller(*Setup->DBController());
        caller.InitializeReports();
        caller.Main->Open();
        auto printer = NewController(&caller);
        printer->RunReport(QStringLiteral("Quote"), 2);
        QCOMPARE((*Desktop)->Opened.size(), 1);
        QCOMPARE(printer->GetReport(QStringLiteral("Quote"))->FCD_REPORT->AsString(),
                 QStringLiteral("Quote"));
        printer->PrepareContinuosPDF(QStringLiteral("Quote"), 1);
        printer->AddToContinuosPDF(&caller);
        printer->AddToContinuosPDF(&caller);
        QVERIFY(printer->FinishContinuosPDF().endsWith(QStringLiteral(".pdf")));
        QCOMPARE((*Desktop)->Opened.size(), 2);
    }

    void downloadFillsARowWithoutTemplate() {
        EnterpriseTables remote({QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS")},
                                QStringLiteral("REPORTS_EN"));
        AddReport(remote, Group, QStringLiteral("Remote"), 1, {},
                  VariablesTemplate(QStringLiteral("From the server")));
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ReportsServer/DatabaseEN"), remote.Path());
        settings.sync();
        AddReport(*Data, Group, QStringLiteral("Remote"), 1, {QStringLiteral("MASTER")}, QByteArray());
        AddReport(*Data, Group, QStringLiteral("Gone"), 2, {QStringLiteral("MASTER")}, QByteArray());
        auto controller = NewController();
        controller->Run(QStringLiteral("Quotes"));
        QTreeWidget* tree = controller->View()->TreeView;
        QVERIFY(!ReportTree::RowOf(tree, 0)->BtnDownloadReport->isHidden());
        QTest::mouseClick(ReportTree::RowOf(tree, 0)->BtnDownloadReport, Qt::LeftButton);
        QVERIFY(ReportTree::RowOf(tree, 0)->BtnDownloadReport->isHidden());
        QCOMPARE(StoredTemplateName(*Data, QStringLiteral("Remote")), QStringLiteral("From the server"));

        // A report the server lacks may lose its local reference.
        (*Messages)->Answer(TModalResult::mrYes);
        (*Messages)->Answer(TModalResult::mrYes);
        QTest::mouseClick(ReportTree::RowOf(tree, 1)->BtnDownloadReport, Qt::LeftButton);
        QCOMPARE(
            AskedTexts().first(),
            QStringLiteral("The report does not exists in remote server ¿Eliminate reference from local?"));
        QCOMPARE(TreeNames(tree), QStringList{QStringLiteral("Remote")});

        settings.setValue(QStringLiteral("ReportsServer/DatabaseEN"), QStringLiteral("REPORTS_EN"));
        settings.sync();
        controller->DownloadReport(0);
        QCOMPARE(AskedTexts().last(),
                 QStringLiteral("It was not possible to connect to remote server to get this report."));
    }

    // A stored template that does not load: the user is told which report, in his language,
    // and nothing is written, opened or reported as a failure.
    void aDamagedTemplateIsToldAndNothingOpens() {
        const QByteArray broken("<CorvelanReport version=\"1\" name=\"Quote\">\n<MasterData height=\"5\"/>\n"
                                "</CorvelanReport>");
        AddReport(*Data, Group, QStringLiteral("Broken.fr3"), 1, {QStringLiteral("MASTER")}, broken);
        const qsizetype filesBefore = OutputFiles(Folder.path()).size();
        Setup->SetLanguage(TLanguageLocation::es_ES);
        auto controller = NewController();
        controller->SetIsDocuments(true);
        QVERIFY(controller->ShowReports(QStringLiteral("Presupuestos")));
        TReportSelectView* view = controller->ViewSelectReport();
        QCOMPARE(view->BtnPreview->text(), QStringLiteral("Vista previa"));
        for (QPushButton* button : {view->BtnPrint, view->BtnPreview}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(AskedTexts().last().startsWith(QStringLiteral(
                "El informe \"Broken.fr3\" (Broken.fr3 description) está dañado y no puede usarse")));
            QVERIFY2(AskedTexts().last().contains(QStringLiteral("needs the name of a dataset")),
                     qPrintable(AskedTexts().last()));
        }
        QCOMPARE(int((*Messages)->Asked().size()), 2);
        controller->RunReport(QStringLiteral("Broken.fr3"), 1);
        QCOMPARE(int((*Messages)->Asked().size()), 3);
        QVERIFY((*Desktop)->Opened.isEmpty());
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore);
        QVERIFY(!OpenWindow<TReportPreview>());

        // The manager speaks the user's language too, and its Preview refuses the same way.
        controller->CloseViewList();
        Flush();
        auto manager = NewController();
        QVERIFY(manager->Run(QStringLiteral("Presupuestos")));
        TReportItemView* row = ReportTree::RowOf(manager->View()->TreeView, 0);
        QCOMPARE(manager->View()->BtnImportReport->text(), QStringLiteral("Importar"));
        QCOMPARE(row->BtnVisualizeReport->text(), QStringLiteral("Vista previa"));
        QCOMPARE(row->BtnDeleteReport->text(), QStringLiteral("Eliminar"));
        QTest::mouseClick(row->BtnVisualizeReport, Qt::LeftButton);
        QCOMPARE(int((*Messages)->Asked().size()), 4);
        QVERIFY(!OpenWindow<TReportPreview>());
    }

    // The selection window starts with the copies the caller gives, previews in the program
    // and opens a PDF only when asked to; a desktop without a viewer is told.
    void theSelectionWindowPreviewsAndOpensOnlyWhenAsked() {
        const auto callerModel = QuoteAndCaller();
        TCallerModel& caller = *callerModel;
        const qsizetype filesBefore = OutputFiles(Folder.path()).size();
        auto controller = NewController(&caller);
        controller->SetIsDocuments(true);
        controller->SetCopies(3);
        controller->ShowReports(QStringLiteral("Quotes"));
        TReportSelectView* view = controller->ViewSelectReport();
        QCOMPARE(view->SpinBoxNCopias->value(), 3);

        QTest::mouseClick(view->BtnPreview, Qt::LeftButton);
        TReportPreview* preview = OpenWindow<TReportPreview>();
        QVERIFY(preview);
        QCOMPARE(preview->PageCount(), 1); // the preview shows one copy
        preview->close();
        Flush();
        QVERIFY((*Desktop)->Opened.isEmpty());

        view->CheckOpenAfterExport->setChecked(false);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(OutputFiles(Folder.path()).size(), filesBefore + 1);
        QVERIFY((*Desktop)->Opened.isEmpty());

        (*Desktop)->BrowserMissing = true;
        view->CheckOpenAfterExport->setChecked(true);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE((*Desktop)->Opened.size(), 1);
        QCOMPARE(AskedTexts().size(), 1);
        // The box's text comes in lines, the path whole.
        QVERIFY2(AskedTexts().last().simplified().startsWith(
                     QStringLiteral("The file ") + QDir::toNativeSeparators((*Desktop)->Opened.first()) +
                     QStringLiteral(" was written, but no program")),
                 qPrintable(AskedTexts().last()));
        const QString path = QDir::toNativeSeparators((*Desktop)->Opened.first());
        for (const QString& line : AskedTexts().last().split(u'\n'))
            QVERIFY2(line.size() <= 80 || line.contains(path), qPrintable(line));
        QCOMPARE(PdfPages((*Desktop)->Opened.first()), 3);
    }

    // The print list: the current language's layouts, starting on the default one, switched
    // with the language at once; with no viewer the user saves a copy of the file, which is
    // named after the layout and the document.
    void thePrintListFollowsTheLanguageAndAFileWithoutViewerIsCopied() {
        const auto layout = [](const QString& AName, const char* ALanguage) {
            return QStringLiteral(R"(<CorvelanReport version="1" name="%1" language="%2">
  <PageHeader height="12"><Text left="0" top="0" width="150" height="6">%1</Text></PageHeader>
</CorvelanReport>)")
                .arg(AName, QLatin1String(ALanguage))
                .toUtf8();
        };
        const QStringList master{QStringLiteral("MASTER")};
        AddReport(*Data, Group, QStringLiteral("Factura.fr3"), 1, master,
                  layout(QStringLiteral("Factura"), "es"));
        AddReport(*Data, Group, QStringLiteral("Invoice.fr3"), 1, master,
                  layout(QStringLiteral("Invoice"), "en"));
        AddReport(*Data, Group, QStringLiteral("Proforma.fr3"), 2, master,
                  layout(QStringLiteral("Proforma"), "en"));
        auto controller = NewController();
        controller->SetIsDocuments(true);
        controller->SetDocumentTitle(QStringLiteral("IS1-7"));
        controller->SetDefaultReport(QStringLiteral("proforma.fr3"));
        QVERIFY(controller->ShowReports(QStringLiteral("Invoices")));
        TReportSelectView* view = controller->ViewSelectReport();
        QCOMPARE(TreeNames(view->TreeView),
                 (QStringList{QStringLiteral("Invoice.fr3"), QStringLiteral("Proforma.fr3")}));
        QCOMPARE(view->TreeView->currentItem()->text(0), QStringLiteral("Proforma.fr3"));

        Setup->SetLanguage(TLanguageLocation::es_ES);
        controller->MessageListener(0, 2);
        QCOMPARE(TreeNames(view->TreeView), QStringList{QStringLiteral("Factura.fr3")});
        QCOMPARE(view->TreeView->currentItem()->text(0), QStringLiteral("Factura.fr3"));
        QCOMPARE(view->BtnPrint->text(), QStringLiteral("Imprimir"));

        (*Desktop)->BrowserMissing = true;
        view->CheckOpenAfterExport->setChecked(true);
        const QString copy = QDir(Folder.path()).filePath(QStringLiteral("copia.pdf"));
        (*Messages)->Answer(TModalResult::mrYes);
        (*Dialogs)->AnswerFile(copy);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE((*Desktop)->Opened.size(), 1);
        const QString written = (*Desktop)->Opened.first();
        QCOMPARE(QFileInfo(written).fileName(), QStringLiteral("Factura IS1-7.pdf"));
        QVERIFY2(AskedTexts().last().simplified().startsWith(QStringLiteral("Se ha escrito el archivo ") +
                                                             QDir::toNativeSeparators(written)),
                 qPrintable(AskedTexts().last()));
        QVERIFY(AskedTexts().last().endsWith(
            QStringLiteral("¿Desea guardar una copia en la carpeta que elija?")));
        QCOMPARE((*Dialogs)->Proposed, QStringList{QStringLiteral("Factura IS1-7.pdf")});
        QCOMPARE((*Dialogs)->Asked.last(), QStringLiteral("Guardar una copia del archivo impreso"));
        QCOMPARE(ReadAll(copy), ReadAll(written));
        QVERIFY(PdfText(copy).contains(QStringLiteral("Factura")));

        // Declined, nothing is asked further.
        (*Messages)->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE((*Dialogs)->Proposed.size(), 1);
    }

    void theDesignerAddsADroppedFieldAndSavesIt() {
        AddReport(*Data, Group, QStringLiteral("Quote"), 1, {QStringLiteral("MASTER")},
                  QByteArray(R"(<CorvelanReport version="1" name="Quote">
  <MasterData dataset="REPORTS" height="6"><Text left="0" top="0" width="40" height="5">Row</Text></MasterData>
</CorvelanReport>)"));
        AddReport(*Data, Group, QStringLiteral("Other"), 2, {});
        TCallerModel caller(*Setup->DBController());
        caller.InitializeReports();
        caller.Main->Open();
        auto controller = NewController(&caller);
        controller->Run(QStringLiteral("Quotes"));
        bool designed = false;
        QTimer::singleShot(0, this, [&designed] {
            auto* designer = OpenWindow<TReportDesignerView>();
            QVERIFY(designer);
            // Whatever fails below, the designer must close or the test waits for ever.
            const auto closeAnyway = qScopeGuard([designer] { designer->close(); });
            // The caller's dataset and the variables are listed.
            const auto fields =
                designer->DataTree->findItems(QStringLiteral("CD_REPORT"), Qt::MatchRecursive);
            QCOMPARE(fields.size(), 1);
            QCOMPARE(designer->DataTree->findItems(QStringLiteral("User Code"), Qt::MatchRecursive).size(),
                     1);
            TReportDesignCanvas* canvas = designer->Canvas;
            const int band = 0; // the master data band
            const QPointF at = canvas->ObjectRect(band, 0).topRight() + QPointF(40, 3);
            DropExpression(canvas, at, TReportDataTree::ExpressionOf(fields.first()));
            QCOMPARE(canvas->SelectedObject(), 1);
            QCOMPARE(designer->EditText->text(), QStringLiteral("[\"REPORTS\".\"CD_REPORT\"]"));
            designer->RefreshPreview();
            QVERIFY(!designer->PreviewImage->pixmap().isNull());
            QVERIFY(designer->PreviewMessage->text().isEmpty());
            QTest::mouseClick(designer->BtnSave, Qt::LeftButton);
            QTest::mouseClick(designer->BtnClose, Qt::LeftButton);
            designed = true;
        });
        QTest::mouseClick(ReportTree::RowOf(controller->View()->TreeView, 0)->BtnDesignReport,
                          Qt::LeftButton);
        QVERIFY(designed);

        // The preview exports what it shows where the user says.
        controller->PreviewReport(0);
        TReportPreview* preview = OpenWindow<TReportPreview>();
        QVERIFY(preview);
        const QString exported = QDir(Folder.path()).filePath(QStringLiteral("quote.pdf"));
        (*Dialogs)->AnswerFile(exported);
        QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("BtnExport")), Qt::LeftButton);
        QCOMPARE((*Dialogs)->Proposed.last(), QStringLiteral("Quote.pdf"));
        QVERIFY((*Desktop)->Opened.isEmpty());
        const QString text = PdfText(exported);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Row\\s+Other"))) &&
                     text.contains(QRegularExpression(QStringLiteral("Row\\s+Quote"))),
                 qPrintable(text));
        QVERIFY(Data->Count(QStringLiteral(
                    "SELECT COUNT(1) FROM REPORTS WHERE CD_REPORT = 'Quote' AND DTT_MODIFY IS NOT NULL")) ==
                1);
    }
};

QTEST_MAIN(ReportingScreenTest)
#include "ReportingScreenTest.moc"
