// The lines of the document screens filled in one pass: rows shown and hidden with the
// count, their texts, state pictures and buttons, laid out under each other once filled,
// and the keys still moving through them.
#include "ViewCustomDocuments.h"

#include <QPushButton>
#include <QtTest>

#include <algorithm>

class DocumentLinesTreeTest : public QObject {
    Q_OBJECT

private slots:
    void FillShowsTheRowsAsGivenAndLaysThemOut() {
        QWidget window;
        window.resize(800, 600);
        auto* tree = new TDocumentLinesTree(&window);
        tree->setGeometry(0, 0, 800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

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
};

QTEST_MAIN(DocumentLinesTreeTest)
#include "DocumentLinesTreeTest.moc"
