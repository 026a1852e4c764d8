#include "ControllerPackageTypes.h"
#include "ControllerSynonyms.h"
#include "ControllerWarnings.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.Setup.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "MnfCatalogsDatabase.h"
#include "NamedColors.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewPackageTypes.h"
#include "ViewSynonyms.h"
#include "ViewWarnings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

QString RowText(TMasterDataController& AScreen, int ARow, const QString& AName) {
    return AScreen.RowWidget(ARow).findChild<QLabel*>(AName)->text();
}

} // namespace

// The synonyms, package-types and warnings screens, driven by keys and buttons.
class MnfCatalogsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<MnfCatalogsDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetErrorNotifier([this](const QString& AText) { FErrors << AText; });
        FManager = std::make_unique<TControllersManager>();
        FErrors.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void synonymsAreTypedInUpperCaseAndCheckedBeforeSaving() {
        FDB->AddSynonym(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"));
        FDB->AddSynonym(QStringLiteral("DIM_Y"), QStringLiteral("ALTO"), QStringLiteral("HEIGHT"));
        TSynonymsController& screen = Open<TSynonymsController>(QStringLiteral("TSynonymsController"));
        TSynonymsView* view = screen.SynonymsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Synonyms"));
        QCOMPARE(view->LabelNotAssignedFields->text(), QStringLiteral("Not Assigned Fields"));
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(RowText(screen, 0, QStringLiteral("textSYNONYM_NAME")), QStringLiteral("ANCHO"));
        QCOMPARE(RowText(screen, 1, QStringLiteral("textSYNONYM_NAME")), QStringLiteral("ALTO && HEIGHT"));
        QCOMPARE(view->ListBoxNotAssignedFields->count(), 28);

        // A second row for DIM_X, typed in lower case.
        view->ShowEditPage();
        QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F4);
        QTest::keyClicks(view->EditFIELD_NAME, QStringLiteral("dim_x"));
        QCOMPARE(view->EditFIELD_NAME->text(), QStringLiteral("DIM_X"));
        Retype(view->EditSYNONYM_NAME, QStringLiteral("fondo"));
        QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The provided Field Name exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        // Rules, then a valid save that takes DIM_Z out of the not-assigned list.
        const QList<std::pair<QString, QString>> refused{
            {QStringLiteral("ANCHO"), QStringLiteral("The Synonym must not be Repeated.")},
            {QStringLiteral("HEIGHT"), QStringLiteral("The Synonym must not be Repeated.")},
            {QStringLiteral("DIM_Y"), QStringLiteral("The Synonym must not be a Field Name.")},
            {QStringLiteral("A-B"), QStringLiteral("Synoym Name contains invalid character: -")}};
        Retype(view->EditFIELD_NAME, QStringLiteral("DIM_Z"));
        for (const auto& [synonym, message] : refused) {
            Retype(view->EditSYNONYM_NAME, synonym);
            QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F9);
            QCOMPARE(view->StatusText(), message);
            QCOMPARE(view->Mode(), TMode::fmEdit);
        }
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SYNONYMS")), 2);
        Retype(view->EditSYNONYM_NAME, QStringLiteral("FONDO"));
        QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(screen.GetSynonyms().value(QStringLiteral("DIM_Z")).SynonymName, QStringLiteral("FONDO"));
        QVERIFY(
            view->ListBoxNotAssignedFields->findItems(QStringLiteral("DIM_Z"), Qt::MatchExactly).isEmpty());
        QCOMPARE(view->ListBoxNotAssignedFields->count(), 27);

        // Modifying only the second synonym keeps the first; its own synonym is no repeat.
        QVERIFY(screen.LocateCode(QStringLiteral("DIM_X")));
        QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F3);
        QCOMPARE(view->EditSYNONYM_NAME->text(), QStringLiteral("ANCHO"));
        Retype(view->EditSYNONYM_TWO, QStringLiteral("DIM_Y"));
        QTest::keyClick(view->EditSYNONYM_TWO, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The Synonym must not be a Field Name."));
        Retype(view->EditSYNONYM_TWO, QStringLiteral("ancho_2"));
        QTest::keyClick(view->EditSYNONYM_TWO, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const TSynonymDictionary synonyms = screen.GetSynonyms();
        QCOMPARE(synonyms.value(QStringLiteral("DIM_X")).SynonymName, QStringLiteral("ANCHO"));
        QCOMPARE(synonyms.value(QStringLiteral("DIM_X")).SynonymTwo, QStringLiteral("ANCHO_2"));

        // A deleted row leaves the next dictionary at once.
        QVERIFY(screen.LocateCode(QStringLiteral("DIM_Y")));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditSYNONYM_NAME, Qt::Key_F2);
        QVERIFY(!screen.GetSynonyms().contains(QStringLiteral("DIM_Y")));
        view->close();
    }

    void packageTypesNeedTheirDecimalsAndKeepUsedCodes() {
        FDB->AddPackageType(QStringLiteral("BOX"), QStringLiteral("CARDBOARD"));
        FDB->AddItemType(QStringLiteral("010"), QStringLiteral("BOX"), {});
        auto& screen = Open<TPackageTypesController>(QStringLiteral("TPackageTypesController"));
        TPackageTypesView* view = screen.PackageTypesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Package Types"));
        QCOMPARE(view->LabelUnits->text(), QStringLiteral("Unit/pkg"));
        QCOMPARE(RowText(screen, 0, QStringLiteral("textDS_PACKAGE_TYPE")), QStringLiteral("CARDBOARD"));

        // No weight: the mandatory-field check; then saved without a name.
        view->ShowEditPage();
        QTest::keyClick(view->EditCD_PACKAGE_TYPE, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_PACKAGE_TYPE, QStringLiteral("PAL"));
        Retype(view->EditDEC_UNITS_PACKAGE, QStringLiteral("12"));
        Retype(view->EditDEC_VOLUME, QStringLiteral("1.5"));
        QTest::keyClick(view->EditDEC_VOLUME, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        Retype(view->EditDEC_EMPTY_WEIGHT, QStringLiteral("20"));
        QTest::keyClick(view->EditDEC_VOLUME, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PACKAGE_TYPES WHERE CD_PACKAGE_TYPE = 'PAL' "
                                           "AND DS_PACKAGE_TYPE IS NULL AND DEC_EMPTY_WEIGHT = 20")),
                 1);

        // A duplicate code keeps the edit page.
        QTest::keyClick(view->EditDS_PACKAGE_TYPE, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_PACKAGE_TYPE, QStringLiteral("BOX"));
        for (QLineEdit* edit :
             {view->EditDEC_UNITS_PACKAGE, view->EditDEC_EMPTY_WEIGHT, view->EditDEC_VOLUME})
            Retype(edit, QStringLiteral("1"));
        QTest::keyClick(view->EditDEC_VOLUME, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->Pages->currentIndex(), 1);

        // A failed insert reaches the error handler and leaves the record being edited.
        FDB->Exec(
            QStringLiteral("ALTER TABLE PACKAGE_TYPES ADD CONSTRAINT CK_VOLUME CHECK (DEC_VOLUME < 100)"));
        Retype(view->EditCD_PACKAGE_TYPE, QStringLiteral("BIG"));
        Retype(view->EditDEC_VOLUME, QStringLiteral("500"));
        QStringList reported;
        TExceptionGuard::SetHandler(
            [&reported](const TFailureReport& AReport) { reported << AReport.Message; });
        const auto restore = qScopeGuard([] { TExceptionGuard::SetHandler(nullptr); });
        QTest::keyClick(view->EditDEC_VOLUME, Qt::Key_F9);
        QCOMPARE(reported, QStringList{"Insert imposible!  There is a problem with this operation"});
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(screen.EditItem());
        QTest::keyClick(view->EditDEC_VOLUME, Qt::Key_Escape);

        // A used package type keeps its code and stays.
        QVERIFY(screen.LocateCode(QStringLiteral("BOX")));
        QTest::keyClick(view->EditDS_PACKAGE_TYPE, Qt::Key_F3);
        QVERIFY(!view->EditCD_PACKAGE_TYPE->isEnabled() || view->EditCD_PACKAGE_TYPE->isReadOnly());
        QTest::keyClick(view->EditDS_PACKAGE_TYPE, Qt::Key_Escape);
        QTest::keyClick(view->EditDS_PACKAGE_TYPE, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code BOX exists in the table ITEM_TYPES. Not deletable."));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PACKAGE_TYPES")), 2);
        view->close();
    }

    void warningColoursAreStoredAsSignedArgb() {
        FDB->AddWarning(QStringLiteral("FRAGILE"), QStringLiteral("Glass"), StoredColor(0xFF0000FFu));
        FDB->AddWarning(QStringLiteral("ODD"), QStringLiteral("Unnamed colour"), 0x12345678);
        auto& screen = Open<TWarningsController>(QStringLiteral("TWarningsController"));
        TWarningsView* view = screen.WarningsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Warnings"));
        QCOMPARE(view->BtnPlayMedia->text(), QStringLiteral("Play Media"));
        QCOMPARE(RowText(screen, 0, QStringLiteral("textDS_WARNING")), QStringLiteral("Glass"));
        QVERIFY(screen.RowWidget(0).findChild<QPushButton*>(QStringLiteral("BtnOrderByCodigo")));
        QCOMPARE(view->ComboBoxCOLOR_PATTERN->currentText(), QStringLiteral("Blue"));
        QVERIFY(screen.LocateCode(QStringLiteral("ODD")));
        QCOMPARE(view->ComboBoxCOLOR_PATTERN->currentText(), QStringLiteral("#12345678"));

        // A new warning starts at colour 0 and takes opaque green.
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_WARNING, Qt::Key_F4);
        QCOMPARE(screen.EditItem()->Field(QStringLiteral("COLOR_PATTERN")).AsInteger(), 0);
        QTest::keyClicks(view->EditCD_WARNING, QStringLiteral("GREEN"));
        QTest::keyClicks(view->EditDS_WARNING, QStringLiteral("Go"));
        Choose(view->ComboBoxCOLOR_PATTERN, QStringLiteral("Green"));
        QCOMPARE(screen.EditItem()->Field(QStringLiteral("COLOR_PATTERN")).AsInteger(), -16744448);
        QTest::keyClick(view->EditDS_WARNING, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT COLOR_PATTERN FROM WARNINGS WHERE CD_WARNING = 'GREEN'")),
                 QStringList{"-16744448"});

        // Delete in the chooser while modifying empties the colour; the accept refuses it.
        QTest::keyClick(view->EditDS_WARNING, Qt::Key_F3);
        view->ComboBoxCOLOR_PATTERN->setFocus();
        QTest::keyClick(view->ComboBoxCOLOR_PATTERN, Qt::Key_Delete);
        QVERIFY(screen.EditItem()->Field(QStringLiteral("COLOR_PATTERN")).IsNull());
        QCOMPARE(view->ComboBoxCOLOR_PATTERN->currentIndex(), -1);
        QTest::keyClick(view->EditDS_WARNING, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->EditDS_WARNING, Qt::Key_Escape);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT COLOR_PATTERN FROM WARNINGS WHERE CD_WARNING = 'GREEN'")),
                 QStringList{"-16744448"});
        view->close();
    }

    void warningSoundsAreImportedDeletedAndNeverDropped() {
        FDB->AddWarning(QStringLiteral("FRAGILE"), QStringLiteral("Glass"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beep.mp3"));
        const QByteArray sound = QByteArray("ID3\x03\x00\xff", 6) + QByteArray(5000, '\x01');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sound);
        }
        auto& screen = Open<TWarningsController>(QStringLiteral("TWarningsController"));
        TWarningsView* view = screen.WarningsView();
        view->ShowEditPage();
        const TTestDialogs dialogs;
        const TTestMessages messages;

        // Cancelled, then imported: the exact bytes, and the shown record has them.
        QTest::mouseClick(view->BtnImportSound, Qt::LeftButton);
        QCOMPARE(dialogs->Asked, QStringList{"Import of files"});
        QVERIFY(!FDB->Sound(QStringLiteral("FRAGILE")).isValid());
        dialogs->AnswerFile(path);
        QTest::mouseClick(view->BtnImportSound, Qt::LeftButton);
        QCOMPARE(FDB->Sound(QStringLiteral("FRAGILE")).toByteArray(), sound);
        QCOMPARE(view->StatusText(), QStringLiteral("Sound assigned"));
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("WARN_SOUND")).AsBytes(), sound);

        // No keeps the sound; Yes deletes it.
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnDeleteSound, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Do you really want to delete current sound?"));
        QCOMPARE(FDB->Sound(QStringLiteral("FRAGILE")).toByteArray(), sound);
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnDeleteSound, Qt::LeftButton);
        QVERIFY(!FDB->Sound(QStringLiteral("FRAGILE")).isValid());

        // A drop only tests the names.
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.filePath(QStringLiteral("a.wav")))});
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->DropTargetSound, &enter);
        QVERIFY(enter.isAccepted());
        QCoreApplication::sendEvent(view->DropTargetSound, &drop);
        QCOMPARE(screen.DroppedSounds(), QStringList{"beep.mp3"});
        QVERIFY(!FDB->Sound(QStringLiteral("FRAGILE")).isValid());

        // Removed by another connection before the import.
        FDB->Exec(QStringLiteral("DELETE FROM WARNINGS"));
        dialogs->AnswerFile(path);
        QTest::mouseClick(view->BtnImportSound, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Not found!"));
        QCOMPARE(FErrors, QStringList());

        // With an empty list the sound buttons do nothing.
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QVERIFY(!screen.ShowItem());
        const auto asked = dialogs->Asked.size();
        const auto confirmed = messages->Asked().size();
        QTest::mouseClick(view->BtnImportSound, Qt::LeftButton);
        QTest::mouseClick(view->BtnDeleteSound, Qt::LeftButton);
        QCOMPARE(dialogs->Asked.size(), asked);
        QCOMPARE(messages->Asked().size(), confirmed);
        view->close();
    }

    void aControllerNeverRunIsTheSynonymsLookup() {
        FDB->AddSynonym(QStringLiteral("EXPLANATION"), QStringLiteral("NOTA"));
        auto synonyms =
            std::make_shared<const TSynonymDictionary>(TSynonymsController(*FSetup).GetSynonyms());
        QCOMPARE(synonyms->value(QStringLiteral("EXPLANATION")).SynonymName, QStringLiteral("NOTA"));
    }

    void spanishScreensTakeTheirTexts() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        auto& synonyms = Open<TSynonymsController>(QStringLiteral("TSynonymsController"));
        QCOMPARE(synonyms.SynonymsView()->windowTitle(), QStringLiteral("Sinónimos"));
        QCOMPARE(synonyms.SynonymsView()->LabelNotAssignedFields->text(),
                 QStringLiteral("Campos no assignados"));
        auto& packages = Open<TPackageTypesController>(QStringLiteral("TPackageTypesController"));
        QCOMPARE(packages.PackageTypesView()->LabelEmptyWeight->text(), QStringLiteral("Tara"));
        auto& warnings = Open<TWarningsController>(QStringLiteral("TWarningsController"));
        QCOMPARE(warnings.WarningsView()->windowTitle(), QStringLiteral("Avisos"));
        QCOMPARE(warnings.WarningsView()->TextDropTargetSound->text(), QStringLiteral("Archivo de Sonido"));
        QCOMPARE(warnings.WarningsView()->BtnDeleteSound->text(), QStringLiteral("Eliminar Sonido"));
        for (QWidget* view :
             std::initializer_list<QWidget*>{synonyms.View(), packages.View(), warnings.View()})
            view->close();
    }

private:
    template <class TController> TController& Open(const QString& AClass) {
        auto& screen = static_cast<TController&>(OpenScreen(*FManager, *FSetup, AClass));
        return screen;
    }
    static void Choose(TColorComboBox* ACombo, const QString& AName) {
        const int index = ACombo->findText(AName);
        QVERIFY(index >= 0);
        ACombo->setCurrentIndex(index);
        emit ACombo->activated(index);
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<MnfCatalogsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QStringList FErrors;
};

QTEST_MAIN(MnfCatalogsScreenTest)
#include "MnfCatalogsScreenTest.moc"
