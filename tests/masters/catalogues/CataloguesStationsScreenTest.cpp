#include "CataloguesStationsDatabase.h"
#include "ControllerCatalogues.h"
#include "ControllerMnfStations.h"
#include "ControllerReporting.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.ViewOwnMessages.h"
#include "ImageFilterConfig.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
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

QString WriteFile(const QTemporaryDir& ADir, const QString& AName, const QByteArray& ABytes) {
    const QString path = ADir.filePath(AName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(ABytes);
    return path;
}

QString WritePicture(const QTemporaryDir& ADir, const QString& AName, const char* AFormat) {
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = ADir.filePath(AName);
    image.save(path, AFormat);
    return path;
}

void PressOk(TOwnMessagesView& ABox) {
    for (QPushButton* button : ABox.Buttons())
        if (TOwnMessagesView::ResultOf(button) == TModalResult::mrOk) button->click();
}

quint32 Crc32(const QByteArray& ABytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : ABytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const char* AType, const QByteArray& AData) {
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(AData.size());
    const QByteArray typed = QByteArray(AType) + AData;
    out.writeRawData(typed.constData(), int(typed.size()));
    out << Crc32(typed);
    return chunk;
}

// The header of a PNG of 100,000 by 100,000 pixels: a few bytes that would decode to 40 GB.
QByteArray HugePngHeader() {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << quint32(100000) << quint32(100000) << quint8(8) << quint8(2) << quint8(0) << quint8(0)
        << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", "x") +
           Chunk("IEND", {});
}

const QByteArray PngMagic("\x89PNG\r\n\x1a\n", 8);

// A catalogues screen whose list cannot be read again once told so.
class TFailingRefreshCataloguesController : public TCataloguesController {
public:
    using TCataloguesController::TCataloguesController;
    static inline bool Fail = false;

protected:
    void Search(const QString& AText) override {
        if (Fail) throw Exception(QStringLiteral("connection lost"));
        TCataloguesController::Search(AText);
    }
};

} // namespace

class CataloguesStationsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        TControllerClass::Register<TFailingRefreshCataloguesController>(
            QStringLiteral("TFailingRefreshCataloguesController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<CataloguesStationsDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
        ConfigureImageFilter(*FSetup);
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        AppConfig.reset();
        FSetup.reset();
        FDB.reset();
        TFailingRefreshCataloguesController::Fail = false;
    }

    void deleteSelectsTheRowThatTakesItsPlace_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected"); // empty: the search page is shown
        QTest::newRow("the only row") << 1 << "C1"
                                      << "";
        QTest::newRow("the first of several") << 3 << "C1"
                                              << "C2";
        QTest::newRow("a middle row") << 3 << "C2"
                                      << "C1";
        QTest::newRow("the last row") << 3 << "C3"
                                      << "C2";
    }

    void deleteSelectsTheRowThatTakesItsPlace() {
        QFETCH(int, rows);
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        for (int row = 1; row <= rows; ++row)
            FDB->AddCatalogue(QStringLiteral("C%1").arg(row), QStringLiteral("CATALOGUE %1").arg(row));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        QVERIFY(screen.LocateCode(deleted));
        view->ShowEditPage();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F2);
        QVERIFY(!FDB->Catalogues().contains(deleted));
        QCOMPARE(screen.ListCount(), rows - 1);
        if (selected.isEmpty()) {
            QCOMPARE(view->Pages->currentWidget(), view->SearchPage);
        } else {
            QCOMPARE(view->Pages->currentWidget(), view->EditPage);
            QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_CATALOGUE")).AsString(), selected);
        }
        view->close();
    }

    void theDeleteActsOnTheRowTheQuestionWasAbout() {
        FDB->AddCatalogue(QStringLiteral("A"), QStringLiteral("ALPHA"));
        FDB->AddCatalogue(QStringLiteral("B"), QStringLiteral("BETA"));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        QVERIFY(screen.LocateCode(QStringLiteral("B")));
        // While the question is open the language changes: the list is rebuilt.
        const TTestMessages messages;
        messages->SetUser([this](TOwnMessagesView& ABox) {
            FManager->BroadcastMessage(0, 2);
            PressOk(ABox);
        });
        QTest::mouseClick(view->BtnDelete, Qt::LeftButton);
        QCOMPARE(FDB->Catalogues(), QStringList{"A"});

        // Now the row goes away while the question is open: nothing is deleted.
        FDB->AddCatalogue(QStringLiteral("C"), QStringLiteral("GAMMA"));
        screen.LocateCode(QStringLiteral("A"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QVERIFY(screen.LocateCode(QStringLiteral("C")));
        messages->SetUser([this](TOwnMessagesView& ABox) {
            FDB->Exec(QStringLiteral("DELETE FROM CATALOGUES WHERE CD_CATALOGUE = 'C'"));
            FManager->BroadcastMessage(0, 2);
            PressOk(ABox);
        });
        QTest::mouseClick(view->BtnDelete, Qt::LeftButton);
        QCOMPARE(FDB->Catalogues(), QStringList{"A"});
        QCOMPARE(screen.ListCount(), 1);
        view->close();
    }

    void aNewRowAndTheCurrentSearch() {
        FDB->AddCatalogue(QStringLiteral("OAK"), QStringLiteral("OAK FURNITURE"));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        const QString note =
            QStringLiteral("Note that the new element may not be part of the current search");

        // A search that matches nothing: the new row is stored, the list stays empty, no note.
        view->EditSearch->setText(QStringLiteral("PINE"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 0);
        view->ShowMessage(QString());
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_CATALOGUE, QStringLiteral("BIRCH"));
        QTest::keyClicks(view->EditDS_CATALOGUE, QStringLiteral("BIRCH TABLES"));
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Catalogues(), (QStringList{"BIRCH", "OAK"}));
        QCOMPARE(screen.ListCount(), 0);
        QVERIFY(view->StatusText() != note);

        // A search text set: the note, also when the new row matches.
        view->EditSearch->setText(QStringLiteral("OAK"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_CATALOGUE, QStringLiteral("OAK2"));
        QTest::keyClicks(view->EditDS_CATALOGUE, QStringLiteral("OAK CHAIRS"));
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F9);
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_CATALOGUE")).AsString(), QStringLiteral("OAK2"));
        QCOMPARE(view->StatusText(), note);

        // A code that exists is refused with the code label, and the edit stays open.
        QTest::mouseClick(view->BtnNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_CATALOGUE, QStringLiteral("OAK"));
        QTest::keyClicks(view->EditDS_CATALOGUE, QStringLiteral("AGAIN"));
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        // Closing while editing is refused.
        QVERIFY(!view->close());
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_Escape);
        QVERIFY(view->close());
    }

    void thePickerLocatesAfterClearingTheSearch() {
        FDB->AddCatalogue(QStringLiteral("OAK"), QStringLiteral("OAK FURNITURE"));
        FDB->AddCatalogue(QStringLiteral("PINE"), QStringLiteral("PINE FURNITURE"));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        view->EditSearch->setText(QStringLiteral("OAK"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 1);
        screen.Locate(QStringLiteral("CD_CATALOGUE"), QVariantList{QStringLiteral("PINE")}, {});
        QCOMPARE(view->EditSearch->text(), QString());
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_CATALOGUE")).AsString(), QStringLiteral("PINE"));
        screen.Locate(QStringLiteral("CD_CATALOGUE"), QVariantList{QStringLiteral("ASH")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));

        // A dragged row carries the record class and its code.
        const QModelIndex pine = view->GridMain->model()->index(screen.SelectedRow(), 0);
        std::unique_ptr<QMimeData> dragged(view->GridMain->model()->mimeData({pine}));
        QString className, key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TCatalogueOrm"));
        QCOMPARE(key, QStringLiteral("PINE"));
        view->close();
    }

    void functionKeysActOnlyWhileTheirButtonIsEnabled() {
        FDB->AddCatalogue(QStringLiteral("OAK"), QStringLiteral("OAK FURNITURE"));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        view->ShowEditPage();
        // Viewing: Esc and F9 do nothing.
        QTest::keyClick(view->GridMain, Qt::Key_Escape);
        QTest::keyClick(view->GridMain, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(screen.State(), TEditState::esEdit);
        // Editing: F2, F3 and F4 do nothing.
        const TTestMessages messages;
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F2);
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F4);
        QCOMPARE(screen.State(), TEditState::esEdit);
        QCOMPARE(FDB->Catalogues(), QStringList{"OAK"});
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void aCatalogueInUseKeepsItsCodeAndItsRow() {
        FDB->AddCatalogue(QStringLiteral("FILED"), QStringLiteral("WITH FILES"));
        FDB->AddCatalogue(QStringLiteral("USED"), QStringLiteral("USED BY ITEMS"));
        FDB->Insert(QStringLiteral("FILES_CATALOGUE"),
                    {{QStringLiteral("ID_FILE_CATALOGUE"), 1},
                     {QStringLiteral("CD_CATALOGUE"), QStringLiteral("FILED")}});
        FDB->AddItem(QStringLiteral("CHAIR"), QStringLiteral("USED"));
        TCataloguesController& screen = Catalogues();
        TCataloguesView* view = screen.CataloguesView();
        view->ShowEditPage();
        QVERIFY(screen.LocateCode(QStringLiteral("FILED")));
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(view->EditCD_CATALOGUE->isReadOnly() || !view->EditCD_CATALOGUE->isEnabled());
        QCOMPARE(view->focusWidget(), view->EditDS_CATALOGUE);
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_Escape);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code FILED exists in the table FILES_CATALOGUE. Not deletable."));

        // Items name it: refused by the reference check, nothing asked.
        QVERIFY(screen.LocateCode(QStringLiteral("USED")));
        const TTestMessages messages;
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code USED exists in the table ITEMS. Not deletable."));
        QVERIFY(messages->Asked().empty());
        QCOMPARE(FDB->Catalogues(), (QStringList{"FILED", "USED"}));
        QCOMPARE(screen.ListCount(), 2);
        view->close();
    }

    void aListThatCannotBeReadAfterASaveIsNotAFailedSave() {
        FDB->AddCatalogue(QStringLiteral("OAK"), QStringLiteral("OAK FURNITURE"));
        auto& screen = dynamic_cast<TCataloguesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TFailingRefreshCataloguesController")));
        TCataloguesView* view = screen.CataloguesView();
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_CATALOGUE, QStringLiteral("ASH"));
        QTest::keyClicks(view->EditDS_CATALOGUE, QStringLiteral("ASH TABLES"));
        TFailingRefreshCataloguesController::Fail = true;
        QTest::keyClick(view->EditDS_CATALOGUE, Qt::Key_F9);
        QCOMPARE(FDB->Catalogues(), (QStringList{"ASH", "OAK"}));
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            view->StatusText(),
            QStringLiteral("The changes were saved, but the list could not be read again: connection lost"));
        TFailingRefreshCataloguesController::Fail = false;
        view->close();
    }

    void aDroppedPictureBecomesThePngPhotoOfTheEditedStation() {
        QTemporaryDir dir;
        const QString jpeg = WritePicture(dir, QStringLiteral("planing.jpg"), "JPG");
        const QString png = WritePicture(dir, QStringLiteral("sawing.png"), "PNG");
        const QString exe = WriteFile(dir, QStringLiteral("tool.exe"), "MZ...");
        const QString broken = WriteFile(dir, QStringLiteral("broken.png"), "not a picture at all");
        TMnfStationsController& screen = Stations();
        TMnfStationsView* view = screen.StationsView();

        // Not editing: a drop is ignored.
        DropFiles(view->DropTargetImage, {jpeg});
        QVERIFY(!view->ShowsPhoto());

        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F4);
        // A drop that brings no file says so.
        {
            QMimeData text;
            text.setText(QStringLiteral("planing"));
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->DropTargetImage, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->DropTargetImage, &drop);
            QCOMPARE(view->StatusText(), QStringLiteral("Sould be at least one file to be imported"));
        }
        view->ShowMessage(QString());
        DropFiles(view->DropTargetImage, {exe});
        QCOMPARE(view->StatusText(), QString());
        DropFiles(view->DropTargetImage, {broken});
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The file is not a picture that can be read: broken.png"));
        QVERIFY(screen.EditItem()->Field(QStringLiteral("IMG_PHOTO")).IsNull());

        // Two files: the first is taken; empty code and name take the file's name.
        DropFiles(view->DropTargetImage, {jpeg, png});
        QCOMPARE(view->StatusText(), QStringLiteral("File Imported"));
        QCOMPARE(view->EditCD_MNF_STATION->text(), QStringLiteral("pla"));
        QCOMPARE(view->EditDS_MNF_STATION->text(), QStringLiteral("planing.jpg"));
        QVERIFY(view->ShowsPhoto());
        view->CheckBoxACTIVE->click();
        QTest::keyClick(view->EditDS_MNF_STATION, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QByteArray stored = FDB->Photo(QStringLiteral("pla"));
        QVERIFY(stored.startsWith(PngMagic));
        QCOMPARE(QImage::fromData(stored).size(), QSize(32, 24));
        view->close();
    }

    void aPictureChosenOnThePhotoReplacesItAndAHugeOneIsRefused() {
        QTemporaryDir dir;
        const QString picture = WritePicture(dir, QStringLiteral("sawing.png"), "PNG");
        const QString huge = WriteFile(dir, QStringLiteral("huge.png"), HugePngHeader());
        FDB->AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
        TMnfStationsController& screen = Stations();
        TMnfStationsView* view = screen.StationsView();
        view->ShowEditPage();
        QVERIFY(!view->ImageControlIMG_PHOTO->isEnabled());
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        const TTestDialogs dialogs;
        dialogs->AnswerFile(picture);
        QTest::mouseClick(view->ImageControlIMG_PHOTO, Qt::LeftButton);
        QCOMPARE(dialogs->Asked, QStringList{"Image file"});
        QCOMPARE(view->StatusText(), QStringLiteral("File Imported"));
        QCOMPARE(view->EditCD_MNF_STATION->text(), QStringLiteral("CUT"));
        QCOMPARE(view->EditDS_MNF_STATION->text(), QStringLiteral("CUTTING"));
        DropFiles(view->DropTargetImage, {huge});
        QCOMPARE(view->StatusText(), QStringLiteral("The picture is too large: huge.png"));
        QTest::keyClick(view->EditDS_MNF_STATION, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(QImage::fromData(FDB->Photo(QStringLiteral("CUT"))).size(), QSize(32, 24));
        QVERIFY(view->ShowsPhoto());
        view->close();
    }

    void messageTwoTurnsTheStationTexts() {
        FDB->AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
        TMnfStationsController& screen = Stations();
        TMnfStationsView* view = screen.StationsView();
        QCOMPARE(view->CheckBoxACTIVE->text(), QStringLiteral("Currently Active"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, 2);
        QCOMPARE(view->windowTitle(), QStringLiteral("Puestos de Fabricación"));
        QCOMPARE(view->LabelCode->text(), QStringLiteral("Código"));
        QCOMPARE(view->CheckBoxACTIVE->text(), QStringLiteral("Actualmente Activo"));
        QCOMPARE(view->DropTargetImageText->text(), QStringLiteral("Archivo de Imagen"));
        QCOMPARE(screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByCodeCaption"))->text(),
                 QStringLiteral("Código"));
        view->close();
    }

    void onlyOneReportWindowAtATime() {
        TCataloguesController& catalogues = Catalogues();
        TCataloguesView* view = catalogues.CataloguesView();
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F8);
        QVERIFY(catalogues.ReportList());
        TMnfStationsView* stations = Stations().StationsView();
        stations->ShowEditPage();
        QTest::keyClick(stations->GridMain, Qt::Key_F8);
        QCOMPARE(stations->StatusText(), QStringLiteral("Only one Reporting Form is allowed at a time"));
        catalogues.ReportList()->CloseViewList();
        FlushDeletes();
        stations->close();
        view->close();
    }

    void theActiveBoxMustBeSetOnANewStation() {
        TMnfStationsController& screen = Stations();
        TMnfStationsView* view = screen.StationsView();
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_MNF_STATION, QStringLiteral("S1"));
        QTest::keyClicks(view->EditDS_MNF_STATION, QStringLiteral("SAW"));
        QTest::keyClick(view->EditDS_MNF_STATION, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->focusWidget(), view->CheckBoxACTIVE);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        // Ticked and unticked again: "N".
        view->CheckBoxACTIVE->click();
        view->CheckBoxACTIVE->click();
        QTest::keyClick(view->EditDS_MNF_STATION, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT ACTIVE FROM MNF_STATIONS WHERE CD_MNF_STATION = 'S1'")),
                 QStringList{"N"});
        QCOMPARE(screen.ListCount(), 1);
        view->close();
    }

    void aStationUsedByAnItemTypeKeepsItsCodeAndItsRow() {
        FDB->AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
        FDB->Insert(QStringLiteral("ITEM_TYPES"),
                    {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("CUT")}});
        TMnfStationsController& screen = Stations();
        TMnfStationsView* view = screen.StationsView();
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code CUT exists in the table ITEM_TYPES. Not deletable."));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM MNF_STATIONS")), 1);
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(view->EditCD_MNF_STATION->isReadOnly() || !view->EditCD_MNF_STATION->isEnabled());
        QCOMPARE(view->focusWidget(), view->EditDS_MNF_STATION);
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        Retype(view->EditDS_MNF_STATION, QStringLiteral("CUTTING AND EDGING"));
        QTest::keyClick(view->EditDS_MNF_STATION, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_MNF_STATION || ACTIVE FROM MNF_STATIONS")),
                 QStringList{"CUTTING AND EDGINGY"});
        view->close();
    }

    void inSpanishTheRowHeadersAreSpanish() {
        FDB->AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TMnfStationsController& screen = Stations();
        TMasterRowWidget& row = screen.RowWidget(0);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("BtnOrderByCodeCaption"))->text(),
                 QStringLiteral("Código"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("BtnOrderByDescriptionCaption"))->text(),
                 QStringLiteral("Descripción"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textDS_MNF_STATION"))->text(),
                 QStringLiteral("CUTTING"));
        QCOMPARE(screen.StationsView()->windowTitle(), QStringLiteral("Puestos de Fabricación"));
        screen.StationsView()->close();
    }

private:
    TCataloguesController& Catalogues() {
        return dynamic_cast<TCataloguesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TCataloguesController")));
    }
    TMnfStationsController& Stations() {
        return dynamic_cast<TMnfStationsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TMnfStationsController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<CataloguesStationsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(CataloguesStationsScreenTest)
#include "CataloguesStationsScreenTest.moc"
