// A list grid's columns fitted to their headings and short values: each fit gives the widths
// the cells ask for, also when the rows, their texts, a column's font or the grid's font
// change between fits and texts measured before come back.
#include "Corvelan.FittedColumns.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>

namespace {

const QList<int> Designed{60, 90, 0, 200};

// The widths the columns take from their cells, asked of the grid one cell at a time.
QList<int> Asked(const QTableView& AGrid) {
    QList<int> widths;
    const QAbstractItemModel& model = *AGrid.model();
    const int around = (AGrid.showGrid() ? 1 : 0) + 1;
    for (int column = 0; column < Designed.size(); ++column) {
        if (Designed[column] == 0) {
            widths << 0;
            continue;
        }
        int width = qMax(Designed[column], AGrid.horizontalHeader()->sectionSizeHint(column));
        if (Designed[column] <= FittedColumns::ShortColumn)
            for (int row = 0; row < qMin(model.rowCount(), FittedColumns::MeasuredRows); ++row)
                width = qMax(width, AGrid.sizeHintForIndex(model.index(row, column)).width() + around);
        widths << width;
    }
    return widths;
}

QList<int> Fitted(QTableView& AGrid) {
    FittedColumns::Fit(AGrid, Designed);
    QList<int> widths;
    for (int column = 0; column < Designed.size(); ++column)
        widths << (AGrid.isColumnHidden(column) ? 0 : AGrid.columnWidth(column));
    return widths;
}

void Fill(QStandardItemModel& AModel, const QStringList& AFirst) {
    AModel.setRowCount(0);
    for (int row = 0; row < AFirst.size(); ++row)
        AModel.appendRow({new QStandardItem(AFirst[row]), new QStandardItem(QString::number(row * 1111)),
                          new QStandardItem(QStringLiteral("hidden")),
                          new QStandardItem(QStringLiteral("A long name"))});
}

} // namespace

class FittedColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void eachFitGivesTheWidthsTheCellsAskFor() {
        QStandardItemModel model(0, Designed.size());
        model.setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Number"),
                                         QStringLiteral("Hidden"), QStringLiteral("Name")});
        QTableView grid;
        grid.setModel(&model);
        const QList<std::pair<const char*, std::function<void()>>> changes{
            {"texts wider than the column",
             [&] {
                 Fill(model,
                      {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("B2"), QStringLiteral("ABCDEFGHIJKL")});
             }},
            {"a wider text among them",
             [&] {
                 Fill(model, {QStringLiteral("B2"), QStringLiteral("WWWWWWWWWWWWWW"), QStringLiteral("C3")});
             }},
            {"the texts of the first fit again",
             [&] {
                 Fill(model, {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("B2")});
             }},
            {"a column drawn bold",
             [&] {
                 QFont bold = grid.font();
                 bold.setBold(true);
                 for (int row = 0; row < model.rowCount(); ++row)
                     model.item(row, 0)->setFont(bold);
             }},
            {"the grid's font larger",
             [&] {
                 QFont larger = grid.font();
                 larger.setPointSize(larger.pointSize() + 6);
                 grid.setFont(larger);
             }},
            {"a picture in a cell",
             [&] {
                 QPixmap picture(40, 16);
                 picture.fill(Qt::red);
                 model.item(1, 0)->setIcon(QIcon(picture));
             }},
            {"no rows", [&] { Fill(model, {}); }},
        };
        for (const auto& [change, apply] : changes) {
            apply();
            const QList<int> fitted = Fitted(grid);
            QVERIFY2(fitted == Asked(grid), change);
            QVERIFY2(fitted[2] == 0 && grid.isColumnHidden(2), change);
            QVERIFY2(fitted[3] == qMax(200, grid.horizontalHeader()->sectionSizeHint(3)), change);
        }
    }
};

QTEST_MAIN(FittedColumnsTest)
#include "FittedColumnsTest.moc"
