#include "Corvelan.FolderFiles.h"
#include "Corvelan.ReportOutput.h"

#include "ReportTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace ReportTest;

namespace {

// A quote of two pages, written into a private folder; opened files are recorded.
class ReportOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine.LoadTemplate(DocumentTemplateXml());
        Engine.Datasets().Add(Quote());
        Engine.Datasets().Add(Lines(60));
        Output.SetOutputFolder(Folder.path());
        Output.SetFileOpener([this](const QString& path) { Opened.append(path); });
    }

    QStringList FilesInFolder() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir Folder;
    TReportEngine Engine;
    TReportOutput Output{Engine};
    QStringList Opened;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Just enough of a TIFF reader to follow the pages and unpack a PackBits strip.
struct TTiffPage {
    quint32 Width = 0, Height = 0;
    QByteArray Pixels; // RGB
};

std::vector<TTiffPage> ReadTiff(const QByteArray& tiff) {
    const auto u16 = [&](quint32 at) { return qFromLittleEndian<quint16>(tiff.constData() + at); };
    const auto u32 = [&](quint32 at) { return qFromLittleEndian<quint32>(tiff.constData() + at); };
    std::vector<TTiffPage> pages;
    if (!tiff.startsWith(QByteArray("II*\0", 4))) return pages;
    for (quint32 ifd = u32(4); ifd != 0 && ifd + 2 < quint32(tiff.size());
         ifd = u32(ifd + 2 + 12 * u16(ifd))) {
        TTiffPage page;
        quint32 offset = 0, count = 0;
        for (int i = 0; i < u16(ifd); ++i) {
            const quint32 entry = ifd + 2 + 12 * i;
            const quint16 tag = u16(entry), type = u16(entry + 2);
            const quint32 value = type == 3 ? u16(entry + 8) : u32(entry + 8);
            if (tag == 256)
                page.Width = value;
            else if (tag == 257)
                page.Height = value;
            else if (tag == 273)
                offset = value;
            else if (tag == 279)
                count = value;
        }
        for (quint32 i = offset; i < offset + count;) {
            const int n = qint8(tiff[i++]);
            if (n >= 0) {
                page.Pixels += tiff.mid(i, n + 1);
                i += n + 1;
            } else {
                page.Pixels += QByteArray(1 - n, tiff[i++]);
            }
        }
        pages.push_back(page);
    }
    return pages;
}

} // namespace

TEST_F(ReportOutputTest, PdfHoldsEveryCopyAndHtmlOnlyOne) {
    const QString pdf = Output.ShowReport(TPrintMethod::pmPDF, false, true, 3);
    ASSERT_EQ(Engine.PreparedPages().Pages.size(), 6u);
    EXPECT_EQ(PdfPageCount(pdf), 6);
    EXPECT_TRUE(PdfPageText(pdf, 6).contains(QStringLiteral("Page 2 of 2")));
    EXPECT_EQ(Opened, QStringList{pdf});
    // The template asks for Arial; Liberation Sans is drawn and embedded in its place.
    const QString fonts = ReportTest::Run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\S*\\s.*\\byes\\b"))))
        << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("Arial")));

    const QString html = Output.ShowReport(TPrintMethod::pmHTML, false, false, 3);
    EXPECT_EQ(QString::fromUtf8(ReadAll(html)).count(QStringLiteral("<div class=\"page\"")), 2);
    EXPECT_EQ(Opened.size(), 1); // not asked to open this time
}

TEST_F(ReportOutputTest, EveryMethodWritesAPrivateFileWithItsExtension) {
    const struct {
        TPrintMethod Method;
        const char* Extension;
    } methods[] = {{TPrintMethod::pmPDF, ".pdf"}, {TPrintMethod::pmHTML, ".html"},
                   {TPrintMethod::pmRTF, ".rtf"}, {TPrintMethod::pmBMP, ".bmp"},
                   {TPrintMethod::pmJPG, ".jpg"}, {TPrintMethod::pmTIFF, ".tiff"},
                   {TPrintMethod::pmTXT, ".txt"}, {TPrintMethod::pmCSV, ".csv"}};
    QStringList written;
    for (const auto& m : methods) {
        const QString path = Output.ShowReport(m.Method, false, true, 1);
        written += Output.WrittenFiles();
        EXPECT_TRUE(path.endsWith(QLatin1String(m.Extension))) << path.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(Folder.path()).absolutePath());
        EXPECT_GT(QFileInfo(path).size(), 100) << m.Extension;
        EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
            << m.Extension;
        EXPECT_EQ(Opened.last(), path);
    }
    EXPECT_EQ(FilesInFolder().size(), written.size());
    // Pictures come one per page: BMP and JPEG as files beside each other, TIFF inside one file.
    const QStringList bmp = written.filter(QStringLiteral(".bmp"));
    ASSERT_EQ(bmp.size(), 2);
    EXPECT_TRUE(bmp[1].endsWith(QStringLiteral("_2.bmp")));
    EXPECT_EQ(QImageReader(bmp[1]).size(), QSize(1240, 1754)); // A4 at 150 dpi
    EXPECT_EQ(written.filter(QStringLiteral(".jpg")).size(), 2);
    EXPECT_FALSE(QImage(written.filter(QStringLiteral(".jpg")).first()).isNull());
    const std::vector<TTiffPage> tiff = ReadTiff(ReadAll(written.filter(QStringLiteral(".tiff")).first()));
    ASSERT_EQ(tiff.size(), 2u);
    EXPECT_EQ(tiff[1].Width, 1240u);
    EXPECT_EQ(tiff[1].Height, 1754u);
    ASSERT_EQ(tiff[1].Pixels.size(), qsizetype(1240) * 1754 * 3);
    EXPECT_EQ(tiff[1].Pixels.left(3), QByteArray(3, char(0xff))); // the white margin
    EXPECT_NE(tiff[1].Pixels.count(char(0)), 0);                  // and some black text
}

TEST_F(ReportOutputTest, RefusesTheMethodsWithoutAFile) {
    for (const TPrintMethod method : {TPrintMethod::pmXLS, TPrintMethod::pmEMail, TPrintMethod::pmError}) {
        try {
            Output.ShowReport(method, false, true, 1);
            ADD_FAILURE() << "accepted " << int(method);
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Method of exporting still not allowed"));
        }
    }
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(ReportOutputTest, GathersManyDocumentsIntoOnePdf) {
    Engine.LoadTemplate(DocumentTemplateXml());
    Output.PrepareContinuousPdf(1);
    for (int document = 1; document <= 50; ++document) {
        auto quote = std::make_shared<TMemoryDataset>(QStringLiteral("Quote"));
        quote->AddField(QStringLiteral("NUMBER"));
        quote->AddField(QStringLiteral("CUSTOMER"));
        quote->AppendRow({QStringLiteral("Q-%1").arg(document), QStringLiteral("Customer %1").arg(document)});
        Engine.Datasets().Add(quote);
        Engine.Datasets().Add(Lines(document % 4 + 1));
        Output.AddToContinuousPdf();
    }
    const QString pdf = Output.FinishContinuousPdf();
    EXPECT_EQ(PdfPageCount(pdf), 50);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("QUOTE Q-1")));
    EXPECT_TRUE(PdfPageText(pdf, 50).contains(QStringLiteral("QUOTE Q-50")));
    EXPECT_TRUE(PdfPageText(pdf, 50).contains(QStringLiteral("Page 1 of 1")));
    EXPECT_EQ(Opened, QStringList{pdf});
    EXPECT_THROW(Output.AddToContinuousPdf(), EReportError); // finished: a new one must be started
}

TEST_F(ReportOutputTest, ContinuousPdfRepeatsEachDocumentPerCopy) {
    Output.PrepareContinuousPdf(2);
    Output.AddToContinuousPdf();
    Engine.Datasets().Add(Lines(3));
    Output.AddToContinuousPdf();
    EXPECT_EQ(PdfPageCount(Output.FinishContinuousPdf()), 2 * 2 + 2 * 1);
}

TEST_F(ReportOutputTest, TheOptionsDialogCanNarrowOrCancelTheExport) {
    TReportExportFormat asked = TReportExportFormat::Csv;
    Output.SetOptionsDialog([&](TReportExportFormat format, int pages, TReportExportOptions& options) {
        asked = format;
        EXPECT_EQ(pages, 2);
        options.FromPage = 2;
        options.ToPage = 2;
        return true;
    });
    EXPECT_EQ(PdfPageCount(Output.ShowReport(TPrintMethod::pmPDF, true, false, 1)), 1);
    EXPECT_EQ(asked, TReportExportFormat::Pdf);
    Output.SetOptionsDialog([](TReportExportFormat, int, TReportExportOptions&) { return false; });
    const int before = int(FilesInFolder().size());
    EXPECT_THROW(Output.ShowReport(TPrintMethod::pmHTML, true, true, 1), ESilentAbort);
    EXPECT_EQ(FilesInFolder().size(), before);
    // Without asking, the options chosen last still hold.
    EXPECT_EQ(PdfPageCount(Output.ShowReport(TPrintMethod::pmPDF, false, false, 1)), 1);
}

TEST_F(ReportOutputTest, CancelledOrFailedExportsLeaveNoFile) {
    Output.SetProgress([](int done, int) { return done < 1; });
    EXPECT_THROW(Output.ShowReport(TPrintMethod::pmJPG, false, true, 1), ESilentAbort);
    Output.SetProgress({});
    Output.Options().FromPage = 5;
    EXPECT_THROW(Output.ShowReport(TPrintMethod::pmTXT, false, true, 1), EReportError);
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_TRUE(Opened.isEmpty());
    Output.SetOutputFolder(QDir(Folder.path()).filePath(QStringLiteral("missing")));
    EXPECT_THROW(Output.ShowReport(TPrintMethod::pmCSV, false, true, 1), EReportError);
}

TEST(ReportExportText, CsvAndTextKeepTheRowsOnly) {
    TReportEngine engine;
    engine.LoadTemplate(DocumentTemplateXml());
    engine.Datasets().Add(Quote());
    auto lines = Lines(60);
    lines->AppendRow({61, QStringLiteral("X"), QStringLiteral("Chair; \"Luis\" model"), QString(),
                      QStringLiteral("1"), QVariant()});
    engine.Datasets().Add(lines);
    engine.Prepare();
    TPreparedPages pages;
    for (const TPreparedPage& page : engine.PreparedPages().Pages)
        pages.push_back(&page);
    ASSERT_EQ(pages.size(), 2u);

    const QStringList csv =
        QString::fromUtf8(ReportToCsv(pages)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(csv.filter(QStringLiteral("QUOTE Q-0042")).size(), 1); // the page header once per document
    EXPECT_TRUE(csv.filter(QStringLiteral("Page ")).isEmpty());      // no page footers
    EXPECT_TRUE(csv.contains(QStringLiteral("Line;Description;Amount")));
    EXPECT_TRUE(csv.contains(QStringLiteral("Line 7;Board 7;8,75")));
    EXPECT_TRUE(csv.contains(QStringLiteral("Line 61;\"Chair; \"\"Luis\"\" model\";1,00")));
    EXPECT_EQ(csv.filter(QRegularExpression(QStringLiteral("^Line \\d+;"))).size(), 61);

    const QString text = QString::fromUtf8(ReportToText(pages));
    EXPECT_EQ(text.count(u'\f'), 1);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.trimmed().isEmpty());
        EXPECT_FALSE(line.startsWith(u' ')) << line.toStdString(); // the empty margin columns are gone
    }
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Line 7 +Board 7 +8,75\n"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));

    const QString rtf = QString::fromLatin1(ReportToRtf(pages));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f0 Liberation Sans;}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Muebles O'Neill")));
    EXPECT_EQ(rtf.count(QStringLiteral("\\page")), 1);
    EXPECT_EQ(rtf.count(u'{'), rtf.count(u'}'));
}

TEST(ReportExportText, HtmlAndRtfKeepTemplateTextsAsText) {
    TReportEngine engine;
    engine.LoadTemplate(R"xml(<CorvelanReport version="1" name="&lt;title&gt;">
      <Summary height="10">
        <Text width="100" height="5" font="Evil&quot;&gt;&lt;script&gt;">&lt;b&gt;bold?&lt;/b&gt; {\rtf} [Upper('ñ')]</Text>
      </Summary></CorvelanReport>)xml");
    engine.Prepare();
    const TPreparedPages pages = {&engine.PreparedPages().Pages.at(0)};
    const QString html = QString::fromUtf8(ReportToHtml(pages, engine.ReportName()));
    EXPECT_FALSE(html.contains(QStringLiteral("<script")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;bold?&lt;/b&gt; {\\rtf} Ñ")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&lt;title&gt;</title>")));
    const QString rtf = QString::fromLatin1(ReportToRtf(pages));
    EXPECT_TRUE(rtf.contains(QStringLiteral("<b>bold?</b> \\{\\\\rtf\\} \\u209?")));
    EXPECT_EQ(rtf.count(u'{') - rtf.count(QStringLiteral("\\{")),
              rtf.count(u'}') - rtf.count(QStringLiteral("\\}")));
}

TEST_F(ReportOutputTest, FilesAreNamedAfterTheReportAndTheDocumentTheyShow) {
    Output.SetDocumentTitle(QStringLiteral("IS1/7"));
    const QString first = Output.ShowReport(TPrintMethod::pmPDF, false, false, 1);
    const QString second = Output.ShowReport(TPrintMethod::pmPDF, false, false, 1);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Quote IS1_7.pdf"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Quote IS1_7 (2).pdf"));
    EXPECT_EQ(PdfPageCount(second), 2);
    EXPECT_EQ(QFileInfo(second).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    Output.SetDocumentTitle({});
    EXPECT_EQ(QFileInfo(Output.ShowReport(TPrintMethod::pmPDF, false, false, 1)).fileName(),
              QStringLiteral("Quote.pdf"));
    // A report without a usable name gets a fresh temporary one.
    Engine.SetReportName(QStringLiteral(".."));
    EXPECT_TRUE(QFileInfo(Output.ShowReport(TPrintMethod::pmPDF, false, false, 1))
                    .fileName()
                    .startsWith(QStringLiteral("corvelan-report-")));
}

TEST(ReportOutputNames, TitlesBecomePlainFileNames) {
    const std::pair<const char*, const char*> cases[] = {{"Factura IS1-7", "Factura IS1-7"},
                                                         {"Albarán A/1", "Albarán A_1"},
                                                         {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
                                                         {"  two   blanks ", "two blanks"},
                                                         {"..hidden", "hidden"},
                                                         {"..", ""},
                                                         {"\t", ""},
                                                         {"line\nbreak", "line break"}};
    for (const auto& [title, name] : cases)
        EXPECT_EQ(FileNameFromTitle(QString::fromUtf8(title)), QString::fromUtf8(name)) << title;
    EXPECT_EQ(FileNameFromTitle(QString(300, u'x')).size(), 120);
}
