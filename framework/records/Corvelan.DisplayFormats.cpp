#include "Corvelan.DisplayFormats.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <optional>

TDisplayFormats::TDisplayFormats(const QString&)
    : IntegerFormat(QStringLiteral("#")), DecimalFormat(QStringLiteral("#.##")),
      CodeFormat(QStringLiteral("0")), PercentFormat(QStringLiteral("#.## %")),
      PriceFormat(QStringLiteral("#.##")), ImportFormat(QStringLiteral("#.##")),
      QuantityFormat(QStringLiteral("#.##")), DateFormat(QStringLiteral("dd/mm/yyyy")),
      TimeFormat(QStringLiteral("mm:ss")), DateTimeFormat(QStringLiteral("dd/mm/yyyy mm:ss")),
      DimensionsFormat(QStringLiteral("#.##")), PositionsFormat(QStringLiteral("#.##")),
      RotationsFormat(QStringLiteral("#.#")) {}

TDisplayFormats TDisplayFormats::Empty() {
    TDisplayFormats formats;
    for (QString* text :
         {&formats.IntegerFormat, &formats.DecimalFormat, &formats.CodeFormat, &formats.PercentFormat,
          &formats.PriceFormat, &formats.ImportFormat, &formats.QuantityFormat, &formats.DateFormat,
          &formats.TimeFormat, &formats.DateTimeFormat, &formats.DimensionsFormat, &formats.PositionsFormat,
          &formats.RotationsFormat})
        text->clear();
    return formats;
}

namespace {

std::optional<QLocale>& DisplayLocaleSetting() {
    static std::optional<QLocale> locale;
    return locale;
}

// One character of a format: a literal (quoted or not) or a format character.
struct TToken {
    QChar Char;
    bool Quoted = false;
};

QList<TToken> Tokenize(QStringView format) {
    QList<TToken> tokens;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'"' && c != u'\'') {
            tokens.append({c, false});
            continue;
        }
        qsizetype end = format.indexOf(c, i + 1);
        if (end < 0) end = format.size();
        for (qsizetype j = i + 1; j < end; ++j)
            tokens.append({format[j], true});
        i = end;
    }
    return tokens;
}

QList<QList<TToken>> SplitSections(const QString& format) {
    QList<QList<TToken>> sections(1);
    for (const TToken& token : Tokenize(format)) {
        if (!token.Quoted && token.Char == u';' && sections.size() < 3)
            sections.append(QList<TToken>());
        else
            sections.last().append(token);
    }
    return sections;
}

// An exact decimal: integer digits without leading zeros ("" for zero) and decimals.
struct TDigits {
    bool Negative = false;
    QString Int;
    QString Frac;

    bool IsZero() const {
        for (const QString* part : {&Int, &Frac})
            for (const QChar c : *part)
                if (c != u'0') return false;
        return true;
    }
};

void StripLeadingZeros(QString& digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    digits.remove(0, zeros);
}

TDigits DigitsOfScaled(qint64 value, int scale) {
    QString text = ScaledDecimal::Format(value, scale);
    TDigits digits;
    digits.Negative = text.startsWith(u'-');
    if (digits.Negative) text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    digits.Int = point < 0 ? text : text.left(point);
    digits.Frac = point < 0 ? QString() : text.mid(point + 1);
    StripLeadingZeros(digits.Int);
    return digits;
}

TDigits DigitsOfDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    const QString mantissa = text.left(e).remove(u'.');
    const int pointPos = 1 + text.mid(e + 1).toInt();
    TDigits digits;
    digits.Negative = value < 0;
    if (pointPos <= 0) {
        digits.Frac = QString(-pointPos, u'0') + mantissa;
    } else if (pointPos >= mantissa.size()) {
        digits.Int = mantissa + QString(pointPos - mantissa.size(), u'0');
    } else {
        digits.Int = mantissa.left(pointPos);
        digits.Frac = mantissa.mid(pointPos);
    }
    StripLeadingZeros(digits.Int);
    return digits;
}

// Half away from zero, on the decimal digits of a double.
void RoundDigits(TDigits& digits, int decimals) {
    if (digits.Frac.size() <= decimals) return;
    const bool up = digits.Frac[decimals] >= u'5';
    digits.Frac.truncate(decimals);
    if (!up) return;
    QString all = digits.Int + digits.Frac;
    qsizetype i = all.size() - 1;
    for (; i >= 0 && all[i] == u'9'; --i)
        all[i] = u'0';
    if (i < 0)
        all.prepend(u'1');
    else
        all[i] = QChar(all[i].unicode() + 1);
    digits.Int = all.left(all.size() - decimals);
    digits.Frac = all.right(decimals);
}

struct TNumberSection {
    QList<TToken> Tokens;
    int IntPlaceholders = 0;
    int MinInt = 0;
    int MaxFrac = 0;
    int MinFrac = 0;
    bool Grouping = false;
};

bool IsPlaceholder(const TToken& token) {
    return !token.Quoted && (token.Char == u'0' || token.Char == u'#');
}

TNumberSection AnalyseSection(const QList<TToken>& tokens) {
    TNumberSection section;
    section.Tokens = tokens;
    bool point = false;
    int firstIntZero = -1;
    for (const TToken& token : tokens) {
        if (IsPlaceholder(token) && !point) {
            if (token.Char == u'0' && firstIntZero < 0) firstIntZero = section.IntPlaceholders;
            ++section.IntPlaceholders;
        } else if (IsPlaceholder(token)) {
            ++section.MaxFrac;
            if (token.Char == u'0') section.MinFrac = section.MaxFrac;
        } else if (!token.Quoted && token.Char == u'.') {
            point = true;
        } else if (!token.Quoted && token.Char == u',' && !point) {
            section.Grouping = true;
        }
    }
    section.MinInt = firstIntZero < 0 ? 0 : section.IntPlaceholders - firstIntZero;
    return section;
}

class TNumberWriter {
public:
    TNumberWriter(const TNumberSection& section, const TDigits& digits, const TNumberSeparators& separators)
        : FSection(section), FSeparators(separators), FInt(digits.Int), FFrac(digits.Frac) {
        if (FInt.size() < section.MinInt) FInt.prepend(QString(section.MinInt - FInt.size(), u'0'));
        while (FFrac.size() > section.MinFrac && FFrac.endsWith(u'0'))
            FFrac.chop(1);
        if (FFrac.size() < section.MinFrac) FFrac.append(QString(section.MinFrac - FFrac.size(), u'0'));
    }

    QString Write(bool minus) {
        if (minus) FOut += FSeparators.Minus;
        int intIndex = 0;
        int fracIndex = 0;
        bool point = false;
        for (const TToken& token : FSection.Tokens) {
            if (IsPlaceholder(token) && !point) {
                WriteIntPlaceholder(intIndex++);
            } else if (IsPlaceholder(token)) {
                if (fracIndex < FFrac.size()) FOut += FFrac[fracIndex];
                ++fracIndex;
            } else if (!token.Quoted && token.Char == u'.' && !point) {
                point = true;
                if (FSection.IntPlaceholders == 0) WriteDigits(0, FInt.size());
                if (!FFrac.isEmpty()) FOut += FSeparators.Decimal;
            } else if (token.Quoted || token.Char != u',') {
                FOut += token.Char;
            }
        }
        return FOut;
    }

private:
    void WriteIntPlaceholder(int index) {
        const int length = static_cast<int>(FInt.size());
        const int placeholders = FSection.IntPlaceholders;
        if (index == 0) WriteDigits(0, length - placeholders);
        const int digit = index - (placeholders - length);
        if (digit >= 0) WriteDigits(digit, digit + 1);
    }

    void WriteDigits(int from, int to) {
        for (int i = from; i < to; ++i) {
            FOut += FInt[i];
            const qsizetype rest = FInt.size() - 1 - i;
            if (FSection.Grouping && rest > 0 && rest % 3 == 0) FOut += FSeparators.Group;
        }
    }

    const TNumberSection& FSection;
    const TNumberSeparators& FSeparators;
    QString FInt;
    QString FFrac;
    QString FOut;
};

QString FormatGeneral(TDigits digits, const TNumberSeparators& separators) {
    while (digits.Frac.endsWith(u'0'))
        digits.Frac.chop(1);
    QString text = digits.Int.isEmpty() ? QStringLiteral("0") : digits.Int;
    if (!digits.Frac.isEmpty()) text += separators.Decimal + digits.Frac;
    if (digits.Negative && !digits.IsZero()) text.prepend(separators.Minus);
    return text;
}

// ARound(digits, decimals) rounds the digits half away from zero to at most that many decimals.
template <class TRound>
QString FormatDigits(const QString& format, TDigits digits, const TNumberSeparators& separators,
                     TRound ARound) {
    if (format.isEmpty()) return FormatGeneral(digits, separators);
    const QList<QList<TToken>> sections = SplitSections(format);
    auto usable = [&](int index) { return index < sections.size() && !sections[index].isEmpty(); };
    const bool negative = digits.Negative && !digits.IsZero();
    int chosen = negative ? 1 : (digits.IsZero() ? 2 : 0);
    if (!usable(chosen)) chosen = 0;
    TNumberSection section = AnalyseSection(sections[chosen]);
    ARound(digits, section.MaxFrac);
    if (digits.IsZero() && chosen != 2 && usable(2)) {
        chosen = 2;
        section = AnalyseSection(sections[2]);
    }
    const bool minus = negative && chosen == 0 && !digits.IsZero();
    return TNumberWriter(section, digits, separators).Write(minus);
}

class TDateWriter {
public:
    TDateWriter(const QString& format, const QDateTime& value, const QLocale& locale)
        : FFormat(format), FDate(value.date()), FTime(value.time()), FLocale(locale),
          FTwelveHour(format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
                      format.contains(QLatin1String("a/p"), Qt::CaseInsensitive) ||
                      format.contains(QLatin1String("ampm"), Qt::CaseInsensitive)) {}

    QString Write() {
        for (qsizetype i = 0; i < FFormat.size();)
            i = WriteToken(i);
        return FOut;
    }

private:
    qsizetype WriteToken(qsizetype i) {
        const QChar c = FFormat[i];
        if (c == u'"' || c == u'\'') {
            qsizetype end = FFormat.indexOf(c, i + 1);
            if (end < 0) end = FFormat.size();
            FOut += FFormat.mid(i + 1, end - i - 1);
            return end + 1;
        }
        const QChar letter = c.toUpper();
        if (letter == u'A') return WriteAmPm(i);
        qsizetype count = 1;
        while (i + count < FFormat.size() && FFormat[i + count].toUpper() == letter)
            ++count;
        if (!WriteField(letter.toLatin1(), static_cast<int>(count), i + count)) {
            FOut += c;
            return i + 1;
        }
        FLast = letter;
        return i + count;
    }

    bool WriteField(char letter, int count, qsizetype next) {
        switch (letter) {
        case 'D':
            WriteDay(count);
            return true;
        case 'M':
            if (count <= 2 && (FLast == u'H' || SecondsFollow(next)))
                Number(FTime.minute(), count);
            else
                WriteMonth(count);
            return true;
        case 'Y':
            Number(count <= 2 ? FDate.year() % 100 : FDate.year(), count <= 2 ? 2 : 4);
            return true;
        case 'H':
            Number(Hour(), count);
            return true;
        case 'N':
            Number(FTime.minute(), count);
            return true;
        case 'S':
            Number(FTime.second(), count);
            return true;
        case 'Z':
            Number(FTime.msec(), count >= 3 ? 3 : 1);
            return true;
        case 'T':
            FOut += FTime.toString(count == 1 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
            return true;
        case 'C':
            FOut += FLocale.toString(FDate, QLocale::ShortFormat);
            if (FTime != QTime(0, 0)) FOut += u' ' + FTime.toString(QStringLiteral("HH:mm:ss"));
            return true;
        default:
            return false;
        }
    }

    void WriteDay(int count) {
        if (count <= 2)
            Number(FDate.day(), count);
        else if (count <= 4)
            FOut +=
                FLocale.dayName(FDate.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        else
            FOut += FLocale.toString(FDate, count == 5 ? QLocale::ShortFormat : QLocale::LongFormat);
    }

    void WriteMonth(int count) {
        if (count <= 2)
            Number(FDate.month(), count);
        else
            FOut += FLocale.monthName(FDate.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    }

    qsizetype WriteAmPm(qsizetype i) {
        const bool morning = FTime.hour() < 12;
        const QStringView rest = QStringView(FFormat).mid(i);
        if (rest.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive)) {
            const QStringView chosen = rest.mid(morning ? 0 : 3, 2);
            FOut += chosen.toString();
            return i + 5;
        }
        if (rest.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive)) {
            FOut += rest[morning ? 0 : 2];
            return i + 3;
        }
        if (rest.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive)) {
            FOut += morning ? FLocale.amText() : FLocale.pmText();
            return i + 4;
        }
        FOut += FFormat[i];
        return i + 1;
    }

    // The next format letter after separators is a seconds token.
    bool SecondsFollow(qsizetype i) const {
        while (i < FFormat.size() && !FFormat[i].isLetter() && FFormat[i] != u'"' && FFormat[i] != u'\'')
            ++i;
        return i < FFormat.size() && FFormat[i].toUpper() == u'S';
    }

    int Hour() const {
        if (!FTwelveHour) return FTime.hour();
        const int hour = FTime.hour() % 12;
        return hour == 0 ? 12 : hour;
    }

    void Number(int value, int width) {
        FOut += QString::number(value).rightJustified(width >= 2 ? width : 1, u'0');
    }

    const QString& FFormat;
    const QDate FDate;
    const QTime FTime;
    const QLocale& FLocale;
    const bool FTwelveHour;
    QChar FLast;
    QString FOut;
};

} // namespace

QLocale DisplayLocale() {
    return DisplayLocaleSetting().value_or(QLocale());
}

void SetDisplayLocale(const QLocale& locale) {
    DisplayLocaleSetting() = locale;
    // Spin boxes, date edits and item delegates made afterwards follow it too.
    QLocale::setDefault(locale);
}

TNumberSeparators TNumberSeparators::Of(const QLocale& locale) {
    return {locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign()};
}

QString FormatFloat(const QString& format, double value, const QLocale& locale) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return FormatDigits(format, DigitsOfDouble(value), TNumberSeparators::Of(locale), RoundDigits);
}

QString FormatFixed(const QString& format, TFixed value, const QLocale& locale) {
    return FormatDecimal(format, value.Raw(), TFixed::Scale, locale);
}

QString FormatDecimal(const QString& format, qint64 value, int scale, const QLocale& locale) {
    return FormatDecimal(format, value, scale, TNumberSeparators::Of(locale));
}

QString FormatDecimal(const QString& format, qint64 value, int scale, const TNumberSeparators& separators) {
    // Rounded as every shown value is, on the exact integer.
    const auto round = [value, scale](TDigits& ADigits, int ADecimals) {
        if (ADecimals < scale)
            ADigits = DigitsOfScaled(ScaledDecimal::RescaleShown(value, scale, ADecimals), ADecimals);
    };
    return FormatDigits(format, DigitsOfScaled(value, scale), separators, round);
}

std::optional<QString> ReadUserNumber(const QString& text, const QLocale& locale) {
    QString plain = text.trimmed();
    plain.replace(locale.negativeSign(), QStringLiteral("-"));
    const QStringList parts = plain.split(locale.decimalPoint());
    if (parts.size() > 2) return std::nullopt;
    const QStringList groups = parts[0].split(locale.groupSeparator());
    if (groups.size() > 1) {
        // A grouped number starts with one to three digits, never a lone "0": "0.500" is
        // no thousand in Spanish, nor "0,500" in English.
        const QString& first = groups[0];
        const qsizetype sign = first.startsWith(u'-') || first.startsWith(u'+');
        const qsizetype leading = first.size() - sign;
        if (leading < 1 || leading > 3 || first[sign] == u'0') return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return std::nullopt;
    }
    const QString integer = groups.join(QString());
    plain = parts.size() == 2 ? integer + u'.' + parts[1] : integer;
    // Digits and one point only: no locale writes an exponent.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!number.match(plain).hasMatch()) return std::nullopt;
    return plain;
}

qsizetype SignificantDecimals(const QString& plain) {
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0) return 0;
    qsizetype end = plain.size();
    while (end > point + 1 && plain[end - 1] == u'0')
        --end;
    return end - point - 1;
}

QString FormatDateTime(const QString& format, const QDateTime& value, const QLocale& locale) {
    if (!value.isValid() && !value.date().isValid()) return QString();
    return TDateWriter(format.isEmpty() ? QStringLiteral("c") : format, value, locale).Write();
}
