#include "Corvelan.ReportTemplate.h"

#include "Corvelan.ReportExpression.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString RootName = QStringLiteral("CorvelanReport");

const QHash<QString, TReportBandKind>& BandElements() {
    static const QHash<QString, TReportBandKind> bands = {
        {QStringLiteral("ReportTitle"), TReportBandKind::ReportTitle},
        {QStringLiteral("PageHeader"), TReportBandKind::PageHeader},
        {QStringLiteral("PageFooter"), TReportBandKind::PageFooter},
        {QStringLiteral("Summary"), TReportBandKind::Summary},
        {QStringLiteral("GroupHeader"), TReportBandKind::GroupHeader},
        {QStringLiteral("GroupFooter"), TReportBandKind::GroupFooter},
        {QStringLiteral("MasterData"), TReportBandKind::Data},
        {QStringLiteral("DetailData"), TReportBandKind::DetailData}};
    return bands;
}

QString BandElementName(TReportBandKind kind) {
    return BandElements().key(kind);
}

const QHash<QString, TReportObjectKind>& ObjectElements() {
    static const QHash<QString, TReportObjectKind> objects = {
        {QStringLiteral("Text"), TReportObjectKind::Text},
        {QStringLiteral("Image"), TReportObjectKind::Image},
        {QStringLiteral("Line"), TReportObjectKind::Line},
        {QStringLiteral("Box"), TReportObjectKind::Box}};
    return objects;
}

// Words that would let a template reach a database or run code of its own.
bool NamesDataAccess(const QString& name) {
    static const QRegularExpression words(
        QStringLiteral("query|sql|table|database|connection|script|procedure|command|select"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(name).hasMatch();
}

bool LooksLikeSql(const QString& text) {
    static const QRegularExpression statement(
        QStringLiteral(
            "^\\s*(select\\s.*\\bfrom\\b|insert\\s+into\\s|update\\s+\\S+\\s+set\\s|delete\\s+from\\s|"
            "exec(ute)?\\s|merge\\s+into\\s|(create|drop|alter)\\s+\\w+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return statement.match(text).hasMatch();
}

QString NoDataAccessMessage(const QString& what) {
    return QStringLiteral(
               "The report template may not name a table or a query (%1): report templates use only "
               "the datasets handed to them")
        .arg(what);
}

QString ColorText(quint32 argb) {
    if (argb == 0) return QStringLiteral("none");
    const bool opaque = (argb >> 24) == 0xff;
    return QLatin1Char('#') +
           QString::number(opaque ? (argb & 0xffffff) : argb, 16).rightJustified(opaque ? 6 : 8, u'0');
}

QString NumberText(double value) {
    return QString::number(value, 'g', 12);
}
QString BoolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

class TReader {
public:
    explicit TReader(const QByteArray& bytes) : FXml(bytes), FEmpty(bytes.trimmed().isEmpty()) {}

    TReportTemplate Read() {
        if (FEmpty) Fail(QStringLiteral("the document is empty or not XML"));
        TReportTemplate report;
        ReadRoot(report);
        while (NextChild())
            ReadTopElement(report);
        if (FXml.hasError()) Fail(FXml.errorString());
        return report;
    }

private:
    [[noreturn]] void Fail(const QString& what) const {
        throw EReportError(QStringLiteral("Report template, line %1: %2").arg(FXml.lineNumber()).arg(what));
    }

    QString Element() const { return FXml.name().toString(); }

    // Moves to the next child element of the current one; false at its end.
    bool NextChild() {
        while (!FXml.atEnd()) {
            switch (FXml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::DTD:
                Fail(QStringLiteral("document type declarations are not allowed"));
            case QXmlStreamReader::Characters:
                if (!FXml.isWhitespace())
                    Fail(QStringLiteral("unexpected text \"%1\" in <%2>")
                             .arg(FXml.text().trimmed(), FCurrent));
                break;
            default:
                break;
            }
        }
        if (FXml.hasError()) Fail(FXml.errorString());
        return false;
    }

    [[noreturn]] void UnknownElement() const {
        if (NamesDataAccess(Element()))
            Fail(NoDataAccessMessage(QStringLiteral("element <%1>").arg(Element())));
        Fail(QStringLiteral("unknown element <%1> in <%2>").arg(Element(), FCurrent));
    }

    void CheckAttributes(const QStringList& allowed) const {
        for (const QXmlStreamAttribute& attribute : FXml.attributes()) {
            const QString name = attribute.name().toString();
            if (allowed.contains(name)) continue;
            if (NamesDataAccess(name))
                Fail(NoDataAccessMessage(QStringLiteral("attribute %1 of <%2>").arg(name, Element())));
            Fail(QStringLiteral("unknown attribute %1 of <%2>").arg(name, Element()));
        }
    }

    QString Text(const QString& name, const QString& fallback = QString()) const {
        const auto attributes = FXml.attributes();
        return attributes.hasAttribute(name) ? attributes.value(name).toString() : fallback;
    }

    double Number(const QString& name, double fallback, double minimum = 0) const {
        const QString text = Text(name);
        if (text.isEmpty()) return fallback;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < minimum || value > 10000)
            Fail(QStringLiteral("attribute %1 of <%2> is not a valid length: \"%3\"")
                     .arg(name, Element(), text));
        return value;
    }

    bool Flag(const QString& name, bool fallback) const {
        const QString text = Text(name).trimmed().toLower();
        if (text.isEmpty()) return fallback;
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            Fail(QStringLiteral("attribute %1 of <%2> must be true or false").arg(name, Element()));
        return text == QLatin1String("true");
    }

    quint32 Color(const QString& name, quint32 fallback) const {
        const QString text = Text(name).trimmed();
        if (text.isEmpty()) return fallback;
        if (text == QLatin1String("none") || text == QLatin1String("transparent")) return 0;
        bool ok = false;
        const quint32 value = text.mid(1).toUInt(&ok, 16);
        if (!text.startsWith(u'#') || !ok || (text.size() != 7 && text.size() != 9))
            Fail(QStringLiteral("attribute %1 of <%2> is not a colour: \"%3\"").arg(name, Element(), text));
        return text.size() == 7 ? (0xff000000 | value) : value;
    }

    template <typename TEnum>
    TEnum Choice(const QString& name, const QHash<QString, TEnum>& choices, TEnum fallback) const {
        const QString text = Text(name).trimmed();
        if (text.isEmpty()) return fallback;
        const auto it = choices.find(text);
        if (it == choices.end())
            Fail(QStringLiteral("attribute %1 of <%2> cannot be \"%3\"").arg(name, Element(), text));
        return *it;
    }

    void ReadRoot(TReportTemplate& report) {
        if (!NextChild()) Fail(QStringLiteral("the document is empty or not XML"));
        if (Element() != RootName) {
            if (Element().startsWith(QLatin1String("Tfrx")))
                Fail(QStringLiteral(
                         "this is a FastReport template (<%1>); only Corvelan report templates can be "
                         "read")
                         .arg(Element()));
            Fail(QStringLiteral("this is not a Corvelan report template (root element <%1>)").arg(Element()));
        }
        CheckAttributes({QStringLiteral("version"), QStringLiteral("name"), QStringLiteral("language")});
        bool ok = false;
        const int version = Text(QStringLiteral("version")).toInt(&ok);
        if (!ok || version < 1) Fail(QStringLiteral("the template has no valid version"));
        if (version > TReportTemplate::CurrentVersion)
            Fail(QStringLiteral("the template has version %1; this program reads up to version %2")
                     .arg(version)
                     .arg(TReportTemplate::CurrentVersion));
        report.Name = Text(QStringLiteral("name"));
        report.Language = Text(QStringLiteral("language")).trimmed().toLower();
        FCurrent = RootName;
    }

    void ReadTopElement(TReportTemplate& report) {
        const QString name = Element();
        if (name == QLatin1String("Page"))
            ReadPage(report.Page);
        else if (name == QLatin1String("Formats"))
            ReadFormats(report.Formats);
        else if (name == QLatin1String("Font"))
            ReadDefaultFont(report.Font);
        else if (name == QLatin1String("MasterData"))
            report.Data.push_back(ReadSection());
        else if (name == QLatin1String("ReportTitle"))
            SetOnce(report.ReportTitle, ReadBand(TReportBandKind::ReportTitle));
        else if (name == QLatin1String("PageHeader"))
            SetOnce(report.PageHeader, ReadBand(TReportBandKind::PageHeader));
        else if (name == QLatin1String("PageFooter"))
            SetOnce(report.PageFooter, ReadBand(TReportBandKind::PageFooter));
        else if (name == QLatin1String("Summary"))
            SetOnce(report.Summary, ReadBand(TReportBandKind::Summary));
        else
            UnknownElement();
    }

    void SetOnce(std::optional<TReportBand>& slot, TReportBand band) {
        if (slot) Fail(QStringLiteral("the band <%1> appears twice").arg(BandElementName(band.Kind)));
        slot = std::move(band);
    }

    void ExpectNoChildren() {
        if (NextChild()) UnknownElement();
    }

    void ReadPage(TReportPage& page) {
        CheckAttributes({QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("left"),
                         QStringLiteral("top"), QStringLiteral("right"), QStringLiteral("bottom")});
        page.Width = Number(QStringLiteral("width"), page.Width, 20);
        page.Height = Number(QStringLiteral("height"), page.Height, 20);
        page.Left = Number(QStringLiteral("left"), page.Left);
        page.Top = Number(QStringLiteral("top"), page.Top);
        page.Right = Number(QStringLiteral("right"), page.Right);
        page.Bottom = Number(QStringLiteral("bottom"), page.Bottom);
        if (page.Left + page.Right >= page.Width - 5 || page.Top + page.Bottom >= page.Height - 5)
            Fail(QStringLiteral("the margins leave no room on the page"));
        ExpectNoChildren();
    }

    QChar Separator(const QString& name, QChar fallback) const {
        const QString text = Text(name);
        if (text.isNull()) return fallback;
        if (text.size() != 1)
            Fail(QStringLiteral("attribute %1 of <Formats> must be one character").arg(name));
        return text[0];
    }

    void ReadFormats(TReportFormatSettings& formats) {
        CheckAttributes({QStringLiteral("decimalSeparator"), QStringLiteral("thousandSeparator"),
                         QStringLiteral("date"), QStringLiteral("dateTime"), QStringLiteral("time")});
        formats.DecimalSeparator = Separator(QStringLiteral("decimalSeparator"), formats.DecimalSeparator);
        formats.ThousandSeparator = Separator(QStringLiteral("thousandSeparator"), formats.ThousandSeparator);
        formats.DateFormat = Text(QStringLiteral("date"), formats.DateFormat);
        formats.DateTimeFormat = Text(QStringLiteral("dateTime"), formats.DateTimeFormat);
        formats.TimeFormat = Text(QStringLiteral("time"), formats.TimeFormat);
        ExpectNoChildren();
    }

    void ReadDefaultFont(TReportFont& font) {
        CheckAttributes({QStringLiteral("family"), QStringLiteral("size"), QStringLiteral("bold"),
                         QStringLiteral("italic"), QStringLiteral("underline")});
        font = ReadFontAttributes(QStringLiteral("family"), font);
        FDefaultFont = font;
        ExpectNoChildren();
    }

    TReportFont ReadFontAttributes(const QString& familyName, TReportFont font) const {
        font.Family = Text(familyName, font.Family);
        font.Size = Number(QStringLiteral("size"), font.Size, 1);
        font.Bold = Flag(QStringLiteral("bold"), font.Bold);
        font.Italic = Flag(QStringLiteral("italic"), font.Italic);
        font.Underline = Flag(QStringLiteral("underline"), font.Underline);
        return font;
    }

    // The dataset a data or detail band prints: a name, never a statement.
    QString ReadDataset(const QStringList& more = {}) {
        CheckAttributes(
            QStringList{QStringLiteral("dataset"), QStringLiteral("height"), QStringLiteral("canGrow")} +
            more);
        const QString dataset = Text(QStringLiteral("dataset")).trimmed();
        if (LooksLikeSql(dataset)) Fail(NoDataAccessMessage(QStringLiteral("dataset \"%1\"").arg(dataset)));
        if (dataset.isEmpty()) Fail(QStringLiteral("<%1> needs the name of a dataset").arg(Element()));
        return dataset;
    }

    TReportDataSection ReadSection() {
        TReportDataSection section;
        section.Dataset = ReadDataset({QStringLiteral("keepTogether"), QStringLiteral("keepWithNext")});
        section.KeepTogether = Flag(QStringLiteral("keepTogether"), false);
        section.KeepWithNext = Flag(QStringLiteral("keepWithNext"), false);
        section.Row = ReadBandAttributes(TReportBandKind::Data);
        const QString outer = FCurrent;
        FCurrent = Element();
        while (NextChild()) {
            if (Element() == QLatin1String("Group"))
                section.Groups.push_back(ReadGroup());
            else if (Element() == QLatin1String("DetailData"))
                section.Details.push_back(ReadDetail());
            else
                section.Row.Objects.push_back(ReadObject());
        }
        FCurrent = outer;
        return section;
    }

    TReportDetailSection ReadDetail() {
        TReportDetailSection detail;
        detail.Dataset = ReadDataset();
        detail.Row = ReadBandAttributes(TReportBandKind::DetailData);
        const QString outer = FCurrent;
        FCurrent = Element();
        while (NextChild())
            detail.Row.Objects.push_back(ReadObject());
        FCurrent = outer;
        return detail;
    }

    TReportGroup ReadGroup() {
        CheckAttributes(
            {QStringLiteral("condition"), QStringLiteral("startNewPage"), QStringLiteral("reprintHeader")});
        TReportGroup group;
        group.Condition = Text(QStringLiteral("condition")).trimmed();
        if (group.Condition.isEmpty()) Fail(QStringLiteral("<Group> needs a condition"));
        group.StartNewPage = Flag(QStringLiteral("startNewPage"), false);
        group.ReprintHeader = Flag(QStringLiteral("reprintHeader"), false);
        const QString outer = FCurrent;
        FCurrent = QStringLiteral("Group");
        while (NextChild()) {
            if (Element() == QLatin1String("GroupHeader"))
                SetOnce(group.Header, ReadBand(TReportBandKind::GroupHeader));
            else if (Element() == QLatin1String("GroupFooter"))
                SetOnce(group.Footer, ReadBand(TReportBandKind::GroupFooter));
            else
                UnknownElement();
        }
        FCurrent = outer;
        return group;
    }

    TReportBand ReadBandAttributes(TReportBandKind kind) {
        TReportBand band;
        band.Kind = kind;
        band.Height = Number(QStringLiteral("height"), band.Height);
        band.CanGrow = Flag(QStringLiteral("canGrow"), false);
        band.AtBottom = Flag(QStringLiteral("atBottom"), false);
        return band;
    }

    TReportBand ReadBand(TReportBandKind kind) {
        QStringList allowed = {QStringLiteral("height"), QStringLiteral("canGrow")};
        if (kind == TReportBandKind::Summary) allowed.append(QStringLiteral("atBottom"));
        CheckAttributes(allowed);
        TReportBand band = ReadBandAttributes(kind);
        const QString outer = FCurrent;
        FCurrent = Element();
        while (NextChild())
            band.Objects.push_back(ReadObject());
        FCurrent = outer;
        return band;
    }

    TReportObject ReadObject() {
        const auto it = ObjectElements().find(Element());
        if (it == ObjectElements().end()) UnknownElement();
        TReportObject object;
        object.Kind = *it;
        switch (object.Kind) {
        case TReportObjectKind::Text:
            ReadText(object);
            break;
        case TReportObjectKind::Image:
            ReadImage(object);
            break;
        case TReportObjectKind::Line:
            ReadLine(object);
            break;
        case TReportObjectKind::Box:
            ReadBox(object);
            break;
        }
        return object;
    }

    static QStringList PlaceAttributes() {
        return {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
                QStringLiteral("height"), QStringLiteral("stretchToBand")};
    }

    void ReadPlace(TReportObject& object) const {
        object.Rect = QRectF(Number(QStringLiteral("left"), 0), Number(QStringLiteral("top"), 0),
                             Number(QStringLiteral("width"), 0), Number(QStringLiteral("height"), 0));
        object.StretchToBand = Flag(QStringLiteral("stretchToBand"), false);
    }

    // The text content of an element, which must hold no child element.
    QString ReadContent() {
        const QString content = FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (FXml.hasError())
            Fail(QStringLiteral("<%1> may hold only text: %2").arg(FCurrent, FXml.errorString()));
        return content;
    }

    void ReadText(TReportObject& object) {
        CheckAttributes(PlaceAttributes() +
                        QStringList{QStringLiteral("align"), QStringLiteral("valign"), QStringLiteral("wrap"),
                                    QStringLiteral("canGrow"), QStringLiteral("font"), QStringLiteral("size"),
                                    QStringLiteral("bold"), QStringLiteral("italic"),
                                    QStringLiteral("underline"), QStringLiteral("color"),
                                    QStringLiteral("background"), QStringLiteral("frame"),
                                    QStringLiteral("frameWidth"), QStringLiteral("frameColor"),
                                    QStringLiteral("format")});
        ReadPlace(object);
        static const QHash<QString, TReportHAlign> hAligns = {
            {QStringLiteral("left"), TReportHAlign::Left},
            {QStringLiteral("center"), TReportHAlign::Center},
            {QStringLiteral("right"), TReportHAlign::Right}};
        static const QHash<QString, TReportVAlign> vAligns = {
            {QStringLiteral("top"), TReportVAlign::Top},
            {QStringLiteral("center"), TReportVAlign::Center},
            {QStringLiteral("bottom"), TReportVAlign::Bottom}};
        object.HAlign = Choice(QStringLiteral("align"), hAligns, TReportHAlign::Left);
        object.VAlign = Choice(QStringLiteral("valign"), vAligns, TReportVAlign::Top);
        object.WordWrap = Flag(QStringLiteral("wrap"), true);
        object.CanGrow = Flag(QStringLiteral("canGrow"), false);
        const auto attributes = FXml.attributes();
        const bool ownFont = attributes.hasAttribute(QStringLiteral("font")) ||
                             attributes.hasAttribute(QStringLiteral("size")) ||
                             attributes.hasAttribute(QStringLiteral("bold")) ||
                             attributes.hasAttribute(QStringLiteral("italic")) ||
                             attributes.hasAttribute(QStringLiteral("underline"));
        if (ownFont) object.Font = ReadFontAttributes(QStringLiteral("font"), FDefaultFont);
        object.Color = Color(QStringLiteral("color"), object.Color);
        object.Background = Color(QStringLiteral("background"), 0);
        ReadFrame(object.Frame);
        object.Format = Text(QStringLiteral("format"));
        object.Text = ReadContent();
    }

    void ReadFrame(TReportFrame& frame) const {
        const QStringList sides = Text(QStringLiteral("frame")).split(u' ', Qt::SkipEmptyParts);
        for (const QString& side : sides) {
            if (side == QLatin1String("left"))
                frame.Left = true;
            else if (side == QLatin1String("top"))
                frame.Top = true;
            else if (side == QLatin1String("right"))
                frame.Right = true;
            else if (side == QLatin1String("bottom"))
                frame.Bottom = true;
            else if (side == QLatin1String("all"))
                frame.Left = frame.Top = frame.Right = frame.Bottom = true;
            else
                Fail(QStringLiteral("attribute frame cannot hold \"%1\"").arg(side));
        }
        frame.Width = Number(QStringLiteral("frameWidth"), frame.Width);
        frame.Color = Color(QStringLiteral("frameColor"), frame.Color);
    }

    void ReadImage(TReportObject& object) {
        CheckAttributes(PlaceAttributes() + QStringList{QStringLiteral("field"), QStringLiteral("fit")});
        ReadPlace(object);
        static const QHash<QString, TReportImageFit> fits = {
            {QStringLiteral("keepAspect"), TReportImageFit::KeepAspect},
            {QStringLiteral("stretch"), TReportImageFit::Stretch},
            {QStringLiteral("none"), TReportImageFit::None}};
        object.Fit = Choice(QStringLiteral("fit"), fits, TReportImageFit::KeepAspect);
        object.Field = Text(QStringLiteral("field")).trimmed();
        const QString content = ReadContent().trimmed();
        if (!content.isEmpty()) {
            object.ImageData =
                QByteArray::fromBase64(content.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (object.ImageData.isEmpty()) Fail(QStringLiteral("the embedded picture is not valid base64"));
        }
        if (object.Field.isEmpty() == object.ImageData.isEmpty())
            Fail(QStringLiteral("an <Image> needs either a field or an embedded picture"));
    }

    void ReadLine(TReportObject& object) {
        CheckAttributes({QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                         QStringLiteral("y2"), QStringLiteral("width"), QStringLiteral("color")});
        object.Rect = QRectF(QPointF(Number(QStringLiteral("x1"), 0), Number(QStringLiteral("y1"), 0)),
                             QPointF(Number(QStringLiteral("x2"), 0), Number(QStringLiteral("y2"), 0)));
        object.LineWidth = Number(QStringLiteral("width"), object.LineWidth);
        object.Color = Color(QStringLiteral("color"), object.Color);
        ExpectNoChildren();
    }

    void ReadBox(TReportObject& object) {
        CheckAttributes(PlaceAttributes() + QStringList{QStringLiteral("lineWidth"), QStringLiteral("color"),
                                                        QStringLiteral("fill")});
        ReadPlace(object);
        object.LineWidth = Number(QStringLiteral("lineWidth"), object.LineWidth);
        object.Color = Color(QStringLiteral("color"), object.Color);
        object.Fill = Color(QStringLiteral("fill"), 0);
        ExpectNoChildren();
    }

    QXmlStreamReader FXml;
    bool FEmpty;
    QString FCurrent;
    TReportFont FDefaultFont;
};

class TWriter {
public:
    explicit TWriter(QByteArray* bytes) : FXml(bytes) { FXml.setAutoFormatting(true); }

    void Write(const TReportTemplate& report) {
        FXml.writeStartDocument();
        FXml.writeStartElement(RootName);
        FXml.writeAttribute(QStringLiteral("version"), QString::number(TReportTemplate::CurrentVersion));
        FXml.writeAttribute(QStringLiteral("name"), report.Name);
        if (!report.Language.isEmpty()) FXml.writeAttribute(QStringLiteral("language"), report.Language);
        WritePage(report.Page);
        WriteFormats(report.Formats);
        FXml.writeStartElement(QStringLiteral("Font"));
        WriteFont(QStringLiteral("family"), report.Font);
        FXml.writeEndElement();
        for (const auto* band : {&report.ReportTitle, &report.PageHeader})
            if (*band) WriteBand(**band);
        for (const TReportDataSection& section : report.Data)
            WriteSection(section);
        for (const auto* band : {&report.PageFooter, &report.Summary})
            if (*band) WriteBand(**band);
        FXml.writeEndElement();
        FXml.writeEndDocument();
    }

private:
    void Attribute(const QString& name, double value) { FXml.writeAttribute(name, NumberText(value)); }
    void Flag(const QString& name, bool value, bool fallback = false) {
        if (value != fallback) FXml.writeAttribute(name, BoolText(value));
    }
    void Color(const QString& name, quint32 value, quint32 fallback) {
        if (value != fallback) FXml.writeAttribute(name, ColorText(value));
    }

    void WritePage(const TReportPage& page) {
        FXml.writeStartElement(QStringLiteral("Page"));
        Attribute(QStringLiteral("width"), page.Width);
        Attribute(QStringLiteral("height"), page.Height);
        Attribute(QStringLiteral("left"), page.Left);
        Attribute(QStringLiteral("top"), page.Top);
        Attribute(QStringLiteral("right"), page.Right);
        Attribute(QStringLiteral("bottom"), page.Bottom);
        FXml.writeEndElement();
    }

    void WriteFormats(const TReportFormatSettings& formats) {
        FXml.writeStartElement(QStringLiteral("Formats"));
        FXml.writeAttribute(QStringLiteral("decimalSeparator"), QString(formats.DecimalSeparator));
        FXml.writeAttribute(QStringLiteral("thousandSeparator"), QString(formats.ThousandSeparator));
        FXml.writeAttribute(QStringLiteral("date"), formats.DateFormat);
        FXml.writeAttribute(QStringLiteral("dateTime"), formats.DateTimeFormat);
        FXml.writeAttribute(QStringLiteral("time"), formats.TimeFormat);
        FXml.writeEndElement();
    }

    void WriteFont(const QString& familyName, const TReportFont& font) {
        FXml.writeAttribute(familyName, font.Family);
        Attribute(QStringLiteral("size"), font.Size);
        FXml.writeAttribute(QStringLiteral("bold"), BoolText(font.Bold));
        FXml.writeAttribute(QStringLiteral("italic"), BoolText(font.Italic));
        FXml.writeAttribute(QStringLiteral("underline"), BoolText(font.Underline));
    }

    void WriteBandAttributes(const TReportBand& band) {
        Attribute(QStringLiteral("height"), band.Height);
        Flag(QStringLiteral("canGrow"), band.CanGrow);
        Flag(QStringLiteral("atBottom"), band.AtBottom);
    }

    void WriteBand(const TReportBand& band) {
        FXml.writeStartElement(BandElementName(band.Kind));
        WriteBandAttributes(band);
        WriteObjects(band);
        FXml.writeEndElement();
    }

    void WriteSection(const TReportDataSection& section) {
        FXml.writeStartElement(QStringLiteral("MasterData"));
        FXml.writeAttribute(QStringLiteral("dataset"), section.Dataset);
        Flag(QStringLiteral("keepTogether"), section.KeepTogether);
        Flag(QStringLiteral("keepWithNext"), section.KeepWithNext);
        WriteBandAttributes(section.Row);
        for (const TReportGroup& group : section.Groups) {
            FXml.writeStartElement(QStringLiteral("Group"));
            FXml.writeAttribute(QStringLiteral("condition"), group.Condition);
            Flag(QStringLiteral("startNewPage"), group.StartNewPage);
            Flag(QStringLiteral("reprintHeader"), group.ReprintHeader);
            for (const auto* band : {&group.Header, &group.Footer})
                if (*band) WriteBand(**band);
            FXml.writeEndElement();
        }
        WriteObjects(section.Row);
        for (const TReportDetailSection& detail : section.Details) {
            FXml.writeStartElement(QStringLiteral("DetailData"));
            FXml.writeAttribute(QStringLiteral("dataset"), detail.Dataset);
            WriteBandAttributes(detail.Row);
            WriteObjects(detail.Row);
            FXml.writeEndElement();
        }
        FXml.writeEndElement();
    }

    void WriteObjects(const TReportBand& band) {
        for (const TReportObject& object : band.Objects)
            WriteObject(object);
    }

    void WritePlace(const TReportObject& object) {
        Attribute(QStringLiteral("left"), object.Rect.left());
        Attribute(QStringLiteral("top"), object.Rect.top());
        Attribute(QStringLiteral("width"), object.Rect.width());
        Attribute(QStringLiteral("height"), object.Rect.height());
        Flag(QStringLiteral("stretchToBand"), object.StretchToBand);
    }

    void WriteObject(const TReportObject& object) {
        const TReportObject defaults;
        FXml.writeStartElement(ObjectElements().key(object.Kind));
        switch (object.Kind) {
        case TReportObjectKind::Text:
            WritePlace(object);
            WriteTextAttributes(object, defaults);
            FXml.writeCharacters(object.Text);
            break;
        case TReportObjectKind::Image:
            WritePlace(object);
            WriteImageAttributes(object);
            break;
        case TReportObjectKind::Line:
            Attribute(QStringLiteral("x1"), object.Rect.left());
            Attribute(QStringLiteral("y1"), object.Rect.top());
            Attribute(QStringLiteral("x2"), object.Rect.right());
            Attribute(QStringLiteral("y2"), object.Rect.bottom());
            Attribute(QStringLiteral("width"), object.LineWidth);
            Color(QStringLiteral("color"), object.Color, defaults.Color);
            break;
        case TReportObjectKind::Box:
            WritePlace(object);
            Attribute(QStringLiteral("lineWidth"), object.LineWidth);
            Color(QStringLiteral("color"), object.Color, defaults.Color);
            Color(QStringLiteral("fill"), object.Fill, 0);
            break;
        }
        FXml.writeEndElement();
    }

    void WriteTextAttributes(const TReportObject& object, const TReportObject& defaults) {
        static const char* const hAligns[] = {"left", "center", "right"};
        static const char* const vAligns[] = {"top", "center", "bottom"};
        if (object.HAlign != defaults.HAlign)
            FXml.writeAttribute(QStringLiteral("align"), QLatin1String(hAligns[int(object.HAlign)]));
        if (object.VAlign != defaults.VAlign)
            FXml.writeAttribute(QStringLiteral("valign"), QLatin1String(vAligns[int(object.VAlign)]));
        Flag(QStringLiteral("wrap"), object.WordWrap, true);
        Flag(QStringLiteral("canGrow"), object.CanGrow);
        if (object.Font) WriteFont(QStringLiteral("font"), *object.Font);
        Color(QStringLiteral("color"), object.Color, defaults.Color);
        Color(QStringLiteral("background"), object.Background, 0);
        WriteFrame(object.Frame);
        if (!object.Format.isEmpty()) FXml.writeAttribute(QStringLiteral("format"), object.Format);
    }

    void WriteFrame(const TReportFrame& frame) {
        QStringList sides;
        if (frame.Left) sides << QStringLiteral("left");
        if (frame.Top) sides << QStringLiteral("top");
        if (frame.Right) sides << QStringLiteral("right");
        if (frame.Bottom) sides << QStringLiteral("bottom");
        if (!sides.isEmpty()) FXml.writeAttribute(QStringLiteral("frame"), sides.join(u' '));
        const TReportFrame defaults;
        if (frame.Width != defaults.Width) Attribute(QStringLiteral("frameWidth"), frame.Width);
        Color(QStringLiteral("frameColor"), frame.Color, defaults.Color);
    }

    void WriteImageAttributes(const TReportObject& object) {
        static const char* const fits[] = {"keepAspect", "stretch", "none"};
        if (object.Fit != TReportImageFit::KeepAspect)
            FXml.writeAttribute(QStringLiteral("fit"), QLatin1String(fits[int(object.Fit)]));
        if (!object.Field.isEmpty()) FXml.writeAttribute(QStringLiteral("field"), object.Field);
        if (!object.ImageData.isEmpty())
            FXml.writeCharacters(QString::fromLatin1(object.ImageData.toBase64()));
    }

    QXmlStreamWriter FXml;
};

QString BandDescription(const TReportBand& band) {
    return QStringLiteral("<%1>").arg(BandElementName(band.Kind));
}

// XML 1.0 cannot hold these, so a template with them could not be read back.
void RefuseControlCharacters(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t' && c != u'\r')
            throw EReportError(QStringLiteral("the text holds the control character %1").arg(c.unicode()));
}

void ValidateDataset(const QString& element, const QString& dataset) {
    if (dataset.trimmed().isEmpty())
        throw EReportError(QStringLiteral("Report template: <%1> needs the name of a dataset").arg(element));
    if (LooksLikeSql(dataset))
        throw EReportError(NoDataAccessMessage(QStringLiteral("dataset \"%1\"").arg(dataset)));
}

void ValidateObject(const TReportObject& object) {
    switch (object.Kind) {
    case TReportObjectKind::Text:
        RefuseControlCharacters(object.Text);
        TReportTextExpression::Parse(object.Text);
        TReportDisplayFormat::Parse(object.Format);
        break;
    case TReportObjectKind::Image:
        if (!object.Field.isEmpty()) {
            const TReportExpression field = TReportExpression::Parse(object.Field);
            if (field.Root()->Kind != TReportExprNode::TKind::Field)
                throw EReportError(
                    QStringLiteral("the picture field \"%1\" must be Dataset.Field").arg(object.Field));
        }
        break;
    default:
        break;
    }
}

} // namespace

QString ReportTemplateLanguage(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == RootName
                       ? xml.attributes().value(QStringLiteral("language")).toString().trimmed().toLower()
                       : QString();
    return {};
}

QString ReportLanguageCode(TLanguageLocation language) {
    return IsSpanishLanguage(language) ? QStringLiteral("es") : QStringLiteral("en");
}

bool operator==(const TReportFormatSettings& a, const TReportFormatSettings& b) {
    return a.DecimalSeparator == b.DecimalSeparator && a.ThousandSeparator == b.ThousandSeparator &&
           a.DateFormat == b.DateFormat && a.DateTimeFormat == b.DateTimeFormat &&
           a.TimeFormat == b.TimeFormat;
}

TReportTemplate TReportTemplate::FromXml(const QByteArray& bytes) {
    TReportTemplate report = TReader(bytes).Read();
    report.Validate();
    return report;
}

QByteArray TReportTemplate::ToXml() const {
    QByteArray bytes;
    TWriter(&bytes).Write(*this);
    return bytes;
}

void TReportTemplate::Validate() const {
    RefuseControlCharacters(Name);
    for (const TReportDataSection& section : Data) {
        ValidateDataset(QStringLiteral("MasterData"), section.Dataset);
        for (const TReportGroup& group : section.Groups)
            TReportExpression::Parse(group.Condition);
        for (const TReportDetailSection& detail : section.Details)
            ValidateDataset(QStringLiteral("DetailData"), detail.Dataset);
    }
    ForEachBand(*this, [](const TReportBand& band) {
        int index = 0;
        for (const TReportObject& object : band.Objects) {
            ++index;
            try {
                ValidateObject(object);
            } catch (const EReportError& e) {
                throw EReportError(QStringLiteral("Report template, %1 object %2: %3")
                                       .arg(BandDescription(band))
                                       .arg(index)
                                       .arg(e.Message()));
            }
        }
    });
}

bool TReportTemplate::FillsInTotalPages() const {
    bool fills = true;
    ForEachBand(*this, [&](const TReportBand& band) {
        for (const TReportObject& object : band.Objects) {
            if (object.Kind != TReportObjectKind::Text) continue;
            const TReportTextExpression text = TReportTextExpression::Parse(object.Text);
            if (text.UsesName(QStringLiteral("TotalPages")) &&
                (!text.UsesNameBare(QStringLiteral("TotalPages")) ||
                 TReportDisplayFormat::Parse(object.Format).Kind != TReportDisplayFormat::TKind::None))
                fills = false;
        }
    });
    return fills;
}

bool TReportTemplate::UsesTotalPages() const {
    bool uses = false;
    ForEachBand(*this, [&](const TReportBand& band) {
        for (const TReportObject& object : band.Objects)
            if (object.Kind == TReportObjectKind::Text &&
                TReportTextExpression::Parse(object.Text).UsesName(QStringLiteral("TotalPages")))
                uses = true;
    });
    return uses;
}
