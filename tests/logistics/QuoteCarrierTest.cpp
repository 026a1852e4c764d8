#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "LogisticsControllers.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"

#include <QPushButton>
#include <QtTest>

// The quote screen takes a carrier from the carriers screen once that screen is there:
// its list button opens it, and a dragged carrier sets the quote's carrier while editing.
class QuoteCarrierTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterLogisticsControllers();
    }
    void init() { OpenDatabase(); }
    void cleanup() { CloseScreens(); }

    void aDroppedCarrierSetsTheQuotesCarrierWhileEditing() {
        FDB->Exec(
            QStringLiteral("INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT) VALUES ('T1', 'Norte')"));
        AddQuote(QStringLiteral("Q1"), 1, QStringLiteral("IN_COURSE"), {});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        auto* carrier = view->findChild<TComboPair*>(QStringLiteral("PairTransport"));
        auto* button = view->findChild<QPushButton*>(QStringLiteral("BtnListTransports"));
        QVERIFY(carrier && button);
        QVERIFY(!DropRecord(carrier, QStringLiteral("TTransportOrm"), QStringLiteral("T1")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(button->isEnabled());
        QVERIFY(DropRecord(carrier, QStringLiteral("TTransportOrm"), QStringLiteral("T1")));
        QCOMPARE(quotes.EditDocument()->Field(QStringLiteral("CD_TRANSPORT")).AsString(),
                 QStringLiteral("T1"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }
};

QTEST_MAIN(QuoteCarrierTest)
#include "QuoteCarrierTest.moc"
