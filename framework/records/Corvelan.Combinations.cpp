#include "Corvelan.Combinations.h"

namespace {

// Words are runs of characters coded 33 to 255; everything else separates them.
QStringList SplitWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.unicode() >= 33 && c.unicode() <= 255) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    return words;
}

} // namespace

bool TCombinations::SetTextToSearch(const QString& Value) {
    Analyse(Value);
    return !FTooManyWords && !FNormalizedText.trimmed().isEmpty();
}

void TCombinations::Analyse(const QString& text) {
    FPermutations.clear();
    FTokens.clear();
    FResults.clear();
    QString value = text;
    if (!value.trimmed().isEmpty()) {
        value.replace(u'*', u'%');
        value.replace(u'?', u'_');
    }
    if (value.contains(u'%')) {
        FNormalizedText = value;
        FResults.append(value);
        FTooManyWords = false;
        return;
    }
    FTokens = SplitWords(value);
    if (FTokens.size() > MaxWords) {
        if (FOnShowMessage) FOnShowMessage(QStringLiteral("Too many words in the text to search!"));
        FTooManyWords = true;
        return;
    }
    FTooManyWords = false;
    if (FTokens.isEmpty()) {
        FResults.append(text);
    } else {
        FIndexDigits.clear();
        for (int i = 0; i < FTokens.size(); ++i)
            FIndexDigits += QChar(u'0' + i);
        Permute(QString(), FIndexDigits);
        for (const QString& order : std::as_const(FPermutations)) {
            QString pattern;
            for (const QChar digit : order)
                pattern += u'%' + FTokens[digit.digitValue()];
            FResults.append(pattern + u'%');
        }
    }
    FNormalizedText.clear();
    for (const QString& word : std::as_const(FTokens))
        FNormalizedText += word + u' ';
}

// Depth-first, so the orders come out lexicographically: 012, 021, 102, ...
void TCombinations::Permute(const QString& prefix, const QString& rest) {
    if (rest.isEmpty()) {
        FPermutations.append(prefix);
        return;
    }
    for (qsizetype i = 0; i < rest.size(); ++i)
        Permute(prefix + rest[i], QString(rest).remove(i, 1));
}
