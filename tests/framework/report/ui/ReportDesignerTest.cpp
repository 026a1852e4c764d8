#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.ReportPreview.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewReportDesigner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

QByteArray LinesTemplate() {
    return R"(<CorvelanReport version="1" name="Lines">
  <PageHeader height="10"><Text left="0" top="0" width="60" height="6">Header</Text></PageHeader>
  <MasterData dataset="Lines" height="6"><Text left="0" top="0" width="30" height="5">[Lines.ITEM]</Text></MasterData>
</CorvelanReport>)";
}

std::shared_ptr<TMemoryDataset> Lines() {
    auto lines = std::make_shared<TMemoryDataset>(QStringLiteral("Lines"));
    lines->AddField(QStringLiteral("ITEM"));
    lines->AddField(QStringLiteral("PRICE"), TReportFieldType::Number, QStringLiteral("Price"));
    lines->AppendRow({QStringLiteral("Oak"), QStringLiteral("12.50")});
    lines->AppendRow({QStringLiteral("Pine"), QStringLiteral("7.25")});
    return lines;
}

// The centre of an object on the canvas, in pixels.
QPoint CentreOf(TReportDesignCanvas* canvas, int band, int object) {
    return canvas->ObjectRect(band, object).center().toPoint();
}

// Where a point of a band (mm inside it) lies on the canvas.
QPoint PointIn(TReportDesignCanvas* canvas, int band, QPointF mm) {
    const double scale = canvas->PixelsPerMm();
    const TDesignBand& entry = canvas->Bands().at(band);
    return QPointF((10 + mm.x()) * scale, (entry.Top + TReportDesignCanvas::CaptionHeight + mm.y()) * scale)
        .toPoint();
}

} // namespace

class ReportDesignerTest : public QObject {
    Q_OBJECT

private:
    TReportEngine Engine;
    std::unique_ptr<TReportDesignerView> Designer;
    std::vector<TFailureReport> Failures;
    int Saves = 0;

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Failures.push_back(report); });
    }

    void init() {
        Failures.clear();
        Saves = 0;
        Engine.LoadTemplate(LinesTemplate());
        Engine.Datasets().Clear();
        Engine.Datasets().Add(Lines());
        Engine.Variables().Clear();
        Engine.Variables().AddCategory(QStringLiteral(" User Logged"));
        Engine.Variables().SetText(QStringLiteral("User Code"), QStringLiteral("MASTER"));
        Designer = std::make_unique<TReportDesignerView>(Engine);
        Designer->SetOnSave([this] { ++Saves; });
        Designer->show();
    }

    void cleanup() {
        Designer.reset();
        QVERIFY(Failures.empty());
    }

    void listsTheDatasetsAndTheVariablesWithTheirExpressions() {
        TReportDataTree* tree = Designer->DataTree;
        const auto price = tree->findItems(QStringLiteral("Price"), Qt::MatchRecursive);
        QCOMPARE(price.size(), 1);
        QCOMPARE(TReportDataTree::ExpressionOf(price.first()), QStringLiteral("\"Lines\".\"Price\""));
        const auto user = tree->findItems(QStringLiteral("User Code"), Qt::MatchRecursive);
        QCOMPARE(user.size(), 1);
        QCOMPARE(user.first()->parent()->text(0), QStringLiteral("User Logged"));
        QCOMPARE(TReportDataTree::ExpressionOf(user.first()), QStringLiteral("\"User Code\""));
        // A heading drags nothing.
        QCOMPARE(TReportDataTree::ExpressionOf(tree->topLevelItem(0)), QString());
    }

    void aDroppedExpressionBecomesATextWhereItFalls() {
        TReportDesignCanvas* canvas = Designer->Canvas;
        QMimeData data;
        data.setData(QLatin1String(ReportExpressionMime), QByteArrayLiteral("\"Lines\".\"Price\""));
        const QPoint at = PointIn(canvas, 1, QPointF(100, 1));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &drop);

        const auto& row = Designer->Template().Data.at(0).Row.Objects;
        QCOMPARE(row.size(), size_t(2));
        QCOMPARE(row[1].Text, QStringLiteral("[\"Lines\".\"Price\"]"));
        QCOMPARE(row[1].Rect.topLeft(), QPointF(100, 1));
        QCOMPARE(canvas->SelectedBand(), 1);
        QCOMPARE(canvas->SelectedObject(), 1);
        QCOMPARE(Designer->EditText->text(), row[1].Text);
        QVERIFY(Designer->Modified());
    }

    void theMouseMovesResizesAndDeletesObjects() {
        TReportDesignCanvas* canvas = Designer->Canvas;
        const QPoint start = CentreOf(canvas, 1, 0);
        const int step = int(10 * canvas->PixelsPerMm()); // 10 mm
        QTest::mousePress(canvas, Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas, start + QPoint(step, 0));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, start + QPoint(step, 0));
        const TReportObject& moved = Designer->Template().Data.at(0).Row.Objects.at(0);
        QCOMPARE(moved.Rect, QRectF(10, 0, 30, 5));
        QCOMPARE(Designer->SpinLeft->value(), 10.0);

        const QPoint corner = canvas->ObjectRect(1, 0).bottomRight().toPoint() - QPoint(1, 1);
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        QTest::mouseMove(canvas, corner + QPoint(step, step));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner + QPoint(step, step));
        const TReportObject& resized = Designer->Template().Data.at(0).Row.Objects.at(0);
        QCOMPARE(resized.Rect.size(), QSizeF(40, 15));
        // The band grew to hold it.
        QCOMPARE(Designer->Template().Data.at(0).Row.Height, 15.0);

        QTest::keyClick(canvas, Qt::Key_Delete);
        QVERIFY(Designer->Template().Data.at(0).Row.Objects.empty());
        QCOMPARE(canvas->SelectedObject(), -1);
    }

    void theToolsAddObjectsWithAClick() {
        TReportDesignCanvas* canvas = Designer->Canvas;
        const std::pair<QPushButton*, TReportObjectKind> tools[] = {
            {Designer->BtnAddText, TReportObjectKind::Text},
            {Designer->BtnAddLine, TReportObjectKind::Line},
            {Designer->BtnAddBox, TReportObjectKind::Box},
            {Designer->BtnAddImage, TReportObjectKind::Image}};
        for (const auto& [button, kind] : tools) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(canvas, Qt::LeftButton, {}, PointIn(canvas, 0, QPointF(120, 2)));
            QCOMPARE(Designer->Template().PageHeader->Objects.back().Kind, kind);
        }
        QCOMPARE(Designer->Template().PageHeader->Objects.size(), size_t(5));
        // The tool is used once; the next click selects.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CentreOf(canvas, 0, 0));
        QCOMPARE(Designer->Template().PageHeader->Objects.size(), size_t(5));
        QCOMPARE(canvas->SelectedObject(), 0);
    }

    void thePropertiesEditTheSelectedTextAndItsBand() {
        Designer->Canvas->Select(1, 0);
        QCOMPARE(Designer->EditText->text(), QStringLiteral("[Lines.ITEM]"));
        QTest::keyClicks(Designer->EditText, QStringLiteral(" x"));
        Designer->CheckBold->setChecked(true);
        Designer->ComboAlign->setCurrentIndex(2);
        Designer->EditFormat->setText(QStringLiteral("number:0.00"));
        QTest::keyClick(Designer->EditFormat, Qt::Key_0); // an edit by the user applies the field
        Designer->SpinBandHeight->setValue(9);
        const TReportObject& object = Designer->Template().Data.at(0).Row.Objects.at(0);
        QCOMPARE(object.Text, QStringLiteral("[Lines.ITEM] x"));
        QVERIFY(object.Font && object.Font->Bold);
        QCOMPARE(object.HAlign, TReportHAlign::Right);
        QCOMPARE(object.Format, QStringLiteral("number:0.000"));
        QCOMPARE(Designer->Template().Data.at(0).Row.Height, 9.0);
    }

    void bandsAreAddedAndRemoved() {
        const int before = int(Designer->Canvas->Bands().size());
        for (int kind : {0, 3, 4, 5}) {
            Designer->ComboBand->setCurrentIndex(kind);
            QTest::mouseClick(Designer->BtnAddBand, Qt::LeftButton);
        }
        const TReportTemplate& report = Designer->Template();
        QVERIFY(report.ReportTitle && report.PageFooter && report.Summary);
        QCOMPARE(report.Data.at(0).Groups.size(), size_t(1));
        QCOMPARE(report.Data.at(0).Groups[0].Condition, QStringLiteral("\"Lines\".\"ITEM\""));
        QCOMPARE(int(Designer->Canvas->Bands().size()), before + 5); // the group brings header and footer
        Designer->Canvas->Select(0, -1);                             // the report title
        QTest::mouseClick(Designer->BtnRemoveBand, Qt::LeftButton);
        QVERIFY(!Designer->Template().ReportTitle);
    }

    void thePreviewShowsTheCallersDataOrTheFault() {
        Designer->RefreshPreview();
        QVERIFY(!Designer->PreviewImage->pixmap().isNull());
        QCOMPARE(Designer->PreviewMessage->text(), QString());
        Designer->Canvas->Select(1, 0);
        QTest::keyClicks(Designer->EditText, QStringLiteral("[Lines.MISSING]"));
        Designer->RefreshPreview();
        QVERIFY(Designer->PreviewMessage->text().contains(QStringLiteral("MISSING")));
    }

    void saveRefusesABrokenTemplateAndPutsAGoodOneIntoTheEngine() {
        Designer->Canvas->Select(1, 0);
        Designer->EditText->setText(QStringLiteral("[Sum(]"));
        QTest::keyClick(Designer->EditText, Qt::Key_End); // the user's edit
        QTest::keyClicks(Designer->EditText, QStringLiteral(" "));
        QTest::mouseClick(Designer->BtnSave, Qt::LeftButton);
        QCOMPARE(Saves, 0);
        QVERIFY(!Designer->TextMessages()->text().isEmpty());
        QCOMPARE(Engine.Template().Data.at(0).Row.Objects.at(0).Text, QStringLiteral("[Lines.ITEM]"));

        Designer->EditText->clear();
        QTest::keyClicks(Designer->EditText, QStringLiteral("Item [Lines.ITEM]"));
        QTest::mouseClick(Designer->BtnSave, Qt::LeftButton);
        QCOMPARE(Saves, 1);
        QCOMPARE(Engine.Template().Data.at(0).Row.Objects.at(0).Text, QStringLiteral("Item [Lines.ITEM]"));
        QVERIFY(!Designer->Modified());
    }

    // What the designer stores is what printing will read back.
    void aBandWithoutDatasetIsNotStoredAndTheWindowSaysWhy() {
        Engine.Datasets().Clear();
        TTestMessages messages;
        TReportDesignerView designer(Engine);
        designer.SetOnSave([this] { ++Saves; });
        designer.show();
        designer.ComboBand->setCurrentIndex(2); // master data
        QTest::mouseClick(designer.BtnAddBand, Qt::LeftButton);
        QCOMPARE(designer.Template().Data.back().Dataset, QString());
        messages->Answer(TModalResult::mrYes);
        QVERIFY(!designer.close());
        QVERIFY(designer.isVisible());
        QCOMPARE(Saves, 0);
        QVERIFY2(designer.TextMessages()->text().startsWith(QStringLiteral("The report cannot be saved")),
                 qPrintable(designer.TextMessages()->text()));
        QVERIFY(designer.TextMessages()->text().contains(QStringLiteral("needs the name of a dataset")));
        QCOMPARE(Engine.Template().Data.size(), size_t(1));
        messages->Answer(TModalResult::mrNo);
        QVERIFY(designer.close());
    }

    void everyPageOpensInThePreviewWindow() {
        auto lines =
            std::static_pointer_cast<TMemoryDataset>(Engine.Datasets().Find(QStringLiteral("Lines")));
        for (int i = 0; i < 100; ++i)
            lines->AppendRow({QStringLiteral("Row %1").arg(i), QStringLiteral("1")});
        QTest::mouseClick(Designer->BtnPreviewPages, Qt::LeftButton);
        QPointer<TReportPreview> preview = Designer->findChild<TReportPreview*>();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->PageCount() >= 3);
        QTest::keyClick(preview.data(), Qt::Key_Escape);
        QTRY_VERIFY(preview.isNull());
    }

    void aTemplateWithoutBandsStartsFromThePlainOneOfTheData() {
        Engine.Clear();
        Engine.SetReportName(QStringLiteral("New"));
        {
            TReportDesignerView list(Engine);
            QVERIFY(list.Modified());
            QCOMPARE(list.Template().Name, QStringLiteral("New"));
            QCOMPARE(list.Template().Data.size(), size_t(1));
            QCOMPARE(list.Template().Data[0].Dataset, QStringLiteral("Lines"));
            QCOMPARE(list.PreviewMessage->text(), QString());
        }
        auto header = std::make_shared<TMemoryDataset>(QStringLiteral("Quote"));
        header->AddField(QStringLiteral("NUMBER"));
        header->AppendRow({QStringLiteral("Q-7")});
        Engine.Datasets().Clear();
        Engine.Datasets().Add(header);
        Engine.Datasets().Add(Lines());
        {
            TReportDesignerView document(Engine);
            QCOMPARE(document.Template().Data.at(0).Dataset, QStringLiteral("Lines"));
            QVERIFY(document.Save());
        }
        QVERIFY(Engine.SaveTemplate().contains("[&quot;Quote&quot;.&quot;NUMBER&quot;]") ||
                Engine.SaveTemplate().contains("[\"Quote\".\"NUMBER\"]"));

        // Nothing handed over: the empty template stays empty.
        Engine.Clear();
        Engine.Datasets().Clear();
        TReportDesignerView blank(Engine);
        QVERIFY(!blank.Modified());
        QVERIFY(blank.Template().Data.empty());
    }

    void closingWithChangesAsksToSave() {
        TTestMessages messages;
        Designer->Canvas->Select(1, 0);
        QTest::keyClicks(Designer->EditText, QStringLiteral("!"));
        messages->Answer(TModalResult::mrCancel);
        QVERIFY(!Designer->close());
        messages->Answer(TModalResult::mrYes);
        QVERIFY(Designer->close());
        QCOMPARE(Saves, 1);
        QCOMPARE(messages->Asked().size(), size_t(2));
    }
};

QTEST_MAIN(ReportDesignerTest)
#include "ReportDesignerTest.moc"
