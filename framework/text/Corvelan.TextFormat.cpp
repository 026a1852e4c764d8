#include "Corvelan.TextFormat.h"

#include "Corvelan.Exceptions.h"

namespace {

bool IsPlaceholder(QChar kind) {
    return kind == u's' || kind == u'S' || kind == u'd';
}

// A value of a composed line with the texts that go with it.
struct TLinePart {
    QString Separator; // before it, when a value stands before it
    QString Opening;
    QString Name;
    QString Closing;
};

bool IsOpening(QChar c) {
    return c == u'(' || c == u'[';
}

bool IsClosing(QChar c) {
    return c == u')' || c == u']';
}

// The pattern's values; the text between two of them is the first one's closing brackets,
// the separator, and the second one's opening brackets. The text before the first value
// opens it, the text after the last closes it.
QList<TLinePart> LineParts(const QString& APattern) {
    QList<TLinePart> parts;
    QString between;
    for (qsizetype i = 0; i < APattern.size(); ++i) {
        const qsizetype end = APattern[i] == u'{' ? APattern.indexOf(u'}', i) : -1;
        if (end < 0) {
            between += APattern[i];
            continue;
        }
        TLinePart part;
        part.Name = APattern.mid(i + 1, end - i - 1);
        if (parts.isEmpty()) {
            part.Opening = between;
        } else {
            qsizetype closing = 0;
            while (closing < between.size() && IsClosing(between[closing]))
                ++closing;
            qsizetype opening = between.size();
            while (opening > closing && IsOpening(between[opening - 1]))
                --opening;
            parts.last().Closing = between.left(closing);
            part.Separator = between.mid(closing, opening - closing);
            part.Opening = between.mid(opening);
        }
        parts << part;
        between.clear();
        i = end;
    }
    if (!parts.isEmpty()) parts.last().Closing = between;
    return parts;
}

} // namespace

QString FormatText(const QString& pattern, const QStringList& values) {
    QString result;
    result.reserve(pattern.size());
    qsizetype nextValue = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar kind = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (pattern[i] != u'%' || (kind != u'%' && !IsPlaceholder(kind))) {
            result += pattern[i];
            continue;
        }
        ++i;
        if (kind == u'%') {
            result += u'%';
            continue;
        }
        if (nextValue >= values.size())
            throw Exception(QStringLiteral("The text \"%1\" needs more than %2 value(s).")
                                .arg(pattern)
                                .arg(values.size()));
        result += values[nextValue++];
    }
    return result;
}

QString WrapText(const QString& AText, int AColumns) {
    QStringList lines;
    for (const QString& paragraph : AText.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > AColumns) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString ComposeLine(const QString& APattern, const std::function<QString(const QString&)>& AValueOf) {
    QString line;
    bool shown = false;
    for (const TLinePart& part : LineParts(APattern)) {
        const QString value = AValueOf(part.Name);
        if (value.trimmed().isEmpty()) continue;
        if (shown) line += part.Separator;
        line += part.Opening + value + part.Closing;
        shown = true;
    }
    return line;
}
