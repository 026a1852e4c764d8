// The grid model of the in-memory table, its check boxes and the placement of a
// button's popup menu, driven as the user drives them.
#include "Corvelan.BulkListActions.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.PopupPlacement.h"
#include "TestDialogs.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

enum { cMark, cCode, cPrice, cModified };

} // namespace

class MemTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        FTable = std::make_unique<TMemTable>();
        FTable->AddText(QStringLiteral("CHECK_MARK"), 1);
        FTable->AddText(QStringLiteral("CD_ITEM"), 18);
        FTable->AddDecimal(QStringLiteral("PRICE"), 7);
        FTable->AddText(QStringLiteral("WAS_MODIFIED"), 1);
        FTable->SetOnValidate(cPrice, [](TMemTable& table, int column) {
            if (table.FieldValue(column) == TMemValue(qint64(0)))
                throw Exception(QStringLiteral("no free items"));
            table.SetField(cModified, QStringLiteral("Y"));
        });
        std::vector<TMemRow> rows;
        for (int i = 0; i < 200; ++i)
            rows.push_back({QStringLiteral("N"), QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')),
                            qint64(12345000000) + i, QStringLiteral("N")});
        FTable->AppendRows(std::move(rows));
        FModel = std::make_unique<TMemTableModel>(*FTable);
        FModel->SetCheckColumn(cMark);
        FModel->SetCheckColumn(cModified);
        FModel->SetEditable(cMark);
        FModel->SetEditable(cPrice);
        FModel->SetDisplayFormat(cPrice, QStringLiteral("#,##0.00"));
        FModel->SetHeaders(
            {QString(), QStringLiteral("Code"), QStringLiteral("Price"), QStringLiteral("Changed")});
        FView = std::make_unique<QTableView>();
        FView->resize(500, 300);
        FView->setModel(FModel.get());
        ShowCheckColumns(*FView, *FModel);
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
    }

    void cleanup() {
        FView.reset();
        FModel.reset();
        FTable.reset();
        SetDisplayLocale(QLocale::c());
        TExceptionGuard::SetHandler(nullptr);
    }

    void aPassReachesTheViewAsOneReset() {
        QSignalSpy resets(FModel.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(FModel.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy removals(FModel.get(), &QAbstractItemModel::rowsRemoved);
        TBulkListActions actions(*FTable);
        actions.ToggleChecks(cMark);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(FModel->data(FModel->index(199, cMark), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        FTable->SetValue(3, cMark, QStringLiteral("N"));
        QCOMPARE(changes.count(), 1);
        actions.RemoveFlagged(cMark);
        QCOMPARE(resets.count(), 2);
        QCOMPARE(removals.count(), 0);
        QCOMPARE(FModel->rowCount(), 1);
        QCOMPARE(FModel->data(FModel->index(0, cCode), Qt::DisplayRole).toString(), QStringLiteral("I0003"));
        QCOMPARE(FModel->headerData(cPrice, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Price"));
    }

    void pricesShowInTheirFormatAndAreTypedWithTheUsersDecimalPoint() {
        SetDisplayLocale(QLocale(QStringLiteral("es_ES")));
        const QModelIndex price = FModel->index(0, cPrice);
        QCOMPARE(FModel->data(price, Qt::DisplayRole).toString(), QStringLiteral("1.234,50"));
        QCOMPARE(FModel->data(price, Qt::EditRole).toString(), QStringLiteral("1234,5"));
        QCOMPARE(FModel->data(price, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        FView->setCurrentIndex(price);
        FView->edit(price);
        auto* editor = FView->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7,25"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(FTable->Text(0, cPrice), QStringLiteral("7.25"));
        QVERIFY(FTable->IsFlagSet(0, cModified));
        // A refused value changes nothing: a number written the English way, or with more
        // decimals than the column holds; a hook's refusal reaches the handler.
        QStringList reports;
        TExceptionGuard::SetHandler([&reports](const TFailureReport& report) { reports << report.Message; });
        QVERIFY(!FModel->setData(FModel->index(1, cPrice), QStringLiteral("1,234.5"), Qt::EditRole));
        QVERIFY(!FModel->setData(FModel->index(1, cPrice), QStringLiteral("1,12345678"), Qt::EditRole));
        QVERIFY(!FModel->setData(FModel->index(1, cPrice), QStringLiteral("0"), Qt::EditRole));
        QCOMPARE(reports, QStringList{QStringLiteral("no free items")});
        QCOMPARE(FTable->Text(1, cPrice), QStringLiteral("1234.5000001"));
        // Grouped as the Spanish user writes it.
        QVERIFY(FModel->setData(FModel->index(2, cPrice), QStringLiteral("-1.234,5"), Qt::EditRole));
        QCOMPARE(FTable->Text(2, cPrice), QStringLiteral("-1234.5"));
        QVERIFY(!(FModel->flags(FModel->index(1, cCode)) & Qt::ItemIsEditable));
    }

    void aDateColumnShowsInItsFormatAndANullStaysEmpty() {
        TMemTable table;
        table.AddText(QStringLiteral("DTE_ORD_MNF"), 0);
        table.AppendRows({{QStringLiteral("2025-03-10 08:30:00")}, {TMemValue()}});
        TMemTableModel model(table);
        model.SetDateFormat(0, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("10/03/2025"));
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString());
    }

    void checkBoxesToggleOnAClickOrTheSpaceBar() {
        const QModelIndex mark = FModel->index(2, cMark);
        QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, FView->visualRect(mark).center());
        QCOMPARE(FTable->Text(2, cMark), QStringLiteral("Y"));
        // A double click opens no editor on the flag.
        QTest::mouseDClick(FView->viewport(), Qt::LeftButton, {}, FView->visualRect(mark).center());
        QVERIFY(!FView->viewport()->findChild<QLineEdit*>());
        const bool ticked = FTable->IsFlagSet(2, cMark);
        FView->setCurrentIndex(mark);
        QTest::keyClick(FView.get(), Qt::Key_Space);
        QCOMPARE(FTable->IsFlagSet(2, cMark), !ticked);
        // The flag the program keeps shows as a box the user cannot tick.
        const QModelIndex modified = FModel->index(2, cModified);
        QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, FView->visualRect(modified).center());
        QCOMPARE(FTable->Text(2, cModified), QStringLiteral("N"));
        QVERIFY(FModel->data(modified, Qt::DisplayRole).isNull());
        QCOMPARE(FModel->data(modified, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Painted without failing, ticked or not.
        FTable->SetValue(3, cModified, QStringLiteral("Y"));
        QVERIFY(!FView->grab().isNull());
    }

    void menusOpenBesideTheirButton_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("expected");
        QTest::newRow("too near the top to centre") << 24 << 10 << 4 << 600 << -12;
        QTest::newRow("at the top of its parent") << 24 << 0 << 1 << 600 << -12;
        QTest::newRow("passing the bottom: above") << 24 << 300 << 2 << 320 << -64;
        QTest::newRow("centred on its middle") << 24 << 300 << 2 << 700 << -8;
        QTest::newRow("whole parts of halves") << 25 << 100 << 2 << 600 << -7;
    }
    void menusOpenBesideTheirButton() {
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, items);
        QFETCH(int, bottom);
        QFETCH(int, expected);
        QCOMPARE(PopupMenuOffset(height, top, items, bottom), QPoint(0, expected));
    }

    void aMenuPopsUpOnlyFromAButtonOnAWindow() {
        QMenu menu;
        menu.addAction(QStringLiteral("One"));
        QPushButton loose;
        QVERIFY(!PopupBesideButton(menu, loose));
        QVERIFY(!menu.isVisible());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Menu"), &window);
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(PopupBesideButton(menu, *button));
        QTRY_VERIFY(menu.isVisible());
        menu.close();
    }

    void promptsGiveNothingOnCancelOrTheUnchangedPlaceholder() {
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("gaveta"));
        dialogs->AnswerText(TBulkListActions::Specify);
        dialogs->AnswerText(std::nullopt);
        const auto ask = [this] {
            return AskGivenText(FView.get(), QStringLiteral("Change DESCRIPTION"),
                                QStringLiteral("NEW Text..."));
        };
        QCOMPARE(ask(), std::optional<QString>(QStringLiteral("gaveta")));
        QCOMPARE(ask(), std::optional<QString>());
        QCOMPARE(ask(), std::optional<QString>());
        QCOMPARE(dialogs->Asked.size(), 3);
    }

private:
    std::unique_ptr<TMemTable> FTable;
    std::unique_ptr<TMemTableModel> FModel;
    std::unique_ptr<QTableView> FView;
};

QTEST_MAIN(MemTableModelTest)
#include "MemTableModelTest.moc"
