// The colours screen on a whole enterprise database, driven by keys, buttons and drops:
// the code rules, a colour in use, the RGBA text and its forms, the picture, the picker
// and dragged rows; and the item screen taking a colour from it.
#include "ControllerColors.h"
#include "ControllerItems.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "ImageFilterConfig.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "ManufacturingControllers.h"
#include "MastersScreens.h"
#include "RecordDrops.h"
#include "RetypeText.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

const QByteArray PngMagic("\x89PNG\r\n\x1a\n", 8);

QString Code(const TMasterDataController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_COLOR")).AsString() : QString();
}

} // namespace

class ColorsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        RegisterManufacturingControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("OAK")},
                                            {QStringLiteral("DS_COLOR"), QStringLiteral("Oak")},
                                            {QStringLiteral("ALPHA_COLOR"), QStringLiteral("#FF806040")}});
        FDB->Add(QStringLiteral("PNTN"), {{QStringLiteral("CODE"), QStringLiteral("100")},
                                          {QStringLiteral("HEX_CODE"), QStringLiteral("#FFF4ED7C")}});
        FDB->AddItem(QStringLiteral("TAB"), {{QStringLiteral("CD_COLOR"), QStringLiteral("WHT")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        ConfigureImageFilter(*FSetup);
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        AppConfig.reset();
        FSetup.reset();
        FDB.reset();
    }

    void rowsShowTheColourAndAreDraggedAsColourRecords() {
        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Colors"));
        QCOMPARE(screen.ListCount(), 3);
        QCOMPARE(Code(screen), QStringLiteral("BLK"));
        QVERIFY(screen.LocateCode(QStringLiteral("OAK")));
        TMasterRowWidget& row = screen.RowWidget(screen.SelectedRow());
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textDS_COLOR"))->text(), QStringLiteral("Oak"));
        QVERIFY(!row.findChild<QLabel*>(QStringLiteral("ColorBoxALPHA_COLOR"))->pixmap().isNull());
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("BtnOrderByDescriptionCaption"))->text(),
                 QStringLiteral("Description"));
        // BLK has no RGBA text: no swatch.
        QVERIFY(row.findChild<QLabel*>(QStringLiteral("ColorBoxALPHA_COLOR")) != nullptr);
        QVERIFY(
            screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("ColorBoxALPHA_COLOR"))->pixmap().isNull());
        QCOMPARE(view->EditHexR->text(), QStringLiteral("80"));
        QCOMPARE(view->EditB->text(), QStringLiteral("64"));
        QCOMPARE(view->EditPrcAlpha->text(), QStringLiteral("1.00000"));
        QVERIFY(!view->ColorBoxALPHA_COLOR->isHidden());
        QVERIFY(view->ComboColorALPHA_COLOR->isHidden());
        QCOMPARE(view->SwatchColor(), QColor(0x80, 0x60, 0x40, 0xFF));

        const QModelIndex oak = view->GridMain->model()->index(screen.SelectedRow(), 0);
        std::unique_ptr<QMimeData> dragged(view->GridMain->model()->mimeData({oak}));
        QString className, key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TColorOrm"));
        QCOMPARE(key, QStringLiteral("OAK"));

        screen.Locate(QStringLiteral("CD_COLOR"), QVariantList{QStringLiteral("ASH")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Colores"));
        QCOMPARE(view->CheckBoxHAS_ORIENTATION->text(), QStringLiteral("Tiene orientación"));
        QCOMPARE(view->DropTargetImageText->text(), QStringLiteral("Archivo de imagen"));
        QCOMPARE(view->LabelDescription->text(), QStringLiteral("Descripción"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        view->close();
    }

    void newCodesFollowTheRulesAndADescriptionFitsTheTable() {
        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QCOMPARE(view->EditDS_COLOR->maxLength(), 20);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->CheckBoxHAS_ORIENTATION->isChecked());
        QVERIFY(view->ComboColorALPHA_COLOR->isVisibleTo(view));
        QVERIFY(!view->ColorBoxALPHA_COLOR->isVisibleTo(view));
        QTest::keyClicks(view->EditCD_COLOR, QStringLiteral("AB/"));
        QTest::keyClicks(view->EditDS_COLOR, QStringLiteral("A description far too long"));
        QCOMPARE(view->EditDS_COLOR->text(), QStringLiteral("A description far to"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: /"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        RetypeText(view->EditCD_COLOR, QStringLiteral("a.1"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Code(screen), QStringLiteral("a.1"));

        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_COLOR, QStringLiteral("A 1"));
        QTest::keyClicks(view->EditDS_COLOR, QStringLiteral("With a blank"));
        view->CheckBoxHAS_ORIENTATION->click();
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT CD_COLOR || '|' || DS_COLOR || '|' || HAS_ORIENTATION FROM "
                                       "COLORS WHERE CD_COLOR IN ('a.1', 'A 1') ORDER BY CD_COLOR")),
            (QStringList{"A 1|With a blank|Y", "a.1|A description far to|N"}));

        // Two characters, then a code that another colour has.
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_COLOR, QStringLiteral("AB"));
        QTest::keyClicks(view->EditDS_COLOR, QStringLiteral("Short"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Color code must be of 3 characters long"));
        RetypeText(view->EditCD_COLOR, QStringLiteral("OAK"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void aColourUsedByAnItemKeepsItsCodeAndIsNotDeleted() {
        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QVERIFY(screen.LocateCode(QStringLiteral("WHT")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->EditCD_COLOR->isEnabled() || view->EditCD_COLOR->isReadOnly());
        QCOMPARE(view->focusWidget(), view->EditDS_COLOR);
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_Escape);
        const TTestMessages messages;
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code WHT exists in the table ITEMS. Not deletable."));
        QVERIFY(messages->Asked().empty());

        // An unused colour goes after the question.
        QVERIFY(screen.LocateCode(QStringLiteral("OAK")));
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_COLOR FROM COLORS ORDER BY 1")),
                 (QStringList{"BLK", "WHT"}));
        QCOMPARE(Code(screen), QStringLiteral("BLK"));
        view->close();
    }

    void theRgbaTextIsTypedChosenOrLookedUpByPantone() {
        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QVERIFY(screen.LocateCode(QStringLiteral("BLK")));
        // No RGBA text: zeros everywhere and a transparent swatch.
        QCOMPARE(view->EditALPHA_COLOR->text(), QString());
        QCOMPARE(view->EditHexAlpha->text(), QStringLiteral("00"));
        QCOMPARE(view->EditPrcG->text(), QStringLiteral("0.00000"));
        QCOMPARE(view->SwatchColor().alpha(), 0);
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);

        TColorComboBox* chooser = view->ComboColorALPHA_COLOR;
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Red")));
        emit chooser->activated(chooser->currentIndex());
        QCOMPARE(view->EditALPHA_COLOR->text(), QStringLiteral("#FFFF0000"));
        const QStringList red{view->EditHexR->text(),     view->EditR->text(),     view->EditPrcR->text(),
                              view->EditHexAlpha->text(), view->EditAlpha->text(), view->EditPrcAlpha->text(),
                              view->EditHexG->text(),     view->EditG->text(),     view->EditPrcB->text()};
        QCOMPARE(red, (QStringList{"FF", "255", "1.00000", "FF", "255", "1.00000", "00", "0", "0.00000"}));

        // Typed: the fields follow; a text that is no RGBA text is refused on Accept.
        RetypeText(view->EditALPHA_COLOR, QStringLiteral("#80336699"));
        QCOMPARE(view->EditHexB->text(), QStringLiteral("99"));
        QCOMPARE(view->EditAlpha->text(), QStringLiteral("128"));
        RetypeText(view->EditALPHA_COLOR, QStringLiteral("#12"));
        QCOMPARE(view->EditPrcR->text(), QString());
        QTest::keyClick(view->EditALPHA_COLOR, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->StatusText().startsWith(QStringLiteral("The color must be")));

        // Pantone: a cancelled question changes nothing; a code takes its RGBA text.
        const TTestDialogs dialogs;
        RetypeText(view->EditALPHA_COLOR, QStringLiteral("#FF010203"));
        dialogs->AnswerText(std::nullopt);
        QTest::mouseClick(view->BtnPantone, Qt::LeftButton);
        QCOMPARE(dialogs->Asked, QStringList{"Código Pantone"});
        QCOMPARE(view->StatusText(), QStringLiteral("Invalide Code"));
        QCOMPARE(view->EditALPHA_COLOR->text(), QStringLiteral("#FF010203"));
        dialogs->AnswerText(QStringLiteral(" 100 "));
        QTest::mouseClick(view->BtnPantone, Qt::LeftButton);
        QCOMPARE(view->EditALPHA_COLOR->text(), QStringLiteral("#FFF4ED7C"));
        QTest::keyClick(view->EditALPHA_COLOR, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT ALPHA_COLOR FROM COLORS WHERE CD_COLOR = 'BLK'")),
                 QStringLiteral("#FFF4ED7C"));
        view->close();
    }

    void aDroppedPictureIsStoredAsPngAndAnotherFileChangesNothing() {
        QTemporaryDir dir;
        const QString walnut = dir.filePath(QStringLiteral("walnut.jpg"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QVERIFY(picture.save(walnut, "JPG"));
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QVERIFY(screen.LocateCode(QStringLiteral("OAK")));
        // Not editing: ignored.
        DropFiles(view->DropTargetImage, {walnut});
        QVERIFY(!view->ShowsPicture());

        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        DropFiles(view->DropTargetImage, {walnut});
        QCOMPARE(view->StatusText(), QStringLiteral("File Imported"));
        QVERIFY(view->ShowsPicture());
        view->ShowMessage(QString());
        DropFiles(view->DropTargetImage, {notes});
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(view->EditCD_COLOR->text(), QStringLiteral("OAK"));
        QCOMPARE(view->EditDS_COLOR->text(), QStringLiteral("Oak"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Value(QStringLiteral("SELECT CD_COLOR || '|' || DS_COLOR || '|' || FILE_NAME FROM COLORS "
                                      "WHERE CD_COLOR = 'OAK'")),
            QStringLiteral("OAK|Oak|walnut.jpg"));
        auto photo =
            FDB->DB().GetQuery({QStringLiteral("SELECT IMG_PHOTO FROM COLORS WHERE CD_COLOR = 'OAK'")});
        photo->Open();
        const QByteArray stored = photo->Value(0).toByteArray();
        QVERIFY(stored.startsWith(PngMagic));
        QCOMPARE(QImage::fromData(stored).size(), QSize(40, 30));
        // The list row shows the picture.
        QVERIFY(!screen.RowWidget(screen.SelectedRow())
                     .findChild<QLabel*>(QStringLiteral("ImageIMG_PHOTO"))
                     ->pixmap()
                     .isNull());

        // A new colour without code and description takes the file's name.
        QTest::keyClick(view->GridMain, Qt::Key_F4);
        DropFiles(view->DropTargetImage, {walnut});
        QCOMPARE(view->EditCD_COLOR->text(), QStringLiteral("wal"));
        QCOMPARE(view->EditDS_COLOR->text(), QStringLiteral("walnut.jpg"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_Escape);
        view->close();
    }

    void aSaveThatFindsTheColourGoneIsShownAndTheEditStays() {
        TColorsController& screen = Colors();
        TColorsView* view = screen.ColorsView();
        QVERIFY(screen.LocateCode(QStringLiteral("OAK")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        RetypeText(view->EditDS_COLOR, QStringLiteral("Dark oak"));
        FDB->Exec(QStringLiteral("DELETE FROM COLORS WHERE CD_COLOR = 'OAK'"));
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found!"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->EditDS_COLOR, Qt::Key_Escape);
        view->close();
    }

    // With the colours registered, the item screen's colour lookup takes a pick and a drop.
    void theItemScreenTakesAColourFromThePickerAndFromADrop() {
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TItemsController")), *FSetup, true);
        auto& items = static_cast<TItemsController&>(FManager->Controllers(index));
        TItemsView* view = items.ItemsView();
        auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnListColors"));
        auto* colors = view->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_COLOR"));
        QVERIFY(button && colors);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        const int picker = FManager->Search(QStringLiteral("TColorsController"));
        QVERIFY(picker >= 0);
        auto& screen = static_cast<TColorsController&>(FManager->Controllers(picker));
        // Opened on the item's colour.
        QCOMPARE(Code(screen), QStringLiteral("WHT"));
        QVERIFY(screen.LocateCode(QStringLiteral("OAK")));
        QVERIFY(screen.ColorsView()->BtnConfirm->isVisible());
        QTest::keyClick(screen.ColorsView()->GridMain, Qt::Key_Return);
        QCOMPARE(items.EditItem()->Field(QStringLiteral("CD_COLOR")).AsString(), QStringLiteral("OAK"));

        QVERIFY(DropRecord(colors->parentWidget(), QStringLiteral("TColorOrm"), QStringLiteral("BLK")));
        QCOMPARE(items.EditItem()->Field(QStringLiteral("CD_COLOR")).AsString(), QStringLiteral("BLK"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT CD_COLOR FROM ITEMS WHERE CD_ITEM = 'TAB'")),
                 QStringLiteral("BLK"));
        screen.View()->close();
        view->close();
    }

private:
    TColorsController& Colors() {
        return static_cast<TColorsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TColorsController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ColorsScreenTest)
#include "ColorsScreenTest.moc"
