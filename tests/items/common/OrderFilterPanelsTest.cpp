// The order-by and filter pop-over panels of the item search pages, driven with the
// mouse and keys over a small list that orders and filters itself as a model would.

#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.PopOverPanel.h"
#include "IntlItems.h"
#include "ViewOrderFilterPanels.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

struct TRow {
    QString Code, Description, Family, Tax;
    QString Column(const QString& AName) const {
        if (AName == u"DS_ITEM") return Description;
        if (AName == u"CD_FAMILY") return Family;
        if (AName == u"CD_TAX") return Tax;
        return Code;
    }
};

// Searches its rows with the last order and filter given, as the items model does.
class TListTarget : public ISearchPanelsTarget {
public:
    QStringList OrderBy{QStringLiteral("CD_ITEM")};
    QMap<QString, QString> Filter;
    QStringList Messages;
    QStringList Shown;
    int Searches = 0;
    QString Failure; // the search fails with this text when set

    void SetOrderBy(const QStringList& AColumns) override { OrderBy = AColumns; }
    void SetFilter(const QMap<QString, QString>& AValues) override { Filter = AValues; }
    void ShowMessage(const QString& AText) override { Messages << AText; }
    void Search() override {
        ++Searches;
        if (!Failure.isEmpty()) throw Exception(Failure);
        QList<TRow> rows = FRows;
        rows.removeIf([this](const TRow& row) {
            return std::any_of(Filter.keyValueBegin(), Filter.keyValueEnd(),
                               [&](const auto& value) { return row.Column(value.first) != value.second; });
        });
        if (!OrderBy.isEmpty())
            std::stable_sort(rows.begin(), rows.end(), [this](const TRow& a, const TRow& b) {
                return a.Column(OrderBy.first()) < b.Column(OrderBy.first());
            });
        Shown.clear();
        for (const TRow& row : rows)
            Shown << row.Code;
    }

private:
    // In the database's order.
    const QList<TRow> FRows{{"T1", "Table", "01", "G"},
                            {"C1", "Chair", "01", "R"},
                            {"B1", "Bed", "02", "G"},
                            {"A1", "Armchair", "01", "G"}};
};

class OrderFilterPanelsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> FPage;
    std::unique_ptr<TListTarget> FTarget;
    TOrderFilterPanels* FPanels = nullptr;

    template <class T> T* Child(QWidget* AIn, const QString& AName) {
        auto* child = AIn->findChild<T*>(AName);
        if (!child) qFatal("no child %s", qPrintable(AName));
        return child;
    }
    void NewPanels() {
        FPage = std::make_unique<QWidget>();
        FTarget = std::make_unique<TListTarget>();
        const QList<TOrderChoice> orders{{QStringLiteral("CD_ITEM"), TIntlItems::LabelCode},
                                         {QStringLiteral("DS_ITEM"), TIntlItems::LabelDescription},
                                         {QStringLiteral("CD_FAMILY"), TIntlCommon::LabelFamily}};
        const QList<TFilterChoice> filters{{QStringLiteral("CD_FAMILY"),
                                            QStringLiteral("Family"),
                                            TIntlCommon::LabelFamily,
                                            {{QStringLiteral("01"), QStringLiteral("Tables and chairs")},
                                             {QStringLiteral("02"), QStringLiteral("Beds")}}},
                                           {QStringLiteral("CD_TAX"),
                                            QStringLiteral("Tax"),
                                            TIntlCommon::LabelTax,
                                            {{QStringLiteral("R"), QStringLiteral("Reduced")},
                                             {QStringLiteral("G"), QStringLiteral("General")}}}};
        FPanels = new TOrderFilterPanels(FPage.get(), *FTarget, orders, filters);
        FPage->resize(400, 300);
        FPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
    }
    void Open(QPushButton* AButton, TPopOverPanel* APanel) {
        QTest::mouseClick(AButton, Qt::LeftButton);
        QTRY_VERIFY(APanel->isVisible());
    }
    // Picks the entry with that text in the combo with the keyboard, as a user would.
    void Choose(QComboBox* ACombo, const QString& AText) {
        ACombo->setFocus();
        while (ACombo->currentText() != AText && ACombo->currentIndex() < ACombo->count() - 1)
            QTest::keyClick(ACombo, Qt::Key_Down);
        QCOMPARE(ACombo->currentText(), AText);
    }
    QComboBox* Combo(const QString& AName) { return Child<QComboBox>(FPanels->MultiViewFilter, AName); }

private slots:
    void initTestCase() {
        TIntlItems texts(TLanguageLocation::en_GB);
        TIntlCommon common(TLanguageLocation::en_GB);
    }

    void orderingByDescriptionShowsItAndSortsTheList() {
        NewPanels();
        QCOMPARE(FPanels->BtnOrderBy->text(), QStringLiteral("Order by..."));
        Open(FPanels->BtnOrderBy, FPanels->MultiViewOrderBy);
        QTest::mouseClick(
            Child<QRadioButton>(FPanels->MultiViewOrderBy, QStringLiteral("RadioBtnOrderByDS_ITEM")),
            Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(FPanels->MultiViewOrderBy, QStringLiteral("BtnRollupOrderBy")),
                          Qt::LeftButton);
        QVERIFY(!FPanels->MultiViewOrderBy->isVisible());
        QCOMPARE(FTarget->OrderBy, QStringList{QStringLiteral("DS_ITEM")});
        QCOMPARE(FTarget->Messages, QStringList{QStringLiteral("Order by Description")});
        QCOMPARE(FPanels->TextOrderBy->text(), QStringLiteral("Description"));
        QCOMPARE(FTarget->Shown, (QStringList{"A1", "B1", "C1", "T1"}));

        // Esc closes it too, and the choice applies again; one choice at most.
        Open(FPanels->BtnOrderBy, FPanels->MultiViewOrderBy);
        QTest::mouseClick(
            Child<QRadioButton>(FPanels->MultiViewOrderBy, QStringLiteral("RadioBtnOrderByCD_FAMILY")),
            Qt::LeftButton);
        QTest::keyClick(FPanels->MultiViewOrderBy, Qt::Key_Escape);
        QTRY_VERIFY(!FPanels->MultiViewOrderBy->isVisible());
        QCOMPARE(FPanels->OrderColumn(), QStringLiteral("CD_FAMILY"));
        QCOMPARE(FTarget->OrderBy, QStringList{QStringLiteral("CD_FAMILY")});
        QCOMPARE(FTarget->Searches, 2);
    }

    void closingWithoutAChoiceLeavesTheDatabasesOrderAndTheText() {
        NewPanels();
        FPanels->TextOrderBy->setText(QStringLiteral("earlier"));
        Open(FPanels->BtnOrderBy, FPanels->MultiViewOrderBy);
        QTest::mouseClick(FPanels->MultiViewOrderBy->BtnClose, Qt::LeftButton);
        QVERIFY(FTarget->OrderBy.isEmpty());
        QCOMPARE(FTarget->Shown, (QStringList{"T1", "C1", "B1", "A1"}));
        QCOMPARE(FPanels->TextOrderBy->text(), QStringLiteral("earlier"));
        QVERIFY(FTarget->Messages.isEmpty());
    }

    void aClickOutsideTheFilterPanelAppliesIt() {
        NewPanels();
        QCOMPARE(FPanels->BtnFilter->text(), QStringLiteral("Filtered by..."));
        Open(FPanels->BtnFilter, FPanels->MultiViewFilter);
        Choose(Combo(QStringLiteral("ComboBoxFilterCD_FAMILY")), QStringLiteral("01"));
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterDS_FAMILY"))->currentText(),
                 QStringLiteral("Tables and chairs"));
        Choose(Combo(QStringLiteral("ComboBoxFilterDS_TAX")), QStringLiteral("General"));
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterCD_TAX"))->currentText(), QStringLiteral("G"));
        QCOMPARE(FTarget->Searches, 0);

        QTest::mouseClick(FPanels->MultiViewFilter, Qt::LeftButton, {}, QPoint(-20, -20));
        QTRY_VERIFY(!FPanels->MultiViewFilter->isVisible());
        QCOMPARE(FTarget->Filter, (QMap<QString, QString>{{"CD_FAMILY", "01"}, {"CD_TAX", "G"}}));
        QCOMPARE(FPanels->TextFilter->text(), QStringLiteral(" | Family = 01 | Tax = G | "));
        QCOMPARE(FTarget->Shown, (QStringList{"A1", "T1"}));
        QCOMPARE(FTarget->Searches, 1);
    }

    void oneValueClearsOnCloseAndClearAllListsEveryItemAtOnce() {
        NewPanels();
        FPanels->SetFilterValue(QStringLiteral("CD_FAMILY"), QStringLiteral("01"));
        FPanels->SetFilterValue(QStringLiteral("CD_TAX"), QStringLiteral("G"));
        Open(FPanels->BtnFilter, FPanels->MultiViewFilter);
        QTest::mouseClick(
            Child<QPushButton>(FPanels->MultiViewFilter, QStringLiteral("BtnClearFilterFamily")),
            Qt::LeftButton);
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterCD_FAMILY"))->currentIndex(), -1);
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterDS_FAMILY"))->currentIndex(), -1);
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterCD_TAX"))->currentText(), QStringLiteral("G"));
        QCOMPARE(FTarget->Searches, 0);
        QTest::mouseClick(Child<QPushButton>(FPanels->MultiViewFilter, QStringLiteral("BtnRollupFilter")),
                          Qt::LeftButton);
        QCOMPARE(FTarget->Filter, (QMap<QString, QString>{{"CD_TAX", "G"}}));
        QCOMPARE(FTarget->Shown, (QStringList{"A1", "B1", "T1"}));

        QTest::mouseClick(FPanels->BtnClearFilter, Qt::LeftButton);
        QVERIFY(FTarget->Filter.isEmpty());
        QVERIFY(FPanels->TextFilter->text().isEmpty());
        QCOMPARE(FTarget->Shown, (QStringList{"A1", "B1", "C1", "T1"}));
        QCOMPARE(FTarget->Searches, 2);
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterCD_TAX"))->currentIndex(), -1);

        // Nothing chosen: the summary is the separator alone.
        FPanels->OnHiddenFilter();
        QCOMPARE(FPanels->TextFilter->text(), QStringLiteral(" | "));
    }

    void aFailedSearchIsReportedAndTheFilterIsKept() {
        NewPanels();
        QStringList reported;
        TExceptionGuard::SetHandler([&](const TFailureReport& AReport) { reported << AReport.Message; });
        FTarget->Failure = QStringLiteral("The database is gone");
        FPanels->SetFilterValue(QStringLiteral("CD_TAX"), QStringLiteral("G"));
        Open(FPanels->BtnFilter, FPanels->MultiViewFilter);
        QTest::keyClick(FPanels->MultiViewFilter, Qt::Key_Escape);
        QTRY_VERIFY(!FPanels->MultiViewFilter->isVisible());
        TExceptionGuard::SetHandler({});
        QCOMPARE(reported, QStringList{QStringLiteral("The database is gone")});
        QCOMPARE(FTarget->Filter, (QMap<QString, QString>{{"CD_TAX", "G"}}));
        QCOMPARE(FPanels->TextFilter->text(), QStringLiteral(" | Tax = G | "));
    }

    void thePanelsComeBackFromTheSavedLayout() {
        NewPanels();
        FPanels->MarkOrder(QStringLiteral("DS_ITEM"));
        FPanels->SetFilterValue(QStringLiteral("CD_TAX"), QStringLiteral("G"));
        TCustomViewLayout saved;
        FPanels->SaveLayout(saved);
        QCOMPARE(saved.OrderBy, QStringLiteral("DS_ITEM"));
        QCOMPARE(saved.FilterCD_TAX, QStringLiteral("G"));
        QVERIFY(saved.FilterCD_FAMILY.isEmpty());

        saved.FilterCD_FAMILY = QStringLiteral("  ");
        saved.FilterCD_COLOR = QStringLiteral("X"); // a field the panels do not show
        NewPanels();
        FPanels->ApplyLayout(saved);
        QVERIFY(Child<QRadioButton>(FPanels->MultiViewOrderBy, QStringLiteral("RadioBtnOrderByDS_ITEM"))
                    ->isChecked());
        QCOMPARE(FTarget->OrderBy, QStringList{QStringLiteral("DS_ITEM")});
        QCOMPARE(FPanels->TextOrderBy->text(), QStringLiteral("Description"));
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterDS_TAX"))->currentText(), QStringLiteral("General"));
        QVERIFY(FPanels->FilterValue(QStringLiteral("CD_FAMILY")).isNull());
        QVERIFY(FPanels->FilterValue(QStringLiteral("CD_COLOR")).isNull());
        FPanels->OnHiddenFilter();
        QCOMPARE(FTarget->Shown, (QStringList{"A1", "B1", "T1"}));

        // A code no longer among the choices still filters; its combos show nothing.
        saved.OrderBy = QStringLiteral("CD_NOTHING");
        saved.FilterCD_FAMILY = QStringLiteral("09");
        NewPanels();
        FPanels->ApplyLayout(saved);
        QVERIFY(FPanels->OrderColumn().isEmpty());
        QVERIFY(FTarget->OrderBy.isEmpty());
        QCOMPARE(Combo(QStringLiteral("ComboBoxFilterCD_FAMILY"))->currentIndex(), -1);
        FPanels->OnHiddenFilter();
        QCOMPARE(FTarget->Filter.value(QStringLiteral("CD_FAMILY")), QStringLiteral("09"));
        QVERIFY(FTarget->Shown.isEmpty());
    }
};

} // namespace

QTEST_MAIN(OrderFilterPanelsTest)
#include "OrderFilterPanelsTest.moc"
