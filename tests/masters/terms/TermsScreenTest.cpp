#include "ControllerCurrencies.h"
#include "ControllerDiscounts.h"
#include "ControllerPaymentForms.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "TermsDatabase.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewCurrencies.h"
#include "ViewDiscounts.h"
#include "ViewPaymentForms.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

// A currencies screen whose list cannot be read again once told so.
class TFailingRefreshCurrenciesController : public TCurrenciesController {
public:
    using TCurrenciesController::TCurrenciesController;
    static inline bool Fail = false;

protected:
    void Search(const QString& AText) override {
        if (Fail) throw Exception(QStringLiteral("connection lost"));
        TCurrenciesController::Search(AText);
    }
};

QString RowText(TMasterDataController& AScreen, const QString& AName) {
    const auto* label = AScreen.RowWidget(0).findChild<QLabel*>(AName);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

// The discounts and payment-forms screens, driven by keys and buttons.
class TermsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        TControllerClass::Register<TFailingRefreshCurrenciesController>(
            QStringLiteral("TFailingRefreshCurrenciesController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<TermsDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->WriteDefaultSearchs();
        FDB->AddDiscount(QStringLiteral("A"), QStringLiteral("Family"), QStringLiteral("12.5"));
        FDB->AddDiscount(QStringLiteral("B"), QStringLiteral("Staff"), QStringLiteral("100"));
        FDB->AddPaymentForm(QStringLiteral("P1"), QStringLiteral("Contado"), 1);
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

    void newDiscountStartsUntickedAndCodesAreChecked() {
        TDiscountsController& discounts = OpenDiscounts();
        TDiscountsView* view = discounts.DiscountsView();
        QCOMPARE(discounts.ListCount(), 2);
        QCOMPARE(view->windowTitle(), QStringLiteral("Discounts"));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_DISCOUNT, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->CheckBoxOVER_PREVIOUS->isChecked());
        QVERIFY(!view->CheckBoxFINANCIAL->isChecked());
        QTest::keyClicks(view->EditCD_DISCOUNT, QStringLiteral("A/B"));
        view->EditDS_DISCOUNT->setText(QStringLiteral("Volume"));
        QTest::keyClick(view->EditCD_DISCOUNT, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        view->EditPRC_DISCOUNT->setText(QStringLiteral("150"));
        QTest::keyClick(view->EditCD_DISCOUNT, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: /"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditCD_DISCOUNT->setText(QStringLiteral("V"));
        QTest::keyClick(view->EditCD_DISCOUNT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT PRC_DISCOUNT || OVER_PREVIOUS || FINANCIAL FROM DISCOUNTS "
                                       "WHERE CD_DISCOUNT = 'V'")),
            QStringList{"150.000NN"});
        QCOMPARE(discounts.ListCount(), 3);
        view->close();
    }

    // In Spanish, the rows show their captions whole ("Porcentaje" too) and their values in
    // the room the row has: at the window's first size a name as long as its column allows
    // shows whole; in a narrower window it is cut with "…" and whole in its tooltip, while
    // the code and the percentage stay whole.
    void theDiscountRowsShowWholeWhatTheyHaveRoomFor() {
        const QString longName =
            QString::fromUtf8("Descuento por volumen de pedidos de cocinas de obra").left(50);
        FDB->AddDiscount(QStringLiteral("C"), longName, QStringLiteral("7.25"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TDiscountsController& discounts = OpenDiscounts();
        TDiscountsView* view = discounts.DiscountsView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->width(), 720);
        const auto value = [&discounts](int ARow, const char* AName) {
            return discounts.RowWidget(ARow).findChild<TElidedLabel*>(QLatin1String(AName));
        };
        int longRow = -1;
        for (int row = 0; row < discounts.ListCount(); ++row) {
            TMasterRowWidget& widget = discounts.RowWidget(row);
            for (const char* caption :
                 {"BtnOrderByCodeCaption", "BtnOrderByNameCaption", "BtnOrderByPercentageCaption"}) {
                const auto* label = widget.findChild<QLabel*>(QLatin1String(caption));
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->text()));
            }
            QCOMPARE(widget.findChild<QLabel*>(QStringLiteral("BtnOrderByPercentageCaption"))->text(),
                     QStringLiteral("Porcentaje"));
            // The values take the row's width, not only the 211 pixels of the design.
            QVERIFY2(value(row, "textDS_DISCOUNT")->width() > 300,
                     qPrintable(QString::number(value(row, "textDS_DISCOUNT")->width())));
            for (const char* name : {"textCD_DISCOUNT", "textDS_DISCOUNT", "textPRC_DISCOUNT"})
                QVERIFY2(!value(row, name)->IsElided(), name);
            if (value(row, "textCD_DISCOUNT")->text() == QLatin1String("C")) longRow = row;
        }
        QVERIFY(longRow >= 0);

        view->resize(420, view->height());
        QTRY_VERIFY(value(longRow, "textDS_DISCOUNT")->IsElided());
        QVERIFY(value(longRow, "textDS_DISCOUNT")->ShownText().endsWith(QStringLiteral("…")));
        for (const char* name : {"textCD_DISCOUNT", "textPRC_DISCOUNT"})
            QVERIFY2(!value(longRow, name)->IsElided(), name);
        // The tooltip over the cut name is the whole name.
        QTableView* grid = view->GridMain;
        TElidedLabel* name = value(longRow, "textDS_DISCOUNT");
        const QPoint at = grid->visualRect(grid->model()->index(longRow, 0)).topLeft() +
                          name->mapTo(&discounts.RowWidget(longRow), name->rect().center());
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), longName);
        view->close();
    }

    void aDiscountTheDatabaseKeepsStaysOnTheList() {
        FDB->Insert(QStringLiteral("CUSTOMERS"), {{QStringLiteral("CD_DISCOUNT_PP"), QStringLiteral("B")},
                                                  {QStringLiteral("CD_DISCOUNT_FIX"), QVariant()}});
        TDiscountsController& discounts = OpenDiscounts();
        TDiscountsView* view = discounts.DiscountsView();
        const TTestMessages messages;
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(discounts.ListCount(), 2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM DISCOUNTS")), 2);
        view->close();
    }

    void theReportDesignCommandFollowsTheShownScreen() {
        FSetup->DoOnInvReportDesign();
        QCOMPARE(FErrors.size(), 1);
        TDiscountsController& discounts = OpenDiscounts();
        TDiscountsView* view = discounts.DiscountsView();
        QVERIFY(view->BtnDsgReports->isHidden());
        FSetup->DoOnInvReportDesign();
        QCOMPARE(FErrors.size(), 1);
        QVERIFY(discounts.ReportDesign());
        QVERIFY(!view->Pages->isEnabled());
        discounts.ReportDesign()->CloseView();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
        FlushDeletes();
        FSetup->DoOnInvReportDesign();
        QCOMPARE(FErrors.size(), 2);
    }

    void aLanguageChangeSearchesAgainAndTurnsTheCaptions() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TDiscountsController& discounts = OpenDiscounts();
        TDiscountsView* view = discounts.DiscountsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Descuentos"));
        QCOMPARE(
            discounts.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByPercentageCaption"))->text(),
            QStringLiteral("Porcentaje"));
        view->EditSearch->setText(QStringLiteral("fam"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(discounts.ListCount(), 1);
        FDB->AddDiscount(QStringLiteral("F2"), QStringLiteral("Family two"), QStringLiteral("3"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Discounts"));
        QCOMPARE(view->LabelPercentage->text(), QStringLiteral("Percenage"));
        QCOMPARE(view->CheckBoxOVER_PREVIOUS->text(), QStringLiteral("Apply on previous Discount"));
        QCOMPARE(discounts.ListCount(), 2);
        QCOMPARE(
            discounts.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByPercentageCaption"))->text(),
            QStringLiteral("Percenage"));
        view->close();
    }

    void getDiscountServesTheDocumentsWithoutAWindow() {
        const TDiscountsController discounts(*FSetup);
        QVERIFY(!discounts.View());
        QCOMPARE(discounts.GetDiscount(QStringLiteral("B"))->FPRC_DISCOUNT->AsFixed(), TFixed::Parse(u"100"));
        QVERIFY(discounts.GetDiscount(QStringLiteral("X"))->FCD_DISCOUNT->IsNull());
    }

    void paymentFormRulesReachTheStatusLine() {
        TPaymentFormsController& forms = OpenPaymentForms();
        TPaymentFormsView* view = forms.PaymentFormsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Payment Forms"));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_PAYMENT_FORM, Qt::Key_F4);
        view->EditCD_PAYMENT_FORM->setText(QStringLiteral("P9"));
        view->EditDS_PAYMENT_FORM->setText(QStringLiteral("Libre"));
        view->EditQTY_PAYMENTS->setText(QStringLiteral("1"));
        view->EditFREE_DUE_DATES->setText(QStringLiteral("15,x"));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("x is not a valid Integer value"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditFREE_DUE_DATES->setText(QStringLiteral("10,20"));
        view->EditQTY_PAYMENTS->setText(QStringLiteral("4"));
        view->EditRATE_OF_PAYMENTS->setText(QStringLiteral("30"));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("Se eliminaron los datos no compatibles."));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT QTY_PAYMENTS || '|' || COALESCE(RATE_OF_PAYMENT, 'null') "
                                            "FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = 'P9'")),
                 QStringList{"2|null"});

        QTest::keyClick(view->EditDS_PAYMENT_FORM, Qt::Key_F4);
        view->EditCD_PAYMENT_FORM->setText(QStringLiteral("P8"));
        view->EditDS_PAYMENT_FORM->setText(QStringLiteral("Nada"));
        view->EditFREE_DUE_DATES->setText(QStringLiteral("   "));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe haber al menos un efecto"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditQTY_PAYMENTS->setText(QStringLiteral("2"));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT QTY_PAYMENTS || '|' || COALESCE(FREE_DUE_DATES, 'null') "
                                            "FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = 'P8'")),
                 QStringList{"2|null"});
        QCOMPARE(forms.ListCount(), 3);
        view->close();
    }

    void aUsedPaymentFormNamesItsTable() {
        FDB->Insert(QStringLiteral("SUPPLIERS"), {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P1")}});
        FDB->Insert(QStringLiteral("INVOICES_SLS"),
                    {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P1")}});
        TPaymentFormsController& forms = OpenPaymentForms();
        TPaymentFormsView* view = forms.PaymentFormsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY2(view->StatusText().contains(QStringLiteral("INVOICES_SLS")), qPrintable(view->StatusText()));
        QCOMPARE(forms.ListCount(), 1);
        view->close();
    }

    void aFailedCurrencySaveStaysInTheStatusLine() {
        FDB->Exec(QStringLiteral("ALTER TABLE CURRENCIES ADD CONSTRAINT CK_FACTOR CHECK (FACTOR > 0)"));
        QList<TFailureReport> reports;
        TExceptionGuard::SetHandler([&reports](const TFailureReport& AReport) { reports << AReport; });
        const auto restore = qScopeGuard([] { TExceptionGuard::SetHandler(nullptr); });
        TCurrenciesController& currencies = OpenCurrencies();
        TCurrenciesView* view = currencies.CurrenciesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Currencies"));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_CURRENCY, Qt::Key_F4);
        QCOMPARE(view->EditDEC_CHANGE->text(), QStringLiteral("1"));
        QCOMPARE(view->EditNM_DECIMALS->text(), QStringLiteral("2"));
        QCOMPARE(view->EditFACTOR->text(), QStringLiteral("1"));
        view->EditCD_CURRENCY->setText(QStringLiteral("JPY"));
        view->EditDS_CURRENCY->setText(QStringLiteral("Yen"));
        view->EditFACTOR->setText(QStringLiteral("0"));
        QTest::keyClick(view->EditCD_CURRENCY, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Insert imposible!  There is a problem with this operation"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditDS_CURRENCY->text(), QStringLiteral("Yen"));
        QVERIFY(reports.isEmpty());
        view->EditFACTOR->setText(QStringLiteral("100"));
        QTest::keyClick(view->EditCD_CURRENCY, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM CURRENCIES WHERE FACTOR = 100")), 1);
        QVERIFY(reports.isEmpty());
        view->close();
    }

    void rowsShowTheirGreyCaptionsBesideTheValues_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("English") << TLanguageLocation::en_GB
                                 << QStringList{"Days first Payment", "Rate of Payment", "Abbreviation"};
        QTest::newRow("Spanish") << TLanguageLocation::es_ES
                                 << QStringList{"Días 1er pago", "Cadencia", "Abreviatura"};
    }

    void rowsShowTheirGreyCaptionsBesideTheValues() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QStringList, captions);
        FSetup->SetLanguage(language);
        FDB->Exec(QStringLiteral("UPDATE PAYMENT_FORMS SET FIRST_PAYMENT = 15, RATE_OF_PAYMENT = 45"));
        FDB->AddCurrency(QStringLiteral("USD"), QStringLiteral("Dollar"), QStringLiteral("0.9"));
        FDB->Exec(QStringLiteral("UPDATE CURRENCIES SET SHORT_CURRENCY = '$'"));
        TPaymentFormsController& forms = OpenPaymentForms();
        QCOMPARE(RowText(forms, QStringLiteral("LabelFirstPayment")), captions[0]);
        QCOMPARE(RowText(forms, QStringLiteral("textFIRST_PAYMENT")), QStringLiteral("15"));
        QCOMPARE(RowText(forms, QStringLiteral("LabelRateOfPayment")), captions[1]);
        QCOMPARE(RowText(forms, QStringLiteral("textRATE_OF_PAYMENT")), QStringLiteral("45"));
        forms.View()->close();
        TCurrenciesController& currencies = OpenCurrencies();
        QCOMPARE(RowText(currencies, QStringLiteral("TextAbbreviature")), captions[2]);
        QCOMPARE(RowText(currencies, QStringLiteral("textSHORT_CURRENCY")), QStringLiteral("$"));
        // The abbreviation caption orders nothing.
        TMasterRowWidget& row = currencies.RowWidget(0);
        const QWidget* caption = row.findChild<QLabel*>(QStringLiteral("TextAbbreviature"));
        QVERIFY(row.SortFieldAt(caption->mapTo(&row, caption->rect().center())).isEmpty());
        currencies.View()->close();
    }

    // The rows write their numbers as the session's language does, in the enterprise's
    // formats: a discount's percentage and a currency's change.
    void rowsWriteNumbersInTheSessionsLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("change");
        QTest::newRow("English") << TLanguageLocation::en_GB << "12.5 %"
                                 << "1234.5";
        QTest::newRow("Spanish") << TLanguageLocation::es_ES << "12,5 %"
                                 << "1234,5";
    }

    void rowsWriteNumbersInTheSessionsLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, percentage);
        QFETCH(QString, change);
        FSetup->SetLanguage(language);
        TDiscountsController& discounts = OpenDiscounts();
        QCOMPARE(RowText(discounts, QStringLiteral("textPRC_DISCOUNT")), percentage);
        discounts.View()->close();
        FDB->AddCurrency(QStringLiteral("AAA"), QStringLiteral("First"), QStringLiteral("1234.5"));
        TCurrenciesController& currencies = OpenCurrencies();
        QVERIFY2(RowText(currencies, QStringLiteral("textDEC_CHANGE")).startsWith(change),
                 qPrintable(RowText(currencies, QStringLiteral("textDEC_CHANGE"))));
        currencies.View()->close();
    }

    void aCurrenciesListThatCannotBeReadAfterASaveIsNoFailedSave() {
        QList<TFailureReport> reports;
        TExceptionGuard::SetHandler([&reports](const TFailureReport& AReport) { reports << AReport; });
        const auto restore = qScopeGuard([] {
            TExceptionGuard::SetHandler(nullptr);
            TFailingRefreshCurrenciesController::Fail = false;
        });
        auto& currencies =
            static_cast<TCurrenciesController&>(Open(QStringLiteral("TFailingRefreshCurrenciesController")));
        TCurrenciesView* view = currencies.CurrenciesView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_CURRENCY, Qt::Key_F4);
        view->EditCD_CURRENCY->setText(QStringLiteral("JPY"));
        view->EditDS_CURRENCY->setText(QStringLiteral("Yen"));
        TFailingRefreshCurrenciesController::Fail = true;
        QTest::keyClick(view->EditCD_CURRENCY, Qt::Key_F9);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM CURRENCIES WHERE CD_CURRENCY = 'JPY'")), 1);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("connection lost"));
        QVERIFY(reports.isEmpty());
        TFailingRefreshCurrenciesController::Fail = false;
        view->close();
    }

    void aRefusedPaymentFormSaveReachesTheIssueReportAndStaysInEdit() {
        FDB->Exec(
            QStringLiteral("ALTER TABLE PAYMENT_FORMS ADD CONSTRAINT CK_QTY CHECK (QTY_PAYMENTS < 50)"));
        QList<TFailureReport> reports;
        TExceptionGuard::SetHandler([&reports](const TFailureReport& AReport) { reports << AReport; });
        const auto restore = qScopeGuard([] { TExceptionGuard::SetHandler(nullptr); });
        TPaymentFormsController& forms = OpenPaymentForms();
        TPaymentFormsView* view = forms.PaymentFormsView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_PAYMENT_FORM, Qt::Key_F4);
        view->EditCD_PAYMENT_FORM->setText(QStringLiteral("P9"));
        view->EditDS_PAYMENT_FORM->setText(QStringLiteral("Many"));
        view->EditQTY_PAYMENTS->setText(QStringLiteral("60"));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().Message,
                 QStringLiteral("Insert imposible!  There is a problem with this operation"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditDS_PAYMENT_FORM->text(), QStringLiteral("Many"));
        view->EditQTY_PAYMENTS->setText(QStringLiteral("6"));
        QTest::keyClick(view->EditCD_PAYMENT_FORM, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Count(QStringLiteral("SELECT COUNT(1) FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = 'P9'")), 1);
        view->close();
    }

    void aCurrencyInUseNamesParametersAndDatesAreFound() {
        FDB->AddCurrency(QStringLiteral("USD"), QStringLiteral("Dollar"), QStringLiteral("0.9"),
                         QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
        FDB->AddCurrency(QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("1"));
        FDB->Insert(QStringLiteral("SUPPLIERS"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("USD")}});
        FDB->Insert(QStringLiteral("PARAMETERS"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("USD")}});
        TCurrenciesController& currencies = OpenCurrencies();
        TCurrenciesView* view = currencies.CurrenciesView();
        view->EditSearch->setText(QStringLiteral("07/03/2024"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(currencies.ListCount(), 1);
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY2(view->StatusText().contains(QStringLiteral("PARAMETERS")), qPrintable(view->StatusText()));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM CURRENCIES")), 2);
        view->close();
    }

private:
    TCustomController& Open(const QString& AClass) { return OpenScreen(*FManager, *FSetup, AClass); }
    TDiscountsController& OpenDiscounts() {
        return static_cast<TDiscountsController&>(Open(QStringLiteral("TDiscountsController")));
    }
    TCurrenciesController& OpenCurrencies() {
        return static_cast<TCurrenciesController&>(Open(QStringLiteral("TCurrenciesController")));
    }
    TPaymentFormsController& OpenPaymentForms() {
        return static_cast<TPaymentFormsController&>(Open(QStringLiteral("TPaymentFormsController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<TermsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QStringList FErrors;
};

QTEST_MAIN(TermsScreenTest)
#include "TermsScreenTest.moc"
