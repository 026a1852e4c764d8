#include "FullWidthValues.h"

#include "DB_SchemaTables.h"
#include "ReportTestSupport.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace FullWidth {

namespace {

QString WithoutBlanks(QString AText) {
    AText.remove(u' ').remove(u'\n').remove(u'\r').remove(u'\f').remove(u'\t');
    return AText;
}

} // namespace

bool HasColumn(const QString& ATable, const QString& AColumn) {
    const TTableDef& table = EnterpriseTable(ATable);
    return std::any_of(table.Columns.begin(), table.Columns.end(),
                       [&](const TColumnDef& AColumnDef) { return AColumnDef.Name == AColumn; });
}

int Width(const QString& ATable, const QString& AColumn) {
    for (const TColumnDef& column : EnterpriseTable(ATable).Columns)
        if (column.Name == AColumn) {
            EXPECT_EQ(column.Type.Kind, TColumnKind::Character)
                << ATable.toStdString() << '.' << AColumn.toStdString();
            return column.Type.Size;
        }
    ADD_FAILURE() << ATable.toStdString() << " has no column " << AColumn.toStdString();
    return 0;
}

QString Text(int AWidth, const QString& ASeed, QChar AJoin) {
    const QStringList words = ASeed.split(u' ', Qt::SkipEmptyParts);
    QString text;
    for (qsizetype i = 0; text.size() < AWidth; ++i) {
        if (!text.isEmpty()) text += AJoin;
        text += words.at(i % words.size());
    }
    text.truncate(AWidth);
    // No blank or joint at its end: a user's value is stored trimmed.
    if (text.endsWith(u' ') || text.endsWith(AJoin)) text[text.size() - 1] = u'x';
    return text;
}

QString Value(const QString& ATable, const QString& AColumn, const QString& ASeed) {
    return Text(Width(ATable, AColumn), ASeed);
}

QString Email(const QString& ATable, const QString& AColumn, const QString& ASeed) {
    const QString domain = QStringLiteral("@joinery-workshop.example.com");
    return Text(Width(ATable, AColumn) - int(domain.size()), ASeed.toLower(), u'.') + domain;
}

TColumnValues PartyValues(const QString& ATable, const QString& ANameColumn) {
    const TColumnValues seeds{
        {ANameColumn, QStringLiteral("Bartholomew Fitzwilliam Carpintería y Ebanistería del Noroeste")},
        {QStringLiteral("DS_CONTACT"), QStringLiteral("Maximiliano Villalobos-Etxeberria Montgomery")},
        {QStringLiteral("ADDR_LINE_1"), QStringLiteral("Unit 14 Riverside Industrial Estate Old Mill Lane")},
        {QStringLiteral("ADDR_LINE_2"), QStringLiteral("Polígono de la Ribera Nave 27 Puerta Trasera")},
        {QStringLiteral("POSTAL_CODE"), QStringLiteral("NE46-3PU")},
        {QStringLiteral("CITY"), QStringLiteral("Hexham upon Tyne and Wear Valley")},
        {QStringLiteral("PROVINCE"), QStringLiteral("Northumberland and Durham Borders")},
        {QStringLiteral("COUNTRY"), QStringLiteral("United Kingdom of Great Britain")},
        {QStringLiteral("ID_FISCAL"), QStringLiteral("GB-123456789-0001-VAT")},
        {QStringLiteral("PHONE_1"), QStringLiteral("+44-1434-600700")},
        {QStringLiteral("EMAIL"), QStringLiteral("bartholomew fitzwilliam-montgomery accounts")},
        {QStringLiteral("WEB_ADDRESS"),
         QStringLiteral("www.bartholomew-fitzwilliam-joinery.example.co.uk/about")},
    };
    TColumnValues values;
    for (const auto& [column, seed] : seeds) {
        if (!HasColumn(ATable, column)) continue;
        if (column == QLatin1String("EMAIL"))
            values.append({column, Email(ATable, column, seed)});
        else if (column == QLatin1String("WEB_ADDRESS") || column == QLatin1String("ID_FISCAL") ||
                 column == QLatin1String("PHONE_1") || column == QLatin1String("POSTAL_CODE"))
            values.append({column, Text(Width(ATable, column), seed, u'-')});
        else
            values.append({column, Value(ATable, column, seed)});
    }
    return values;
}

QStringList Values(const TColumnValues& AColumns) {
    QStringList values;
    for (const auto& [column, value] : AColumns)
        values.append(value);
    return values;
}

TColumnValues Only(const TColumnValues& AColumns, const QStringList& ANames) {
    TColumnValues kept;
    for (const auto& column : AColumns)
        if (ANames.contains(column.first)) kept.append(column);
    return kept;
}

QStringList EnterpriseAddress() {
    return {QStringLiteral("DS_ENTERPRISE"), QStringLiteral("ADDR_LINE_1"), QStringLiteral("ADDR_LINE_2"),
            QStringLiteral("POSTAL_CODE"),   QStringLiteral("CITY"),        QStringLiteral("PROVINCE"),
            QStringLiteral("COUNTRY"),       QStringLiteral("ID_FISCAL")};
}

void Store(TDBController& ADB, const QString& ATable, const TColumnValues& AValues, const QString& AWhere) {
    QStringList sets;
    QVariantMap params;
    for (const auto& [column, value] : AValues) {
        sets.append(QStringLiteral("%1 = :prm%1").arg(column));
        params.insert(QStringLiteral("prm") + column, value);
    }
    ExecOn(ADB,
           QStringLiteral("UPDATE %1 SET %2%3")
               .arg(ATable, sets.join(QStringLiteral(", ")),
                    AWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + AWhere),
           params);
}

TColumnValues SetEnterprise(TDBController& ADB) {
    const TColumnValues values = PartyValues(QStringLiteral("PARAMETERS"), QStringLiteral("DS_ENTERPRISE"));
    Store(ADB, QStringLiteral("PARAMETERS"), values);
    return values;
}

void ExpectWhole(const QString& APdf, const QStringList& AValues) {
    // The text in the order it was drawn: the lines of one text follow one another.
    const QString text =
        ReportTest::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), APdf, QStringLiteral("-")});
    const QString joined = WithoutBlanks(text);
    for (const QString& value : AValues)
        EXPECT_TRUE(joined.contains(WithoutBlanks(value))) << "not whole: " << value.toStdString() << "\n"
                                                           << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("…"))) << text.toStdString();
}

} // namespace FullWidth
