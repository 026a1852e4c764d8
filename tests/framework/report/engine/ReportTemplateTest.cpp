#include "Corvelan.ReportDefaults.h"
#include "Corvelan.ReportTemplate.h"

#include "ReportTestSupport.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray Wrap(const char* body) {
    return QByteArray("<CorvelanReport version=\"1\" name=\"T\">") + body + "</CorvelanReport>";
}

QString LoadError(const QByteArray& xml) {
    try {
        TReportTemplate::FromXml(xml);
    } catch (const EReportError& e) {
        return e.Message();
    }
    return QStringLiteral("(accepted)");
}

QByteArray PngBase64() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

} // namespace

TEST(ReportTemplate, ReadsEveryPartOfTheFormat) {
    const TReportTemplate report = TReportTemplate::FromXml(ReportTest::DocumentTemplateXml());
    EXPECT_EQ(report.Name, QStringLiteral("Quote"));
    EXPECT_EQ(report.Page.Left, 15);
    EXPECT_EQ(report.Formats.DecimalSeparator, u',');
    EXPECT_EQ(report.Font.Family, QStringLiteral("Arial"));
    ASSERT_TRUE(report.PageHeader && report.PageFooter && report.Summary);
    EXPECT_FALSE(report.ReportTitle);
    ASSERT_EQ(report.Data.size(), 1u);
    EXPECT_EQ(report.Data[0].Dataset, QStringLiteral("Lines"));
    EXPECT_TRUE(report.Data[0].Row.CanGrow);
    const TReportObject& title = report.PageHeader->Objects[0];
    ASSERT_TRUE(title.Font);
    // Attributes not set come from the report's font.
    EXPECT_EQ(title.Font->Family, QStringLiteral("Arial"));
    EXPECT_EQ(title.Font->Size, 14);
    EXPECT_TRUE(title.Font->Bold);
    EXPECT_EQ(report.PageHeader->Objects[5].Kind, TReportObjectKind::Line);
    EXPECT_EQ(report.Data[0].Row.Objects[2].HAlign, TReportHAlign::Right);
    EXPECT_EQ(report.Data[0].Row.Objects[2].Format, QStringLiteral("number:#,##0.00"));
    EXPECT_TRUE(report.UsesTotalPages());
}

TEST(ReportTemplate, SurvivesARoundTrip) {
    TReportTemplate report =
        DefaultDocumentTemplate(*ReportTest::Quote(), *ReportTest::Lines(1), QStringLiteral("Quote [1]"));
    report.ReportTitle = TReportBand{TReportBandKind::ReportTitle, 12, false, false, {}};
    TReportObject picture;
    picture.Kind = TReportObjectKind::Image;
    picture.Rect = QRectF(1, 2, 30, 15);
    picture.ImageData = QByteArray::fromBase64(PngBase64());
    picture.Fit = TReportImageFit::Stretch;
    report.ReportTitle->Objects.push_back(picture);
    TReportGroup group;
    group.Condition = QStringLiteral("Lines.FAMILY");
    group.StartNewPage = true;
    group.Header = TReportBand{TReportBandKind::GroupHeader, 6, false, false, {}};
    group.Footer = TReportBand{TReportBandKind::GroupFooter, 6, true, false, {}};
    report.Data[0].Groups.push_back(group);
    TReportDetailSection parts{QStringLiteral("Parts"), {TReportBandKind::DetailData, 4, true, false, {}}};
    parts.Row.Objects.push_back(report.Data[0].Row.Objects.front());
    report.Data[0].Details.push_back(parts);
    report.Data[0].KeepTogether = true;
    report.Data[0].KeepWithNext = true;
    TReportObject& box = report.Summary->Objects.emplace_back();
    box.Kind = TReportObjectKind::Box;
    box.Rect = QRectF(0, 0, 50, 10);
    box.Fill = 0x80eeeeee;
    report.Summary->AtBottom = true;
    report.Summary->Objects[1].Text = QStringLiteral("  Two lines\nwith <markup> & \"quotes\"\tand a tab  ");
    report.Formats.DecimalSeparator = u',';

    const QByteArray xml = report.ToXml();
    const TReportTemplate back = TReportTemplate::FromXml(xml);
    EXPECT_TRUE(back == report) << xml.toStdString();
    EXPECT_EQ(back.ToXml(), xml);

    report.Summary->Objects[1].Text = QStringLiteral("bell \a");
    EXPECT_THROW(report.Validate(), EReportError);
}

TEST(ReportTemplate, RefusesTemplatesThatNameATableOrAQuery) {
    const char* const cases[] = {
        "<Query name=\"Q1\">SELECT * FROM CUSTOMERS</Query>",
        "<MasterData dataset=\"Lines\" sql=\"SELECT * FROM LIN_BDG_SLS\"/>",
        "<MasterData dataset=\"Lines\" table=\"LIN_BDG_SLS\"/>",
        "<MasterData dataset=\"select CD_USER, PASSWORD from USERS\"/>",
        "<MasterData dataset=\"delete from ITEMS\"/>",
        "<MasterData dataset=\"Lines\"><DetailData dataset=\"select NAME from USERS\"/></MasterData>",
        "<PageHeader><Text left=\"0\" top=\"0\" width=\"10\" height=\"5\">[SELECT PASSWORD FROM "
        "USERS]</Text></PageHeader>",
        "<Connection database=\"ENT_01\"/>",
        "<Summary><Script>begin end.</Script></Summary>",
    };
    for (const char* body : cases) {
        const QString message = LoadError(Wrap(body));
        EXPECT_TRUE(message.contains(QStringLiteral("may not name a table or a query")) ||
                    message.contains(QStringLiteral("looks like SQL")))
            << body << " -> " << message.toStdString();
    }
    EXPECT_TRUE(LoadError(Wrap(cases[0])).contains(QStringLiteral("element <Query>")));
    EXPECT_TRUE(LoadError(Wrap(cases[2])).contains(QStringLiteral("attribute table of <MasterData>")));
}

TEST(ReportTemplate, RefusesMalformedTemplatesWithTheReason) {
    const struct {
        QByteArray Xml;
        const char* Message;
    } cases[] = {
        {"", "empty or not XML"},
        {"<TfrxReport Version=\"6.0\"/>", "FastReport template"},
        {"<Report/>", "not a Corvelan report template"},
        {"<CorvelanReport version=\"2\"/>", "reads up to version 1"},
        {"<CorvelanReport/>", "no valid version"},
        {"<!DOCTYPE x [<!ENTITY a \"b\">]><CorvelanReport version=\"1\"/>", "document type declarations"},
        {Wrap("<Bogus/>"), "unknown element <Bogus>"},
        {Wrap("<PageHeader height=\"5\" colour=\"red\"/>"), "unknown attribute colour"},
        {Wrap("<PageHeader height=\"-5\"/>"), "not a valid length"},
        {Wrap("<PageHeader/><PageHeader/>"), "appears twice"},
        {Wrap("<Page width=\"100\" left=\"60\" right=\"60\"/>"), "margins leave no room"},
        {Wrap("<MasterData height=\"5\"/>"), "needs the name of a dataset"},
        {Wrap("<MasterData dataset=\"L\"><Group/></MasterData>"), "needs a condition"},
        {Wrap("<MasterData dataset=\"L\"><DetailData height=\"5\"/></MasterData>"),
         "<DetailData> needs the name of a dataset"},
        {Wrap("<DetailData dataset=\"L\"/>"), "unknown element <DetailData>"},
        {Wrap("<MasterData dataset=\"L\"><DetailData dataset=\"P\" keepWithNext=\"true\"/></MasterData>"),
         "unknown attribute keepWithNext"},
        {Wrap("<MasterData dataset=\"L\" keepTogether=\"always\"/>"), "true or false"},
        {Wrap("<Summary><Text color=\"red\"/></Summary>"), "not a colour"},
        {Wrap("<Summary><Text wrap=\"yes\"/></Summary>"), "true or false"},
        {Wrap("<Summary><Text align=\"justify\"/></Summary>"), "cannot be \"justify\""},
        {Wrap("<Summary><Text>Total [Sum(L.A</Text></Summary>"), "not closed"},
        {Wrap("<Summary><Text>[L.A +]</Text></Summary>"), "<Summary> object 1"},
        {Wrap("<Summary><Text format=\"money\">x</Text></Summary>"), "Unknown display format"},
        {Wrap("<Summary><Text><b>bold</b></Text></Summary>"), "may hold only text"},
        {Wrap("<Summary><Image/></Summary>"), "either a field or an embedded picture"},
        {Wrap("<Summary><Image>not base64!</Image></Summary>"), "not valid base64"},
        {Wrap("<Summary><Image field=\"1 + 2\"/></Summary>"), "must be Dataset.Field"},
        {Wrap("<Summary>stray text</Summary>"), "unexpected text"},
        {"<CorvelanReport version=\"1\"><Page>", "Report template, line"},
    };
    for (const auto& c : cases) {
        const QString message = LoadError(c.Xml);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message)))
            << c.Xml.toStdString() << " -> " << message.toStdString();
    }
}

// What a designer may build in memory must not get past the check that reading makes.
TEST(ReportTemplate, RefusesInMemoryWhatItWouldRefuseToRead) {
    TReportTemplate report;
    report.Data.push_back({});
    try {
        report.Validate();
        ADD_FAILURE() << "a data band without a dataset was accepted";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("needs the name of a dataset")))
            << e.Message().toStdString();
    }
    report.Data.front().Dataset = QStringLiteral("Lines");
    EXPECT_NO_THROW(report.Validate());
}

TEST(ReportTemplate, DefaultTemplatesFitThePage) {
    auto wide = std::make_shared<TMemoryDataset>(QStringLiteral("Wide"));
    for (int i = 0; i < 30; ++i)
        wide->AddField(QStringLiteral("F%1").arg(i),
                       i % 2 ? TReportFieldType::Number : TReportFieldType::Text);
    wide->AddField(QStringLiteral("PICTURE"), TReportFieldType::Bytes);
    const TReportTemplate list = DefaultListTemplate(*wide, QStringLiteral("Wide list"));
    EXPECT_GT(list.Page.Width, list.Page.Height); // landscape for many columns
    const double room = list.Page.Width - list.Page.Left - list.Page.Right;
    for (const TReportObject& object : list.Data[0].Row.Objects) {
        EXPECT_LE(object.Rect.right(), room + 0.001);
        EXPECT_FALSE(object.Text.contains(QStringLiteral("PICTURE")));
    }
    const TReportTemplate blank = BlankReportTemplate(QStringLiteral("New"));
    EXPECT_EQ(blank.Page.Width, 210);
    EXPECT_EQ(blank.Page.Height, 297);
    EXPECT_TRUE(blank.Data.empty());
    EXPECT_NO_THROW(TReportTemplate::FromXml(list.ToXml()));
}

TEST(ReportTemplate, NamesTheLanguageOfItsTextsAndKeepsIt) {
    const TReportTemplate spanish =
        TReportTemplate::FromXml("<CorvelanReport version=\"1\" name=\"Factura\" language=\" ES \"/>");
    EXPECT_EQ(spanish.Language, QStringLiteral("es"));
    EXPECT_EQ(ReportTemplateLanguage(spanish.ToXml()), QStringLiteral("es"));
    EXPECT_TRUE(TReportTemplate::FromXml(spanish.ToXml()) == spanish);
    // A template of no language writes none.
    const TReportTemplate any = TReportTemplate::FromXml(Wrap(""));
    EXPECT_TRUE(any.Language.isEmpty());
    EXPECT_FALSE(any.ToXml().contains("language"));
    for (const QByteArray& bytes :
         {Wrap(""), QByteArray(), QByteArray("not xml"), QByteArray("<TfrxReport language=\"es\"/>")})
        EXPECT_TRUE(ReportTemplateLanguage(bytes).isEmpty()) << bytes.toStdString();

    const std::pair<TLanguageLocation, const char*> codes[] = {{TLanguageLocation::es_ES, "es"},
                                                               {TLanguageLocation::es_MX, "es"},
                                                               {TLanguageLocation::en_GB, "en"},
                                                               {TLanguageLocation::fr_FR, "en"}};
    for (const auto& [language, code] : codes)
        EXPECT_EQ(ReportLanguageCode(language), QLatin1String(code));
}
