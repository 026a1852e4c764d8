// The lines of the document screens filled in one pass: rows shown and hidden with the
// count, their texts, state pictures and buttons, laid out under each other once filled,
// and the keys still moving through them; the headings over their columns; the card of
// the shown document as it narrows.
#include "Corvelan.ElidedLabel.h"
#include "ViewCustomDocuments.h"

#include <QPushButton>
#include <QtTest>

#include <algorithm>

class DocumentLinesTreeTest : public QObject {
    Q_OBJECT

    // The lines filling a window of that size, shown; null when it never showed.
    static TDocumentLinesTree* ShownTree(QWidget& AWindow, const QSize& ASize) {
        AWindow.resize(ASize);
        auto* tree = new TDocumentLinesTree(&AWindow);
        tree->setGeometry(QRect(QPoint(0, 0), ASize));
        AWindow.show();
        return QTest::qWaitForWindowExposed(&AWindow) ? tree : nullptr;
    }

private slots:
    void FillShowsTheRowsAsGivenAndLaysThemOut() {
        QWidget window;
        TDocumentLinesTree* tree = ShownTree(window, {800, 600});
        QVERIFY(tree);

        const struct {
            int Count;
            TDocumentLinesTree::TRowButtons Buttons;
        } fills[] = {{3, {true, true, true}},
                     {120, {false, false, true}},
                     {2, {false, false, false}},
                     {0, {true, true, true}},
                     {60, {true, false, true}}};
        int made = 0;
        for (const auto& fill : fills) {
            made = std::max(made, fill.Count);
            const QString trace = QStringLiteral("%1 rows").arg(fill.Count);
            tree->Fill(fill.Count, fill.Buttons, [](int AIndex, TDocumentLineRow& ARow) {
                ARow.SetText(QStringLiteral("textDESCRIPCION"), QStringLiteral("Line %1").arg(AIndex));
                ARow.ShowState(AIndex % 5);
            });
            QVERIFY2(tree->Count() == fill.Count, qPrintable(trace));
            QVERIFY2(tree->CurrentIndex() == (fill.Count > 0 ? 0 : -1), qPrintable(trace));
            int y = -1;
            for (int i = 0; i < fill.Count; ++i) {
                const TDocumentLineRow& row = tree->Row(i);
                QVERIFY2(row.isVisible(), qPrintable(trace));
                QCOMPARE(row.Text(QStringLiteral("textDESCRIPCION")), QStringLiteral("Line %1").arg(i));
                QCOMPARE(row.ShownState(), TDocumentLineRow::StateNames.at(i % 5));
                QCOMPARE(row.BtnModifyLine->isEnabled(), fill.Buttons.Modify);
                QCOMPARE(row.BtnDuplicateLine->isEnabled(), fill.Buttons.Duplicate);
                QCOMPARE(row.BtnDeleteLine->isEnabled(), fill.Buttons.Delete);
                // Laid out already, each under the one before.
                QVERIFY2(row.y() > y, qPrintable(trace + QStringLiteral(", row %1").arg(i)));
                QCOMPARE(row.height(), TDocumentLinesTree::RowHeight);
                y = row.y();
            }
            for (int i = fill.Count; i < made; ++i)
                QVERIFY2(!tree->Row(i).isVisible(), qPrintable(trace));
            // The scroll area sizes the body on the layout's request.
            QCoreApplication::processEvents();
            QVERIFY2(tree->widget()->height() >= fill.Count * TDocumentLinesTree::RowHeight,
                     qPrintable(trace));
        }

        // The keys move through the rows of the last fill, the last one scrolled into view.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_End);
        QCOMPARE(tree->CurrentIndex(), 59);
        const TDocumentLineRow& last = tree->Row(59);
        const QPoint top = last.mapTo(tree->viewport(), QPoint(0, 0));
        QVERIFY(top.y() >= 0 && top.y() + last.height() <= tree->viewport()->height());
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(tree->CurrentIndex(), 58);

        // Rows made later take the buttons of the last fill.
        tree->SetCount(130);
        QCOMPARE(tree->Row(125).BtnDeleteLine->isEnabled(), true);
        QCOMPARE(tree->Row(125).BtnDuplicateLine->isEnabled(), false);
        QVERIFY(tree->Row(129).y() > tree->Row(128).y());
    }

    // Each heading stands over its column, as wide as its widest value at least, and the
    // description takes what is left; no headings take the heading row away.
    void TheHeadingsStandOverTheirColumns() {
        QWidget window;
        TDocumentLinesTree* tree = ShownTree(window, {900, 400});
        QVERIFY(tree);
        const QStringList headings{"Code",    "Description",  "Quantity", "Price/u.",
                                   "% Disc.", "Import Disc.", "% Tax",    "Import Net"};
        tree->SetHeadings(headings);
        tree->Fill(2, {true, true, true}, [](int, TDocumentLineRow& ARow) {
            ARow.ShowState(1);
            ARow.SetText(QStringLiteral("textDESCRIPCION"), QStringLiteral("Cajonera de tres cajones"));
            ARow.SetText(QStringLiteral("textIMP_NETO"), QStringLiteral("1.234.567,89"));
        });
        QCoreApplication::processEvents();
        TDocumentLineRow* heading = tree->HeadingRow();
        QVERIFY(heading && heading->isVisible());
        const TDocumentLineRow& row = tree->Row(1);
        for (qsizetype i = 0; i < headings.size(); ++i) {
            const QString& name = TDocumentLineRow::TextNames[i];
            const auto* over = heading->findChild<QLabel*>(name);
            const auto* under = row.findChild<TElidedLabel*>(name);
            QCOMPARE(heading->Text(name), headings[i]);
            QCOMPARE(over->mapToGlobal(QPoint(0, 0)).x(), under->mapToGlobal(QPoint(0, 0)).x());
            QCOMPARE(over->width(), under->width());
            if (name != QLatin1String("textDESCRIPCION")) QVERIFY2(!under->IsElided(), qPrintable(name));
        }
        QVERIFY(row.findChild<QLabel*>(QStringLiteral("textDESCRIPCION"))->width() > 0);

        tree->SetHeadings({});
        QVERIFY(!tree->HeadingRow());
        QCOMPARE(tree->viewport()->y(), tree->frameWidth());
    }

    // A card with room shows every text whole; narrowed, the party is cut first but keeps
    // its code and the start of its name. An empty text leaves no gap.
    void TheCardCutsThePartyFirstAndKeepsItsStart() {
        QWidget window;
        auto* card = new TDocumentCard(&window);
        const QString party = QStringLiteral("C7     -     ") + QString(60, u'N');
        const std::pair<const char*, QString> texts[] = {{"textSERIE", "BS1"},
                                                         {"textNUM_DOC", "12"},
                                                         {"textFECHA", "28/12/2026"},
                                                         {"textCD_CLIENTE", party},
                                                         {"textNIF", "89.947.771-C"},
                                                         {"textTELEFONO", "555 125 701"},
                                                         {"textEMAIL", "c7@example.com"},
                                                         {"textIMP_NETO", "395,00"},
                                                         {"textIMP_TOTAL", "498,49"},
                                                         {"textSTATE", "EN CURSO"}};
        for (const auto& [name, text] : texts)
            card->SetText(QLatin1String(name), text);
        const auto label = [card](const char* AName) {
            return card->findChild<TElidedLabel*>(QLatin1String(AName));
        };
        QVERIFY(label("textREMESA")->isHidden());
        card->setGeometry(0, 0, 2000, 43);
        window.resize(2000, 43);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const auto& [name, text] : texts)
            QVERIFY2(!label(name)->IsElided(), name);

        card->setGeometry(0, 0, 950, 43);
        QCoreApplication::processEvents();
        TElidedLabel* shown = label("textCD_CLIENTE");
        QVERIFY(shown->IsElided());
        QVERIFY2(shown->ShownText().startsWith(QStringLiteral("C7     -     NNNN")),
                 qPrintable(shown->ShownText()));
        for (const auto& [name, text] : texts)
            QVERIFY2(QLatin1String(name) == QLatin1String("textCD_CLIENTE") || !label(name)->IsElided(),
                     name);
        // Narrower still, the contact texts give way too while the party keeps its start;
        // numbers, dates and the state stay whole.
        card->setGeometry(0, 0, 700, 43);
        QCoreApplication::processEvents();
        QVERIFY2(shown->ShownText().startsWith(QStringLiteral("C7     -     NNNN")),
                 qPrintable(shown->ShownText()));
        QVERIFY(label("textEMAIL")->IsElided());
        for (const auto& [name, text] : texts)
            QVERIFY2(TDocumentCard::CutTextNames.contains(QLatin1String(name)) || !label(name)->IsElided(),
                     name);
    }

    // A long e-mail gives way before the fiscal id and the phone beside it, which stay whole
    // while the party keeps its start; with more room every text is whole again.
    void ALongEmailIsCutBeforeTheFiscalIdAndThePhone() {
        QWidget window;
        auto* card = new TDocumentCard(&window);
        const QString party =
            QStringLiteral("BFHEBANIST01     -     BARTHOLOMEW FITZWILLIAM-HARGREAVES EBANISTERIA SLU");
        const std::pair<const char*, QString> texts[] = {
            {"textSERIE", "OS1"},
            {"textNUM_DOC", "1"},
            {"textFECHA", "31/12/2026"},
            {"textCD_CLIENTE", party},
            {"textNIF", "B12345678"},
            {"textTELEFONO", "928 123 456"},
            {"textEMAIL",
             "bartholomew.fitzwilliam-hargreaves@ebanisteria-fitzwilliam-hargreaves.example.com"},
            {"textIMP_NETO", "1.140,00"},
            {"textIMP_TOTAL", "1.379,40"},
            {"textSTATE", "CONVERTIDO"}};
        for (const auto& [name, text] : texts)
            card->SetText(QLatin1String(name), text);
        const auto label = [card](const char* AName) {
            return card->findChild<TElidedLabel*>(QLatin1String(AName));
        };
        window.resize(2000, 43);
        card->setGeometry(0, 0, 2000, 43);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!label("textEMAIL")->IsElided());
        for (const auto& [name, text] : texts)
            QVERIFY2(!label(name)->IsElided(), name);

        for (const int width : {1000, 960}) {
            card->setGeometry(0, 0, width, 43);
            QTRY_VERIFY2(label("textEMAIL")->IsElided(), qPrintable(QString::number(width)));
            // The card fits its texts again once the new width is laid out.
            for (const char* whole : {"textNIF", "textTELEFONO", "textIMP_TOTAL", "textSTATE"})
                QTRY_VERIFY2(!label(whole)->IsElided(), whole);
            QVERIFY2(label("textCD_CLIENTE")
                         ->ShownText()
                         .startsWith(QStringLiteral("BFHEBANIST01     -     BART")),
                     qPrintable(label("textCD_CLIENTE")->ShownText()));
        }

        card->setGeometry(0, 0, 2000, 43);
        QTRY_VERIFY(!label("textEMAIL")->IsElided());
        QVERIFY(!label("textCD_CLIENTE")->IsElided());
    }
};

QTEST_MAIN(DocumentLinesTreeTest)
#include "DocumentLinesTreeTest.moc"
