#include "ScriptBuiltins.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <limits>

namespace Script::Builtins {

namespace {

const QString InvalidOperation = QStringLiteral("Invalid floating point operation");

bool IsBlank(QChar c) {
    return c.unicode() <= ' ';
}

qsizetype LeadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && IsBlank(text.at(n)))
        ++n;
    return n;
}

qsizetype TrailingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && IsBlank(text.at(text.size() - 1 - n)))
        ++n;
    return n;
}

// Round/Trunc of a real into Int64.
qint64 ToInt64(TRun& run, double value) {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) run.Fail(InvalidOperation);
    return static_cast<qint64>(value);
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) return floor + 1.0;
    return floor;
}

// ----- Conversions -----

TValue IntToStr(TRun&, const TValue* a) {
    return TextValue(QString::number(a[0].I));
}

// Leading blanks, a sign, then decimal digits or "$"/"0x" hexadecimal, in Integer range.
std::optional<qint64> ParseInteger(const QString& text) {
    QStringView digits = QStringView(text).mid(LeadingBlanks(text));
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+'))) digits = digits.mid(1);
    int base = 10;
    if (digits.startsWith(QLatin1Char('$')) || digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(digits.startsWith(QLatin1Char('$')) ? 1 : 2);
    }
    const QByteArray latin = digits.toLatin1();
    quint64 magnitude = 0;
    auto [end, error] = std::from_chars(latin.data(), latin.data() + latin.size(), magnitude, base);
    if (latin.isEmpty() || error != std::errc() || end != latin.data() + latin.size()) return std::nullopt;
    if (base == 16) {
        if (magnitude > std::numeric_limits<quint32>::max()) return std::nullopt;
        const qint64 value = qint32(quint32(magnitude));
        return qint32(negative ? -value : value);
    }
    if (magnitude > quint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0)) return std::nullopt;
    return negative ? -qint64(magnitude) : qint64(magnitude);
}

TValue StrToInt(TRun& run, const TValue* a) {
    const std::optional<qint64> value = ParseInteger(a[0].S);
    if (!value) run.Fail(QStringLiteral("'%1' is not a valid integer value").arg(a[0].S));
    return IntegerValue(*value);
}

TValue StrToIntDef(TRun&, const TValue* a) {
    return IntegerValue(ParseInteger(a[0].S).value_or(a[1].I));
}

// The general format of 15 significant digits: "0.1", "33.3333333333333", "1E20", "1.5E-6".
QString GeneralFloat(double value) {
    if (value == 0) return QStringLiteral("0");
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const QString scientific = QString::fromLatin1(buffer, end - buffer);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    const bool negative = scientific.startsWith(QLatin1Char('-'));
    QString digits = scientific.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString text;
    if (exponent >= 15 || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1) text += QLatin1Char('.') + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const qsizetype integral = exponent + 1;
        text = digits.left(integral).leftJustified(integral, QLatin1Char('0'));
        if (digits.size() > integral) text += QLatin1Char('.') + digits.mid(integral);
    }
    return negative ? QLatin1Char('-') + text : text;
}

TValue FloatToStr(TRun&, const TValue* a) {
    return TextValue(GeneralFloat(a[0].D));
}

TValue StrToFloat(TRun& run, const TValue* a) {
    QByteArray latin = a[0].S.trimmed().toLatin1();
    if (latin.startsWith('+')) latin.remove(0, 1);
    const char* first = latin.data() + (latin.startsWith('-') ? 1 : 0);
    double value = 0;
    auto [end, error] = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    const bool digit = first < latin.data() + latin.size() && (std::isdigit(uchar(*first)) || *first == '.');
    if (!digit || error != std::errc() || end != latin.data() + latin.size() || !std::isfinite(value))
        run.Fail(QStringLiteral("'%1' is not a valid floating point value").arg(a[0].S));
    return RealValue(value);
}

TValue CurrToStr(TRun&, const TValue* a) {
    return TextValue(ScriptCurrency::ToText(a[0].I));
}

// ----- Strings -----

TValue Copy(TRun&, const TValue* a) {
    const QString& text = a[0].S;
    const qint64 index = std::max<qint64>(a[1].I, 1);
    if (index > text.size() || a[2].I <= 0) return TextValue(QString());
    const qint64 count = std::min<qint64>(a[2].I, text.size() - index + 1);
    return TextValue(text.mid(index - 1, count));
}

TValue Pos(TRun& run, const TValue* a) {
    run.ChargeText(a[1].S.size());
    if (a[0].S.isEmpty()) return IntegerValue(0);
    return IntegerValue(a[1].S.indexOf(a[0].S) + 1);
}

QString AsciiCase(QString text, bool upper) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (upper && u >= 'a' && u <= 'z')
            c = QChar(char16_t(u - 32));
        else if (!upper && u >= 'A' && u <= 'Z')
            c = QChar(char16_t(u + 32));
    }
    return text;
}

TValue UpperCase(TRun&, const TValue* a) {
    return TextValue(AsciiCase(a[0].S, true));
}
TValue LowerCase(TRun&, const TValue* a) {
    return TextValue(AsciiCase(a[0].S, false));
}

TValue TrimLeft(TRun&, const TValue* a) {
    return TextValue(a[0].S.mid(LeadingBlanks(a[0].S)));
}
TValue TrimRight(TRun&, const TValue* a) {
    return TextValue(a[0].S.chopped(TrailingBlanks(a[0].S)));
}
TValue Trim(TRun& run, const TValue* a) {
    const TValue right = TrimRight(run, a);
    return TrimLeft(run, &right);
}

TValue StringOfChar(TRun& run, const TValue* a) {
    if (a[1].I <= 0) return TextValue(QString());
    run.CheckStringLength(a[1].I);
    return TextValue(QString(a[1].I, QChar(char16_t(a[0].I))));
}

TValue Chr(TRun&, const TValue* a) {
    return IntegerValue(quint16(a[0].I));
}
TValue Ord(TRun&, const TValue* a) {
    return IntegerValue(a[0].I);
}
TValue Odd(TRun&, const TValue* a) {
    return IntegerValue(a[0].I & 1);
}

// ----- Numbers -----

TValue RoundReal(TRun& run, const TValue* a) {
    return IntegerValue(ToInt64(run, RoundHalfEven(a[0].D)));
}
TValue RoundCurrency(TRun&, const TValue* a) {
    return IntegerValue(ScriptCurrency::Round(a[0].I));
}
TValue TruncReal(TRun& run, const TValue* a) {
    return IntegerValue(ToInt64(run, std::trunc(a[0].D)));
}
TValue TruncCurrency(TRun&, const TValue* a) {
    return IntegerValue(ScriptCurrency::Trunc(a[0].I));
}
TValue Int(TRun&, const TValue* a) {
    return RealValue(std::trunc(a[0].D));
}
TValue Frac(TRun&, const TValue* a) {
    return RealValue(a[0].D - std::trunc(a[0].D));
}
TValue AbsInteger(TRun&, const TValue* a) {
    return IntegerValue(a[0].I < 0 ? qint64(quint64(0) - quint64(a[0].I)) : a[0].I);
}
TValue AbsReal(TRun&, const TValue* a) {
    return RealValue(std::fabs(a[0].D));
}
TValue AbsCurrency(TRun& run, const TValue* a) {
    if (a[0].I == std::numeric_limits<qint64>::min()) run.Fail(QStringLiteral("Arithmetic overflow"));
    return IntegerValue(a[0].I < 0 ? -a[0].I : a[0].I);
}
TValue Sqrt(TRun& run, const TValue* a) {
    if (a[0].D < 0) run.Fail(InvalidOperation);
    return RealValue(std::sqrt(a[0].D));
}
TValue Sin(TRun&, const TValue* a) {
    return RealValue(std::sin(a[0].D));
}
TValue Cos(TRun&, const TValue* a) {
    return RealValue(std::cos(a[0].D));
}
TValue Pi(TRun&, const TValue*) {
    return RealValue(3.14159265358979323846);
}

using TTable = QHash<QString, std::vector<TOverload>>;

TTable MakeTable() {
    const TType* s = Types::String();
    const TType* i = Types::Integer();
    const TType* l = Types::Int64();
    const TType* e = Types::Extended();
    const TType* c = Types::Currency();
    const TType* ch = Types::Char();
    const TType* b = Types::Boolean();
    return TTable{
        {QStringLiteral("INTTOSTR"), {{{l}, s, IntToStr}}},
        {QStringLiteral("STRTOINT"), {{{s}, i, StrToInt}}},
        {QStringLiteral("STRTOINTDEF"), {{{s, i}, i, StrToIntDef}}},
        {QStringLiteral("FLOATTOSTR"), {{{e}, s, FloatToStr}}},
        {QStringLiteral("STRTOFLOAT"), {{{s}, e, StrToFloat}}},
        {QStringLiteral("CURRTOSTR"), {{{c}, s, CurrToStr}}},
        {QStringLiteral("COPY"), {{{s, l, l}, s, Copy}}},
        {QStringLiteral("POS"), {{{s, s}, i, Pos}}},
        {QStringLiteral("UPPERCASE"), {{{s}, s, UpperCase}}},
        {QStringLiteral("LOWERCASE"), {{{s}, s, LowerCase}}},
        {QStringLiteral("TRIM"), {{{s}, s, Trim}}},
        {QStringLiteral("TRIMLEFT"), {{{s}, s, TrimLeft}}},
        {QStringLiteral("TRIMRIGHT"), {{{s}, s, TrimRight}}},
        {QStringLiteral("STRINGOFCHAR"), {{{ch, l}, s, StringOfChar}}},
        {QStringLiteral("CHR"), {{{l}, ch, Chr}}},
        {QStringLiteral("ORD"), {{{l}, l, Ord}, {{ch}, i, Ord}, {{b}, i, Ord}}},
        {QStringLiteral("ROUND"), {{{e}, l, RoundReal}, {{c}, l, RoundCurrency}}},
        {QStringLiteral("TRUNC"), {{{e}, l, TruncReal}, {{c}, l, TruncCurrency}}},
        {QStringLiteral("INT"), {{{e}, e, Int}}},
        {QStringLiteral("FRAC"), {{{e}, e, Frac}}},
        {QStringLiteral("ABS"), {{{l}, l, AbsInteger}, {{e}, e, AbsReal}, {{c}, c, AbsCurrency}}},
        {QStringLiteral("SQRT"), {{{e}, e, Sqrt}}},
        {QStringLiteral("SIN"), {{{e}, e, Sin}}},
        {QStringLiteral("COS"), {{{e}, e, Cos}}},
        {QStringLiteral("PI"), {{{}, e, Pi}}},
        {QStringLiteral("ODD"), {{{l}, b, Odd}}},
    };
}

// ----- Format -----

struct TFormatField {
    bool Left = false;
    int Width = 0;
    int Precision = -1;
    QChar Conversion;
};

[[noreturn]] void FailFormat(TRun& run, const QString& pattern) {
    run.Fail(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

int ReadCount(const QString& pattern, qsizetype& i) {
    int value = 0;
    while (i < pattern.size() && pattern.at(i).isDigit() && value < 100000)
        value = value * 10 + pattern.at(i++).digitValue();
    return value;
}

QString Convert(TRun& run, const QString& pattern, const TFormatField& field, const TScriptValue& argument) {
    using TKind = TScriptValue::TKind;
    switch (field.Conversion.toLower().unicode()) {
    case 'd': {
        if (argument.Kind() != TKind::Integer) FailFormat(run, pattern);
        const qint64 value = argument.ToInteger();
        QString digits = QString::number(value < 0 ? quint64(0) - quint64(value) : quint64(value));
        if (field.Precision > digits.size())
            digits = digits.rightJustified(field.Precision, QLatin1Char('0'));
        return value < 0 ? QLatin1Char('-') + digits : digits;
    }
    case 's': {
        if (argument.Kind() != TKind::String) FailFormat(run, pattern);
        return field.Precision >= 0 ? argument.ToString().left(field.Precision) : argument.ToString();
    }
    case 'f':
        if (!argument.IsNumber() || field.Precision > 18) FailFormat(run, pattern);
        return QString::number(argument.ToFloat(), 'f', field.Precision < 0 ? 2 : field.Precision);
    default:
        FailFormat(run, pattern);
    }
}

} // namespace

const std::vector<TOverload>* Overloads(const QString& upperName) {
    static const TTable table = MakeTable();
    auto found = table.constFind(upperName);
    return found == table.constEnd() ? nullptr : &found.value();
}

QString Format(TRun& run, const QString& pattern, const QList<TScriptValue>& arguments) {
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%')) {
            result += pattern.at(i);
            continue;
        }
        if (++i < pattern.size() && pattern.at(i) == QLatin1Char('%')) {
            result += QLatin1Char('%');
            continue;
        }
        TFormatField field;
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('-')) {
            field.Left = true;
            ++i;
        }
        field.Width = ReadCount(pattern, i);
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('.')) {
            ++i;
            field.Precision = ReadCount(pattern, i);
        }
        if (i >= pattern.size() || next >= arguments.size()) FailFormat(run, pattern);
        field.Conversion = pattern.at(i);
        run.CheckStringLength(result.size() + field.Width);
        QString piece = Convert(run, pattern, field, arguments.at(next++));
        piece = field.Left ? piece.leftJustified(field.Width) : piece.rightJustified(field.Width);
        run.CheckStringLength(result.size() + piece.size());
        result += piece;
    }
    return result;
}

TValue LengthOfText(TRun&, const TValue* a) {
    return IntegerValue(a[0].S.size());
}
TValue LengthOfArray(TRun&, const TValue* a) {
    return IntegerValue(a[0].A ? qint64(a[0].A->size()) : 0);
}
TValue HighOfText(TRun&, const TValue* a) {
    return IntegerValue(a[0].S.size());
}
TValue HighOfArray(TRun&, const TValue* a) {
    return IntegerValue((a[0].A ? qint64(a[0].A->size()) : 0) - 1);
}

void Inc(TRun&, const TType* type, TValue& target, const TValue* a) {
    target.I = WrapOrdinal(type, qint64(quint64(target.I) + quint64(a[0].I)));
}

void Dec(TRun&, const TType* type, TValue& target, const TValue* a) {
    target.I = WrapOrdinal(type, qint64(quint64(target.I) - quint64(a[0].I)));
}

void SetLength(TRun& run, const TType* type, TValue& target, const TValue* a) {
    const qint64 length = a[0].I;
    if (type->Kind == TTypeKind::String) {
        run.CheckStringLength(std::max<qint64>(length, 0));
        target.S.resize(std::max<qint64>(length, 0), QChar(0));
        return;
    }
    if (length < 0 || length > run.Limits.MaxArrayLength)
        run.Fail(QStringLiteral("Invalid array length (%1)").arg(length));
    run.ChargeElements(length);
    auto resized = std::make_shared<TArrayData>();
    resized->reserve(size_t(length));
    const size_t kept = target.A ? std::min(target.A->size(), size_t(length)) : 0;
    for (size_t i = 0; i < kept; ++i)
        resized->push_back(CopyForAssign(type->Element, (*target.A)[i]));
    while (resized->size() < size_t(length))
        resized->push_back(DefaultValue(type->Element));
    target.A = std::move(resized);
}

void Delete(TRun& run, const TType*, TValue& target, const TValue* a) {
    run.ChargeText(target.S.size());
    const qint64 index = a[0].I, count = a[1].I;
    if (index < 1 || index > target.S.size() || count <= 0) return;
    target.S.remove(index - 1, std::min<qint64>(count, target.S.size() - index + 1));
}

void Insert(TRun& run, const TType*, TValue& target, const TValue* a) {
    run.CheckStringLength(target.S.size() + a[0].S.size());
    const qint64 index = std::clamp<qint64>(a[1].I, 1, target.S.size() + 1);
    target.S.insert(index - 1, a[0].S);
}

} // namespace Script::Builtins
