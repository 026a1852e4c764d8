#pragma once

#include "Corvelan.ORMClasses.h"

#include <QString>
#include <QStringList>

#include <functional>

// The search condition of a text in a form the engine evaluates cheaply, finding
// the same rows as the OR of all the permutation patterns: the row matches every
// Required pattern and, for each group, one of its Alternatives.
struct TSearchTerms {
    QStringList Required;
    QList<QStringList> Alternatives;
};

// Turns the text typed into a search box into LIKE patterns: several words match a
// row holding all of them in any order (one pattern per order of the words). Every
// typed character matches itself: the owner gives the engine's way of writing a word
// so that LIKE reads none of its characters as a wildcard (SetLikeLiteral).
class TCombinations {
public:
    static constexpr int MaxWords = 5;
    using TLikeLiteral = std::function<QString(const QString& AWord)>;

    // How a word is written inside a pattern; none: as typed.
    void SetLikeLiteral(TLikeLiteral AForm) { FLikeLiteral = std::move(AForm); }

    // True when a search condition should be written: not too many words, and
    // something besides separators.
    bool SetTextToSearch(const QString& Value);
    int Count() const { return static_cast<int>(FResults.size()); }
    const QStringList& Results() const { return FResults; }
    // The words of the last text, each followed by one blank.
    const QString& NormalizedText() const { return FNormalizedText; }
    const QStringList& Tokens() const { return FTokens; }
    bool TooManyWords() const { return FTooManyWords; }
    // The last text's condition as TSearchTerms: each distinct word required once,
    // and the orders kept only among words whose occurrences could share characters
    // when the engine compares character by character.
    TSearchTerms SearchTerms(bool AOneToOneCharacters) const;

    void SetOnShowMessage(TShowMessageEvent handler) { FOnShowMessage = std::move(handler); }

private:
    void Analyse(const QString& text);
    void Permute(const QString& prefix, const QString& rest);
    QString PatternOf(const QStringList& words) const;
    QStringList OrdersOf(QList<int> group) const;

    QStringList FPermutations;
    QStringList FTokens;
    QStringList FResults;
    QString FIndexDigits;
    QString FNormalizedText;
    bool FTooManyWords = false;
    TShowMessageEvent FOnShowMessage;
    TLikeLiteral FLikeLiteral;
};
