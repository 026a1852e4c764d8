#include "Corvelan.ReportExport.h"

#include "Corvelan.ReportRender.h"

#include <QBuffer>
#include <QImageWriter>

#include <map>

namespace {

// Items whose tops lie this close belong to one row of a band.
constexpr double RowTolerance = 1.0;
// The character cell of the text export.
constexpr double CharWidth = 1.9;
constexpr double TextLineHeight = 3.5;

using TRow = std::vector<const TPreparedItem*>;

// Texts and pictures of a band in rows, top to bottom, each row left to right.
std::vector<TRow> BandRows(const TPreparedBand& band) {
    std::vector<const TPreparedItem*> items;
    for (const TPreparedItem& item : band.Items)
        if ((item.Kind == TReportObjectKind::Text && !item.Lines.empty()) ||
            item.Kind == TReportObjectKind::Image)
            items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const TPreparedItem* a, const TPreparedItem* b) {
        return a->Rect.top() < b->Rect.top();
    });
    std::vector<TRow> rows;
    for (const TPreparedItem* item : items) {
        if (rows.empty() || item->Rect.top() - rows.back().front()->Rect.top() > RowTolerance)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    for (TRow& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const TPreparedItem* a, const TPreparedItem* b) {
            return a->Rect.left() < b->Rect.left();
        });
    return rows;
}

QString OneLine(const TPreparedItem& item) {
    QStringList parts;
    for (const TPreparedTextLine& line : item.Lines)
        parts.append(line.Text);
    return parts.join(u' ');
}

// Text ------------------------------------------------------------------------------------

struct TPlacedText {
    double Y;
    int Column;
    QString Text;
};

std::vector<TPlacedText> PlacedTexts(const TPreparedPage& page) {
    std::vector<TPlacedText> placed;
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedItem& item : band.Items) {
            if (item.Kind != TReportObjectKind::Text) continue;
            for (const TPreparedTextLine& line : item.Lines) {
                if (line.Text.trimmed().isEmpty()) continue;
                const double left = item.Rect.left() + ReportTextPaddingX;
                const double right = item.Rect.right() - ReportTextPaddingX;
                int column = qRound(left / CharWidth);
                if (item.HAlign == TReportHAlign::Right)
                    column = std::max(column, int(right / CharWidth) - int(line.Text.size()));
                else if (item.HAlign == TReportHAlign::Center)
                    column =
                        std::max(column, qRound((left + right) / 2 / CharWidth) - int(line.Text.size()) / 2);
                placed.push_back({item.Rect.top() + line.Top, column, line.Text});
            }
        }
    std::stable_sort(placed.begin(), placed.end(), [](const TPlacedText& a, const TPlacedText& b) {
        return a.Y < b.Y || (a.Y == b.Y && a.Column < b.Column);
    });
    return placed;
}

QStringList PageTextLines(const TPreparedPage& page) {
    QStringList lines;
    double lineY = -1e9;
    for (const TPlacedText& text : PlacedTexts(page)) {
        if (text.Y - lineY > TextLineHeight / 2) {
            lines.append(QString());
            lineY = text.Y;
        }
        QString& line = lines.last();
        int column = text.Column;
        if (line.size() > column) column = int(line.size()) + (line.isEmpty() ? 0 : 1);
        line = line.leftJustified(column, u' ') + text.Text;
    }
    return lines;
}

// Removes columns blank on every line: leading ones entirely, inner runs down to one.
QStringList DropEmptyColumns(const QStringList& lines) {
    qsizetype width = 0;
    for (const QString& line : lines)
        width = std::max(width, line.size());
    std::vector<bool> used(width, false);
    for (const QString& line : lines)
        for (qsizetype i = 0; i < line.size(); ++i)
            if (line[i] != u' ') used[i] = true;
    std::vector<bool> keep(width, false);
    bool seenText = false;
    for (qsizetype i = 0; i < width; ++i) {
        keep[i] = used[i] || (seenText && i > 0 && used[i - 1]);
        seenText = seenText || used[i];
    }
    QStringList result;
    for (const QString& line : lines) {
        QString kept;
        for (qsizetype i = 0; i < line.size(); ++i)
            if (keep[i]) kept += line[i];
        while (kept.endsWith(u' '))
            kept.chop(1);
        result.append(kept);
    }
    return result;
}

// CSV -------------------------------------------------------------------------------------

QString CsvCell(const QString& text) {
    const bool quote =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote) return text;
    return u'"' + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
}

bool CsvSkips(const TPreparedBand& band, const TPreparedPage& page) {
    return band.Kind == TReportBandKind::PageFooter || band.Repeated ||
           (band.Kind == TReportBandKind::PageHeader && page.Number > 1);
}

// HTML ------------------------------------------------------------------------------------

QString Mm(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}
QString CssColor(quint32 argb) {
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}

// Only the characters of font names, so a name cannot leave its quotes.
QString CssFamily(const QString& family) {
    QString safe;
    for (const QChar c : ReportFontFamily(family))
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') safe += c;
    return safe;
}

QString CssFont(const TReportFont& font) {
    return QStringLiteral("font:%1%2%3pt '%4',sans-serif;%5")
        .arg(font.Italic ? QStringLiteral("italic ") : QString(),
             font.Bold ? QStringLiteral("bold ") : QString())
        .arg(font.Size)
        .arg(CssFamily(font.Family))
        .arg(font.Underline ? QStringLiteral("text-decoration:underline;") : QString());
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QString SvgShapes(const TPreparedPage& page) {
    QString svg;
    const auto stroke = [](quint32 color, double width) {
        return QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"").arg(CssColor(color)).arg(width);
    };
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedItem& item : band.Items) {
            const QRectF& r = item.Rect;
            if (item.Kind == TReportObjectKind::Line)
                svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>")
                           .arg(r.left())
                           .arg(r.top())
                           .arg(r.right())
                           .arg(r.bottom())
                           .arg(stroke(item.Color, item.LineWidth));
            else if (item.Kind == TReportObjectKind::Box)
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" %6/>")
                           .arg(r.left())
                           .arg(r.top())
                           .arg(r.width())
                           .arg(r.height())
                           .arg((item.Fill >> 24) ? CssColor(item.Fill) : QStringLiteral("none"))
                           .arg(item.LineWidth > 0 ? stroke(item.Color, item.LineWidth)
                                                   : QStringLiteral("stroke=\"none\""));
            else if (item.Kind == TReportObjectKind::Text && (item.Background >> 24))
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                           .arg(r.left())
                           .arg(r.top())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(CssColor(item.Background));
        }
    return svg;
}

QString HtmlFrame(const TPreparedItem& item) {
    const TReportFrame& f = item.Frame;
    if (!f.Any()) return {};
    const QString border = QStringLiteral("%1 solid %2").arg(Mm(f.Width), CssColor(f.Color));
    QString css =
        QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;box-sizing:border-box;")
            .arg(Mm(item.Rect.left()), Mm(item.Rect.top()), Mm(item.Rect.width()), Mm(item.Rect.height()));
    if (f.Left) css += QStringLiteral("border-left:") + border + u';';
    if (f.Top) css += QStringLiteral("border-top:") + border + u';';
    if (f.Right) css += QStringLiteral("border-right:") + border + u';';
    if (f.Bottom) css += QStringLiteral("border-bottom:") + border + u';';
    return css + QStringLiteral("\"></div>");
}

QString HtmlText(const TPreparedItem& item) {
    static const char* const aligns[] = {"left", "center", "right"};
    QString html;
    const QString style = CssFont(item.Font) + QStringLiteral("color:") + CssColor(item.Color) +
                          QStringLiteral(";text-align:") + QLatin1String(aligns[int(item.HAlign)]);
    for (const TPreparedTextLine& line : item.Lines)
        html +=
            QStringLiteral(
                "<div class=\"t\" style=\"left:%1;top:%2;width:%3;height:%4;line-height:%4;%5\">%6</div>\n")
                .arg(Mm(item.Rect.left() + ReportTextPaddingX), Mm(item.Rect.top() + line.Top),
                     Mm(std::max(0.0, item.Rect.width() - 2 * ReportTextPaddingX)), Mm(line.Height), style,
                     line.Text.toHtmlEscaped());
    return html + HtmlFrame(item);
}

QString HtmlPage(const TPreparedPage& page) {
    QString html = QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                       .arg(Mm(page.Width), Mm(page.Height));
    html += QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">%5</svg>\n")
                .arg(Mm(page.Width), Mm(page.Height))
                .arg(page.Width)
                .arg(page.Height)
                .arg(SvgShapes(page));
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedItem& item : band.Items) {
            if (item.Kind == TReportObjectKind::Text)
                html += HtmlText(item);
            else if (item.Kind == TReportObjectKind::Image)
                html += QStringLiteral("<img style=\"left:%1;top:%2;width:%3;height:%4;object-fit:%5\" "
                                       "src=\"data:image/png;base64,%6\">\n")
                            .arg(Mm(item.Rect.left()), Mm(item.Rect.top()), Mm(item.Rect.width()),
                                 Mm(item.Rect.height()),
                                 item.Fit == TReportImageFit::Stretch ? QStringLiteral("fill")
                                                                      : QStringLiteral("contain"),
                                 QString::fromLatin1(PngBytes(item.Image).toBase64()));
        }
    return html + QStringLiteral("</div>\n");
}

// RTF -------------------------------------------------------------------------------------

int Twips(double mm) {
    return qRound(mm * 1440 / 25.4);
}

QString RtfEscape(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c.unicode() < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    return out;
}

class TRtfWriter {
public:
    QByteArray Write(const TPreparedPages& pages) {
        QString body;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) body += QStringLiteral("\\page\n");
            for (const TPreparedBand& band : pages[i]->Bands)
                for (const TRow& row : BandRows(band))
                    body += Row(row, pages[i]->Width);
        }
        const TPreparedPage& first = *pages.front();
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0\n{\\fonttbl");
        for (int i = 0; i < FFonts.size(); ++i)
            rtf += QStringLiteral("{\\f%1 %2;}").arg(i).arg(RtfEscape(FFonts[i]));
        rtf += QStringLiteral("}\n{\\colortbl;");
        for (const quint32 color : FColors)
            rtf += QStringLiteral("\\red%1\\green%2\\blue%3;")
                       .arg((color >> 16) & 0xff)
                       .arg((color >> 8) & 0xff)
                       .arg(color & 0xff);
        rtf += QStringLiteral("}\n\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\n")
                   .arg(Twips(first.Width))
                   .arg(Twips(first.Height));
        return (rtf + body + QStringLiteral("}\n")).toLatin1();
    }

private:
    int FontIndex(const QString& family) {
        const QString name = ReportFontFamily(family);
        if (!FFonts.contains(name)) FFonts.append(name);
        return int(FFonts.indexOf(name));
    }
    int ColorIndex(quint32 argb) {
        const quint32 rgb = argb & 0xffffff;
        if (!FColors.contains(rgb)) FColors.append(rgb);
        return int(FColors.indexOf(rgb)) + 1;
    }

    QString Borders(const TReportFrame& frame) {
        if (!frame.Any()) return {};
        const QString style = QStringLiteral("\\brdrs\\brdrw%1\\brdrcf%2")
                                  .arg(std::max(1, Twips(frame.Width)))
                                  .arg(ColorIndex(frame.Color));
        QString borders;
        if (frame.Top) borders += QStringLiteral("\\clbrdrt") + style;
        if (frame.Left) borders += QStringLiteral("\\clbrdrl") + style;
        if (frame.Bottom) borders += QStringLiteral("\\clbrdrb") + style;
        if (frame.Right) borders += QStringLiteral("\\clbrdrr") + style;
        return borders;
    }

    QString CellText(const TPreparedItem& item) {
        static const char* const aligns[] = {"\\ql", "\\qc", "\\qr"};
        if (item.Kind == TReportObjectKind::Image) {
            const QByteArray png = PngBytes(item.Image);
            return QStringLiteral(
                       "\\pard\\intbl{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n%5}\\cell\n")
                .arg(item.Image.width())
                .arg(item.Image.height())
                .arg(Twips(item.Rect.width()))
                .arg(Twips(item.Rect.height()))
                .arg(QString::fromLatin1(png.toHex()));
        }
        const TReportFont& font = item.Font;
        QString format = QStringLiteral("\\f%1\\fs%2\\cf%3")
                             .arg(FontIndex(font.Family))
                             .arg(qRound(font.Size * 2))
                             .arg(ColorIndex(item.Color));
        if (font.Bold) format += QStringLiteral("\\b");
        if (font.Italic) format += QStringLiteral("\\i");
        if (font.Underline) format += QStringLiteral("\\ul");
        QStringList lines;
        for (const TPreparedTextLine& line : item.Lines)
            lines.append(RtfEscape(line.Text));
        return QStringLiteral("\\pard\\intbl%1{%2 %3}\\cell\n")
            .arg(QLatin1String(aligns[int(item.HAlign)]), format, lines.join(QStringLiteral("\\line ")));
    }

    QString Row(const TRow& row, double pageWidth) {
        double height = 0;
        for (const TPreparedItem* item : row)
            height = std::max(height, item->Rect.height());
        QString definition = QStringLiteral("\\trowd\\trgaph%1\\trleft0\\trrh%2\n")
                                 .arg(Twips(ReportTextPaddingX))
                                 .arg(Twips(height));
        QString cells;
        double x = 0;
        for (const TPreparedItem* item : row) {
            const double left = std::max(item->Rect.left(), x);
            if (left > x + 0.5) {
                definition += QStringLiteral("\\cellx%1\n").arg(Twips(left));
                cells += QStringLiteral("\\pard\\intbl\\cell\n");
            }
            x = std::min(std::max(item->Rect.right(), left + 1), pageWidth);
            QString shading;
            if (item->Kind == TReportObjectKind::Text && (item->Background >> 24))
                shading = QStringLiteral("\\clcbpat%1").arg(ColorIndex(item->Background));
            definition += Borders(item->Frame) + shading + QStringLiteral("\\cellx%1\n").arg(Twips(x));
            cells += CellText(*item);
        }
        return definition + cells + QStringLiteral("\\row\n");
    }

    QStringList FFonts;
    QList<quint32> FColors;
};

} // namespace

QByteArray ReportToText(const TPreparedPages& pages) {
    QStringList pageTexts;
    for (const TPreparedPage* page : pages)
        pageTexts.append(DropEmptyColumns(PageTextLines(*page)).join(u'\n') + u'\n');
    return pageTexts.join(u'\f').toUtf8();
}

QByteArray ReportToCsv(const TPreparedPages& pages) {
    QString csv;
    for (const TPreparedPage* page : pages)
        for (const TPreparedBand& band : page->Bands) {
            if (CsvSkips(band, *page)) continue;
            for (const TRow& row : BandRows(band)) {
                QStringList cells;
                for (const TPreparedItem* item : row)
                    if (item->Kind == TReportObjectKind::Text) cells.append(CsvCell(OneLine(*item)));
                if (!cells.isEmpty()) csv += cells.join(u';') + QStringLiteral("\r\n");
            }
        }
    return csv.toUtf8();
}

QByteArray ReportToHtml(const TPreparedPages& pages, const QString& title) {
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n<style>\n"
                       "body{background:#808080;margin:0;padding:4mm}\n"
                       ".page{position:relative;background:#fff;margin:0 auto 4mm auto;overflow:hidden}\n"
                       ".page svg{position:absolute;left:0;top:0}\n"
                       ".page div,.page img{position:absolute;margin:0;padding:0}\n"
                       ".t{white-space:pre;overflow:visible}\n"
                       "</style></head><body>\n")
            .arg(title.toHtmlEscaped());
    for (const TPreparedPage* page : pages)
        html += HtmlPage(*page);
    return (html + QStringLiteral("</body></html>\n")).toUtf8();
}

QByteArray ReportToRtf(const TPreparedPages& pages) {
    return TRtfWriter().Write(pages);
}
