#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExportDialog.h"
#include "Corvelan.ReportPreview.h"
#include "TestDatabase.h"

#include "ReportTestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class ReportPreviewTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<const TPreparedReport> Pages(int lines) {
        TReportEngine engine;
        engine.LoadTemplate(ReportTest::DocumentTemplateXml());
        engine.Datasets().Add(ReportTest::Quote());
        engine.Datasets().Add(ReportTest::Lines(lines));
        engine.Prepare();
        return engine.SharedPreparedPages();
    }

    template <typename T> static T* Child(QWidget& parent, const char* name) {
        T* child = parent.findChild<T*>(QLatin1String(name));
        if (!child) qFatal("missing %s", name);
        return child;
    }

    static void Click(QWidget& preview, const char* button) {
        QTest::mouseClick(Child<QToolButton>(preview, button), Qt::LeftButton);
    }

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void NavigatesWithButtonsKeysAndThePageBox() {
        TReportPreview preview(Pages(120));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.PageCount(), 3);
        QCOMPARE(preview.CurrentPage(), 1);
        QCOMPARE(Child<QLabel>(preview, "TextPageCount")->text(), QStringLiteral("/ 3"));
        Click(preview, "BtnNext");
        QCOMPARE(preview.CurrentPage(), 2);
        QTest::keyClick(Child<QWidget>(preview, "ScrollPages"), Qt::Key_PageDown);
        QCOMPARE(preview.CurrentPage(), 3);
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QCOMPARE(preview.CurrentPage(), 3);
        QCOMPARE(Child<QSpinBox>(preview, "SpinPage")->value(), 3);
        QTest::keyClick(&preview, Qt::Key_Home);
        QCOMPARE(preview.CurrentPage(), 1);
        Click(preview, "BtnPrior");
        QCOMPARE(preview.CurrentPage(), 1);
        Click(preview, "BtnLast");
        QCOMPARE(preview.CurrentPage(), 3);
        Child<QSpinBox>(preview, "SpinPage")->setValue(2);
        QCOMPARE(preview.CurrentPage(), 2);
        Click(preview, "BtnFirst");
        QCOMPARE(preview.CurrentPage(), 1);
    }

    void OpensInsideTheScreen() {
        TReportPreview preview(Pages(1));
        const QRect area = preview.screen()->availableGeometry();
        QVERIFY(preview.width() <= area.width());
        QVERIFY(preview.height() + 40 <= area.height());
    }

    void ZoomsInStepsAndToThePageWidth() {
        TReportPreview preview(Pages(3));
        preview.resize(800, 600);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QWidget* page = Child<QWidget>(preview, "PageView");
        const int width = page->width();
        Click(preview, "BtnZoomIn");
        QCOMPARE(preview.Zoom(), 1.5);
        QVERIFY(page->width() > width * 1.4);
        QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(preview.Zoom(), 0.75);
        QCOMPARE(Child<QComboBox>(preview, "ComboZoom")->currentText(), QStringLiteral("75%"));
        Click(preview, "BtnZoomOut");
        Click(preview, "BtnZoomOut");
        QCOMPARE(preview.Zoom(), 0.5); // the smallest step stays
        QComboBox* zoom = Child<QComboBox>(preview, "ComboZoom");
        zoom->setCurrentIndex(0);
        emit zoom->activated(0);
        const int room = Child<QWidget>(preview, "ScrollPages")
                             ->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"))
                             ->width();
        QVERIFY(qAbs(page->width() - room) <= 2);
    }

    void ExportsThroughTheChosenFileAndTellsWhatHappened() {
        QTemporaryDir folder;
        TReportPreview preview(Pages(3));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("quote.csv"));
        preview.SetSaveChooser([&](TReportExportFormat& format) {
            format = TReportExportFormat::Csv;
            return path;
        });
        preview.show();
        Click(preview, "BtnExport");
        QVERIFY(QFile::exists(path));
        QVERIFY(preview.Message().contains(path));
        preview.SetSaveChooser([&](TReportExportFormat&) {
            return QDir(folder.path()).filePath(QStringLiteral("no/such/file.pdf"));
        });
        Click(preview, "BtnExport");
        QVERIFY(preview.Message().contains(QStringLiteral("cannot be written")));
        preview.SetSaveChooser([](TReportExportFormat&) { return QString(); });
        Click(preview, "BtnExport"); // cancelled: nothing changes
        QVERIFY(preview.Message().contains(QStringLiteral("cannot be written")));
    }

    void PrintsThePagesTheUserChose() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("printed.pdf"));
        TReportPreview preview(Pages(120));
        preview.SetPrinterChooser([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setFromTo(2, 3);
            return true;
        });
        preview.show();
        Click(preview, "BtnPrint");
        QCOMPARE(ReportTest::PdfPageCount(path), 2);
        QVERIFY(ReportTest::PdfPageText(path, 1).contains(QStringLiteral("Page 2 of 3")));
        QCOMPARE(preview.Message(), QStringLiteral("Sent to the printer"));
    }

    void ExportOptionsTakeWhatTheUserTypes() {
        TReportExportDialog dialog(TReportExportFormat::Jpeg, 5, TReportExportOptions());
        dialog.show();
        QVERIFY(Child<QRadioButton>(dialog, "RadioAllPages")->isChecked());
        const auto type = [&](const char* spin, const QString& text) {
            QSpinBox* box = Child<QSpinBox>(dialog, spin);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        type("SpinFromPage", QStringLiteral("2"));
        type("SpinToPage", QStringLiteral("3"));
        type("SpinQuality", QStringLiteral("70"));
        QVERIFY(Child<QRadioButton>(dialog, "RadioPageRange")->isChecked());
        QTest::mouseClick(Child<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TReportExportOptions options = dialog.Options();
        QCOMPARE(options.FromPage, 2);
        QCOMPARE(options.ToPage, 3);
        QCOMPARE(options.JpegQuality, 70);
        QCOMPARE(options.ImageDpi, 150);

        TReportExportDialog pdf(TReportExportFormat::Pdf, 5, options);
        QVERIFY(!pdf.findChild<QSpinBox*>(QStringLiteral("SpinResolution")));
        QVERIFY(Child<QRadioButton>(pdf, "RadioPageRange")->isChecked());
        Child<QRadioButton>(pdf, "RadioAllPages")->setChecked(true);
        QCOMPARE(pdf.Options().FromPage, 1);
        QCOMPARE(pdf.Options().ToPage, 0);
    }

    void ClosesWithEscape() {
        QPointer<TReportPreview> preview =
            new TReportPreview(Pages(3), nullptr, TReportPreviewTexts::Spanish());
        preview->show();
        QCOMPARE(Child<QToolButton>(*preview, "BtnClose")->text(), QStringLiteral("Cerrar"));
        QTest::keyClick(preview.data(), Qt::Key_Escape);
        QTRY_VERIFY(preview.isNull());
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
