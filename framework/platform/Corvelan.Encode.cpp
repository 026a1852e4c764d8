#include "Corvelan.Encode.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"

#include <algorithm>

namespace {

// The stored configuration and request files were written with these values; they
// are installation settings so that none of them is compiled in as the only truth.
struct EncoderSettings {
    QString key;
    int shift;
    QString order;
};

EncoderSettings CurrentSettings() {
    return {InstallationSettings::Text(QStringLiteral("Encoder/Key"), QStringLiteral("7140592836")),
            InstallationSettings::Integer(QStringLiteral("Encoder/Shift"), 37),
            InstallationSettings::Text(QStringLiteral("Encoder/Order"), QStringLiteral("312"))};
}

constexpr int DecimalFormLimit = 64;

} // namespace

TEncode::TEncode()
    : FKey(QStringLiteral("2468")), FTurning(true), FMoveNumber(5), FSequence(QStringLiteral("123")) {}

void TEncode::ApplySettings(bool decoding) {
    const EncoderSettings settings = CurrentSettings();
    FKey = settings.key;
    SetMoveNumber(decoding ? -settings.shift : settings.shift);
    FSequence = settings.order;
    if (decoding) std::reverse(FSequence.begin(), FSequence.end());
    FTurning = true;
    SetDecimalOut(true);
}

QString TEncode::Encode(const QString& Value) {
    ApplySettings(false);
    SetText(Value);
    const QString encoded = GetText();
    // A text the decimal form cannot carry back would be stored mangled: refuse it.
    if (TEncode().Decode(encoded) != Value)
        throw Exception(QStringLiteral("The password cannot be stored: use at most 64 characters, "
                                       "only Latin-1 characters, and do not begin it with \"#\"."));
    return encoded;
}

QString TEncode::Decode(const QString& Value) {
    ApplySettings(true);
    SetText(Value);
    return GetText();
}

void TEncode::SetText(const QString& TextIn) {
    FTextInOut = TextIn;
    SetTextBC(TextIn);
}

void TEncode::SetTextBC(const QString& TextIn) {
    if (FDecimalOut && TextIn.length() > DecimalFormLimit && !TextIn.startsWith(QLatin1Char('#')))
        FText = TextIn.left(DecimalFormLimit - 1);
    else
        FText = TextIn;
}

QString TEncode::GetText() {
    FTextInOut = GettextBC();
    return FTextInOut;
}

QString TEncode::GettextBC() {
    FText = En_Decode();
    return FText;
}

void TEncode::SetDecimalOut(bool Dec_Out) {
    FDecimalOut = Dec_Out;
    if (FDecimalOut && FText.length() > DecimalFormLimit) FText = FText.left(DecimalFormLimit - 1);
}

void TEncode::SetMoveNumber(int MoveN) {
    FMoveNumber = std::clamp(MoveN, -100, 100);
}

QString TEncode::En_Decode() {
    if (FText.isEmpty()) return QString();
    const bool readDecimalForm = FDecimalOut && FText.startsWith(QLatin1Char('#'));
    if (readDecimalForm) Make_Charakters();
    LengthText = FText.length();
    LengthKey = FKey.length();
    for (const QChar step : FSequence) {
        if (step == QLatin1Char('1') && !FKey.isEmpty())
            XorConversion();
        else if (step == QLatin1Char('2') && FTurning)
            TurnConversion();
        else if (step == QLatin1Char('3') && FMoveNumber != 0)
            MoveConversion();
    }
    if (FDecimalOut && !readDecimalForm) Make_numbers();
    return FText;
}

void TEncode::XorConversion() {
    const int keyLength = FKey.length();
    for (int blockStart = 0; blockStart < FText.length(); blockStart += keyLength) {
        LengthKey = std::min(keyLength, static_cast<int>(FText.length()) - blockStart);
        for (int i = 0; i < LengthKey; ++i) {
            const char16_t code = FText.at(blockStart + i).unicode() ^ FKey.at(i).unicode();
            FText[blockStart + i] = QChar(code);
        }
    }
}

void TEncode::TurnConversion() {
    std::reverse(FText.begin(), FText.end());
}

void TEncode::MoveConversion() {
    for (QChar& c : FText) {
        int n = c.unicode() + FMoveNumber;
        if (n > 255) n -= 255;
        if (n < 0) n += 255;
        c = QChar(static_cast<char16_t>(n));
    }
}

void TEncode::Make_numbers() {
    QString out;
    out.reserve(LengthText * 4);
    for (int i = 0; i < LengthText && i < FText.length(); ++i)
        out += QLatin1Char('#') + QString::number(FText.at(i).unicode());
    FText = out;
}

void TEncode::Make_Charakters() {
    QString out;
    QString run;
    auto flush = [&] {
        if (run.isEmpty()) return;
        bool ok = false;
        const int code = run.toInt(&ok);
        if (!ok) throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(run));
        run.clear();
        out += QChar(static_cast<char16_t>(code));
    };
    for (const QChar c : FText) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            run += c;
        else
            flush();
    }
    flush();
    FText = out;
}

QString EncodePassword(const QString& plain) {
    return TEncode().Encode(plain);
}

QString DecodePassword(const QString& encoded) {
    return TEncode().Decode(encoded);
}
