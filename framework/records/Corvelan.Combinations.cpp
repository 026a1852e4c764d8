#include "Corvelan.Combinations.h"

#include <algorithm>
#include <numeric>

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

// A character of a word as a collation might compare it: its upper-case ASCII base
// letter, so "é", "É" and "E" are alike; null for one an engine may expand or
// compare otherwise ("ß" as "SS", "æ"), which may then overlap anything.
QChar Folded(QChar c) {
    const QChar base = c.unicode() < 128 ? c : QString(c).normalized(QString::NormalizationForm_D).at(0);
    return base.unicode() < 128 ? base.toUpper() : QChar();
}

bool MayBeTheSame(QChar a, QChar b) {
    const QChar fa = Folded(a);
    const QChar fb = Folded(b);
    return fa.isNull() || fb.isNull() || fa == fb;
}

// Whether an occurrence of `a` and one of `b` could share a character in some text:
// `b` laid over `a` at every offset where they meet, character against character.
bool CanOverlap(const QString& a, const QString& b) {
    for (qsizetype offset = 1 - b.size(); offset < a.size(); ++offset) {
        bool fits = true;
        for (qsizetype i = std::max<qsizetype>(0, offset); fits && i < std::min(a.size(), offset + b.size());
             ++i)
            fits = MayBeTheSame(a[i], b[i - offset]);
        if (fits) return true;
    }
    return false;
}

// The words joined, directly or through others, by possible overlaps; each group
// holds indexes in increasing order.
QList<QList<int>> OverlapGroups(const QStringList& words) {
    QList<int> group(words.size());
    std::iota(group.begin(), group.end(), 0);
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j)
            if (group[i] != group[j] && CanOverlap(words[i], words[j]))
                std::replace(group.begin(), group.end(), group[j], group[i]);
    QList<QList<int>> groups;
    for (int i = 0; i < words.size(); ++i) {
        if (group[i] != i) continue;
        QList<int> members;
        for (int j = 0; j < words.size(); ++j)
            if (group[j] == i) members << j;
        groups << members;
    }
    return groups;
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
    FTokens = SplitWords(text);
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
            QStringList ordered;
            for (const QChar digit : order)
                ordered << FTokens[digit.digitValue()];
            FResults.append(PatternOf(ordered));
        }
    }
    FNormalizedText.clear();
    for (const QString& word : std::as_const(FTokens))
        FNormalizedText += word + u' ';
}

QString TCombinations::PatternOf(const QStringList& words) const {
    QStringList written;
    for (const QString& word : words)
        written << (FLikeLiteral ? FLikeLiteral(word) : word);
    return u'%' + written.join(u'%') + u'%';
}

// One pattern per order of the group's words, lexicographic by index; orders of
// repeated words giving the same pattern appear once.
QStringList TCombinations::OrdersOf(QList<int> group) const {
    QStringList patterns;
    do {
        QStringList ordered;
        for (const int index : group)
            ordered << FTokens[index];
        patterns << PatternOf(ordered);
    } while (std::next_permutation(group.begin(), group.end()));
    patterns.removeDuplicates();
    return patterns;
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

// A row matches the permutation patterns exactly when the text holds an occurrence
// of every word with no two occurrences sharing a character: disjoint occurrences
// taken from left to right give the order whose pattern matches, and a matching
// pattern marks such occurrences. So each word is required on its own (a cheap
// test that rejects most rows first), and an order is needed only among words whose
// occurrences can overlap: occurrences of words in different groups never share a
// character, so disjoint occurrences chosen within each group are disjoint overall.
// With all words distinct and none overlapping another, no alternatives remain.
// AOneToOneCharacters: the engine compares the text character by character (a
// binary or case-only collation); otherwise all the words form one group.
TSearchTerms TCombinations::SearchTerms(bool AOneToOneCharacters) const {
    TSearchTerms terms;
    if (FTooManyWords || FTokens.isEmpty()) return terms;
    for (const QString& word : FTokens)
        terms.Required << PatternOf({word});
    terms.Required.removeDuplicates();
    // Longer words are found in fewer rows, and the engine stops at the first term
    // a row fails.
    std::stable_sort(terms.Required.begin(), terms.Required.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QList<QList<int>> groups;
    if (AOneToOneCharacters) {
        groups = OverlapGroups(FTokens);
    } else {
        groups << QList<int>(FTokens.size());
        std::iota(groups[0].begin(), groups[0].end(), 0);
    }
    for (const QList<int>& group : std::as_const(groups))
        if (group.size() > 1) terms.Alternatives << OrdersOf(group);
    return terms;
}
