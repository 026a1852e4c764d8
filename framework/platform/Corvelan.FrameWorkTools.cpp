#include "Corvelan.FrameWorkTools.h"

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMField.h"
#include "Corvelan.XPlatformTools.h"

#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>
#include <optional>

namespace {

const QString NIFLetters = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");

QString NewGuidDigits() {
    return QUuid::createUuid().toString(QUuid::Id128).trimmed().toUpper();
}

QRegularExpression MaskExpression(const QString& mask) {
    QString pattern;
    for (const QChar c : mask) {
        if (c == u'*')
            pattern += QStringLiteral(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A quoted part from `pos` (on the opening quote) to its closing quote, which `pos`
// then passes; two quotes inside stand for one. An unclosed part takes the rest.
QString QuotedPart(const QString& text, qsizetype& pos) {
    QString part;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != u'"') {
            part += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == u'"') {
            part += u'"';
            ++pos;
        } else {
            ++pos;
            break;
        }
    }
    return part;
}

// The decimal value a product of doubles stands for: 2.3445 * 100 gives 34.450000000000003,
// which must round as 34.45.
double WithoutBinaryNoise(double value) {
    return std::nearbyint(value * 1e9) / 1e9;
}

[[noreturn]] void ThrowNotAnInteger(const QString& text) {
    throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int StrToInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) ThrowNotAnInteger(text);
    return value;
}

QString WithoutGroupSeparators(const QString& text) {
    QString result = text;
    return result.remove(DisplayLocale().groupSeparator());
}

enum class TEmailState {
    Begin,
    Atom,
    QuotedText,
    QuotedChar,
    Quote,
    LocalPeriod,
    ExpectingSubdomain,
    Subdomain,
    Hyphen
};

bool IsAtomChar(char16_t c) {
    return c == u'!' || (c >= 35 && c <= 39) || c == u'*' || c == u'+' || c == u'-' ||
           (c >= u'0' && c <= u'9') || c == u'=' || c == u'?' || (c >= u'A' && c <= u'Z') ||
           (c >= 94 && c <= 126) || (c >= 128 && c <= 255);
}

bool IsQuotedTextChar(char16_t c) {
    return c <= 255 && c != 13 && c != u'"' && c != u'\\';
}

bool IsLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsLetterOrDigit(char16_t c) {
    return IsLetter(c) || (c >= u'0' && c <= u'9');
}

// The state after `c`; none ends the scan.
std::optional<TEmailState> NextEmailState(TEmailState state, char16_t c, int& subdomains) {
    using S = TEmailState;
    switch (state) {
    case S::Begin:
    case S::LocalPeriod:
        if (IsAtomChar(c)) return S::Atom;
        if (c == u'"') return S::QuotedText;
        break;
    case S::Atom:
        if (c == u'@') return S::ExpectingSubdomain;
        if (c == u'.') return S::LocalPeriod;
        if (IsAtomChar(c)) return S::Atom;
        break;
    case S::QuotedText:
        if (c == u'\\') return S::QuotedChar;
        if (c == u'"') return S::Quote;
        if (IsQuotedTextChar(c)) return S::QuotedText;
        break;
    case S::QuotedChar:
        return S::QuotedText;
    case S::Quote:
        if (c == u'@') return S::ExpectingSubdomain;
        if (c == u'.') return S::LocalPeriod;
        break;
    case S::ExpectingSubdomain:
        if (IsLetter(c)) return S::Subdomain;
        break;
    case S::Subdomain:
        if (c == u'.') {
            ++subdomains;
            return S::ExpectingSubdomain;
        }
        if (c == u'-') return S::Hyphen;
        if (IsLetterOrDigit(c)) return S::Subdomain;
        break;
    case S::Hyphen:
        if (IsLetterOrDigit(c)) return S::Subdomain;
        if (c == u'-') return S::Hyphen;
        break;
    }
    return std::nullopt;
}

} // namespace

bool TfwTools::Open(const QString& FilePath) {
    return TXPlatform::OpenURL(FilePath);
}

QString TfwTools::ProperPathDelim(const QString& FilePath) {
    QString result = FilePath;
    return result.replace(u'/', u'\\');
}

bool TfwTools::ccMatchesMask(const QString& aFileName, const QString& aFilter) {
    for (const QString& piece : aFilter.split(u'|')) {
        if (piece.isEmpty()) return false;
        for (const QString& mask : piece.split(u';', Qt::SkipEmptyParts))
            if (MaskExpression(mask.trimmed()).match(aFileName).hasMatch()) return true;
    }
    return false;
}

QString TfwTools::QtFileFilter(const QString& aFilter) {
    const QStringList parts = aFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i + 1].trimmed().isEmpty())
            filters << QStringLiteral("%1 (%2)").arg(
                parts[i].trimmed(), parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed());
    return filters.join(QStringLiteral(";;"));
}

QString TfwTools::FillStr(const QString& StrData, QChar Character, int Long) {
    if (StrData.trimmed().size() < Long)
        return QString(qMax(0, Long - int(StrData.size())), Character) + StrData;
    return StrData.left(Long);
}

QString TfwTools::Spaces(int Length) {
    return QString(qMax(0, Length), u' ');
}

void TfwTools::FillField(TOrmField& Field, QChar Character) {
    const QString value = Field.AsString().trimmed();
    if (value.size() < Field.Size())
        Field.SetAsString(QString(Field.Size() - value.size(), Character) + value);
}

QStringList TfwTools::Split(QChar Delimiter, const QString& Text) {
    QStringList parts;
    qsizetype pos = 0;
    while (pos < Text.size()) {
        if (Text[pos] == u'"') {
            parts << QuotedPart(Text, pos);
        } else {
            const qsizetype start = pos;
            while (pos < Text.size() && Text[pos] != Delimiter)
                ++pos;
            parts << Text.mid(start, pos - start);
        }
        if (pos < Text.size() && Text[pos] == Delimiter) {
            ++pos;
            if (pos == Text.size()) parts << QString();
        }
    }
    return parts;
}

QString TfwTools::ANSIDateStr(const QString& Cadena) {
    return Cadena.mid(6, 2) + u'/' + Cadena.mid(4, 2) + u'/' + Cadena.left(4);
}

bool TfwTools::StrStPosS(const QString& S, const QString& SubStr, int& Pos) {
    const QString shortSub = SubStr.left(255);
    Pos = shortSub.isEmpty() ? 0 : int(S.left(255).indexOf(shortSub)) + 1;
    return Pos > 0;
}

int TfwTools::FormatStrToInt(const QString& StrData) {
    return StrToInt(WithoutGroupSeparators(StrData));
}

double TfwTools::FormatStrToFloat(const QString& StrData) {
    const QString trimmed = StrData.trimmed();
    QString number =
        ClearNotNumericTokens(trimmed).replace(DisplayLocale().decimalPoint(), QStringLiteral("."));
    if (trimmed.startsWith(u'-')) number.prepend(u'-');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(StrData));
    return value;
}

QString TfwTools::ClearNotNumericTokens(const QString& StrData) {
    const QString decimalPoint = DisplayLocale().decimalPoint();
    QString result;
    for (const QChar c : StrData)
        if ((c >= u'0' && c <= u'9') || decimalPoint.contains(c)) result += c;
    return result;
}

QString TfwTools::FormatInt(qint64 IntData) {
    return FormatDecimal(QStringLiteral("###,##0"), IntData, 0);
}

QString TfwTools::FormatFloat(double Data) {
    return ::FormatFloat(QStringLiteral("0.00"), Data);
}

QDate TfwTools::DateEndOfMonth(const QDate& d) {
    return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
}

QString TfwTools::GetNewDocID() {
    return NewGuidDigits();
}

QString TfwTools::GetUIDReportFilename(const QString& prmRoot) {
    return prmRoot.trimmed() + NewGuidDigits();
}

QChar TfwTools::SpanishNIFLetter(const QString& dni) {
    const int number = StrToInt(dni);
    if (number < 0) ThrowNotAnInteger(dni);
    return NIFLetters[number % 23];
}

double TfwTools::RoundToDecimal(double value, int decimals, bool plain) {
    const double p = std::pow(10.0, decimals);
    const double integerPart = decimals >= 1 ? std::trunc(value) : 0.0;
    const double v = (value - integerPart) * p;
    if (plain) return std::nearbyint(WithoutBinaryNoise(v)) / p + integerPart;
    double c = std::trunc(v);
    const double f = v - c;
    if (std::fabs(std::nearbyint(WithoutBinaryNoise(f * 10))) >= 5) c += f > 0 ? 1 : -1;
    return c / p + integerPart;
}

double TfwTools::AmountConversion(double, const QString&, const QString&) {
    return -1;
}

QString TfwTools::CheckSQLSentence(const QString& aStr, TTypeOfField Kind, bool Containing) {
    if (aStr.trimmed().isEmpty() || Kind != TTypeOfField::tcString) return aStr;
    QString pattern = aStr;
    pattern.replace(u'*', u'%').replace(u'?', u'_');
    if (!pattern.contains(u'%')) pattern = Containing ? u'%' + pattern + u'%' : pattern + u'%';
    return pattern;
}

QString TfwTools::CheckFilterSentence(const QString& aStr, TTypeOfField Kind, bool Containing) {
    if (aStr.trimmed().isEmpty() || Kind != TTypeOfField::tcString) return aStr;
    QString pattern = aStr;
    if (!pattern.contains(u'*')) pattern = Containing ? u'*' + pattern + u'*' : pattern + u'*';
    return QStringLiteral("' ") + pattern.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QObject* TfwTools::FindItemParent(QObject* Obj, const QMetaObject& ParentClass) {
    for (QObject* parent = Obj ? Obj->parent() : nullptr; parent; parent = parent->parent())
        if (parent->metaObject() == &ParentClass) return parent;
    return nullptr;
}

bool TfwTools::ValidEmail(const QString& email) {
    TEmailState state = TEmailState::Begin;
    int subdomains = 1;
    for (const QChar c : email) {
        const std::optional<TEmailState> next = NextEmailState(state, c.unicode(), subdomains);
        if (!next) return false;
        state = *next;
    }
    return state == TEmailState::Subdomain && subdomains >= 2;
}
