#include "FormulaSynonyms.h"

#include "Corvelan.ORMField.h"
#include "MathParser.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The whole-word pattern of a name, compiled once per thread: a configuration evaluates the
// same formulas line after line, and compiling a pattern costs more than matching it.
const QRegularExpression& WordPattern(const QString& AName) {
    thread_local QHash<QString, QRegularExpression> patterns;
    const auto found = patterns.constFind(AName);
    if (found != patterns.constEnd()) return *found;
    if (patterns.size() >= 1024) patterns.clear();
    static const QRegularExpression::PatternOptions options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    QRegularExpression pattern(
        QStringLiteral("\\b") + QRegularExpression::escape(AName) + QStringLiteral("\\b"), options);
    pattern.optimize();
    return *patterns.insert(AName, std::move(pattern));
}

// Replaces every whole-word `name` by `key` outside double-quoted texts.
QString ReplaceWord(const QString& AText, const QString& name, const QString& key) {
    if (!AText.contains(name, Qt::CaseInsensitive)) return AText; // no match possible
    const QRegularExpression& word = WordPattern(name);
    QString result;
    qsizetype start = 0;
    bool quoted = false;
    while (start <= AText.size()) {
        qsizetype quote = AText.indexOf(u'"', start);
        if (quote < 0) quote = AText.size();
        QString part = AText.mid(start, quote - start);
        result += quoted ? part : part.replace(word, key);
        if (quote < AText.size()) result += u'"';
        quoted = !quoted;
        start = quote + 1;
    }
    return result;
}

} // namespace

QString ReplaceSynonyms(const TSynonymDictionary& ASynonyms, const QString& AFormula) {
    QStringList keys = ASynonyms.keys();
    keys.sort();
    QString result = AFormula;
    for (const QString& key : keys) {
        const TSynonymPair& pair = ASynonyms.value(key);
        for (const QString& name : {pair.SynonymName.trimmed(), pair.SynonymTwo.trimmed()})
            if (!name.isEmpty()) result = ReplaceWord(result, name, key.trimmed());
    }
    return result;
}

void StoreParserResult(TOrmField& AField, const TMathParser& AParser) {
    if (IsTextKind(AField.Kind()))
        AField.SetAsString(AParser.AsString());
    else if (IsIntegerKind(AField.Kind()))
        AField.SetAsInteger(AParser.AsInteger());
    else if (AField.Kind() == ftFloat || AField.Kind() == ftCurrency || AField.Kind() == ftFMTBcd)
        AField.SetAsFloat(AParser.AsFloat());
}

std::vector<TCalcPair> FormulaPairsOf(TCustomOrm& ARecord) {
    static const QString prefix = QStringLiteral("FORMULA_");
    std::vector<TCalcPair> pairs;
    for (int i = 0; i < ARecord.DataSet().FieldCount(); ++i) {
        TOrmField& formula = ARecord.DataSet().Field(i);
        if (!formula.FieldName().startsWith(prefix)) continue;
        if (TOrmField* result = ARecord.FindField(formula.FieldName().mid(prefix.size())))
            pairs.push_back({result, &formula, false});
    }
    return pairs;
}
