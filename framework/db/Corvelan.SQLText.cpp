#include "Corvelan.SQLText.h"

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

} // namespace SQLText
