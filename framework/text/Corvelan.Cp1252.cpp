#include "Corvelan.Cp1252.h"

#include <array>

namespace {

// The characters of 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteOf(char16_t ACode) {
    if (ACode < 0x80 || (ACode >= 0xA0 && ACode <= 0xFF)) return static_cast<char>(ACode);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == ACode) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray ToCp1252(QStringView AText) {
    QByteArray bytes;
    bytes.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t code = AText[i].unicode();
        // A character beyond the 16-bit plane is one "?", not two.
        if (QChar::isHighSurrogate(code) && i + 1 < AText.size() && AText[i + 1].isLowSurrogate()) ++i;
        bytes.append(QChar::isSurrogate(code) ? '?' : ByteOf(code));
    }
    return bytes;
}

QString FromCp1252(QByteArrayView ABytes) {
    QString text(ABytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : ABytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t(byte));
    }
    return text;
}
