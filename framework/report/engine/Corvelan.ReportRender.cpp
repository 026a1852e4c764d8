#include "Corvelan.ReportRender.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <bitset>
#include <memory>
#include <optional>

namespace {

// Text is measured as if printed at this resolution, where hinting no longer matters.
constexpr double LayoutDpi = 1200;
constexpr double MmPerLayoutPixel = 25.4 / LayoutDpi;

QPaintDevice* MeasuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(LayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// A cache of the drawing thread. Fonts and glyphs hold font engines, so the main thread's
// caches are emptied while the application, which owns the fonts, still stands.
template <typename TCache> TCache& ThreadCache(void (*AClear)()) {
    thread_local TCache cache;
    thread_local bool watched = false;
    if (!watched) {
        watched = true;
        if (QCoreApplication::instance() &&
            QThread::currentThread() == QCoreApplication::instance()->thread())
            qAddPostRoutine(AClear);
    }
    return cache;
}

QColor Argb(quint32 value) {
    return QColor::fromRgba(value);
}

QRectF Scaled(const QRectF& rect, double s, QPointF origin) {
    return QRectF(origin.x() + rect.x() * s, origin.y() + rect.y() * s, rect.width() * s, rect.height() * s);
}

QPen ReportPen(quint32 color, double widthMm, double s) {
    QPen pen(Argb(color));
    pen.setWidthF(std::max(widthMm * s, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void DrawFrame(QPainter& painter, const TPreparedItem& item, const QRectF& r, double s) {
    const TReportFrame& frame = item.Frame;
    if (!frame.Any()) return;
    painter.setPen(ReportPen(frame.Color, frame.Width, s));
    if (frame.Left) painter.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.Top) painter.drawLine(r.topLeft(), r.topRight());
    if (frame.Right) painter.drawLine(r.topRight(), r.bottomRight());
    if (frame.Bottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// The font last set on the painter while a page is drawn: most texts share it.
struct TPageFont {
    std::optional<TReportFont> Font;
    double PointSize = 0;
};

// Glyphs of consecutive plain texts in one font and colour, drawn together: the output
// device then places one run instead of one per text.
struct TPendingGlyphs {
    QRawFont Font;
    QColor Color;
    QList<quint32> Indexes;
    QList<QPointF> Positions;

    void Flush(QPainter& painter) {
        if (Indexes.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(Font);
        run.setGlyphIndexes(Indexes);
        run.setPositions(Positions);
        const QPen pen = painter.pen();
        painter.setPen(Color);
        painter.drawGlyphRun(QPointF(0, 0), run);
        painter.setPen(pen);
        Indexes.clear();
        Positions.clear();
    }

    // False for a run drawn with decorations or from right to left, which is drawn alone.
    bool Add(QPainter& painter, const QPointF& at, const QGlyphRun& run) {
        if (run.underline() || run.overline() || run.strikeOut() || run.isRightToLeft()) return false;
        const QColor color = painter.pen().color();
        if (!Indexes.isEmpty() && (Font != run.rawFont() || Color != color)) Flush(painter);
        Font = run.rawFont();
        Color = color;
        Indexes += run.glyphIndexes();
        for (const QPointF& position : run.positions())
            Positions.append(position + at);
        return true;
    }
};

// A line of text shaped once for a font on a device, placed as a single-line text is placed
// in a rectangle: the same values in a column are shaped only once per report.
struct TShapedLine {
    QList<QGlyphRun> Runs;
    double Advance = 0;
    double Height = 0;
};

struct TShapedKey {
    QString Text;
    TReportFont Font;
    double PointSize;
    int DpiX;
    int DpiY;
    bool operator==(const TShapedKey&) const = default;
};

size_t qHash(const TShapedKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.Text, key.Font.Family, key.Font.Size, key.Font.Bold, key.Font.Italic,
                      key.Font.Underline, key.PointSize, key.DpiX, key.DpiY);
}

// Texts of one direction without controls: anything else is left to the painter's layout.
bool IsSimpleText(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || c.unicode() >= 0x100)
            return false;
    return !text.isEmpty();
}

const TShapedLine& ShapedLine(QPainter& painter, const TShapedKey& key) {
    using TLines = QHash<TShapedKey, TShapedLine>;
    TLines& lines = ThreadCache<TLines>([] { ThreadCache<TLines>(nullptr).clear(); });
    const auto known = lines.constFind(key);
    if (known != lines.constEnd()) return *known;
    if (lines.size() >= 20000) lines.clear();
    QTextLayout layout(key.Text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    TShapedLine shaped;
    if (line.isValid()) {
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
        shaped.Advance = line.horizontalAdvance();
        shaped.Height = line.ascent() + line.descent();
    }
    layout.endLayout();
    shaped.Runs = layout.glyphRuns();
    return *lines.insert(key, std::move(shaped));
}

void DrawLine(QPainter& painter, const QRectF& rect, TReportHAlign align, const QString& text,
              const TPageFont& font, TPendingGlyphs* pending) {
    const QPaintDevice* device = painter.device();
    const TShapedLine& line =
        ShapedLine(painter, {text, *font.Font, font.PointSize, device->logicalDpiX(), device->logicalDpiY()});
    double x = 0;
    if (align == TReportHAlign::Right)
        x = rect.width() - line.Advance;
    else if (align == TReportHAlign::Center)
        x = (rect.width() - line.Advance) / 2;
    const QPointF at(rect.left() + x, rect.top() + (rect.height() - line.Height) / 2);
    for (const QGlyphRun& run : line.Runs)
        if (!pending || !pending->Add(painter, at, run)) {
            if (pending) pending->Flush(painter);
            painter.drawGlyphRun(at, run);
        }
}

void DrawText(QPainter& painter, const TPreparedItem& item, const QRectF& r, double s, TPageFont& current,
              TPendingGlyphs* pending) {
    if ((item.Background >> 24) != 0) painter.fillRect(r, Argb(item.Background));
    if (current.Font != item.Font) {
        QFont font = ReportQFont(item.Font);
        // Point sizes count in device pixels; scale them to the millimetres of this rendering.
        current.PointSize = item.Font.Size * 25.4 * s / painter.device()->logicalDpiY();
        font.setPointSizeF(current.PointSize);
        painter.setFont(font);
        current.Font = item.Font;
    }
    painter.setPen(Argb(item.Color));
    const Qt::Alignment flags = ReportHorizontalAlignment(item.HAlign) | Qt::AlignVCenter;
    const double padX = ReportTextPaddingX * s;
    for (const TPreparedTextLine& line : item.Lines) {
        const QRectF lineRect(r.left() + padX, r.top() + line.Top * s, std::max(r.width() - 2 * padX, 0.0),
                              line.Height * s);
        if (IsSimpleText(line.Text)) {
            DrawLine(painter, lineRect, item.HAlign, line.Text, current, pending);
            continue;
        }
        if (pending) pending->Flush(painter);
        painter.drawText(lineRect, int(flags) | Qt::TextSingleLine | Qt::TextDontClip, line.Text);
    }
    DrawFrame(painter, item, r, s);
}

QRectF ImageTarget(const TPreparedItem& item, const QRectF& r, double s) {
    const QSizeF natural = item.Image.size();
    switch (item.Fit) {
    case TReportImageFit::Stretch:
        return r;
    case TReportImageFit::None: {
        const double dpi = item.Image.dotsPerMeterX() > 0 ? item.Image.dotsPerMeterX() * 0.0254 : 96;
        return QRectF(r.topLeft(), natural * (25.4 / dpi) * s);
    }
    case TReportImageFit::KeepAspect:
        break;
    }
    QSizeF size = natural.scaled(r.size(), Qt::KeepAspectRatio);
    return QRectF(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                  size.width(), size.height());
}

void DrawItem(QPainter& painter, const TPreparedItem& item, double s, QPointF origin, TPageFont& font,
              TPendingGlyphs* pending) {
    const QRectF r = Scaled(item.Rect, s, origin);
    switch (item.Kind) {
    case TReportObjectKind::Text:
        DrawText(painter, item, r, s, font, pending);
        break;
    case TReportObjectKind::Image:
        if (!item.Image.isNull()) painter.drawImage(ImageTarget(item, r, s), item.Image);
        break;
    case TReportObjectKind::Line:
        painter.setPen(ReportPen(item.Color, item.LineWidth, s));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case TReportObjectKind::Box:
        painter.setPen(item.LineWidth > 0 ? ReportPen(item.Color, item.LineWidth, s) : QPen(Qt::NoPen));
        painter.setBrush((item.Fill >> 24) != 0 ? QBrush(Argb(item.Fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        break;
    }
}

} // namespace

QString TPreparedItem::PlainText() const {
    QStringList texts;
    for (const TPreparedTextLine& line : Lines)
        texts.append(line.Text);
    return texts.join(u'\n');
}

Qt::Alignment ReportHorizontalAlignment(TReportHAlign align) {
    switch (align) {
    case TReportHAlign::Center:
        return Qt::AlignHCenter;
    case TReportHAlign::Right:
        return Qt::AlignRight;
    case TReportHAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

QString ReportFontFamily(const QString& family) {
    static const QHash<QString, QString> substitutes = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("verdana"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("segoe ui"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("calibri"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("georgia"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("cambria"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("consolas"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("lucida console"), QStringLiteral("Liberation Mono")}};
    const QString key = family.trimmed().toLower();
    if (key.isEmpty()) return QStringLiteral("Liberation Sans");
    return substitutes.value(key, family.trimmed());
}

namespace {

QFont NewReportQFont(const TReportFont& font) {
    QFont result(ReportFontFamily(font.Family));
    result.setPointSizeF(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// A text laid out for a width (in thousandths of a millimetre), wrapped or not.
struct TLayoutKey {
    QString Text;
    qint64 Width = 0;
    bool Wrap = false;
    bool operator==(const TLayoutKey&) const = default;
};

size_t qHash(const TLayoutKey& AKey, size_t ASeed = 0) {
    return qHashMulti(ASeed, AKey.Text, AKey.Width, AKey.Wrap);
}

// What a template font measures on the measuring device, found once per font: a report
// uses a handful of fonts for thousands of texts.
struct TMeasuredFont {
    TReportFont Font;
    QFont QtFont;
    // The printable Latin-1 characters the font itself draws, and the height of a line of
    // them: a line of such characters needs no layout to be measured.
    std::bitset<256> OwnGlyphs;
    double LineHeight = 0;
    // The texts laid out before: a list repeats its codes, sizes and names row after row.
    QHash<TLayoutKey, std::vector<TPreparedTextLine>> Layouts;
};

// Layouts a font keeps; past them it starts again.
constexpr qsizetype KeptLayouts = 16384;

TMeasuredFont& MeasuredFont(const TReportFont& font) {
    using TFonts = std::vector<std::unique_ptr<TMeasuredFont>>;
    TFonts& fonts = ThreadCache<TFonts>([] { ThreadCache<TFonts>(nullptr).clear(); });
    for (const auto& known : fonts)
        if (known->Font == font) return *known;
    if (fonts.size() >= 64) fonts.clear();
    auto measured = std::make_unique<TMeasuredFont>();
    measured->Font = font;
    measured->QtFont = NewReportQFont(font);
    const QFontMetricsF metrics(measured->QtFont, MeasuringDevice());
    for (int c = 0x20; c < 0x100; ++c)
        if ((c < 0x7f || c >= 0xa0) && c != 0xad) measured->OwnGlyphs[size_t(c)] = metrics.inFont(QChar(c));
    QTextLayout layout(QStringLiteral("0"), measured->QtFont, MeasuringDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e7);
        measured->LineHeight = line.height() * MmPerLayoutPixel;
    }
    layout.endLayout();
    fonts.push_back(std::move(measured));
    return *fonts.back();
}

// Whether the text is one line the font draws with its own glyphs, not all blanks.
bool IsPlainLine(const QString& text, const TMeasuredFont& font) {
    bool printed = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x100 || !font.OwnGlyphs[c.unicode()]) return false;
        printed = printed || c != u' ';
    }
    return printed;
}

} // namespace

QFont ReportQFont(const TReportFont& font) {
    return MeasuredFont(font).QtFont;
}

std::vector<TPreparedTextLine> LayoutReportText(const QString& text, const TReportFont& font, double width,
                                                bool wrap) {
    TMeasuredFont& measured = MeasuredFont(font);
    if (!wrap && IsPlainLine(text, measured)) {
        QString lineText = text;
        while (lineText.endsWith(u' '))
            lineText.chop(1);
        return {{lineText, 0, measured.LineHeight}};
    }
    TLayoutKey key{text, qRound64(std::max(width, 0.1) * 1000), wrap};
    auto& layouts = measured.Layouts;
    if (const auto known = layouts.constFind(key); known != layouts.constEnd()) return *known;
    if (layouts.size() >= KeptLayouts) layouts.clear();
    std::vector<TPreparedTextLine>& lines = layouts[std::move(key)];
    const QFont& qfont = measured.QtFont;
    const double widthPx = std::max(width, 0.1) / MmPerLayoutPixel;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    double top = 0;
    const QStringList paragraphs =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, qfont, MeasuringDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? widthPx : 1e7);
            const double height = line.height() * MmPerLayoutPixel;
            QString lineText = paragraph.mid(line.textStart(), line.textLength());
            while (lineText.endsWith(u' '))
                lineText.chop(1);
            lines.push_back({lineText, top, height});
            top += height;
        }
        layout.endLayout();
    }
    return lines;
}

QString ReportLineCut(const QString& line, const TReportFont& font, double width) {
    const QFontMetricsF metrics(MeasuredFont(font).QtFont, MeasuringDevice());
    const QString mark = QStringLiteral("\u2026");
    const double room = std::max(width, 0.0) / MmPerLayoutPixel;
    QString kept = line;
    while (!kept.isEmpty() && metrics.horizontalAdvance(kept + mark) > room) {
        kept.chop(kept.size() > 1 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
        while (kept.endsWith(u' '))
            kept.chop(1);
    }
    return kept + mark;
}

void RenderReportPage(QPainter& painter, const TPreparedPage& page, double pixelsPerMm, QPointF origin) {
    painter.save();
    TPageFont font;
    TPendingGlyphs pending;
    for (const TPreparedBand& band : page.Bands) {
        for (const TPreparedItem& item : band.Items) {
            // Only texts with nothing of their own drawn around them, outside any clip, wait.
            const bool waits = item.Kind == TReportObjectKind::Text && !band.Clipped && item.Clip.isEmpty() &&
                               (item.Background >> 24) == 0 && !item.Frame.Any();
            if (!waits) pending.Flush(painter);
            painter.setClipping(false);
            if (band.Clipped)
                painter.setClipRect(
                    Scaled(QRectF(0, band.Top, page.Width, band.Height), pixelsPerMm, origin));
            if (!item.Clip.isEmpty())
                painter.setClipRect(Scaled(item.Clip, pixelsPerMm, origin),
                                    band.Clipped ? Qt::IntersectClip : Qt::ReplaceClip);
            DrawItem(painter, item, pixelsPerMm, origin, font, waits ? &pending : nullptr);
        }
    }
    pending.Flush(painter);
    painter.restore();
}

QImage RenderReportPageImage(const TPreparedPage& page, double dpi) {
    const double pixelsPerMm = dpi / 25.4;
    QImage image(qMax(1, qRound(page.Width * pixelsPerMm)), qMax(1, qRound(page.Height * pixelsPerMm)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    RenderReportPage(painter, page, pixelsPerMm);
    painter.end();
    return image;
}
