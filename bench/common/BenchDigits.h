#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The table BENCH_DIGITS of the ten digits, from which benchmarks make their rows.
template <class Database> void CreateBenchDigits(Database& ADb) {
    ADb.Exec(QStringLiteral("CREATE TABLE BENCH_DIGITS (D INTEGER)"));
    for (int digit = 0; digit < 10; ++digit)
        ADb.Exec(QStringLiteral("INSERT INTO BENCH_DIGITS (D) VALUES (%1)").arg(digit));
}

// A derived table of the numbers 0 .. 10^ADigits - 1 in a column N, from the cross join of
// BENCH_DIGITS with itself.
inline QString BenchNumbers(int ADigits) {
    QStringList terms;
    QStringList tables;
    int weight = 1;
    for (int i = 0; i < ADigits; ++i, weight *= 10) {
        const QString alias = QStringLiteral("D%1").arg(i);
        terms << (weight == 1 ? alias + QStringLiteral(".D")
                              : QStringLiteral("%1 * %2.D").arg(weight).arg(alias));
        tables << QStringLiteral("BENCH_DIGITS ") + alias;
    }
    return QStringLiteral("(SELECT %1 AS N FROM %2)")
        .arg(terms.join(QStringLiteral(" + ")), tables.join(QStringLiteral(", ")));
}

// The digits of the number of documents a screen benchmark fills its list with: 5 (100,000),
// or those of BENCH_DOCUMENTS when set (BENCH_DOCUMENTS=10000 for the smaller size).
inline int BenchDocumentDigits() {
    const int documents = qEnvironmentVariableIntValue("BENCH_DOCUMENTS");
    int digits = 0;
    for (int n = documents; n >= 10; n /= 10)
        ++digits;
    return documents > 0 ? digits : 5;
}
