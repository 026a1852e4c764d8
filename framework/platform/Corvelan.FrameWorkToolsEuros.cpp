#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const Teens[] = {"diez ",   "once ",      "doce ",       "trece ",     "catorce ",
                             "quince ", "dieciseis ", "diecisiete ", "dieciocho ", "diecinueve "};
const char* const HundredStems[] = {"",         "",          "doscient",  "trescient", "cuatrocient",
                                    "quinient", "seiscient", "setecient", "ochocient", "novecient"};
const char* const Tens[] = {"",           "",         "",         "treinta ", "cuarenta ",
                            "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa "};
const char* const Units[] = {"",       "",      "dos ",   "tres ", "cuatro ",
                             "cinco ", "seis ", "siete ", "ocho ", "nueve "};

// The amount rounded to ten significant digits and then to hundredths (half away
// from zero), as the count of hundredths.
qint64 Hundredths(double amount) {
    char mantissa[32];
    std::snprintf(mantissa, sizeof mantissa, "%.9e", amount);
    const QString text = QString::fromLatin1(mantissa);
    const qint64 digits = (text.left(1) + text.mid(2, 9)).toLongLong();
    const int shift = text.mid(12).toInt() - 7;
    if (shift >= 0) return digits * qint64(std::pow(10, shift));
    if (shift < -10) return 0;
    const qint64 divisor = qint64(std::pow(10, -shift));
    return (digits + divisor / 2) / divisor;
}

// Fifteen integer digits, the decimal point and the two digits of the céntimos.
QString AmountText(double amount) {
    if (!(amount >= 0 && amount < 1e10))
        throw Exception(QStringLiteral("The amount %1 cannot be written in words").arg(amount));
    const qint64 hundredths = Hundredths(amount);
    const QString text =
        QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return text.rightJustified(18, u'0');
}

struct TAmountGroups {
    QString Text;
    bool Feminine = false;
    qint64 IntegerPart = 0;

    QString Digits(int group) const {
        return group == 0 ? QStringLiteral("0") + Text.mid(16, 2) : Text.mid((5 - group) * 3, 3);
    }
    int Value(int group) const { return Digits(group).toInt(); }
};

QString HundredsWords(const TAmountGroups& amount, int group, int h, int t, int u) {
    if (h == 1) return (t == 0 && u == 0) ? QStringLiteral("cien ") : QStringLiteral("ciento ");
    if (h < 2) return {};
    const bool feminine = group <= 2 && amount.Feminine;
    return QLatin1String(HundredStems[h]) + (feminine ? QStringLiteral("as ") : QStringLiteral("os "));
}

QString TensWords(int t, int u) {
    if (t == 1) return u == 0 ? QString::fromLatin1(Teens[0]) : QString();
    if (t == 2) return u == 0 ? QStringLiteral("veinte ") : QStringLiteral("veinti");
    if (t < 3) return {};
    return QLatin1String(Tens[t]) + (u != 0 ? QStringLiteral("y ") : QString());
}

QString UnitsWords(const TAmountGroups& amount, int group, int t, int u) {
    if (t == 1) return u == 0 ? QString() : QString::fromLatin1(Teens[u]);
    if (u == 0) {
        const bool zeroAmount = group == 1 && amount.IntegerPart == 0;
        const bool zeroCents = group == 0 && amount.Value(0) == 0;
        return zeroAmount || zeroCents ? QStringLiteral("cero ") : QString();
    }
    if (u >= 2) return QString::fromLatin1(Units[u]);
    if (amount.Digits(group) == QStringLiteral("001") && (group == 2 || group == 4)) return {};
    if (group >= 3 || !amount.Feminine) return QStringLiteral("un ");
    return QStringLiteral("una ");
}

QString GroupWord(const TAmountGroups& amount, int group) {
    const int value = amount.Value(group);
    switch (group) {
    case 5:
        return value == 1 ? QStringLiteral("billón ") : value > 1 ? QStringLiteral("billones ") : QString();
    case 4:
    case 2:
        return value > 0 ? QStringLiteral("mil ") : QString();
    case 3:
        if (value == 0 && amount.Value(4) == 0) return {};
        return value == 1 ? QStringLiteral("millón ") : QStringLiteral("millones ");
    case 1:
        return amount.IntegerPart == 1 ? QStringLiteral("euro con ") : QStringLiteral("euros con ");
    default:
        return {};
    }
}

QString GroupWords(const TAmountGroups& amount, int group) {
    const QString digits = amount.Digits(group);
    const int h = digits[0].digitValue();
    const int t = digits[1].digitValue();
    const int u = digits[2].digitValue();
    return HundredsWords(amount, group, h, t, u) + TensWords(t, u) + UnitsWords(amount, group, t, u) +
           GroupWord(amount, group);
}

} // namespace

QString TfwTools::Euros(double nEuros, const QString& cGenero) {
    TAmountGroups amount;
    amount.Text = AmountText(nEuros);
    amount.Feminine = cGenero == QStringLiteral("F");
    amount.IntegerPart = amount.Text.left(15).toLongLong();
    QString words;
    for (int group = 5; group >= 0; --group)
        words += GroupWords(amount, group);
    return words + (amount.Value(0) == 1 ? QStringLiteral("céntimo") : QStringLiteral("céntimos"));
}
