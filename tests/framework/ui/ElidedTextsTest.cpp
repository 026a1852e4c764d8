// Texts side by side that never widen their window: each whole while there is room, the
// widest cut first with "…" and whole in its tooltip.
#include "Corvelan.ElidedLabel.h"
#include "TestDatabase.h"
#include "TooltipUnderMouse.h"

#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A window holding one line of texts, as a card holds them.
struct TLineWindow {
    QWidget Window;
    TElidedTextsLine* Line = nullptr;

    TLineWindow() {
        Line = new TElidedTextsLine(&Window);
        (new QVBoxLayout(&Window))->addWidget(Line);
    }
    TElidedLabel* Add(const QString& AName, const QString& AText, QWidget* AHolder = nullptr) {
        TElidedLabel* text = Line->AddText(AName, AHolder);
        text->setText(AText);
        return text;
    }
};

} // namespace

class ElidedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void widths_data() {
        QTest::addColumn<std::vector<int>>("wanted");
        QTest::addColumn<int>("room");
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<bool>("lastFirst");
        using W = std::vector<int>;
        const auto row = [](const char* AName, W AWanted, int ARoom, W AWidths, bool ALastFirst = false) {
            QTest::newRow(AName) << AWanted << ARoom << AWidths << ALastFirst;
        };
        // Spacing 10 between two shown texts; the widest first unless told.
        row("room for all", {50, 200, 80}, 400, {50, 200, 80});
        row("just room", {50, 200, 80}, 350, {50, 200, 80});
        row("the widest cut alone", {50, 200, 80}, 300, {50, 150, 80});
        row("the two widest down to one width", {50, 200, 80}, 200, {50, 65, 65});
        row("the pixel left over goes to the first cut", {50, 200, 80}, 201, {50, 66, 65});
        row("all cut alike", {50, 200, 80}, 50, {10, 10, 10});
        row("no room", {50, 200, 80}, 0, {0, 0, 0});
        row("an empty text takes no room nor spacing", {50, 0, 200}, 250, {50, 0, 190});
        row("nothing to show", {0, 0}, 100, {0, 0});
        // The last first, down to its "…" of 12 and away, before the one before it.
        row("last first: room for all", {50, 200, 80}, 350, {50, 200, 80}, true);
        row("last first: the last cut", {50, 200, 80}, 300, {50, 200, 30}, true);
        row("last first: the last gone, the one before cut", {50, 200, 80}, 200, {50, 130, 0}, true);
    }
    void widths() {
        QFETCH(std::vector<int>, wanted);
        QFETCH(int, room);
        QFETCH(std::vector<int>, widths);
        QFETCH(bool, lastFirst);
        using TOrder = TElidedTextsLine::TCutOrder;
        QCOMPARE(TElidedTextsLine::Widths(wanted, room, 10,
                                          lastFirst ? TOrder::coLastFirst : TOrder::coWidestFirst, 12),
                 widths);
    }

    // Whole while there is room; narrower, the long name is cut first with its tooltip,
    // and the code and phone stay whole longest; the window keeps the width it was given.
    void theWidestIsCutFirstAndTheWindowKeepsItsWidth() {
        TLineWindow window;
        TElidedLabel* code = window.Add(QStringLiteral("Code"), QStringLiteral("ABALCA"));
        TElidedLabel* name =
            window.Add(QStringLiteral("Name"),
                       QStringLiteral("Carpintería y Ebanistería Hermanos Fernández de la Torre S.L."));
        TElidedLabel* empty = window.Add(QStringLiteral("Mail"), QString());
        TElidedLabel* phone = window.Add(QStringLiteral("Phone"), QStringLiteral("916 553 120"));
        QCOMPARE(window.Line->minimumSizeHint().width(), 0);
        const int whole = window.Line->sizeHint().width();
        QCOMPARE(whole,
                 code->WholeWidth() + name->WholeWidth() + phone->WholeWidth() + 2 * window.Line->Spacing());

        window.Window.resize(whole + 40, 60);
        window.Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.Window));
        for (TElidedLabel* text : {code, name, phone})
            QVERIFY2(!text->IsElided(), qPrintable(text->objectName()));
        QVERIFY(empty->isHidden());
        QVERIFY(code->geometry().right() < name->geometry().left());
        QVERIFY(name->geometry().right() < phone->geometry().left());

        window.Window.resize(whole / 2, 60);
        QTRY_COMPARE(window.Window.width(), whole / 2);
        QVERIFY(name->IsElided());
        QVERIFY(name->ShownText().endsWith(QStringLiteral("…")));
        QVERIFY(!code->IsElided());
        QVERIFY(!phone->IsElided());
        QVERIFY(phone->geometry().right() < window.Line->width());
        QVERIFY(TooltipOf(*name) == name->text());
        QVERIFY(TooltipOf(*code).isEmpty());

        // A longer text later widens nothing either.
        code->setText(QString(15, QLatin1Char('W')));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.Window.width(), whole / 2);
        QVERIFY(phone->geometry().right() < window.Line->width());
    }

    // Texts on holders that take no mouse (a card's order highlights): where the mouse
    // rests, a cut one shows its whole text as its tooltip, a whole one none.
    void aCutTextOnAHolderShowsItsTooltip() {
        TLineWindow window;
        QList<TElidedLabel*> texts;
        for (const char* name : {"Code", "Name"}) {
            auto* order = new QToolButton;
            order->setAttribute(Qt::WA_TransparentForMouseEvents);
            texts << window.Add(QLatin1String(name), QString(), order);
        }
        texts[0]->setText(QStringLiteral("C7"));
        texts[1]->setText(QStringLiteral("Carpintería y Ebanistería Hermanos Fernández de la Torre S.L."));
        window.Window.resize(texts[0]->WholeWidth() + 120, 60);
        window.Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.Window));
        QTRY_VERIFY(texts[1]->IsElided());
        QVERIFY(!texts[0]->IsElided());
        QCOMPARE(TooltipUnderMouse(*texts[1]), texts[1]->text());
        QCOMPARE(TooltipUnderMouse(*texts[0]), QString());
    }

    // A text on a holder (a button behind it): the line places the holder, the text fills it
    // inside its margins, and a click reaches the holder's window, not the text.
    void aTextStandsOnItsHolder() {
        TLineWindow window;
        auto* order = new QToolButton;
        order->setObjectName(QStringLiteral("Order"));
        order->setContentsMargins(3, 0, 3, 0);
        TElidedLabel* code = window.Add(QStringLiteral("Code"), QStringLiteral("C7"), order);
        TElidedLabel* name = window.Add(QStringLiteral("Name"), QStringLiteral("Cliente"));
        window.Window.resize(400, 60);
        window.Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.Window));
        QCOMPARE(code->parentWidget(), order);
        QCOMPARE(order->parentWidget(), window.Line);
        QCOMPARE(order->width(), code->WholeWidth() + 6);
        QCOMPARE(code->geometry(), order->contentsRect());
        QVERIFY(order->geometry().right() < name->geometry().left());
        QVERIFY(code->testAttribute(Qt::WA_TransparentForMouseEvents));
        code->setText(QString());
        QTRY_VERIFY(order->isHidden());
        QCOMPARE(name->x(), 0);
    }

private:
    // The tooltip the text shows where the mouse rests on it; empty when it shows none.
    static QString TooltipOf(TElidedLabel& AText) {
        // A tooltip hides a moment after it is told to.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(still shown)");
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), AText.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&AText, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QTEST_MAIN(ElidedTextsTest)
#include "ElidedTextsTest.moc"
