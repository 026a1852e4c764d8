#include "ControllerPriceSchema.h"
#include "ControllerReporting.h"
#include "ControllerTaxes.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "MastersControllers.h"
#include "MastersDatabase.h"
#include "MastersScreens.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewPriceSchema.h"
#include "ViewTaxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

// Another screen, open beside the one under test: keeps every message it hears.
class TSpyController : public TCustomController {
    Q_OBJECT

public:
    using TCustomController::TCustomController;
    void MessageListener(int ASenderID, int AMessageID) override { Heard.append({ASenderID, AMessageID}); }
    void BringToFront() override {}
    void CloseView() override {}

    static inline QList<QPair<int, int>> Heard;
};

} // namespace

class MastersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        TControllerClass::Register<TSpyController>(QStringLiteral("TSpyController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<MastersDatabase>();
        FDB->AddUser(QStringLiteral("ADMIN"));
        FDB->AddTax(QStringLiteral("A"), QStringLiteral("General"), QStringLiteral("21"),
                    QStringLiteral("5.2"));
        FDB->AddTax(QStringLiteral("B"), QStringLiteral("Reducido"), QStringLiteral("10"),
                    QStringLiteral("1.4"));
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
        TSpyController::Heard.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void newTaxIsSavedAndTheOtherScreensHearOfIt() {
        Open(QStringLiteral("TSpyController"));
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        QCOMPARE(taxes.ListCount(), 2);
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->focusWidget(), view->EditCD_TAX);
        QCOMPARE(view->CheckBoxSPECIAL->isChecked(), false);
        QTest::keyClicks(view->EditCD_TAX, QStringLiteral("C"));
        view->EditDS_TAX->setText(QStringLiteral("Superreducido"));
        view->EditPRC_TAX->setText(QStringLiteral("4"));
        view->EditPRC_SURCHARGE->setText(QStringLiteral("0.5"));
        // A mandatory editor left empty keeps the edit.
        QTest::keyClick(view->EditCD_TAX, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditDTE_INI_EFFECT->setText(QStringLiteral("01/01/2024"));
        QTest::keyClick(view->EditCD_TAX, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT PRC_SURCHARGE FROM TAXES WHERE CD_TAX = 'C'")),
                 QStringList{"0.500"});
        QCOMPARE(taxes.ListCount(), 3);
        QCOMPARE(taxes.ShowItem()->Field(QStringLiteral("CD_TAX")).AsString(), QStringLiteral("C"));
        QVERIFY(TSpyController::Heard.contains(qMakePair(int(TAppModule::amTaxes), 1)));

        // The same code again is refused with the code's label.
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_TAX, QStringLiteral("A"));
        view->EditPRC_TAX->setText(QStringLiteral("1"));
        view->EditPRC_SURCHARGE->setText(QStringLiteral("1"));
        view->EditDTE_INI_EFFECT->setText(QStringLiteral("01/01/2024"));
        QTest::keyClick(view->EditCD_TAX, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->EditCD_TAX, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void modifyOfAUsedTaxKeepsItsCode() {
        FDB->Exec(QStringLiteral("INSERT INTO LIN_ORD_SLS (CD_TAX) VALUES ('A')"));
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->EditCD_TAX->isEnabled() || view->EditCD_TAX->isReadOnly());
        QCOMPARE(view->focusWidget(), view->EditDS_TAX);
        view->EditDS_TAX->setText(QStringLiteral("Normal"));
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_TAX FROM TAXES WHERE CD_TAX = 'A'")),
                 QStringList{"Normal"});

        // Nor may it be deleted.
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code A exists in the table LIN_ORD_SLS. Not deletable."));
        view->close();
    }

    // Another user saved the tax while it was being edited: Accept is refused, the tax
    // is shown as stored now, and what was typed stays in the message.
    void aTaxChangedMeanwhileIsShownAgainWithTheTypedValues() {
        FDB->AddKeys(); // the row is found by its primary key
        const TTestMessages messages;
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->EditDS_TAX->setText(QStringLiteral("Mine"));
        FDB->Exec(QStringLiteral("UPDATE TAXES SET DS_TAX = 'Theirs' WHERE CD_TAX = 'A'"));
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F9);
        const QString refusal =
            QStringLiteral("Another user has changed the record. It is shown again with its current state.");
        QCOMPARE(view->StatusText(), refusal);
        QCOMPARE(messages->OtherThanRefusal(refusal, QStringLiteral(": Mine")), QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_TAX FROM TAXES WHERE CD_TAX = 'A'")),
                 QStringList{"Theirs"});
        QCOMPARE(taxes.ShowItem()->Field(QStringLiteral("DS_TAX")).AsString(), QStringLiteral("Theirs"));
        QCOMPARE(view->EditDS_TAX->text(), QStringLiteral("Theirs"));
        view->close();
    }

    void deletingSelectsThePreviousRowAndTheLastGoesBackToTheList() {
        Open(QStringLiteral("TSpyController"));
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        const TTestMessages messages;
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(taxes.ListCount(), 1);
        QCOMPARE(taxes.ShowItem()->Field(QStringLiteral("CD_TAX")).AsString(), QStringLiteral("A"));
        // The taxes screen asks with OK and Cancel, Cancel the default.
        QCOMPARE(messages->Asked().front().Buttons,
                 (QStringList{QStringLiteral("btnOK"), QStringLiteral("btnCancel")}));
        QCOMPARE(messages->Asked().front().Focused, QStringLiteral("btnCancel"));
        QVERIFY(TSpyController::Heard.contains(qMakePair(int(TAppModule::amTaxes), 1)));
        messages->Answer(TModalResult::mrCancel);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(taxes.ListCount(), 1);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM TAXES")), 0);
        QVERIFY(view->IsSearchPageShown());
        view->close();
    }

    void taxRowsAreDraggedOutAsTaxRecords() {
        QAbstractItemModel* rows = OpenTaxes().TaxesView()->GridMain->model();
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(1, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TTaxOrm"));
        QCOMPARE(key, QStringLiteral("B"));
    }

    void insertingUnderASearchNotesItMayNotBeListed() {
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        view->EditSearch->setText(QStringLiteral("reduc"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(taxes.ListCount(), 1);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        view->EditCD_TAX->setText(QStringLiteral("N"));
        view->EditPRC_TAX->setText(QStringLiteral("0"));
        view->EditPRC_SURCHARGE->setText(QStringLiteral("0"));
        view->EditDTE_INI_EFFECT->setText(QStringLiteral("01/01/2024"));
        QTest::keyClick(view->EditCD_TAX, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        // Locate while editing is refused; a missing code is not found.
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F3);
        QVERIFY(!taxes.LocateCode(QStringLiteral("A")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("To localize a data in the table, the form must not be in edition mode"));
        QTest::keyClick(view->EditDS_TAX, Qt::Key_Escape);
        QVERIFY(!taxes.LocateCode(QStringLiteral("Q")));
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QVERIFY(taxes.LocateCode(QStringLiteral("A")));
        QCOMPARE(view->EditSearch->text(), QString());
        view->close();
    }

    void typingSearchesAndACaptionSortsEveryRow() {
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        QCOMPARE(taxes.RowWidget(0).findChild<QLabel*>(QStringLiteral("textPRC_TAX"))->text(),
                 QStringLiteral("21 % "));
        QTest::keyClicks(view->GridMain, QStringLiteral("gen"));
        QCOMPARE(view->EditSearch->text(), QStringLiteral("gen"));
        QTRY_COMPARE(taxes.ListCount(), 1);
        view->EditSearch->clear();
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);

        ClickCaption(taxes, 0, QStringLiteral("BtnOrderByPorcentaje"));
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by % VAT"));
        QCOMPARE(taxes.ShowItem()->Field(QStringLiteral("CD_TAX")).AsString(), QStringLiteral("B"));
        for (int row = 0; row < taxes.ListCount(); ++row) {
            TMasterRowWidget& widget = taxes.RowWidget(row);
            QVERIFY(widget.findChild<QGraphicsEffect*>(QStringLiteral("EffectPorcentaje"))->isEnabled());
            QVERIFY(!widget.findChild<QGraphicsEffect*>(QStringLiteral("EffectCodigo"))->isEnabled());
        }
        view->close();
    }

    // The caption of the sorted column glows; the list must still paint its text.
    void theSortedCaptionIsPaintedInEveryRow() {
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        QTableView* grid = view->GridMain;
        const QImage shot = grid->viewport()->grab().toImage();
        for (int row = 0; row < taxes.ListCount(); ++row) {
            TMasterRowWidget& widget = taxes.RowWidget(row);
            for (const QString& name :
                 {QStringLiteral("BtnOrderByCodigo"), QStringLiteral("BtnOrderByDescripcion")}) {
                const auto* caption = widget.findChild<QWidget*>(name);
                QRect area(caption->mapTo(&widget, QPoint()), caption->size());
                area.translate(grid->visualRect(grid->model()->index(row, 0)).topLeft());
                const QColor background = shot.pixelColor(area.topLeft());
                int drawn = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        drawn += shot.pixelColor(x, y) != background;
                QVERIFY2(drawn > 20, qPrintable(name));
            }
        }
        view->close();
    }

    void pickerHandsTheChosenTaxToItsCaller() {
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_TAX")).AsString();
        });
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TTaxesController")), hook,
                                  QStringLiteral("CD_TAX"), QStringLiteral("B"), {}, *FSetup, false);
        auto& taxes = static_cast<TTaxesController&>(FManager->Controllers(index));
        TTaxesView* view = taxes.TaxesView();
        QVERIFY(!view->BtnConfirm->isHidden());
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"B"});

        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(view->BtnConfirm->isHidden());
        view->close();
    }

    void theReportListOpensOnceAtATime() {
        TTaxesController& taxes = OpenTaxes();
        TTaxesView* view = taxes.TaxesView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_TAX, Qt::Key_F8);
        QVERIFY(taxes.ReportList());
        QVERIFY(!view->Pages->isEnabled());
        taxes.ReportList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
    }

    void theLayoutAndTheSearchComeBack() {
        TTaxesView* view = OpenTaxes().TaxesView();
        view->EditSearch->setText(QStringLiteral("gen"));
        view->move(40, 30);
        view->resize(700, 520);
        view->close();
        FlushDeletes();
        view = OpenTaxes().TaxesView();
        QCOMPARE(view->size(), QSize(700, 520));
        QCOMPARE(view->pos(), QPoint(40, 30));
        QCOMPARE(view->EditSearch->text(), QStringLiteral("gen"));
        view->close();
    }

    void spanishTexts() {
        FSetup->SetLanguage(TLanguageLocation::es_MX);
        TTaxesView* view = OpenTaxes().TaxesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Impuestos"));
        QCOMPARE(view->LabelSurcharge->text(), QStringLiteral("Recargo de Equivalencia"));
        QCOMPARE(view->BtnNew->text(), QStringLiteral("Nuevo"));
        view->close();
    }

    // The rows write the rates and the point value as the session's language does.
    void theRowsWriteNumbersInTheSessionsLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("surcharge");
        QTest::addColumn<QString>("pointValue");
        QTest::newRow("English") << TLanguageLocation::en_GB << "5.2 % "
                                 << "1.5";
        QTest::newRow("Castellano") << TLanguageLocation::es_ES << "5,2 % "
                                    << "1,5";
    }

    void theRowsWriteNumbersInTheSessionsLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, surcharge);
        QFETCH(QString, pointValue);
        FSetup->SetLanguage(language);
        TTaxesController& taxes = OpenTaxes();
        QCOMPARE(taxes.RowWidget(0).findChild<QLabel*>(QStringLiteral("textPRC_SURCHARGE"))->text(),
                 surcharge);
        QCOMPARE(taxes.RowWidget(0).findChild<QLabel*>(QStringLiteral("textPRC_TAX"))->text(),
                 QStringLiteral("21 % "));
        taxes.TaxesView()->close();
        FDB->AddSchema(QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("1.5"));
        TPriceSchemaController& schemas = OpenSchemas();
        QVERIFY2(schemas.RowWidget(0)
                     .findChild<QLabel*>(QStringLiteral("textPRI_POINT_VALUE"))
                     ->text()
                     .startsWith(pointValue),
                 qPrintable(
                     schemas.RowWidget(0).findChild<QLabel*>(QStringLiteral("textPRI_POINT_VALUE"))->text()));
        schemas.PriceSchemaView()->close();
    }

    void theButtonsFollowTheLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("reportText");
        QTest::newRow("es_MX") << TLanguageLocation::es_MX << "Nuevo"
                               << "Informe";
        QTest::newRow("en_GB") << TLanguageLocation::en_GB << "New"
                               << "Report";
    }

    void theButtonsFollowTheLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, newText);
        QFETCH(QString, reportText);
        FSetup->SetLanguage(language);
        TTaxesView* view = OpenTaxes().TaxesView();
        QCOMPARE(view->BtnNew->text(), newText);
        QCOMPARE(view->BtnReport->text(), reportText);
        view->close();
    }

    void controllersServeLookupsWithoutAWindow() {
        FDB->AddSchema(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("2"));
        FDB->AddPrice(QStringLiteral("P"), QStringLiteral("I1"), QStringLiteral("3"));
        const TTaxesController taxes(*FSetup);
        QVERIFY(!taxes.View());
        QCOMPARE(taxes.GetTaxRow(QDateTime::currentDateTime(), QStringLiteral("B"))->FPRC_TAX->AsFixed(),
                 TFixed::Parse(u"10"));
        const TPriceSchemaController schemas(*FSetup);
        QCOMPARE(schemas.GetPriceSchema(QStringLiteral("P"))->FPRI_POINT_VALUE->AsFixed(),
                 TFixed::Parse(u"2"));
        QCOMPARE(schemas.Model().PriceTypeList().at(2).Text, QStringLiteral("Tax Incl."));
        TPriceListOrm line{TDisplayFormats()};
        line.New();
        line.FCD_SCHEMA->SetAsString(QStringLiteral("P"));
        QVERIFY(!schemas.GetCurrentRawPrice(*line.FPRICE, *line.FCD_SCHEMA, *line.FCD_ITEM));
        line.FCD_ITEM->SetAsString(QStringLiteral("I1"));
        QVERIFY(schemas.GetCurrentRawPrice(*line.FPRICE, *line.FCD_SCHEMA, *line.FCD_ITEM));
        QCOMPARE(line.FPRICE->AsFixed(), TFixed::Parse(u"6"));
    }

    void aLanguageChangeTurnsTheLabelsButNotTheLists() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FDB->AddSchema(QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("1.5"));
        TPriceSchemaController& schemas = OpenSchemas();
        TPriceSchemaView* view = schemas.PriceSchemaView();
        QCOMPARE(view->LabelPriPointValue->text(), QStringLiteral("Valor del Punto"));
        QCOMPARE(
            schemas.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByPriPointValueCaption"))->text(),
            QStringLiteral("Valor del Punto"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Price Schemas"));
        QCOMPARE(view->LabelPriPointValue->text(), QStringLiteral("Point Price"));
        QCOMPARE(
            schemas.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByPriPointValueCaption"))->text(),
            QStringLiteral("Point Price"));
        QCOMPARE(view->ComboBoxPRICE_TYPE->itemText(2), QStringLiteral("IVA Incluido"));
        view->close();
    }

    void aTaxSavedOnTheTaxesScreenAppearsInTheSchemaLists() {
        TPriceSchemaView* schemas = OpenSchemas().PriceSchemaView();
        QCOMPARE(schemas->ComboBoxDS_TAX->count(), 2);
        FDB->AddTax(QStringLiteral("C"), QStringLiteral("Super"), QStringLiteral("4"));
        FManager->BroadcastMessage(int(TAppModule::amTaxes), TControllersManager::MsgRowChanged);
        QCOMPARE(schemas->ComboBoxDS_TAX->count(), 3);
        QCOMPARE(schemas->ComboBoxDS_TAX->itemText(2), QStringLiteral("Super"));
        schemas->close();
    }

    void aClonedSchemaTakesItsPriceListWhenAccepted() {
        FDB->AddSchema(QStringLiteral("BASE"), QStringLiteral("N"));
        FDB->AddSchema(QStringLiteral("OTHER"), QStringLiteral("N"));
        FDB->AddPrices(QStringLiteral("BASE"), 500);
        FDB->AddPrices(QStringLiteral("OTHER"), 3);
        TPriceSchemaController& schemas = OpenSchemas();
        TPriceSchemaView* view = schemas.PriceSchemaView();
        view->ShowEditPage();

        // Cloned, cancelled, then another modified: nothing is copied.
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(schemas.ClonePriceList());
        QTest::keyClick(view->EditCD_SCHEMA, Qt::Key_Escape);
        QVERIFY(!schemas.ClonePriceList());
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_F3);
        view->EditDS_SCHEMA->setText(QStringLiteral("Otra"));
        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_F9);
        QCOMPARE(FDB->PriceCount(QStringLiteral("OTHER")), 3);

        QTest::mouseClick(view->BtnFirst, Qt::LeftButton);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->EditCD_SCHEMA->text(), QString());
        QTest::keyClicks(view->EditCD_SCHEMA, QStringLiteral("OTHER"));
        QTest::keyClick(view->EditCD_SCHEMA, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->PriceCount(QStringLiteral("OTHER")), 3);
        view->EditCD_SCHEMA->setText(QStringLiteral("COPY"));
        QTest::keyClick(view->EditCD_SCHEMA, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->PriceCount(QStringLiteral("COPY")), 500);
        QCOMPARE(FDB->PriceCount(QStringLiteral("BASE")), 500);
        QVERIFY(!schemas.ClonePriceList());
        view->close();
    }

    void theDeleteKeyEmptiesAListWhileEditing() {
        FDB->AddSchema(QStringLiteral("TAXED"), QStringLiteral("T"), {}, QStringLiteral("B"));
        TPriceSchemaController& schemas = OpenSchemas();
        TPriceSchemaView* view = schemas.PriceSchemaView();
        view->ShowEditPage();
        QCOMPARE(view->ComboBoxPRC_TAX->currentText(), QStringLiteral("10"));
        QTest::keyClick(view->ComboBoxDS_TAX, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_TAX->currentText(), QStringLiteral("B"));

        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_F3);
        view->ComboBoxCD_TAX->setCurrentIndex(0);
        QCOMPARE(view->ComboBoxDS_TAX->currentText(), QStringLiteral("General"));
        QTest::keyClick(view->ComboBoxDS_TAX, Qt::Key_Delete);
        QVERIFY(schemas.EditItem()->Field(QStringLiteral("CD_TAX")).IsNull());
        for (QComboBox* list : {view->ComboBoxCD_TAX, view->ComboBoxDS_TAX, view->ComboBoxPRC_TAX})
            QCOMPARE(list->currentIndex(), -1);
        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_F9);
        QCOMPARE(view->StatusText(), schemas.IntlPriceSchema().MessageTaxIsMandatory);

        // A price type emptied is a mandatory field, not a failure.
        QTest::keyClick(view->ComboBoxPRICE_TYPE, Qt::Key_Delete);
        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->EditDS_SCHEMA, Qt::Key_Escape);
        view->close();
    }

private:
    TCustomController& Open(const QString& AClass) { return OpenScreen(*FManager, *FSetup, AClass); }
    TTaxesController& OpenTaxes() {
        return static_cast<TTaxesController&>(Open(QStringLiteral("TTaxesController")));
    }
    TPriceSchemaController& OpenSchemas() {
        return static_cast<TPriceSchemaController&>(Open(QStringLiteral("TPriceSchemaController")));
    }

    // Clicks the caption of a row as the user does, on the list.
    static void ClickCaption(TMasterDataController& AController, int ARow, const QString& AButton) {
        QTableView* grid = AController.MasterView()->GridMain;
        auto* button = AController.RowWidget(ARow).findChild<QPushButton*>(AButton);
        QVERIFY(button);
        const QRect rowRect = grid->visualRect(grid->model()->index(ARow, 0));
        const QPoint center = button->mapTo(&AController.RowWidget(ARow), button->rect().center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + center);
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<MastersDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(MastersScreenTest)
#include "MastersScreenTest.moc"
