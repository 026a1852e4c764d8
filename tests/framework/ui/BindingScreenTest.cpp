#include "Corvelan.BindDataSet.h"
#include "Corvelan.ORMImage.h"
#include "SampleOrm.h"
#include "TestDatabase.h"

#include <QBuffer>
#include <QDataWidgetMapper>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// A small form whose editors are bound through QDataWidgetMapper to a record.
class BindingScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        SetDisplayLocale(QLocale::c());
    }

    void typingInAnEditorUpdatesTheRecordAndItsComputedValues() {
        TSampleOrm record;
        int hookRuns = 0;
        record.SetOnCalculate([&](TCustomOrm& self) {
            ++hookRuns;
            self.Field(QStringLiteral("IMP_TOTAL"))
                .SetAsFixed(FixedProduct(self.Field(QStringLiteral("QTY_UNITS")).AsFixed(),
                                         self.Field(QStringLiteral("PRI_UNIT")).AsFixed()));
        });
        TBindDataSet screen;
        screen.DefineFieldsFrom(record);
        record.New();
        record.SetBindDataSet(&screen);

        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* quantity = new QLineEdit;
        auto* price = new QLineEdit;
        auto* total = new QLineEdit;
        total->setReadOnly(true);
        for (QLineEdit* edit : {quantity, price, total})
            layout->addWidget(edit);
        QDataWidgetMapper mapper;
        mapper.setModel(&screen);
        mapper.addMapping(quantity, screen.ColumnOf(QStringLiteral("QTY_UNITS")));
        mapper.addMapping(price, screen.ColumnOf(QStringLiteral("PRI_UNIT")));
        mapper.addMapping(total, screen.ColumnOf(QStringLiteral("IMP_TOTAL")));
        mapper.toFirst();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        quantity->setFocus();
        QTest::keyClicks(quantity, QStringLiteral("3"));
        QTest::keyClick(quantity, Qt::Key_Return);
        QTRY_COMPARE(record.Field(QStringLiteral("QTY_UNITS")).AsString(), QStringLiteral("3"));
        QCOMPARE(hookRuns, 1);

        price->setFocus();
        QTest::keyClicks(price, QStringLiteral("12.50"));
        QTest::keyClick(price, Qt::Key_Return);
        QTRY_COMPARE(total->text(), QStringLiteral("37.5"));
        QCOMPARE(record.Field(QStringLiteral("PRI_UNIT")).AsString(), QStringLiteral("12.5"));
        QCOMPARE(hookRuns, 2);

        // Confirming an editor that was not changed computes nothing.
        QTest::keyClick(quantity, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(hookRuns, 2);

        QTest::keyClick(quantity, Qt::Key_Backspace);
        QTest::keyClicks(quantity, QStringLiteral("4"));
        QTest::keyClick(quantity, Qt::Key_Return);
        QTRY_COMPARE(total->text(), QStringLiteral("50"));
        QCOMPARE(hookRuns, 3);
    }

    void aBlobFieldShowsItsPicture() {
        TSampleOrm record;
        record.New();
        TOrmField& picture = record.AddField(ftBlob, QStringLiteral("PICTURE"));
        QLabel label;
        QVERIFY(!GetBitmap(picture, label));

        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        picture.SetAsBytes(png);
        QVERIFY(GetBitmap(picture, label));
        QCOMPARE(label.pixmap().size(), QSize(3, 2));

        picture.SetAsBytes("not a picture");
        QVERIFY(!GetBitmap(picture, label));
        QVERIFY(label.pixmap().isNull());
    }
};

QTEST_MAIN(BindingScreenTest)
#include "BindingScreenTest.moc"
