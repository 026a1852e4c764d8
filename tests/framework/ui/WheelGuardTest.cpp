// The mouse wheel over a form: it changes a combo box, a spin box or a slider only while
// that box has the focus; otherwise it scrolls the form and leaves the box and the focus
// alone. The wheel comes the way a mouse's does, through the window.
#include "Corvelan.CustomView.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A form whose body scrolls: an edit, then the boxes, then room to scroll into.
struct TScrollingForm {
    TFormCustomView Form;
    QScrollArea* Area = nullptr;
    QLineEdit* Edit = nullptr;
    QComboBox* Combo = nullptr;
    QSpinBox* Spin = nullptr;
    QDateEdit* Date = nullptr;
    QSlider* Slider = nullptr;

    TScrollingForm() {
        Area = new QScrollArea(Form.Body());
        (new QVBoxLayout(Form.Body()))->addWidget(Area);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        Edit = new QLineEdit(content);
        Combo = new QComboBox(content);
        Combo->addItems({QStringLiteral("Kitchen"), QStringLiteral("Bedroom"), QStringLiteral("Office")});
        Spin = new QSpinBox(content);
        Spin->setRange(0, 100);
        Spin->setValue(50);
        Date = new QDateEdit(QDate(2026, 3, 2), content);
        Slider = new QSlider(Qt::Horizontal, content);
        Slider->setRange(0, 100);
        Slider->setValue(50);
        for (QWidget* control : std::initializer_list<QWidget*>{Edit, Combo, Spin, Date, Slider})
            layout->addWidget(control);
        layout->addSpacing(2000);
        Area->setWidget(content);
        Form.resize(400, 300);
    }

    QWidget* Box(const QString& AName) const {
        if (AName == QLatin1String("combo")) return Combo;
        if (AName == QLatin1String("spin")) return Spin;
        if (AName == QLatin1String("date")) return Date;
        return Slider;
    }
    QString Value(const QString& AName) const {
        if (AName == QLatin1String("combo")) return Combo->currentText();
        if (AName == QLatin1String("spin")) return QString::number(Spin->value());
        if (AName == QLatin1String("date")) return Date->date().toString(Qt::ISODate);
        return QString::number(Slider->value());
    }
};

// One notch of the wheel, down, over the middle of AWidget, handed to its window.
void WheelDownOver(QWidget& AWidget) {
    QWidget* top = AWidget.window();
    const QPoint centre = AWidget.rect().center();
    QWheelEvent wheel(AWidget.mapTo(top, centre), AWidget.mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(top->windowHandle(), &wheel);
}

} // namespace

class WheelGuardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void theWheelChangesOnlyAFocusedBox_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("combo box") << "combo";
        QTest::newRow("spin box") << "spin";
        QTest::newRow("date box") << "date";
        QTest::newRow("slider") << "slider";
    }

    void theWheelChangesOnlyAFocusedBox() {
        QFETCH(QString, box);
        TScrollingForm screen;
        screen.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen.Form));
        screen.Edit->setFocus();
        QTRY_VERIFY(screen.Edit->hasFocus());
        const QString before = screen.Value(box);

        WheelDownOver(*screen.Box(box));
        QCOMPARE(screen.Value(box), before);
        QVERIFY(screen.Edit->hasFocus());
        QVERIFY(screen.Area->verticalScrollBar()->value() > 0);

        // Focused, back where it was seen: the wheel changes it and the form stays.
        screen.Area->verticalScrollBar()->setValue(0);
        screen.Box(box)->setFocus();
        QTRY_VERIFY(screen.Box(box)->hasFocus());
        WheelDownOver(*screen.Box(box));
        QVERIFY2(screen.Value(box) != before, qPrintable(screen.Value(box)));
        QCOMPARE(screen.Area->verticalScrollBar()->value(), 0);
    }

    // A box made inactive and active again by the form's modes still takes no focus from
    // the wheel.
    void aBoxSwitchedByTheModesStaysOutOfTheWheel() {
        TScrollingForm screen;
        screen.Form.ModeListAdd(screen.Combo, TMode::fmEdit);
        screen.Form.SetFormMode(TMode::fmView);
        screen.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen.Form));
        screen.Form.SetFormMode(TMode::fmEdit);
        screen.Edit->setFocus();
        QTRY_VERIFY(screen.Edit->hasFocus());
        WheelDownOver(*screen.Combo);
        screen.Form.SetFormMode(TMode::fmView);
        screen.Form.SetFormMode(TMode::fmEdit);
        WheelDownOver(*screen.Combo);
        QCOMPARE(screen.Combo->currentText(), QStringLiteral("Kitchen"));
        QVERIFY(screen.Edit->hasFocus());
    }
};

QTEST_MAIN(WheelGuardTest)
#include "WheelGuardTest.moc"
