#include "Corvelan.SQLText.h"

#include <QHash>
#include <QVariant>

namespace {

constexpr qsizetype PerLine = 6;

// The items joined by ", ", a few per line; every line but the last ends with a comma.
QStringList ListLines(const QStringList& items, const QString& indent) {
    QStringList lines;
    for (qsizetype i = 0; i < items.size(); i += PerLine) {
        const bool last = i + PerLine >= items.size();
        lines << indent + items.mid(i, PerLine).join(QStringLiteral(", ")) +
                     (last ? QString() : QStringLiteral(","));
    }
    return lines;
}

QStringList Prefixed(const QStringList& columns, const QString& prefix) {
    QStringList result;
    result.reserve(columns.size());
    for (const QString& column : columns)
        result << prefix + column;
    return result;
}

} // namespace

namespace SQLText {

QStringList Select(const QStringList& Columns, const QString& Table) {
    QStringList lines{QStringLiteral("SELECT")};
    lines << ListLines(Columns, QStringLiteral("  "));
    lines << QStringLiteral("FROM ") + Table;
    return lines;
}

QStringList Insert(const QString& Table, const QStringList& Columns) {
    QStringList lines{QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" (")};
    lines << ListLines(Columns, QStringLiteral("  "));
    lines << QStringLiteral(") VALUES (");
    lines << ListLines(Prefixed(Columns, QStringLiteral(":prm")), QStringLiteral("  "));
    lines << QStringLiteral(")");
    return lines;
}

QStringList Update(const QString& Table, const QStringList& Columns, const QStringList& Where) {
    QStringList lines{QStringLiteral("UPDATE ") + Table + QStringLiteral(" SET")};
    for (qsizetype i = 0; i < Columns.size(); ++i)
        lines << QStringLiteral("  %1 = :prm%1%2")
                     .arg(Columns[i], i + 1 < Columns.size() ? QStringLiteral(",") : QString());
    return lines << Where;
}

QString Quoted(const QString& AText) {
    QString text = AText;
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString WithValues(const QStringList& SQL, const QVariantMap& Values) {
    QStringList lines;
    for (const QString& line : SQL)
        lines << line.trimmed();
    const QString text = lines.join(QLatin1Char(' '));
    QHash<QString, QVariant> byName;
    for (auto it = Values.cbegin(); it != Values.cend(); ++it)
        byName.insert(it.key().toUpper().remove(QLatin1Char(':')), it.value());
    const auto literal = [](const QVariant& AValue) {
        if (AValue.isNull()) return QStringLiteral("NULL");
        switch (AValue.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return AValue.toString();
        default:
            return Quoted(AValue.toString());
        }
    };
    QString result;
    result.reserve(text.size() * 2);
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'')) inQuotes = !inQuotes;
        if (inQuotes || c != QLatin1Char(':') || i + 1 >= text.size() ||
            !(text[i + 1].isLetter() || text[i + 1] == QLatin1Char('_'))) {
            result += c;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')))
            ++end;
        const QString name = text.mid(i + 1, end - i - 1).toUpper();
        const auto found = byName.constFind(name);
        result += found == byName.cend() ? text.mid(i, end - i) : literal(*found);
        i = end - 1;
    }
    return result;
}

} // namespace SQLText
