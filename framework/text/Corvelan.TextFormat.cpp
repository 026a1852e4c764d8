#include "Corvelan.TextFormat.h"

#include "Corvelan.Exceptions.h"

namespace {

bool IsPlaceholder(QChar kind) {
    return kind == u's' || kind == u'S' || kind == u'd';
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
