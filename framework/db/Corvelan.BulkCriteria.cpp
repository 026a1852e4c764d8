#include "Corvelan.BulkCriteria.h"

#include "Corvelan.Fixed.h"
#include "Corvelan.ORMClasses.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* Operators[] = {">=", "<=", "<>", ">", "<", "="};

struct TComparison {
    QString Operator;
    QString Value;
};

// The operator at the start of the trimmed text, the two-character ones first.
std::optional<TComparison> SplitComparison(const QString& AText) {
    for (const char* op : Operators)
        if (AText.startsWith(QLatin1String(op)))
            return TComparison{QLatin1String(op), AText.mid(qsizetype(qstrlen(op))).trimmed()};
    return std::nullopt;
}

// The largest magnitude the bound DECIMAL(18,4) holds, plus one unit.
constexpr qint64 NumberLimit = 1'000'000'000'000'000'000;

// Digits with an optional sign and a point as the decimal separator, within what the
// statement's DECIMAL(18,4) holds.
std::optional<TFixed> ReadNumber(const QString& AText) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString text = AText.trimmed();
    if (!number.match(text).hasMatch()) return std::nullopt;
    try {
        const TFixed value = TFixed::Parse(text);
        if (value.Raw() >= NumberLimit || value.Raw() <= -NumberLimit) return std::nullopt;
        return value;
    } catch (const Exception&) {
        return std::nullopt; // beyond the fixed-point range
    }
}

QString VarcharCast(const QString& AOperand, qsizetype AWidth) {
    return QStringLiteral("CAST(") + AOperand + QStringLiteral(" AS VARCHAR(") + QString::number(AWidth) +
           QStringLiteral("))");
}

// The values of a range or a list; none when any of them is no number.
std::optional<QList<TFixed>> ReadNumbers(const QStringList& AParts) {
    QList<TFixed> values;
    for (const QString& part : AParts) {
        const std::optional<TFixed> value = ReadNumber(part);
        if (!value) return std::nullopt;
        values << *value;
    }
    return values;
}

} // namespace

EInvalidCriterion::EInvalidCriterion(const QString& AColumn, const QString& ATyped,
                                     TLanguageLocation ALanguage)
    : Exception((IsSpanishLanguage(ALanguage) ? QString::fromUtf8("El criterio de %1 no es válido: %2")
                                              : QStringLiteral("The criterion of %1 is not valid: %2"))
                    .arg(AColumn, ATyped)),
      FColumn(AColumn), FTyped(ATyped) {}

namespace BulkCriteria {

QString Jockers(const QString& APattern, TDBType ADBType) {
    if (APattern.trimmed().isEmpty()) return APattern;
    QString result;
    result.reserve(APattern.size() * 2);
    for (const QChar c : APattern) {
        if (c == QLatin1Char('*'))
            result += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            result += QLatin1Char('_');
        else if (c == QLatin1Char('%'))
            result += c; // a typed "%" keeps its meaning
        else
            result += LikeLiteral(QString(c), ADBType);
    }
    return result;
}

QString Literal(const QString& AValue, TDBType ADBType) {
    QString quoted = AValue;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    quoted = QLatin1Char('\'') + quoted + QLatin1Char('\'');
    return ADBType == TDBType::dbtMSSQL ? QLatin1Char('N') + quoted : quoted;
}

bool IsComparation(const QString& AText) {
    const QString text = AText.trimmed();
    return !text.isEmpty() && (text.contains(QLatin1Char('>')) || text.contains(QLatin1Char('<')) ||
                               text.contains(QLatin1Char('=')));
}

bool IsBetween(const QString& AText) {
    return AText.contains(QLatin1String("AND"), Qt::CaseInsensitive);
}

bool IsARange(const QString& AText) {
    return AText.contains(QLatin1Char(','));
}

void CheckFirst(QStringList& AConditions, bool& AFirst) {
    AConditions << (AFirst ? QStringLiteral("WHERE") : QStringLiteral("AND"));
    AFirst = false;
}

int OrderIndex(const QString& AName, const QStringList& AColumns) {
    const QString name = AName.trimmed();
    if (name.isEmpty()) return -1;
    const qsizetype index = AColumns.indexOf(name);
    if (index < 0) throw Exception(QStringLiteral("The list cannot be ordered by '%1'").arg(name));
    return int(index);
}

} // namespace BulkCriteria

TBulkConditions::TText& TBulkConditions::TText::operator<<(const QString& AFixed) {
    Line += AFixed;
    Memo += AFixed;
    return *this;
}

TBulkConditions::TBulkConditions(QList<TCriterionColumn> AColumns, TDBType ADBType, TJoin AJoin,
                                 TLanguageLocation ALanguage)
    : FColumns(std::move(AColumns)), FDBType(ADBType), FJoin(AJoin), FLanguage(ALanguage) {}

const TCriterionColumn& TBulkConditions::ColumnNamed(const QString& AName) const {
    for (const TCriterionColumn& column : FColumns)
        if (column.Name == AName) return column;
    throw Exception(QStringLiteral("The search has no criterion '%1'").arg(AName));
}

bool TBulkConditions::Add(const QString& AName, const QString& ATyped, bool ANegated, bool AWithout) {
    const TCriterionColumn& column = ColumnNamed(AName);
    if (!AWithout && ATyped.trimmed().isEmpty()) return false;
    Join(Condition(column, ATyped, ANegated, AWithout));
    return true;
}

bool TBulkConditions::AddFrom(const TCustomOrm& ACriteria, const QString& AName) {
    const auto flag = [&](const QString& prefix) {
        const TOrmField* twin = ACriteria.FindField(prefix + AName);
        return twin && twin->AsString() == QLatin1String("Y");
    };
    return Add(AName, ACriteria.Field(AName).AsString(), flag(QStringLiteral("NOT_")),
               flag(QStringLiteral("WITHOUT_")));
}

void TBulkConditions::AddFixed(const QString& ACondition) {
    TText condition;
    condition << ACondition;
    Join(condition);
}

void TBulkConditions::Join(const TText& ACondition) {
    if (FJoin == TJoin::CheckFirst) {
        bool memoFirst = FFirst;
        BulkCriteria::CheckFirst(FLines, FFirst);
        BulkCriteria::CheckFirst(FMemo, memoFirst);
        FLines << ACondition.Line;
        FMemo << ACondition.Memo;
    } else {
        FLines << QStringLiteral("AND (%1)").arg(ACondition.Line);
        FMemo << QStringLiteral("AND (%1)").arg(ACondition.Memo);
    }
    FParams.insert(ACondition.Params);
    ++FCount;
}

TBulkConditions::TText TBulkConditions::Condition(const TCriterionColumn& AColumn, const QString& ATyped,
                                                  bool ANegated, bool AWithout) const {
    if (AWithout) {
        TText condition;
        condition << AColumn.Expression + QStringLiteral(" IS NULL");
        return condition;
    }
    switch (AColumn.Form) {
    case TCriterionForm::Pattern:
        return Pattern(AColumn, ATyped, ANegated);
    case TCriterionForm::Number:
        return Number(AColumn, ATyped);
    case TCriterionForm::CompareText:
        return CompareText(AColumn, ATyped);
    case TCriterionForm::ChosenCode:
        break;
    }
    TText condition;
    condition << AColumn.Expression + QStringLiteral(" = ");
    TextOperand(AColumn, QStringLiteral("prm") + AColumn.Name, ATyped.trimmed(), condition);
    return condition;
}

TBulkConditions::TText TBulkConditions::Pattern(const TCriterionColumn& AColumn, const QString& ATyped,
                                                bool ANegated) const {
    const QString param = QStringLiteral("prm") + AColumn.Name;
    const QString pattern = BulkCriteria::Jockers(ATyped, FDBType);
    TText condition;
    condition.Params.insert(param, pattern);
    condition << AColumn.Expression + (ANegated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE "));
    const QString literal = BulkCriteria::Literal(pattern, FDBType);
    if (IsInterbaseDialect(FDBType)) {
        // The escapes may make the pattern up to twice the column's width.
        const qsizetype width = std::max<qsizetype>({qsizetype(2) * AColumn.Width, pattern.size(), 1});
        condition.Line += VarcharCast(QLatin1Char(':') + param, width);
        condition.Memo += VarcharCast(literal, width);
        condition << QStringLiteral(" ESCAPE '\\'");
    } else {
        condition.Line += QLatin1Char(':') + param;
        condition.Memo += literal;
    }
    return condition;
}

void TBulkConditions::TextOperand(const TCriterionColumn& AColumn, const QString& AParam,
                                  const QString& AValue, TText& AText) const {
    AText.Params.insert(AParam, AValue);
    const QString literal = BulkCriteria::Literal(AValue, FDBType);
    if (!IsInterbaseDialect(FDBType)) {
        AText.Line += QLatin1Char(':') + AParam;
        AText.Memo += literal;
        return;
    }
    // A longer value than the column must still compare rather than fail.
    const qsizetype width = std::max<qsizetype>({qsizetype(AColumn.Width), AValue.size(), 1});
    AText.Line += VarcharCast(QLatin1Char(':') + AParam, width);
    AText.Memo += VarcharCast(literal, width);
}

TBulkConditions::TText TBulkConditions::Number(const TCriterionColumn& AColumn, const QString& ATyped) const {
    const QString text = ATyped.trimmed();
    const QString stem = QStringLiteral("prm") + AColumn.Name;
    QString shape; // the condition around its values, one "%n" per value
    QStringList parts;
    if (BulkCriteria::IsComparation(text)) {
        const std::optional<TComparison> comparison = SplitComparison(text);
        if (comparison) {
            shape = QStringLiteral(" %1 %2").arg(comparison->Operator, QStringLiteral("%1"));
            parts << comparison->Value;
        }
    } else if (BulkCriteria::IsBetween(text)) {
        parts = text.split(QStringLiteral("AND"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        if (parts.size() == 2) shape = QStringLiteral(" BETWEEN %1 AND %2");
    } else if (BulkCriteria::IsARange(text)) {
        parts = text.split(QLatin1Char(','));
        QStringList markers;
        for (int i = 1; i <= parts.size(); ++i)
            markers << QLatin1Char('%') + QString::number(i);
        shape = QStringLiteral(" IN (%1)").arg(markers.join(QStringLiteral(", ")));
    } else {
        shape = QStringLiteral(" = %1");
        parts << text;
    }
    const std::optional<QList<TFixed>> values = shape.isEmpty() ? std::nullopt : ReadNumbers(parts);
    if (!values) throw EInvalidCriterion(AColumn.Name, ATyped, FLanguage);
    TText condition;
    condition << AColumn.Expression;
    QStringList placeholders;
    QStringList literals;
    for (int i = 0; i < values->size(); ++i) {
        const QString param = values->size() == 1 ? stem : QStringLiteral("%1_%2").arg(stem).arg(i + 1);
        condition.Params.insert(param, values->at(i).ToString());
        placeholders << QStringLiteral("CAST(:%1 AS DECIMAL(18,4))").arg(param);
        literals << QStringLiteral("CAST(%1 AS DECIMAL(18,4))")
                        .arg(ScaledDecimal::FormatTrimmed(values->at(i).Raw(), TFixed::Scale));
    }
    // Filled in one pass from the end, so "%1" never meets the text of "%10".
    QString line = shape;
    QString memo = shape;
    for (qsizetype i = values->size(); i >= 1; --i) {
        const QString marker = QLatin1Char('%') + QString::number(i);
        line.replace(marker, placeholders.at(i - 1));
        memo.replace(marker, literals.at(i - 1));
    }
    condition.Line += line;
    condition.Memo += memo;
    return condition;
}

TBulkConditions::TText TBulkConditions::CompareText(const TCriterionColumn& AColumn,
                                                    const QString& ATyped) const {
    const QString text = ATyped.trimmed();
    QString op = QStringLiteral("=");
    QString value = text;
    if (BulkCriteria::IsComparation(text)) {
        const std::optional<TComparison> comparison = SplitComparison(text);
        if (!comparison || comparison->Value.isEmpty())
            throw EInvalidCriterion(AColumn.Name, ATyped, FLanguage);
        op = comparison->Operator;
        value = comparison->Value;
    }
    TText condition;
    condition << QStringLiteral("%1 %2 ").arg(AColumn.Expression, op);
    TextOperand(AColumn, QStringLiteral("prm") + AColumn.Name, value, condition);
    return condition;
}
