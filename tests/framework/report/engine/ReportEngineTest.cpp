#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExport.h"
#include "Corvelan.ReportPdfJoin.h"
#include "Corvelan.ReportRender.h"

#include "ReportTestSupport.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReportTest;

namespace {

QByteArray Wrap(const QString& body) {
    return (QStringLiteral("<CorvelanReport version=\"1\" name=\"T\">") + body +
            QStringLiteral("</CorvelanReport>"))
        .toUtf8();
}
QByteArray Wrap(const char* body) {
    return Wrap(QString::fromUtf8(body));
}

// The texts of a page in the order they were laid out.
QStringList Texts(const TPreparedPage& page, bool withRepeated = true) {
    QStringList texts;
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedItem& item : band.Items)
            if (item.Kind == TReportObjectKind::Text && !item.Lines.empty() &&
                (withRepeated || !band.Repeated))
                texts.append(item.PlainText());
    return texts;
}

QStringList AllTexts(const TPreparedReport& report, bool withRepeated = true) {
    QStringList texts;
    for (const TPreparedPage& page : report.Pages)
        texts += Texts(page, withRepeated);
    return texts;
}

// Nothing but the page footer may reach below the room the footer leaves.
void ExpectBandsInsidePage(const TPreparedReport& report, double bottomLimit) {
    for (size_t p = 0; p < report.Pages.size(); ++p)
        for (const TPreparedBand& band : report.Pages[p].Bands)
            if (band.Kind != TReportBandKind::PageFooter) {
                EXPECT_LE(band.Top + band.Height, bottomLimit + 0.001) << "page " << p + 1;
            }
}

QString PrepareError(TReportEngine& engine) {
    try {
        engine.Prepare();
    } catch (const EReportError& e) {
        return e.Message();
    }
    return QStringLiteral("(prepared)");
}

QByteArray Png(const QColor& color, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

TEST(ReportEngine, DocumentBreaksAcrossPagesWithTheRightNumbersOnEveryPage) {
    TReportEngine engine;
    engine.LoadTemplate(DocumentTemplateXml());
    engine.Datasets().Add(Quote());
    engine.Datasets().Add(Lines(120, 17));
    const int pages = engine.Prepare();
    ASSERT_GE(pages, 3);
    ExpectBandsInsidePage(engine.PreparedPages(), 297 - 12 - 12);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("quote.pdf"));
    ExportReport(engine.PreparedPages(), TReportExportFormat::Pdf, pdf);
    ASSERT_EQ(PdfPageCount(pdf), pages);

    const QRegularExpression lineNumber(QStringLiteral("Line (\\d+)"));
    int expected = 1;
    qint64 grandTotal = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("QUOTE Q-0042"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Customer: Muebles O'Neill"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << page;
        qint64 pageTotal = 0;
        int onPage = 0;
        for (auto it = lineNumber.globalMatch(text); it.hasNext();) {
            const int line = it.next().captured(1).toInt();
            EXPECT_EQ(line, expected) << "page " << page;
            expected = line + 1;
            pageTotal += AmountCents(line);
            ++onPage;
        }
        EXPECT_GT(onPage, 10) << page;
        grandTotal += pageTotal;
        EXPECT_TRUE(text.contains(QStringLiteral("Page total: ") + Money(pageTotal)))
            << page << text.toStdString();
        const bool last = page == pages;
        EXPECT_EQ(text.contains(QStringLiteral("Grand total: ") + Money(grandTotal)), last) << page;
        EXPECT_EQ(text.contains(QStringLiteral("Lines: 120")), last) << page;
    }
    EXPECT_EQ(expected, 121);
    // The long descriptions wrap instead of being cut.
    EXPECT_TRUE(AllTexts(engine.PreparedPages()).join(u' ').contains(QStringLiteral("column, line 119")));
}

TEST(ReportEngine, GroupsPrintHeadersFootersAndTheirTotals) {
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <MasterData dataset="Lines" height="30">
        <Group condition="IIf(Lines.LINE &lt;= 20, 'A', 'B')" startNewPage="true">
          <GroupHeader height="6"><Text width="100" height="6">Part [IIf(Lines.LINE &lt;= 20, 'A', 'B')]</Text></GroupHeader>
          <GroupFooter height="6"><Text width="100" height="6">End of part: [Count()] lines</Text></GroupFooter>
        </Group>
        <Group condition="Lines.FAMILY" reprintHeader="true">
          <GroupHeader height="6"><Text width="100" height="6">Family [Lines.FAMILY] from line [Lines.LINE]</Text></GroupHeader>
          <GroupFooter height="6"><Text width="150" height="6">Family [Lines.FAMILY]: [Count()] lines, [Sum(Lines.AMOUNT)], first [Min(Lines.LINE)]</Text></GroupFooter>
        </Group>
        <Text width="50" height="5">Row [Line]</Text>
      </MasterData>
      <Summary height="6"><Text width="150" height="6">All: [Count(Lines)] lines, [Sum(Lines.AMOUNT)]</Text></Summary>)xml"));
    engine.Datasets().Add(Lines(35));
    engine.Prepare();
    const TPreparedReport& report = engine.PreparedPages();
    QStringList texts = AllTexts(report, false);
    texts.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Row")); });

    QStringList expected;
    const auto family = [&](int number, int first, int last) {
        qint64 cents = 0;
        for (int line = first; line <= last; ++line)
            cents += AmountCents(line);
        expected << QStringLiteral("Family F%1 from line %2").arg(number).arg(first);
        expected << QStringLiteral("Family F%1: %2 lines, %3, first %4")
                        .arg(number)
                        .arg(last - first + 1)
                        .arg((TReportDecimal::FromInteger(cents) / TReportDecimal::FromInteger(100)).ToText())
                        .arg(first);
    };
    expected << QStringLiteral("Part A");
    family(0, 1, 10);
    family(1, 11, 20);
    expected << QStringLiteral("End of part: 20 lines") << QStringLiteral("Part B");
    family(2, 21, 30);
    family(3, 31, 35);
    expected << QStringLiteral("End of part: 15 lines") << QStringLiteral("All: 35 lines, 787.5");
    EXPECT_EQ(texts, expected);

    // Rows of 30 mm make families run over pages; their headers open the next page again.
    int repeats = 0;
    for (const TPreparedPage& page : report.Pages)
        for (const TPreparedBand& band : page.Bands)
            if (band.Repeated) {
                ++repeats;
                EXPECT_EQ(&band, &page.Bands.front());
                // The same header again, not one for the row that runs on.
                EXPECT_TRUE(expected.contains(band.Items.front().PlainText()))
                    << band.Items.front().PlainText().toStdString();
            }
    EXPECT_GT(repeats, 0);

    // Part B starts on a page of its own.
    for (const TPreparedPage& page : report.Pages) {
        const QStringList pageTexts = Texts(page);
        if (pageTexts.contains(QStringLiteral("Part B"))) {
            EXPECT_EQ(pageTexts.first(), QStringLiteral("Part B"));
        }
    }
}

TEST(ReportEngine, SplitsABandTallerThanAPageAtLineBoundaries) {
    QStringList paragraph;
    for (int i = 1; i <= 300; ++i)
        paragraph << QStringLiteral("Paragraph line %1").arg(i);
    auto notes = std::make_shared<TMemoryDataset>(QStringLiteral("Notes"));
    notes->AddField(QStringLiteral("TEXT"));
    notes->AppendRow({paragraph.join(u'\n')});
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <PageHeader height="10"><Text width="100" height="8">Header [Page]</Text></PageHeader>
      <MasterData dataset="Notes" height="10" canGrow="true">
        <Box left="0" top="0" width="190" height="10" stretchToBand="true"/>
        <Text left="2" top="2" width="180" height="6" canGrow="true">[Notes.TEXT]</Text>
        <Line x1="0" y1="0" x2="0" y2="10" />
      </MasterData>
      <PageFooter height="10"><Text width="100" height="8">Footer [Page]</Text></PageFooter>)xml"));
    engine.Datasets().Add(notes);
    const int pages = engine.Prepare();
    ASSERT_GE(pages, 3);
    const TPreparedReport& report = engine.PreparedPages();
    ExpectBandsInsidePage(report, 297 - 10 - 10);
    QStringList lines;
    for (const TPreparedPage& page : report.Pages) {
        const QStringList texts = Texts(page);
        EXPECT_EQ(texts.first(), QStringLiteral("Header %1").arg(page.Number));
        EXPECT_EQ(texts.last(), QStringLiteral("Footer %1").arg(page.Number));
        for (const QString& text : texts.mid(1, texts.size() - 2))
            lines += text.split(u'\n');
        int boxes = 0;
        for (const TPreparedBand& band : page.Bands)
            for (const TPreparedItem& item : band.Items)
                if (item.Kind == TReportObjectKind::Box) {
                    ++boxes;
                    EXPECT_LE(item.Rect.bottom(), 297 - 20 + 0.001);
                }
        EXPECT_EQ(boxes, 1);
    }
    EXPECT_EQ(lines, paragraph);
}

TEST(ReportEngine, NumbersPagesPerRunAndKnowsTheCopy) {
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <ReportTitle height="8"><Text width="100" height="8">Title of copy [Copy]</Text></ReportTitle>
      <PageHeader height="8"><Text width="100" height="8">[Page] of [TotalPages], copy [Copy]</Text></PageHeader>
      <MasterData dataset="Lines" height="100"><Text width="50" height="5">[Lines.ITEM]</Text></MasterData>)xml"));
    engine.Datasets().Add(Lines(5));
    EXPECT_EQ(engine.Prepare(1), 3);
    EXPECT_EQ(engine.Prepare(2), 3);
    const TPreparedReport& report = engine.PreparedPages();
    ASSERT_EQ(report.Pages.size(), 6u);
    EXPECT_EQ(Texts(report.Pages[0]).mid(0, 2),
              QStringList({QStringLiteral("Title of copy 1"), QStringLiteral("1 of 3, copy 1")}));
    EXPECT_EQ(Texts(report.Pages[2]).first(), QStringLiteral("3 of 3, copy 1"));
    EXPECT_EQ(Texts(report.Pages[3]).first(), QStringLiteral("Title of copy 2"));
    EXPECT_EQ(Texts(report.Pages[5]).first(), QStringLiteral("3 of 3, copy 2"));
    EXPECT_EQ(report.Pages[4].Number, 2);
    engine.ClearPreparedPages();
    EXPECT_TRUE(engine.PreparedPages().Pages.empty());
}

// The page count in every form a text can take: bare ones are filled in after one layout,
// the others laid out again with the count known.
TEST(ReportEngine, PrintsThePageCountInEveryFormOfText) {
    struct TCase {
        const char* Footer;
        const char* First;
        const char* Last;
    };
    const TCase cases[] = {
        {R"(<Text width="100" height="8">Page [Page] of [TotalPages]</Text>)", "Page 1 of 3", "Page 3 of 3"},
        {R"(<Text width="100" height="8">[TotalPages]/[TotalPages]</Text>)", "3/3", "3/3"},
        {R"(<Text width="100" height="8">[TotalPages - Page] to go</Text>)", "2 to go", "0 to go"},
        {R"(<Text width="100" height="8" format="number:#0.0">[TotalPages]</Text>)", "3.0", "3.0"},
    };
    for (const TCase& c : cases) {
        TReportEngine engine;
        engine.LoadTemplate(Wrap(QStringLiteral(R"xml(
      <PageFooter height="8">%1</PageFooter>
      <MasterData dataset="Lines" height="100"><Text width="50" height="5">[Lines.ITEM]</Text></MasterData>)xml")
                                     .arg(QString::fromUtf8(c.Footer))));
        engine.Datasets().Add(Lines(5));
        ASSERT_EQ(engine.Prepare(), 3) << c.Footer;
        const TPreparedReport& report = engine.PreparedPages();
        EXPECT_TRUE(Texts(report.Pages[0]).contains(QString::fromUtf8(c.First))) << c.Footer;
        EXPECT_TRUE(Texts(report.Pages[2]).contains(QString::fromUtf8(c.Last))) << c.Footer;
    }
}

// A document without lines (a remittance without events) is one page, counted once.
TEST(ReportEngine, ADocumentWithoutRowsIsOnePage) {
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <ReportTitle height="60"><Text width="50" height="5">Title</Text></ReportTitle>
      <MasterData dataset="Lines" height="5" canGrow="true"><Text width="50" height="5">[Lines.ITEM]</Text></MasterData>
      <PageFooter height="9"><Text width="70" height="5">Page [Page] of [TotalPages]</Text></PageFooter>
      <Summary height="30" canGrow="true"><Text width="80" height="5">Total [Sum(Lines.AMOUNT)]</Text></Summary>)xml"));
    engine.Datasets().Add(Lines(0));
    ASSERT_EQ(engine.Prepare(), 1);
    ASSERT_EQ(engine.PreparedPages().Pages.size(), size_t(1));
    EXPECT_TRUE(Texts(engine.PreparedPages().Pages[0]).contains(QStringLiteral("Page 1 of 1")));
}

TEST(ReportEngine, PlacesTheSummaryAtTheBottomWhenAsked) {
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <MasterData dataset="Lines" height="5"><Text width="50" height="5">[Lines.ITEM]</Text></MasterData>
      <PageFooter height="15"/>
      <Summary height="20" atBottom="true"><Text width="80" height="5">Total [Sum(Lines.AMOUNT)]</Text></Summary>)xml"));
    engine.Datasets().Add(Lines(3));
    ASSERT_EQ(engine.Prepare(), 1);
    const TPreparedBand& summary = engine.PreparedPages().Pages[0].Bands[3];
    EXPECT_EQ(summary.Kind, TReportBandKind::Summary);
    EXPECT_DOUBLE_EQ(summary.Top + summary.Height, 297 - 10 - 15);
}

TEST(ReportEngine, ShowsVariablesFormatsAndPictures) {
    auto items = std::make_shared<TMemoryDataset>(QStringLiteral("Items"));
    items->AddField(QStringLiteral("CODE"));
    items->AddField(QStringLiteral("PRICE"), TReportFieldType::Number, QStringLiteral("Precio"));
    items->AddField(QStringLiteral("PICTURE"), TReportFieldType::Bytes);
    items->AppendRow({QStringLiteral("A"), QStringLiteral("1234.5"), Png(Qt::blue, 20, 10)});
    items->AppendRow({QStringLiteral("B"), QStringLiteral("2"), QByteArray("not a picture")});
    TReportEngine engine;
    engine.LoadTemplate(Wrap(QString::fromUtf8(R"xml(
      <PageHeader height="40">
        <Text width="100" height="5">User ["User Code"] in ["Enterprise"]</Text>
        <Image left="0" top="10" width="40" height="20">%1</Image>
        <Box left="100" top="10" width="20" height="20" fill="#ff0000" lineWidth="0"/>
      </PageHeader>
      <MasterData dataset="Items" height="12">
        <Text width="60" height="5" format="number:#,##0.00">[Items.CODE]: [Items."Precio"]</Text>
        <Image left="100" width="10" height="10" field="Items.PICTURE"/>
      </MasterData>)xml")
                                 .arg(QString::fromLatin1(Png(Qt::green, 8, 4).toBase64()))));
    engine.Datasets().Add(items);
    engine.Variables().AddCategory(QStringLiteral(" User Logged"));
    engine.Variables().SetText(QStringLiteral("User Code"), QStringLiteral("MASTER"));
    engine.Variables().Set(QStringLiteral("Enterprise"), QStringLiteral("'ENT_' + '01'"));
    TReportFormatSettings formats;
    formats.DecimalSeparator = u',';
    formats.ThousandSeparator = u'.';
    engine.SetFormatSettings(formats);
    engine.Prepare();
    const TPreparedPage& page = engine.PreparedPages().Pages.at(0);
    EXPECT_EQ(Texts(page), QStringList({QStringLiteral("User MASTER in ENT_01"),
                                        QStringLiteral("A: 1.234,50"), QStringLiteral("B: 2,00")}));
    int pictures = 0;
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedItem& item : band.Items)
            pictures += item.Kind == TReportObjectKind::Image;
    EXPECT_EQ(pictures, 2); // the embedded one and the readable field

    // Drawn where the template puts them: the red box at 100..120 mm, 20..40 mm down.
    const QImage image = RenderReportPageImage(page, 50.8); // 2 px per mm
    EXPECT_EQ(image.size(), QSize(420, 594));
    EXPECT_EQ(image.pixelColor(2 * 120 - 20, 2 * 40 - 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2 * 130, 2 * 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2 * 20, 2 * 30), QColor(Qt::green)); // the picture keeps its aspect, centred
}

TEST(ReportEngine, AggregatesFollowTheRowTheyAreAskedFrom) {
    auto rates = std::make_shared<TMemoryDataset>(QStringLiteral("Rates"));
    rates->AddField(QStringLiteral("RATE"), TReportFieldType::Number);
    rates->AppendRow({1});
    rates->AppendRow({2});
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <MasterData dataset="Rates" height="5">
        <Text width="100" height="5">[Sum(Lines.AMOUNT * Rates.RATE)] of [Sum(Lines.AMOUNT)] at [Line]</Text>
      </MasterData>)xml"));
    engine.Datasets().Add(rates);
    engine.Datasets().Add(Lines(2));
    engine.Prepare();
    EXPECT_EQ(AllTexts(engine.PreparedPages()),
              QStringList({QStringLiteral("3.75 of 3.75 at 1"), QStringLiteral("7.5 of 3.75 at 2")}));
}

// Parts and the pieces each takes: the pieces follow the parts by order and part number, as
// the sub-components of a station's parts follow them.
std::pair<std::shared_ptr<TMemoryDataset>, std::shared_ptr<TMemoryDataset>> PartsAndPieces() {
    auto parts = std::make_shared<TMemoryDataset>(QStringLiteral("Parts"));
    parts->AddField(QStringLiteral("ORDER_ID"));
    parts->AddField(QStringLiteral("PART"), TReportFieldType::Number);
    parts->AddField(QStringLiteral("NAME"));
    for (const auto& [order, part, name] :
         {std::tuple{"A", 1, "Top"}, std::tuple{"A", 2, "Side"}, std::tuple{"B", 1, "Back"}})
        parts->AppendRow({QString::fromUtf8(order), part, QString::fromUtf8(name)});
    auto pieces = std::make_shared<TMemoryDataset>(QStringLiteral("Pieces"));
    pieces->AddField(QStringLiteral("ORDER_ID"));
    pieces->AddField(QStringLiteral("PARENT"), TReportFieldType::Number);
    pieces->AddField(QStringLiteral("NAME"));
    pieces->AddField(QStringLiteral("QTY"), TReportFieldType::Number);
    // The same part number in another order is another part.
    for (const auto& [order, parent, name, qty] :
         {std::tuple{"A", 2, "Screw", 8}, std::tuple{"B", 2, "Orphan", 1}, std::tuple{"A", 1, "Dowel", 4},
          std::tuple{"A", 2, "Hinge", 2}})
        pieces->AppendRow({QString::fromUtf8(order), parent, QString::fromUtf8(name), qty});
    pieces->SetMasterLink({QStringLiteral("Parts"),
                           {QStringLiteral("ORDER_ID"), QStringLiteral("PART")},
                           {QStringLiteral("ORDER_ID"), QStringLiteral("PARENT")}});
    return {parts, pieces};
}

TEST(ReportEngine, DetailBandsPrintTheRowsThatFollowEachMasterRow) {
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(
      <MasterData dataset="Parts" height="5">
        <Text width="100" height="5">[Parts.ORDER_ID][Parts.PART] [Parts.NAME]: [Count(Pieces)] kinds, [Sum(Pieces.QTY)], first [IIf(IsNull(Pieces.NAME), '-', Pieces.NAME)]</Text>
        <DetailData dataset="Pieces" height="5">
          <Text width="100" height="5">- [Line] [Pieces.NAME] for [Parts.NAME], [Count()] kinds</Text>
        </DetailData>
      </MasterData>
      <Summary height="5"><Text width="100" height="5">All: [Count(Pieces)] [Pieces.NAME]</Text></Summary>)xml"));
    const auto [parts, pieces] = PartsAndPieces();
    engine.Datasets().Add(parts);
    engine.Datasets().Add(pieces);
    engine.Prepare();
    EXPECT_EQ(AllTexts(engine.PreparedPages()),
              QStringList({QStringLiteral("A1 Top: 1 kinds, 4, first Dowel"),
                           QStringLiteral("- 1 Dowel for Top, 1 kinds"),
                           QStringLiteral("A2 Side: 2 kinds, 10, first Screw"),
                           QStringLiteral("- 1 Screw for Side, 2 kinds"),
                           QStringLiteral("- 2 Hinge for Side, 2 kinds"),
                           QStringLiteral("B1 Back: 0 kinds, 0, first -"), QStringLiteral("All: 4 Screw")}));

    // A detail band of a dataset that follows no row of its section says so.
    engine.LoadTemplate(Wrap(R"xml(
      <MasterData dataset="Lines" height="5">
        <DetailData dataset="Pieces" height="5"><Text width="10" height="5">x</Text></DetailData>
      </MasterData>)xml"));
    engine.Datasets().Add(Lines(1));
    EXPECT_TRUE(
        PrepareError(engine).contains(QStringLiteral("\"Pieces\" does not follow the rows of \"Lines\"")))
        << PrepareError(engine).toStdString();
}

TEST(ReportEngine, ReportsMissingDataAndBadTemplatesClearly) {
    const struct {
        const char* Body;
        const char* Message;
    } cases[] = {
        {R"xml(<MasterData dataset="Missing"/>)xml", "dataset \"Missing\", which was not handed to it"},
        {R"xml(<Summary><Text>[Lines.NOPE]</Text></Summary>)xml",
         "The dataset \"Lines\" has no field \"NOPE\""},
        {R"xml(<Summary><Text>["No Such Variable"]</Text></Summary>)xml",
         "neither a report variable nor a built-in name"},
        {R"xml(<Summary><Text>[Loop]</Text></Summary>)xml", "refers to itself"},
        {R"xml(<Summary><Text>[Broken]</Text></Summary>)xml", "Report variable \"Broken\""},
        {R"xml(<Summary><Text>[Count()]</Text></Summary>)xml", "Count needs a dataset"},
        {R"xml(<Summary><Text>[Lines.ITEM * 2]</Text></Summary>)xml", "is not a number"},
        {R"xml(<PageHeader height="280"/><PageFooter height="10"/>)xml", "leave no room for the data"},
    };
    for (const auto& c : cases) {
        TReportEngine engine;
        engine.Datasets().Add(Lines(2));
        engine.Variables().Set(QStringLiteral("Loop"), QStringLiteral("Loop + 1"));
        engine.Variables().Set(QStringLiteral("Broken"), QStringLiteral("1 +"));
        engine.LoadTemplate(Wrap(QString::fromUtf8(c.Body)));
        const QString message = PrepareError(engine);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message)))
            << c.Body << " -> " << message.toStdString();
    }
}

TEST(ReportEngine, KeepsWhatItHadWhenLoadingOrPreparingFails) {
    TReportEngine engine;
    engine.LoadTemplate(DocumentTemplateXml());
    engine.Datasets().Add(Quote());
    engine.Datasets().Add(Lines(3));
    const int pages = engine.Prepare();
    EXPECT_THROW(engine.LoadTemplate("<CorvelanReport version=\"1\"><Query/></CorvelanReport>"),
                 EReportError);
    EXPECT_EQ(engine.ReportName(), QStringLiteral("Quote"));
    engine.Datasets().Remove(QStringLiteral("Quote"));
    EXPECT_THROW(engine.Prepare(), EReportError);
    EXPECT_EQ(int(engine.PreparedPages().Pages.size()), pages);
    EXPECT_THROW(engine.LoadFromFile(QStringLiteral("/nonexistent/report.fr3")), EReportError);
}

TEST(ReportEngine, PrintsNothingForAnEmptyDatasetButTheFrame) {
    TReportEngine engine;
    engine.LoadTemplate(DocumentTemplateXml());
    engine.Datasets().Add(Quote());
    engine.Datasets().Add(Lines(0));
    ASSERT_EQ(engine.Prepare(), 1);
    const QStringList texts = Texts(engine.PreparedPages().Pages[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Lines: 0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Grand total: 0,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Page 1 of 1")));
}

TEST(ReportEngine, NamedFormatsShowFiguresAsTheScreensDo) {
    auto rows = std::make_shared<TMemoryDataset>(QStringLiteral("Rows"));
    rows->AddField(QStringLiteral("VALUE"), TReportFieldType::Number);
    rows->AddField(QStringLiteral("DAY"), TReportFieldType::DateTime);
    rows->AppendRow({QStringLiteral("2005.938"), QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
    rows->AppendRow({QStringLiteral("-1.5"), QVariant()});
    rows->AppendRow({QStringLiteral("0.125"), QVariant()});
    TDisplayFormats enterprise;
    enterprise.ImportFormat = QStringLiteral("#,##0.00;-#,##0.00;");
    enterprise.PercentFormat = QStringLiteral("#,##0.00%;-#,##0.00%;");
    enterprise.QuantityFormat = QStringLiteral("#,##0.000");
    enterprise.DateFormat = QStringLiteral("dd/mm/yyyy");
    const struct {
        const char* Format;
        bool Enterprise;
        QStringList Texts;
    } cases[] = {
        {"amount", true, {"2,005.94", "-1.50", "0.13"}},
        {"percent", true, {"2,005.94%", "-1.50%", "0.13%"}},
        {"QUANTITY", true, {"2,005.938", "-1.500", "0.125"}},
        {"amount", false, {"2005.94", "-1.5", ".13"}}, // the program's own until handed others
    };
    for (const auto& c : cases) {
        TReportEngine engine;
        engine.LoadTemplate(Wrap(QStringLiteral(R"xml(<MasterData dataset="Rows" height="5">
            <Text width="60" height="5" format="%1">[Rows.VALUE]</Text></MasterData>)xml")
                                     .arg(QLatin1String(c.Format))));
        engine.Datasets().Add(rows);
        if (c.Enterprise) engine.SetDisplayFormats(enterprise);
        engine.Prepare();
        EXPECT_EQ(AllTexts(engine.PreparedPages()), c.Texts) << c.Format;
    }
    TReportEngine dates;
    dates.LoadTemplate(Wrap(R"xml(<Summary><Text width="60" height="5" format="date">[Rows.DAY]</Text>
        <Text top="5" width="60" height="5" format="amount">[Rows.DAY]</Text></Summary>)xml"));
    dates.Datasets().Add(rows);
    dates.SetDisplayFormats(enterprise);
    dates.Prepare();
    EXPECT_EQ(AllTexts(dates.PreparedPages()),
              QStringList({QStringLiteral("02/03/2026"), QStringLiteral("02/03/2026 09:30")}));
    EXPECT_THROW(dates.LoadTemplate(Wrap(R"xml(<Summary><Text format="money">1</Text></Summary>)xml")),
                 EReportTemplateError);
}

// The program prints with the user's locale: its separators win over those a template
// names, for the display formats, the masks and plain numbers alike.
TEST(ReportEngine, TheUsersLocaleWinsOverTheTemplatesSeparators) {
    auto rows = std::make_shared<TMemoryDataset>(QStringLiteral("Rows"));
    rows->AddField(QStringLiteral("VALUE"), TReportFieldType::Number);
    rows->AppendRow({QStringLiteral("-10760.6")});
    TDisplayFormats enterprise;
    enterprise.ImportFormat = QStringLiteral("#,##0.00;-#,##0.00;");
    const auto print = [&](const char* ASeparators, std::optional<QLocale> ALocale) {
        TReportEngine engine;
        engine.LoadTemplate(Wrap(QStringLiteral(R"xml(<Formats %1/><MasterData dataset="Rows" height="15">
            <Text width="60" height="5" format="amount">[Rows.VALUE]</Text>
            <Text top="5" width="60" height="5" format="number:#,##0.000">[Rows.VALUE]</Text>
            <Text top="10" width="60" height="5">[Rows.VALUE]</Text></MasterData>)xml")
                                     .arg(QLatin1String(ASeparators))));
        engine.Datasets().Add(rows);
        engine.SetDisplayFormats(enterprise);
        engine.SetLocale(ALocale);
        engine.Prepare();
        return AllTexts(engine.PreparedPages());
    };
    const char* const english = R"(decimalSeparator="." thousandSeparator=",")";
    const char* const spanish = R"(decimalSeparator="," thousandSeparator=".")";
    const QStringList inSpanish{"-10.760,60", "-10.760,600", "-10760,6"};
    const QStringList inEnglish{"-10,760.60", "-10,760.600", "-10760.6"};
    EXPECT_EQ(print(english, std::nullopt), inEnglish);
    EXPECT_EQ(print(spanish, std::nullopt), inSpanish);
    EXPECT_EQ(print(english, QLocale(QLocale::Spanish, QLocale::Spain)), inSpanish);
    EXPECT_EQ(print(spanish, QLocale(QLocale::English, QLocale::UnitedKingdom)), inEnglish);
}

TEST(ReportEngine, ADatasetAnswersToItsTableNameWhateverItsShownName) {
    auto lines = Lines(3);
    lines->SetUserName(QStringLiteral("Líneas"));
    lines->SetKeyName(QStringLiteral("LIN_BDG_SLS"));
    TReportEngine engine;
    engine.LoadTemplate(Wrap(R"xml(<MasterData dataset="LIN_BDG_SLS" height="5">
        <Text width="60" height="5">[LIN_BDG_SLS.LINE] [Líneas.ITEM]</Text></MasterData>
        <Summary><Text width="60" height="5">[Count(LIN_BDG_SLS)]</Text></Summary>)xml"));
    engine.Datasets().Add(lines);
    engine.Prepare();
    // Both names read the same row.
    EXPECT_EQ(AllTexts(engine.PreparedPages()),
              QStringList({QStringLiteral("1 ITEM-001"), QStringLiteral("2 ITEM-002"),
                           QStringLiteral("3 ITEM-003"), QStringLiteral("3")}));
    engine.Datasets().Remove(QStringLiteral("Líneas"));
    EXPECT_THROW(engine.Prepare(), EReportTemplateError);
}

// The party block of a document: a name and an address that wrap push down what lies under
// them, the box around them grows with them and the band keeps its room below; a column
// beside them stays where it is.
TEST(ReportEngine, GrownTextsPushDownWhatLiesBelowThemAndTheirBoxGrows) {
    auto party = std::make_shared<TMemoryDataset>(QStringLiteral("Party"));
    party->AddField(QStringLiteral("NAME"));
    party->AddField(QStringLiteral("ADDRESS"));
    const QString longName = QStringLiteral("Bartholomew Fitzwilliam Carpentry and Joinery Ltd");
    const QString longAddress = QStringLiteral("Unit 14, Riverside Industrial Estate, Old Mill Lane,\n"
                                               "Hexham\nNorthumberland NE46 3PU\nUnited Kingdom");
    const char* layout = R"xml(
      <ReportTitle height="40" canGrow="true">
        <Text left="0" top="2" width="40" height="5">Code C-1</Text>
        <Text left="0" top="8" width="40" height="5">Phone 555</Text>
        <Box left="50" top="0" width="60" height="30"/>
        <Text left="52" top="2" width="56" height="5" size="10" bold="true" canGrow="true">[Party.NAME]</Text>
        <Text left="52" top="8" width="56" height="10" canGrow="true">[Party.ADDRESS]</Text>
        <Text left="52" top="20" width="56" height="5">Tax id X1</Text>
        <Line x1="50" y1="32" x2="110" y2="32"/>
      </ReportTitle>
      <MasterData dataset="Party" height="5"><Text width="50" height="5">Row</Text></MasterData>)xml";
    struct TCase {
        QString Name, Address;
        bool Grows;
    };
    for (const TCase& c : {TCase{QStringLiteral("Ana"), QStringLiteral("Calle 1"), false},
                           TCase{longName, longAddress, true}}) {
        party->ClearRows();
        party->AppendRow({c.Name, c.Address});
        TReportEngine engine;
        engine.LoadTemplate(Wrap(layout));
        engine.Datasets().Add(party);
        ASSERT_EQ(engine.Prepare(), 1);
        const TPreparedBand& title = engine.PreparedPages().Pages[0].Bands[0];
        ASSERT_EQ(title.Items.size(), 7u);
        const TPreparedItem &code = title.Items[0], &phone = title.Items[1], &box = title.Items[2],
                            &name = title.Items[3], &address = title.Items[4], &taxId = title.Items[5],
                            &line = title.Items[6];
        // Every line of the values is there, none marked as cut.
        EXPECT_EQ(name.PlainText().simplified(), c.Name.simplified());
        EXPECT_EQ(address.PlainText().simplified(), c.Address.simplified());
        EXPECT_EQ(taxId.PlainText(), QStringLiteral("Tax id X1"));
        // Whatever grew, nothing overlaps and the box holds it all with its own margin.
        EXPECT_LE(name.Rect.bottom(), address.Rect.top() + 0.001);
        EXPECT_LE(address.Rect.bottom(), taxId.Rect.top() + 0.001);
        EXPECT_NEAR(address.Rect.top() - name.Rect.bottom(), 1, 0.001);
        EXPECT_NEAR(box.Rect.bottom() - taxId.Rect.bottom(), 5, 0.001);
        EXPECT_NEAR(line.Rect.top() - box.Rect.bottom(), 2, 0.001);
        EXPECT_NEAR(title.Top + title.Height - line.Rect.top(), 8, 0.001);
        EXPECT_EQ(title.Height > 40.001, c.Grows);
        EXPECT_FALSE(title.Clipped);
        // The column beside the box keeps its place.
        EXPECT_DOUBLE_EQ(code.Rect.top(), 10 + 2);
        EXPECT_DOUBLE_EQ(phone.Rect.top(), 10 + 8);
        // The next band starts below the grown title.
        EXPECT_DOUBLE_EQ(engine.PreparedPages().Pages[0].Bands[1].Top, title.Top + title.Height);
    }
}

// A text cut by its own height or by a band that does not grow shows "…" at the end of its
// last line, and that line still fits its width; a text that fits has no mark.
TEST(ReportEngine, ATextCutShortEndsWithAnEllipsis) {
    const QString words =
        QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
    struct TCase {
        const char* Band;
        bool Cut;
    };
    const TCase cases[] = {
        {R"(<ReportTitle height="20"><Text width="30" height="5">[Notes.TEXT]</Text></ReportTitle>)", true},
        {R"(<ReportTitle height="6"><Text width="30" height="5" canGrow="true">[Notes.TEXT]</Text></ReportTitle>)",
         true},
        {R"(<PageFooter height="6"><Text width="30" height="20">[Notes.TEXT]</Text></PageFooter>)", true},
        {R"(<ReportTitle height="6" canGrow="true"><Text width="30" height="5" canGrow="true">[Notes.TEXT]</Text></ReportTitle>)",
         false},
        {R"(<ReportTitle height="60"><Text width="30" height="50">[Notes.TEXT]</Text></ReportTitle>)", false},
    };
    auto notes = std::make_shared<TMemoryDataset>(QStringLiteral("Notes"));
    notes->AddField(QStringLiteral("TEXT"));
    notes->AppendRow({words});
    for (const TCase& c : cases) {
        TReportEngine engine;
        engine.LoadTemplate(Wrap(c.Band));
        engine.Datasets().Add(notes);
        engine.Prepare();
        const TPreparedItem& item = engine.PreparedPages().Pages[0].Bands[0].Items[0];
        ASSERT_FALSE(item.Lines.empty()) << c.Band;
        const QString shown = item.PlainText();
        EXPECT_EQ(shown.endsWith(QStringLiteral("…")), c.Cut) << c.Band << " " << shown.toStdString();
        if (!c.Cut) {
            EXPECT_EQ(shown.simplified(), words) << c.Band;
            continue;
        }
        EXPECT_TRUE(words.startsWith(shown.chopped(1).simplified())) << shown.toStdString();
        const TPreparedTextLine& last = item.Lines.back();
        EXPECT_LE(last.Top + last.Height, item.Rect.height() + 0.01) << c.Band;
        const auto relaid =
            LayoutReportText(last.Text, item.Font, item.Rect.width() - 2 * ReportTextPaddingX, true);
        EXPECT_EQ(relaid.size(), 1u) << last.Text.toStdString();
    }
}

// Taxes and totals after the lines: however many lines there are, the tax rows and the
// summary print on one page, on the lines' last page when they fit there, else together on
// the next. A block taller than a page starts right after the lines.
TEST(ReportEngine, KeepsATotalsBlockOfSeveralSectionsOnOnePage) {
    const auto rates = [](const char* name, int count) {
        auto data = std::make_shared<TMemoryDataset>(QString::fromUtf8(name));
        data->AddField(QStringLiteral("RATE"), TReportFieldType::Number);
        for (int i = 1; i <= count; ++i)
            data->AppendRow({i * 5});
        return data;
    };
    const char* layout = R"xml(
      <MasterData dataset="Lines" height="5"><Text width="50" height="5">Line [Lines.LINE]</Text></MasterData>
      <MasterData dataset="Discounts" height="5" keepWithNext="true">
        <Text width="50" height="5">Discount [Discounts.RATE]</Text>
      </MasterData>
      <MasterData dataset="Taxes" height="5" keepWithNext="true">
        <Group condition="1"><GroupHeader height="7"><Text width="50" height="5">Tax base</Text></GroupHeader></Group>
        <Text width="50" height="5">Tax [Taxes.RATE]</Text>
      </MasterData>
      <PageFooter height="10"><Text width="50" height="5">Page [Page]</Text></PageFooter>
      <Summary height="20"><Text top="10" width="50" height="5">TOTAL</Text></Summary>)xml";
    // The page of the first text that starts with `prefix`; 0 when none does.
    const auto pageOf = [](const TPreparedReport& report, const QString& prefix) {
        for (const TPreparedPage& page : report.Pages)
            for (const QString& text : Texts(page))
                if (text.startsWith(prefix)) return page.Number;
        return 0;
    };
    // Room for 267 mm of bands a page: 53 lines and 2 mm; the block is 7 + 15 + 20 mm.
    for (int lines = 40; lines <= 58; ++lines) {
        SCOPED_TRACE(lines);
        TReportEngine engine;
        engine.LoadTemplate(Wrap(layout));
        engine.Datasets().Add(Lines(lines));
        engine.Datasets().Add(rates("Discounts", 0));
        engine.Datasets().Add(rates("Taxes", 3));
        engine.Prepare();
        const TPreparedReport& report = engine.PreparedPages();
        const int lastLine = pageOf(report, QStringLiteral("Line %1").arg(lines));
        const int block = pageOf(report, QStringLiteral("Tax base"));
        EXPECT_EQ(pageOf(report, QStringLiteral("Tax 15")), block);
        EXPECT_EQ(pageOf(report, QStringLiteral("TOTAL")), block);
        const double used = 10 + 5.0 * ((lines - 1) % 53 + 1);
        EXPECT_EQ(block, used + 42 <= 287 - 10 + 0.001 ? lastLine : lastLine + 1);
        ExpectBandsInsidePage(report, 287 - 10);
    }
    // A block of 60 tax rows cannot fit any page: it follows the lines at once.
    TReportEngine engine;
    engine.LoadTemplate(Wrap(layout));
    engine.Datasets().Add(Lines(10));
    engine.Datasets().Add(rates("Discounts", 1));
    engine.Datasets().Add(rates("Taxes", 60));
    engine.Prepare();
    const TPreparedReport& report = engine.PreparedPages();
    EXPECT_EQ(pageOf(report, QStringLiteral("Discount 5")), 1);
    EXPECT_EQ(pageOf(report, QStringLiteral("Tax 5")), 1);
    EXPECT_EQ(pageOf(report, QStringLiteral("TOTAL")), 2);
    EXPECT_EQ(report.Pages.size(), 2u);
}

// A text of one line measures as the full layout measures it, whichever characters it
// holds: its own glyphs, letters from a fallback font, blanks around it.
TEST(ReportRender, OneLineTextsMeasureAsTheFullLayout) {
    TReportFont bold;
    bold.Bold = true;
    bold.Size = 13;
    TReportFont serif;
    serif.Family = QStringLiteral("Times New Roman");
    serif.Italic = true;
    serif.Size = 11;
    TReportFont mono;
    mono.Family = QStringLiteral("Courier New");
    mono.Size = 8;
    const QStringList texts{
        QStringLiteral("FV-1234"),   QStringLiteral("1.234,50"),  QStringLiteral("Nº Factura"),
        QStringLiteral("Año  "),     QStringLiteral("  ÁÉÍÓÚ ñ"), QStringLiteral("€ 12,00"),
        QStringLiteral("中文 text"), QStringLiteral("   "),       QStringLiteral("a\u00adb")};
    for (const TReportFont& font : {TReportFont(), bold, serif, mono})
        for (const QString& text : texts) {
            // Wrapping in a very wide object lays the text out in full, as one line.
            const std::vector<TPreparedTextLine> quick = LayoutReportText(text, font, 50, false);
            const std::vector<TPreparedTextLine> full = LayoutReportText(text, font, 1e6, true);
            ASSERT_EQ(quick.size(), 1u) << text.toStdString();
            ASSERT_EQ(full.size(), 1u) << text.toStdString();
            EXPECT_EQ(quick[0].Text, full[0].Text) << text.toStdString();
            EXPECT_DOUBLE_EQ(quick[0].Height, full[0].Height) << text.toStdString() << " " << font.Size;
            EXPECT_DOUBLE_EQ(quick[0].Top, 0);
        }
}

// Texts are drawn exactly where the painter's own single-line layout draws them, left,
// centred and right, in each font and size, also when a text repeats.
TEST(ReportRender, TextsAreDrawnWhereThePainterPlacesThem) {
    constexpr double Dpi = 300;
    const double s = Dpi / 25.4;
    TReportFont bold;
    bold.Bold = true;
    bold.Size = 13;
    TPreparedPage page;
    page.Width = 120;
    page.Height = 80;
    TPreparedBand band;
    band.Height = 80;
    const QStringList texts{QStringLiteral("FV-17"), QStringLiteral("1.234,50"), QStringLiteral("Año  Nº"),
                            QStringLiteral("1.234,50"), QStringLiteral("€ 9 中")};
    const TReportHAlign aligns[] = {TReportHAlign::Left, TReportHAlign::Center, TReportHAlign::Right};
    double top = 2;
    for (const TReportFont& font : {TReportFont(), bold})
        for (const QString& text : texts)
            for (const TReportHAlign align : aligns) {
                TPreparedItem item;
                item.Rect = QRectF(5 + 38 * int(align), top, 34, 6);
                item.Font = font;
                item.HAlign = align;
                item.Lines = LayoutReportText(text, font, 34 - 2 * ReportTextPaddingX, false);
                for (TPreparedTextLine& line : item.Lines)
                    line.Top += ReportTextPaddingY;
                band.Items.push_back(item);
                if (align == TReportHAlign::Right) top += 7;
            }
    page.Bands.push_back(band);
    const QImage drawn = RenderReportPageImage(page, Dpi);

    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.setDotsPerMeterX(drawn.dotsPerMeterX());
    expected.setDotsPerMeterY(drawn.dotsPerMeterY());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    for (const TPreparedItem& item : band.Items) {
        QFont font = ReportQFont(item.Font);
        font.setPointSizeF(item.Font.Size * 25.4 * s / painter.device()->logicalDpiY());
        painter.setFont(font);
        const TPreparedTextLine& line = item.Lines.at(0);
        const QRectF rect((item.Rect.left() + ReportTextPaddingX) * s, (item.Rect.top() + line.Top) * s,
                          (item.Rect.width() - 2 * ReportTextPaddingX) * s, line.Height * s);
        painter.drawText(rect,
                         int(ReportHorizontalAlignment(item.HAlign) | Qt::AlignVCenter) | Qt::TextSingleLine |
                             Qt::TextDontClip,
                         line.Text);
    }
    painter.end();
    EXPECT_TRUE(drawn == expected);
}

// A report long enough to be written in parts keeps every page, in order, with its text,
// and a cancel met while the parts are written leaves no file.
TEST(ReportExportPdf, ALongReportKeepsItsPagesInOrderAndCancelsCleanly) {
    TReportEngine engine;
    engine.LoadTemplate(DocumentTemplateXml());
    engine.Datasets().Add(Quote());
    engine.Datasets().Add(Lines(3000, 0));
    const int pages = engine.Prepare();
    ASSERT_GE(pages, 60);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    int lastDone = -1;
    ExportReport(engine.PreparedPages(), TReportExportFormat::Pdf, pdf, {}, [&](int done, int total) {
        EXPECT_EQ(total, pages);
        EXPECT_GE(done, lastDone);
        lastDone = done;
        return true;
    });
    ASSERT_EQ(PdfPageCount(pdf), pages);
    const QRegularExpression lineNumber(QStringLiteral("Line (\\d+)"));
    int expected = 1;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << page;
        for (auto it = lineNumber.globalMatch(text); it.hasNext();)
            EXPECT_EQ(it.next().captured(1).toInt(), expected++) << "page " << page;
    }
    EXPECT_EQ(expected, 3001);

    const QString cancelled = folder.filePath(QStringLiteral("cancelled.pdf"));
    EXPECT_THROW(ExportReport(engine.PreparedPages(), TReportExportFormat::Pdf, cancelled, {},
                              [](int done, int) { return done < 10; }),
                 ESilentAbort);
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(ReportExportPdf, JoinsOnlyWhatItCanRead) {
    for (const QList<QByteArray>& parts :
         {QList<QByteArray>{}, QList<QByteArray>{"not a pdf"},
          QList<QByteArray>{"%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Outlines 2 0 R >>\nendobj\nxref\n0 2\n"
                            "0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Root 1 0 R >>\n"
                            "startxref\n62\n%%EOF\n"}})
        EXPECT_TRUE(JoinWrittenPdfs(parts).isEmpty());
}
