// The export and import screens of the basic-data folder on an embedded enterprise
// database, driven as a user would.
#include "CatalogueTemplate.h"
#include "ControllerExportData.h"
#include "ControllerImportData.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Cp1252.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlExportData.h"
#include "IntlImportData.h"
#include "ModelExportData.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ToolsControllers.h"
#include "ViewExportData.h"
#include "ViewImportData.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The catalogue tables, each after the tables that refer to it.
const QStringList CatalogueTables{
    "ITEM_PROPERTIES", "CONFIGURATIONS", "PRICE_LIST",   "ITEMS",           "SYNONYMS",      "ITEM_TYPES",
    "WARNINGS",        "COLORS",         "MNF_STATIONS", "MEASURE_UNITS",   "PACKAGE_TYPES", "PRICE_SCHEMA",
    "FAMILIES",        "CATALOGUES",     "PROPERTIES",   "PROPERTY_GROUPS", "PROPERTY_TYPES"};

const QString ExportClass = QStringLiteral("TExportDataController");
const QString ImportClass = QStringLiteral("TImportDataController");

// Every file under the folder by its path relative to it, sorted.
QStringList FilesUnder(const QString& AFolder) {
    QStringList files;
    QDirIterator it(AFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(AFolder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList Entries(const QListWidget& AList) {
    QStringList names;
    for (int i = 0; i < AList.count(); ++i)
        names << AList.item(i)->text();
    return names;
}

int TickedCount(const QListWidget& AList) {
    int ticked = 0;
    for (int i = 0; i < AList.count(); ++i)
        ticked += AList.item(i)->checkState() == Qt::Checked ? 1 : 0;
    return ticked;
}

void Tick(QListWidget& AList, const QString& AEntry) {
    const QList<QListWidgetItem*> found = AList.findItems(AEntry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    found.first()->setCheckState(Qt::Checked);
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class BasicDataScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterToolsControllers();
    }

    void init() {
        FHome = std::make_unique<QTemporaryDir>();
        FSavedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(FHome->path()));
        FDB = std::make_unique<EnterpriseCopy>();
        for (const QString& table : CatalogueTables)
            FDB->Exec(QStringLiteral("DELETE FROM ") + table);
        FSetup = std::make_unique<TSetup>();
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FSetup->SetDBController(FDB->NewController());
        FSetup->DBController()->OpenConnection();
        FUser = FDB->Column(QStringLiteral("SELECT FIRST 1 CD_USER FROM USERS ORDER BY CD_USER")).value(0);
        QVERIFY(!FUser.isEmpty());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(FUser);
        FSetup->SetUserLogged(std::move(user));
        FManager = std::make_unique<TControllersManager>();
        FFailures.clear();
        TExceptionGuard::SetHandler([this](const TFailureReport& AReport) { FFailures << AReport.Message; });
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        TExceptionGuard::SetHandler({});
        FSetup.reset();
        FDB.reset();
        qputenv("HOME", FSavedHome);
        FHome.reset();
    }

    void bothScreensOpenWithTheirCaptionTextsAndUntickedLists() {
        TExportDataController& exporter = Open<TExportDataController>(ExportClass);
        TExportDataView* view = exporter.ExportDataView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Export Data from Current Enterprise"));
        QCOMPARE(view->BtnItemsTables->objectName(), QStringLiteral("BtnExportItemsTables"));
        QCOMPARE(view->BtnItemsTables->text(), QStringLiteral("Export Items Tables"));
        QCOMPARE(view->LabelPath->text(), QStringLiteral("Export Path"));
        QCOMPARE(view->ListBoxAuxTables->count(), 8);
        QCOMPARE(view->ListBoxTables->count(), 19);
        QCOMPARE(Entries(*view->ListBoxItemsTables), TExportDataModel::ItemsTableNames());
        QCOMPARE(Entries(*view->ListBoxDocuments).last(), QStringLiteral("EVNT_CB"));
        for (QListWidget* list :
             {view->ListBoxAuxTables, view->ListBoxTables, view->ListBoxItemsTables, view->ListBoxDocuments})
            QCOMPARE(TickedCount(*list), 0);

        TImportDataController& importer = Open<TImportDataController>(ImportClass);
        TImportDataView* importView = importer.ImportDataView();
        QCOMPARE(importView->windowTitle(), QStringLiteral("Import data to current enterprise"));
        QCOMPARE(Entries(*importView->ListBoxAuxTables).value(1), QStringLiteral("PRICE_SCHEMA"));
        QCOMPARE(importView->ListBoxAuxTables->count(), 9);
        QCOMPARE(importView->GroupBoxConflictCase->title(), QStringLiteral("In case of conflict:"));
        QVERIFY(importView->RBtnUpdate->isChecked());
        QVERIFY(!importView->RBtnDoNotImport->isChecked());
        QCOMPARE(FManager->Count(), 2);

        QTest::mouseClick(importView->BtnClose, Qt::LeftButton);
        QTest::mouseClick(view->BtnClose, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    // Spanish texts on the controls, the English caption on opening, the common caption
    // after the language's texts are renewed, the messages of the unbuilt buttons in
    // English.
    void aSpanishUserSeesSpanishControlsAndEnglishCaptionsAndMessages() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TExportDataView* exportView = Open<TExportDataController>(ExportClass).ExportDataView();
        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        QCOMPARE(exportView->BtnItemsTables->text(), QStringLiteral("Exportar Tablas Artículos"));
        QCOMPARE(exportView->CheckBoxItems->text(), QStringLiteral("Tablas de Artículos"));
        QCOMPARE(importView->BtnPath->text(), QStringLiteral("Selectina desde dónde"));
        QCOMPARE(importView->RBtnDoNotImport->text(), QStringLiteral("No importar"));
        QCOMPARE(exportView->windowTitle(), QStringLiteral("Export Data from Current Enterprise"));
        QCOMPARE(importView->windowTitle(), QStringLiteral("Import data to current enterprise"));

        FManager->BroadcastMessage(0, 2);
        QCOMPARE(exportView->windowTitle(), QStringLiteral("Exportación de Datos"));
        QCOMPARE(importView->windowTitle(), QStringLiteral("Importación de Datos"));
        QCOMPARE(importView->LabelImportingMessages->text(), QStringLiteral("Mensajes de Importación"));

        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        for (TBasicDataView* view :
             {static_cast<TBasicDataView*>(exportView), static_cast<TBasicDataView*>(importView)})
            for (QPushButton* button : {view->BtnAuxTables, view->BtnTables, view->BtnDocuments})
                QTest::mouseClick(button, Qt::LeftButton);
        QStringList shown;
        for (const auto& asked : messages->Asked())
            shown << asked.Text;
        QCOMPARE(shown,
                 (QStringList{"Export Aux Tables still not developed", "Export Tables still not developed",
                              "Export Documents still not developed", "Import Aux Tables still not developed",
                              "Import Tables still not developed", "Import Documents still not developed"}));
    }

    // The items box ticks all fourteen entries; the export then writes every table with
    // the station and colour pictures, and the import of that folder into the emptied
    // catalogue reads the colour pictures but not the station pictures.
    void theWholeItemsListGoesOutAndBackWithoutStationPictures() {
        AddCatalogue();
        QTemporaryDir folder;
        TExportDataView* exportView = Open<TExportDataController>(ExportClass).ExportDataView();
        exportView->EditPATH_NAME->setText(folder.path());
        QTest::mouseClick(exportView->CheckBoxItems, Qt::LeftButton);
        QCOMPARE(TickedCount(*exportView->ListBoxItemsTables), 14);
        QCOMPARE(TickedCount(*exportView->ListBoxTables), 0);
        QTest::mouseClick(exportView->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures, QStringList());
        const QStringList written = FilesUnder(folder.path());
        for (const char* file : {"PROPERTY_TYPES.TXT", "CATALOGUES.TXT", "ITEMS.TXT", "PRICES.TXT",
                                 "CONFIGURATIONS.TXT", "ITEM_PROPERTIES.TXT", "MNF_STATIONS_IMAGES/CUT.PNG",
                                 "COLOR_IMAGES/oak.png", "EXPANDED_A1.TXT"})
            QVERIFY2(written.contains(QLatin1String(file)), file);
        QVERIFY(exportView->Panel1->isEnabled());

        // Unticking the box unticks the list again; an entry ticked by hand leaves the box.
        QTest::mouseClick(exportView->CheckBoxItems, Qt::LeftButton);
        QCOMPARE(TickedCount(*exportView->ListBoxItemsTables), 0);
        Tick(*exportView->ListBoxItemsTables, QStringLiteral("ITEMS"));
        QVERIFY(!exportView->CheckBoxItems->isChecked());

        for (const QString& table : CatalogueTables)
            FDB->Exec(QStringLiteral("DELETE FROM ") + table);
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        importView->EditPATH_NAME->setText(folder.path());
        QTest::mouseClick(importView->CheckBoxItems, Qt::LeftButton);
        QTest::mouseClick(importView->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures, QStringList());
        QVERIFY2(messages->Asked().empty(),
                 qPrintable(messages->Asked().empty() ? QString() : messages->Asked().front().Text));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_ITEM FROM ITEMS")), QStringList{"A1"});
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CAST(IMG_PHOTO AS VARCHAR(20)) FROM COLORS")),
                 QStringList{"colour picture"});
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_MNF_STATION || '|' || COALESCE(CAST(IMG_PHOTO AS "
                                            "VARCHAR(20)), '<none>') FROM MNF_STATIONS")),
                 QStringList{"CUT|<none>"});
        QCOMPARE(
            FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE SCRIPT_INITIAL STARTING "
                                      "WITH 'start;' AND SCRIPT_FINAL STARTING WITH 'end;'")),
            1);
    }

    // The whole items list of the shipped catalogue, ticked as the list gives it (item
    // types before the stations and warnings they name), comes in as the first login's
    // import brings it: every row, no message of a refused statement.
    void theShippedCatalogueComesInWholeThroughTheItemsList() {
        TImportDataView* view = Open<TImportDataController>(ImportClass).ImportDataView();
        view->EditPATH_NAME->setText(ShippedCatalogueFolder(true));
        QTest::mouseClick(view->CheckBoxItems, Qt::LeftButton);
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures, QStringList());
        QVERIFY2(!view->MemoMessages->toPlainText().contains(QLatin1String("problem")),
                 qPrintable(view->MemoMessages->toPlainText().left(2000)));
        TemplateCopy reference(CatalogueTemplate(true).File, QStringLiteral("ENT_01"));
        for (const char* table : {"ITEM_TYPES", "ITEMS", "ITEM_PROPERTIES", "CONFIGURATIONS", "PRICE_LIST"}) {
            const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table);
            QVERIFY2(reference.Count(count) > 0, table);
            QCOMPARE(FDB->Count(count), reference.Count(count));
        }
    }

    // One malformed row of the shipped catalogue (the last item's line cut short) stops the
    // whole run: the memo and a message box say which file, line and field, in the user's
    // language, and no table of the catalogue takes a row.
    void aMalformedRowStopsTheWholeImportAndSaysWhere() {
        QTemporaryDir folder;
        for (const QString& name : QDir(ShippedCatalogueFolder(true)).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(ShippedCatalogueFolder(true)).filePath(name),
                                QDir(folder.path()).filePath(name)));
        const QString items = QDir(folder.path()).filePath(QStringLiteral("ITEMS.TXT"));
        QFile file(items);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        const qsizetype lastLine = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        file.resize(lastLine + 30);
        file.seek(lastLine + 30);
        file.write("\r\n");
        file.close();
        const int line = int(bytes.left(lastLine).count('\n')) + 1;
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        TImportDataView* view = Open<TImportDataController>(ImportClass).ImportDataView();
        view->EditPATH_NAME->setText(folder.path());
        QTest::mouseClick(view->CheckBoxItems, Qt::LeftButton);
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        const QString said =
            QStringLiteral("No se pueden importar los datos básicos: el archivo «%1», línea %2: la "
                           "línea termina tras 30 de ")
                .arg(QDir::toNativeSeparators(items))
                .arg(line);
        QCOMPARE(FFailures, QStringList());
        QCOMPARE(messages->Asked().size(), size_t(1));
        const QString asked = messages->Asked().front().Text;
        QVERIFY2(asked.startsWith(said), qPrintable(asked));
        QVERIFY2(view->MemoMessages->toPlainText().contains(said),
                 qPrintable(view->MemoMessages->toPlainText()));
        for (const QString& table : CatalogueTables)
            QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ") + table), 0);
        QVERIFY(view->Panel1->isEnabled());
    }

    void configurationsAloneWriteOnlyTheirFiles() {
        AddCatalogue();
        QTemporaryDir folder;
        TExportDataView* view = Open<TExportDataController>(ExportClass).ExportDataView();
        view->EditPATH_NAME->setText(folder.path());
        Tick(*view->ListBoxItemsTables, QStringLiteral("CONFIGURATIONS"));
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures, QStringList());
        QCOMPARE(FilesUnder(folder.path()), (QStringList{"CONFIGURATIONS.TXT", "FINAL_0001_A1.TXT",
                                                         "INITIAL_0001_A1.TXT", "ITEM_PROPERTIES.TXT"}));
    }

    // With no existing folder in the edit the export goes to the documents' EXPORT_DATA
    // (created) and the edit shows it; the import refuses and touches nothing.
    void withoutAFolderTheExportUsesTheDocumentsAndTheImportRefuses() {
        AddCatalogue();
        TExportDataView* exportView = Open<TExportDataController>(ExportClass).ExportDataView();
        Tick(*exportView->ListBoxItemsTables, QStringLiteral("CATALOGUES"));
        QTest::mouseClick(exportView->BtnItemsTables, Qt::LeftButton);
        const QString target = QDir(FSetup->GetDocumentFolder()).filePath(QStringLiteral("EXPORT_DATA"));
        QVERIFY(target.startsWith(FHome->path()));
        QCOMPARE(exportView->EditPATH_NAME->text(), QDir::toNativeSeparators(target));
        QCOMPARE(FilesUnder(target), QStringList{"CATALOGUES.TXT"});

        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        importView->MemoMessages->setPlainText(QStringLiteral("earlier run"));
        Tick(*importView->ListBoxItemsTables, QStringLiteral("CATALOGUES"));
        FDB->Exec(QStringLiteral("DELETE FROM CATALOGUES"));
        for (const QString& typed : {QString(), QDir(FHome->path()).filePath(QStringLiteral("missing"))}) {
            importView->EditPATH_NAME->setText(typed);
            QTest::mouseClick(importView->BtnItemsTables, Qt::LeftButton);
        }
        QCOMPARE(FFailures, (QStringList{"Folder doesn't exists", "Folder doesn't exists"}));
        QCOMPARE(importView->MemoMessages->toPlainText(), QStringLiteral("earlier run"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CATALOGUES")), 0);
        QVERIFY(importView->Panel1->isEnabled());

        // Nothing ticked: the memo is emptied and nothing is read.
        importView->EditPATH_NAME->setText(target);
        TBasicDataView::TickAll(*importView->ListBoxItemsTables, false);
        QTest::mouseClick(importView->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(importView->MemoMessages->toPlainText(), QString());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CATALOGUES")), 0);
    }

    // "Do not Import" keeps the existing row and lists it in the memo; "Update Destiny"
    // replaces it.
    void theConflictOptionDecidesOverExistingRows() {
        FDB->Exec(QStringLiteral("INSERT INTO CATALOGUES (CD_CATALOGUE, DS_CATALOGUE) VALUES ('C1', 'Old')"));
        QTemporaryDir folder;
        {
            TExportDataView* view = Open<TExportDataController>(ExportClass).ExportDataView();
            view->EditPATH_NAME->setText(folder.path());
            Tick(*view->ListBoxItemsTables, QStringLiteral("CATALOGUES"));
            QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        }
        FDB->Exec(QStringLiteral("UPDATE CATALOGUES SET DS_CATALOGUE = 'Changed'"));
        TImportDataView* view = Open<TImportDataController>(ImportClass).ImportDataView();
        view->EditPATH_NAME->setText(folder.path());
        Tick(*view->ListBoxItemsTables, QStringLiteral("CATALOGUES"));
        QTest::mouseClick(view->RBtnDoNotImport, Qt::LeftButton);
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures, QStringList());
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_CATALOGUE FROM CATALOGUES")), QStringList{"Changed"});
        QCOMPARE(view->MemoMessages->toPlainText(),
                 QStringLiteral("Catalogues: CD_CATALOGUE \"'C1'\" exists previously. Not updated!"));

        QTest::mouseClick(view->RBtnUpdate, Qt::LeftButton);
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_CATALOGUE FROM CATALOGUES")), QStringList{"Old"});
        QCOMPARE(view->MemoMessages->toPlainText(), QString());
    }

    // While the progress window runs, a second click starts nothing, the controls are
    // disabled and the window refuses to close; afterwards it closes.
    void aRunHoldsTheScreenOffUntilItEnds() {
        AddCatalogue();
        QTemporaryDir folder;
        TExportDataController& controller = Open<TExportDataController>(ExportClass);
        TExportDataView* view = controller.ExportDataView();
        view->EditPATH_NAME->setText(folder.path());
        QTest::mouseClick(view->CheckBoxItems, Qt::LeftButton);
        bool checked = false;
        QTimer::singleShot(0, view, [&] {
            QVERIFY(controller.Running());
            QVERIFY(!view->Panel1->isEnabled());
            TProgressMonitor* progress = controller.Model().FProgress;
            QVERIFY(progress != nullptr);
            QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
            controller.OnClick_ItemsTables();
            // A second run would have ended and taken the progress window from the model.
            QCOMPARE(controller.Model().FProgress, progress);
            QVERIFY(!view->close());
            QVERIFY(view->isVisible());
            QCOMPARE(view->StatusText(), TIntlExportData::TextRunInProgress);
            QVERIFY(!controller.QueryProgramClose());
            checked = true;
        });
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(FFailures, QStringList());
        QVERIFY(!controller.Running());
        QVERIFY(view->Panel1->isEnabled());
        QVERIFY(controller.QueryProgramClose());
        QVERIFY(view->close());
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    void aFailingStepEndsTheRunAndFreesTheScreen() {
        AddCatalogue();
        // A line break cannot go into a fixed-width line.
        FDB->Exec(QStringLiteral("UPDATE ITEMS SET DS_ITEM = :d"), {{"d", QStringLiteral("Mesa\nRoble")}});
        QTemporaryDir folder;
        TExportDataController& controller = Open<TExportDataController>(ExportClass);
        TExportDataView* view = controller.ExportDataView();
        view->EditPATH_NAME->setText(folder.path());
        QTest::mouseClick(view->CheckBoxItems, Qt::LeftButton);
        QTest::mouseClick(view->BtnItemsTables, Qt::LeftButton);
        QCOMPARE(FFailures.size(), 1);
        QVERIFY2(FFailures.first().contains(QStringLiteral("ITEMS.TXT")), qPrintable(FFailures.first()));
        // The tables before ITEMS were written, CONFIGURATIONS after it was not.
        const QStringList written = FilesUnder(folder.path());
        QVERIFY(written.contains(QStringLiteral("SYNONYMS.TXT")));
        QVERIFY(!written.contains(QStringLiteral("CONFIGURATIONS.TXT")));
        QVERIFY(!controller.Running());
        QVERIFY(view->Panel1->isEnabled());
        QVERIFY(controller.Model().FProgress == nullptr);
    }

    void theFolderButtonAsksThroughTheDialogs() {
        TTestDialogs dialogs;
        TExportDataView* view = Open<TExportDataController>(ExportClass).ExportDataView();
        view->EditPATH_NAME->setText(QStringLiteral("/no/such/folder"));
        dialogs->AnswerFolder(FHome->path());
        QTest::mouseClick(view->BtnPath, Qt::LeftButton);
        QCOMPARE(view->EditPATH_NAME->text(), QDir::toNativeSeparators(FHome->path()));
        // Cancelled: the edit keeps its folder, where the dialog opened.
        QTest::mouseClick(view->BtnPath, Qt::LeftButton);
        QCOMPARE(view->EditPATH_NAME->text(), QDir::toNativeSeparators(FHome->path()));
        QCOMPARE(dialogs->Asked,
                 (QStringList{"Select a folder where export files", "Select a folder where export files"}));
        QCOMPARE(dialogs->Started,
                 (QStringList{FSetup->GetDocumentFolder(), QDir::toNativeSeparators(FHome->path())}));

        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        QTest::mouseClick(importView->BtnPath, Qt::LeftButton);
        QCOMPARE(dialogs->Asked.last(), QStringLiteral("Select a folder from where import files"));
    }

    // Closing keeps the folder and the bounds for the user; a layout without a width is
    // ignored, folder included.
    void theLayoutKeepsTheFolderPerUserUnlessItHasNoSize() {
        TExportDataView* view = Open<TExportDataController>(ExportClass).ExportDataView();
        const QSize designed = view->size();
        QCOMPARE(designed, QSize(872, 459));
        view->EditPATH_NAME->setText(FHome->path());
        view->resize(900, 480);
        QVERIFY(view->close());
        FlushDeletes();
        view = Open<TExportDataController>(ExportClass).ExportDataView();
        QCOMPARE(view->EditPATH_NAME->text(), FHome->path());
        QCOMPARE(view->size(), QSize(900, 480));
        // The import screen keeps its own.
        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        QCOMPARE(importView->EditPATH_NAME->text(), QString());
        QCOMPARE(importView->size(), QSize(890, 618));
        QVERIFY(view->close());
        QVERIFY(importView->close());
        FlushDeletes();

        TModuleMng stored(*FSetup);
        stored.SetAppModule(TAppModule::amExportData);
        stored.SetAppGroup(TAppGroup::agAdministration);
        stored.ViewLayout().Width = 0;
        stored.ViewLayout().Height = 400;
        stored.ViewLayout().ExportFolder = FHome->path();
        stored.SaveCurrentViewLayout();
        view = Open<TExportDataController>(ExportClass).ExportDataView();
        QCOMPARE(view->EditPATH_NAME->text(), QString());
        QCOMPARE(view->size(), designed);
    }

    void f1AndTheHelpIconOpenTheModulesPage() {
        const TTestXPlatform desktop;
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TExportDataView* exportView = Open<TExportDataController>(ExportClass).ExportDataView();
        QTest::keyClick(exportView->EditPATH_NAME, Qt::Key_F1);
        TImportDataView* importView = Open<TImportDataController>(ImportClass).ImportDataView();
        QTest::mouseClick(importView->ImageHelp, Qt::LeftButton);
        const QString root = FSetup->GetRootHelpPath();
        QCOMPARE(desktop->Opened, (QStringList{(root + "help_es/export_data.html").toLower(),
                                               (root + "help_es/import_data.html").toLower()}));
    }

    void theScreensNeedTheirProfileOptions() {
        QCOMPARE(TControllerClass::Named(ExportClass).Option(), QStringLiteral("ExportData"));
        QCOMPARE(TControllerClass::Named(ImportClass).Option(), QStringLiteral("ImportData"));
        FManager->SetOptionStatus([](const QString& AOption, TMode ADefault) {
            return AOption == QLatin1String("ImportData") ? TMode::fmHidden : ADefault;
        });
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        QVERIFY_THROWS_EXCEPTION(ESilentAbort,
                                 FManager->Instantiate(TControllerClass::Named(ImportClass), *FSetup, false));
        QCOMPARE(FManager->Count(), 0);
        Open<TExportDataController>(ExportClass);
        QCOMPARE(FManager->Count(), 1);
    }

private:
    template <class TController> TController& Open(const QString& AClass) {
        const int index = FManager->Instantiate(TControllerClass::Named(AClass), *FSetup, false);
        return static_cast<TController&>(FManager->Controllers(index));
    }

    // An item with an expanded text and one configuration row with both scripts, a colour
    // with its picture and a station with its photo.
    void AddCatalogue() {
        const QString tax =
            FDB->Column(QStringLiteral("SELECT FIRST 1 CD_TAX FROM TAXES ORDER BY CD_TAX")).value(0);
        FDB->Exec(QStringLiteral("INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX, DS_EXPANDED) "
                                 "VALUES ('A1', 'Y', 'Mesa', :t, 'Roble')"),
                  {{"t", tax}});
        FDB->Exec(QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                                 "SCRIPT_INITIAL, SCRIPT_FINAL) VALUES ('A1', 1, 'X', 'start;', 'end;')"));
        FDB->Exec(
            QStringLiteral("INSERT INTO COLORS (CD_COLOR, DS_COLOR, HAS_ORIENTATION, ALPHA_COLOR, FILE_NAME, "
                           "IMG_PHOTO) VALUES ('OAK', 'Roble', 'N', '#FF000000', 'oak.png', :p)"),
            {{"p", QByteArray("colour picture")}});
        FDB->Exec(
            QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE, IMG_PHOTO) "
                           "VALUES ('CUT', 'Corte', 'Y', :p)"),
            {{"p", QByteArray("station photo")}});
        FDB->Exec(QStringLiteral("INSERT INTO CATALOGUES (CD_CATALOGUE, DS_CATALOGUE) VALUES ('C1', 'Old')"));
    }

    std::unique_ptr<QTemporaryDir> FHome;
    QByteArray FSavedHome;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QString FUser;
    QStringList FFailures;
};

QTEST_MAIN(BasicDataScreensTest)
#include "BasicDataScreensTest.moc"
