#include "AdminScreenSupport.h"
#include "ControllerWizardSampleDataInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Encode.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "DataWizardSupport.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewWizardSampleDataInvoicing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TStep = TWizardSampleDataInvoicingController::TWizardStep;

class WizardSampleDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TControllerClass::Register<TWizardSampleDataInvoicingController>(
            QStringLiteral("TWizardSampleDataInvoicingController"));
        TExceptionGuard::SetHandler([this](const TFailureReport& AFailure) { Failures << AFailure.Message; });
    }

    void init() {
        Failures.clear();
        F = std::make_unique<TAdminScreenFixture>();
        F->System().Exec(
            QStringLiteral("UPDATE ENTERPRISES SET DS_ENTERPRISE = 'Second' WHERE CD_ENTERPRISE = "
                           "'ENT_02'"));
        F->System().Exec(
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                           "CLOSED, BLOCKED) VALUES ('ENT_03', 'INVOICING', 'Closed', 'Y', 'N')"));
        F->Setup().SetDBConfiguration(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                                      QStringLiteral("dbstFBEmbedded"), QString(), QStringLiteral("CORVELAN"),
                                      QStringLiteral("SYSDBA"), EncodePassword(QStringLiteral("secret")),
                                      F->System().Folder());
    }

    void cleanup() {
        F.reset();
        Shuttle.reset();
    }

    void theEnterprisesAreTheOpenInvoicingOnesAndBothListsMove() {
        TFormWizardSampleDataInvoicing* view = Open();
        QCOMPARE(view->ComboBoxCD_ENTERPRISE->count(), 2);
        QCOMPARE(view->ComboBoxCD_ENTERPRISE->currentIndex(), -1);
        view->ComboBoxCD_ENTERPRISE->setCurrentIndex(1);
        QCOMPARE(view->ComboBoxDS_ENTERPRISE->currentText(), QStringLiteral("Second"));
        view->ComboBoxDS_ENTERPRISE->setCurrentIndex(0);
        QCOMPARE(view->ComboBoxCD_ENTERPRISE->currentText(), QStringLiteral("ENT_01"));
    }

    void pageRouting_data() {
        QTest::addColumn<bool>("auxiliary");
        QTest::addColumn<bool>("sheets");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QList<int>>("forward");  // pages after the data-types page
        QTest::addColumn<QList<int>>("backward"); // pages from the confirmation back
        using L = QList<int>;
        QTest::newRow("none") << false << false << false << L{} << L{};
        QTest::newRow("auxiliary") << true << false << false << L{3, 6} << L{3, 2};
        QTest::newRow("sheets") << false << true << false << L{4, 6} << L{4, 2};
        QTest::newRow("documents") << false << false << true << L{5, 6} << L{5, 2};
        QTest::newRow("auxiliary+sheets") << true << true << false << L{3, 4, 6} << L{4, 3, 2};
        QTest::newRow("auxiliary+documents") << true << false << true << L{3, 5, 6} << L{5, 3, 2};
        QTest::newRow("sheets+documents") << false << true << true << L{4, 5, 6} << L{5, 4, 2};
        QTest::newRow("all") << true << true << true << L{3, 4, 5, 6} << L{5, 4, 3, 2};
    }

    void pageRouting() {
        QFETCH(bool, auxiliary);
        QFETCH(bool, sheets);
        QFETCH(bool, documents);
        QFETCH(QList<int>, forward);
        QFETCH(QList<int>, backward);
        TFormWizardSampleDataInvoicing* view = Open();
        Next(2);
        view->ComboBoxCD_ENTERPRISE->setCurrentIndex(0);
        view->CheckBoxAuxiliaryData->setChecked(auxiliary);
        view->CheckBoxSheetsData->setChecked(sheets);
        view->CheckBoxDocuments->setChecked(documents);
        QList<int> pages;
        while (Step() != TStep::wsFinalization) {
            const int before = Step();
            QTest::mouseClick(view->BtnNext, Qt::LeftButton);
            if (Step() == before) break;
            pages << Step();
        }
        QCOMPARE(pages, forward);
        if (forward.isEmpty()) {
            QCOMPARE(Step(), TStep::wsSelectTypeOfData);
            QCOMPARE(view->focusWidget(), view->CheckBoxAuxiliaryData);
            return;
        }
        QVERIFY(view->BtnFinish->isEnabled());
        QVERIFY(!view->BtnNext->isEnabled());
        pages.clear();
        while (Step() != TStep::wsSelectTypeOfData) {
            QTest::mouseClick(view->BtnBack, Qt::LeftButton);
            pages << Step();
        }
        QCOMPARE(pages, backward);
        QTest::mouseClick(view->BtnBack, Qt::LeftButton);
        QTest::mouseClick(view->BtnBack, Qt::LeftButton);
        QCOMPARE(Step(), TStep::wsPresentation);
        QVERIFY(!view->BtnBack->isEnabled());
    }

    void theConfirmationShowsTheEnterpriseAndTheChosenTypes() {
        TFormWizardSampleDataInvoicing* view = Open();
        Next(1);
        view->ComboBoxDS_ENTERPRISE->setCurrentIndex(1);
        Next(1);
        view->CheckBoxSheetsData->setChecked(true);
        Next(2);
        QCOMPARE(Step(), TStep::wsFinalization);
        QCOMPARE(view->LabelCD_ENTERPRISE->text(), QStringLiteral("ENT_02"));
        QCOMPARE(view->LabelDS_ENTERPRISE->text(), QStringLiteral("Second"));
        QVERIFY(!view->LabelConfirmAuxiliary->isVisibleTo(view));
        QVERIFY(view->LabelConfirmSheets->isVisibleTo(view));
        QVERIFY(!view->LabelConfirmDocuments->isVisibleTo(view));
    }

    void withoutAnEnterpriseTheDataTypesPageSendsBackToIt() {
        TFormWizardSampleDataInvoicing* view = Open();
        Next(2);
        view->CheckBoxDocuments->setChecked(true);
        Next(1);
        QCOMPARE(Step(), TStep::wsSelectEnterprise);
        QCOMPARE(view->StatusText(), QStringLiteral("Select the enterprise in which insert data"));
    }

    void quantitiesTickAndUntickTheirRow() {
        TFormWizardSampleDataInvoicing* view = Open();
        QLineEdit* customers = view->EditSheets[0];
        QCheckBox* box = view->CheckSheets[0];
        QVERIFY(box->isChecked());
        customers->clear();
        QVERIFY(!box->isChecked());
        QTest::keyClicks(customers, QStringLiteral("0"));
        QVERIFY(box->isChecked());
        customers->setText(QStringLiteral("   "));
        QVERIFY(!box->isChecked());
        view->EditDocuments[4]->clear();
        QVERIFY(!view->CheckDocuments[4]->isChecked());
        QVERIFY(view->CheckDocuments[3]->isChecked());
    }

    // Sales and purchase kinds share their captions: a heading over each group, and Tab
    // walks the rows as they stand (sales quote, its quantity, sales order, ...).
    void theDocumentsStandUnderTheirHeadingsAndTabWalksDownThePage() {
        TFormWizardSampleDataInvoicing* view = Open();
        QCOMPARE(view->LabelSalesDocuments->text(), QStringLiteral("Sales"));
        QCOMPARE(view->LabelPurchaseDocuments->text(), QStringLiteral("Purchases"));
        QCOMPARE(view->LabelManufacturingDocuments->text(), QStringLiteral("Manufacturing"));
        // Boxes in the request's key order: quotes, orders (sales, purchases), manufacturing
        // orders, delivery notes, invoices (sales, purchases).
        const int down[] = {0, 2, 5, 7, 1, 3, 6, 8, 4};
        auto* grid = view->LabelSalesDocuments->parentWidget()->findChild<QGridLayout*>();
        QVERIFY(grid);
        auto row = [grid](QWidget* AWidget) {
            int r = -1, c = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(AWidget), &r, &c, &rs, &cs);
            return r;
        };
        QVERIFY(row(view->LabelSalesDocuments) < row(view->CheckDocuments[0]));
        QVERIFY(row(view->LabelPurchaseDocuments) < row(view->CheckDocuments[1]));
        QVERIFY(row(view->LabelPurchaseDocuments) > row(view->CheckDocuments[7]));
        QVERIFY(row(view->LabelManufacturingDocuments) > row(view->CheckDocuments[8]));
        for (std::size_t i = 0; i + 1 < std::size(down); ++i) {
            QCOMPARE(view->CheckDocuments[down[i]]->nextInFocusChain(), view->EditDocuments[down[i]]);
            QCOMPARE(view->EditDocuments[down[i]]->nextInFocusChain(), view->CheckDocuments[down[i + 1]]);
            QCOMPARE(row(view->CheckDocuments[down[i]]) + 1,
                     row(view->CheckDocuments[down[i + 1]]) - (down[i] == 7 || down[i] == 8 ? 1 : 0));
        }
    }

    void theTogglesLeavePriceSchemasAlone() {
        TFormWizardSampleDataInvoicing* view = Open();
        view->CheckBoxToggleAuxiliary->setChecked(false);
        for (std::size_t i = 0; i < 13; ++i)
            QVERIFY(!view->CheckAuxiliary[i]->isChecked());
        QVERIFY(view->CheckAuxiliary[13]->isChecked());
        view->CheckBoxToggleSheets->setChecked(false);
        for (QCheckBox* box : view->CheckSheets)
            QVERIFY(!box->isChecked());
    }

    void allThreeTypesSendThreeRequestsInOrder() {
        TFormWizardSampleDataInvoicing* view = ToFinish(true, true, true);
        view->EditSheets[0]->setText(QStringLiteral(" 7 "));
        view->CheckAuxiliary[2]->setChecked(false);
        QTest::mouseClick(view->BtnFinish, Qt::LeftButton);
        QVERIFY2(Failures.isEmpty(), qPrintable(Failures.join(u'\n')));
        QCOMPARE(Shuttle->Operations(),
                 (QStringList{"INSERT_AUX_DATA", "INSERT_SHEET_DATA", "INSERT_DOCUMS_DATA"}));
        QCOMPARE(Shuttle->FilesAtStart(), (QStringList{"1", "1", "1"}));
        const QList<QStringList> requests = Shuttle->Requests();
        for (const QStringList& request : requests) {
            QCOMPARE(request.size(), 57);
            QCOMPARE(RequestKeys(request).mid(0, 12),
                     (QStringList{"Operation", "HostName", "Database", "UserName", "DataFolder", "Password",
                                  "EntCode", "EntName", "Language", "DBType", "DBSubType", "CURRENCIES"}));
            QCOMPARE(RequestValue(request, QStringLiteral("Database")), QStringLiteral("ENT_02"));
            QCOMPARE(RequestValue(request, QStringLiteral("EntCode")), QStringLiteral("ENT_02"));
            QCOMPARE(RequestValue(request, QStringLiteral("UserName")), QStringLiteral("SYSDBA"));
            QCOMPARE(RequestValue(request, QStringLiteral("DBSubType")), QStringLiteral("dbstFBEmbedded"));
            QVERIFY(RequestValue(request, QStringLiteral("Password")) != QStringLiteral("secret"));
        }
        const QStringList& aux = requests[0];
        QCOMPARE(RequestValue(aux, QStringLiteral("CURRENCIES")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(aux, QStringLiteral("ADDRESS_TYPES")), QStringLiteral("N"));
        QCOMPARE(RequestValue(aux, QStringLiteral("CUSTOMERS")), QStringLiteral("F"));
        QCOMPARE(RequestValue(aux, QStringLiteral("QTY_CUSTOMERS")), QStringLiteral("-1"));
        QCOMPARE(RequestValue(aux, QStringLiteral("BDG_SLS")), QStringLiteral("F"));
        const QStringList& sheets = requests[1];
        QCOMPARE(RequestValue(sheets, QStringLiteral("CURRENCIES")), QStringLiteral("F"));
        QCOMPARE(RequestValue(sheets, QStringLiteral("CUSTOMERS")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(sheets, QStringLiteral("QTY_CUSTOMERS")), QStringLiteral("7"));
        QCOMPARE(RequestValue(sheets, QStringLiteral("QTY_WORKERS")), QStringLiteral("50"));
        QCOMPARE(RequestValue(sheets, QStringLiteral("QTY_BDG_SLS")), QStringLiteral("-1"));
        const QStringList& documents = requests[2];
        QCOMPARE(RequestValue(documents, QStringLiteral("ORD_MNF")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(documents, QStringLiteral("QTY_INV_PRS")), QStringLiteral("12"));
        QCOMPARE(RequestValue(documents, QStringLiteral("SERIES")), QStringLiteral("F"));
        QCOMPARE(RequestValue(documents, QStringLiteral("QTY_SERIES")), QStringLiteral("-1"));

        // Back on the first page, the choices kept.
        QVERIFY(view->isVisible());
        QVERIFY(view->isEnabled());
        QCOMPARE(Step(), TStep::wsPresentation);
        QVERIFY(view->CheckBoxSheetsData->isChecked());
        QCOMPARE(view->EditSheets[0]->text(), QStringLiteral(" 7 "));
        QCOMPARE(view->ComboBoxCD_ENTERPRISE->currentText(), QStringLiteral("ENT_02"));
    }

    void auxiliaryBoxesDecideTheAuxiliaryRequest_data() {
        QTest::addColumn<bool>("priceSchemas");
        QTest::newRow("none of the 14") << false;
        QTest::newRow("only price schemas") << true;
    }

    void auxiliaryBoxesDecideTheAuxiliaryRequest() {
        QFETCH(bool, priceSchemas);
        TFormWizardSampleDataInvoicing* view = ToFinish(true, true, true);
        view->CheckBoxToggleAuxiliary->setChecked(false);
        view->CheckAuxiliary[13]->setChecked(priceSchemas);
        QTest::mouseClick(view->BtnFinish, Qt::LeftButton);
        QCOMPARE(Shuttle->Operations(), (QStringList{"INSERT_SHEET_DATA", "INSERT_DOCUMS_DATA"}));
    }

    void aFailedRequestStopsTheLaterOnes() {
        Shuttle = std::make_unique<TRecordingShuttle>(QStringLiteral("INSERT_AUX_DATA"));
        TFormWizardSampleDataInvoicing* view = ToFinish(true, true, true);
        QTest::mouseClick(view->BtnFinish, Qt::LeftButton);
        QCOMPARE(Shuttle->Operations(), QStringList{"INSERT_AUX_DATA"});
        QCOMPARE(Failures.size(), 1);
        QVERIFY2(Failures[0].contains(QStringLiteral("INSERT_AUX_DATA")) && Failures[0].contains(u"refused"),
                 qPrintable(Failures[0]));
        QVERIFY(view->isVisible());
        QCOMPARE(Step(), TStep::wsPresentation);
    }

    void cancelAsksInTheUsersLanguage() {
        F->Setup().SetLanguage(TLanguageLocation::es_ES);
        TTestMessages messages;
        TFormWizardSampleDataInvoicing* view = Open();
        QCOMPARE(view->BtnNext->text(), QStringLiteral("Siguiente"));
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("¿Cancelar el Asistente"));
        QVERIFY(view->isVisible());
        QCOMPARE(F->Manager().Count(), 1);
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(F->Manager().Count(), 0);
    }

private:
    TFormWizardSampleDataInvoicing* Open() {
        if (!Shuttle) Shuttle = std::make_unique<TRecordingShuttle>();
        F->Setup().SetDataDBShuttle(Shuttle->Program());
        auto& controller = static_cast<TWizardSampleDataInvoicingController&>(
            F->Open(QStringLiteral("TWizardSampleDataInvoicingController")));
        Controller = &controller;
        return controller.WizardView();
    }
    TFormWizardSampleDataInvoicing* ToFinish(bool AAuxiliary, bool ASheets, bool ADocuments) {
        TFormWizardSampleDataInvoicing* view = Open();
        Next(1);
        view->ComboBoxCD_ENTERPRISE->setCurrentIndex(1);
        Next(1);
        view->CheckBoxAuxiliaryData->setChecked(AAuxiliary);
        view->CheckBoxSheetsData->setChecked(ASheets);
        view->CheckBoxDocuments->setChecked(ADocuments);
        while (Step() != TStep::wsFinalization)
            Next(1);
        return view;
    }
    void Next(int ATimes) {
        for (int i = 0; i < ATimes; ++i)
            QTest::mouseClick(Controller->WizardView()->BtnNext, Qt::LeftButton);
    }
    TStep Step() const { return Controller->CurWizardStep(); }

    std::unique_ptr<TAdminScreenFixture> F;
    std::unique_ptr<TRecordingShuttle> Shuttle;
    TWizardSampleDataInvoicingController* Controller = nullptr;
    QStringList Failures;
};

QTEST_MAIN(WizardSampleDataTest)
#include "WizardSampleDataTest.moc"
