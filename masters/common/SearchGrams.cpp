#include "SearchGrams.h"

#include <algorithm>
#include <iterator>

namespace SearchGrams {

namespace {

constexpr int CodeBits = 21;
constexpr TGram CodeMask = (TGram(1) << CodeBits) - 1;

bool Separates(char32_t ACode) {
    return ACode <= 32 || ACode == U'|';
}

// The pieces of a text, each as its code points.
std::vector<std::u32string> PiecesOf(const QString& AText) {
    std::vector<std::u32string> pieces;
    std::u32string piece;
    for (const char32_t code : AText.toStdU32String()) {
        if (!Separates(code)) {
            piece += code;
        } else if (!piece.empty()) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

TGram GramAt(const std::u32string& APiece, size_t AStart) {
    TGram gram = 0;
    const size_t end = std::min(APiece.size(), AStart + GramLength);
    for (size_t i = AStart; i < end; ++i)
        gram = (gram << CodeBits) | (TGram(APiece[i]) + 1);
    return gram << (CodeBits * (GramLength - (end - AStart)));
}

void Sorted(std::vector<TGram>& AGrams) {
    std::sort(AGrams.begin(), AGrams.end());
    AGrams.erase(std::unique(AGrams.begin(), AGrams.end()), AGrams.end());
}

} // namespace

TGram GramOf(const QString& AText) {
    const std::u32string codes = AText.toStdU32String();
    return GramAt(codes, 0);
}

QString TextOf(TGram AGram) {
    std::u32string codes;
    for (int shift = CodeBits * (GramLength - 1); shift >= 0; shift -= CodeBits)
        if (const TGram code = (AGram >> shift) & CodeMask; code != 0) codes += char32_t(code - 1);
    return QString::fromStdU32String(codes);
}

std::vector<TGram> GramsOfText(const QString& AText) {
    std::vector<TGram> grams;
    for (const std::u32string& piece : PiecesOf(AText))
        for (size_t i = 0; i < piece.size(); ++i)
            grams.push_back(GramAt(piece, i));
    Sorted(grams);
    return grams;
}

TWordNeeds NeedsOf(const QString& AUpperWord) {
    TWordNeeds needs;
    for (const std::u32string& piece : PiecesOf(AUpperWord)) {
        if (piece.size() < size_t(GramLength)) {
            needs.Prefixes << QString::fromStdU32String(piece);
            continue;
        }
        for (size_t i = 0; i + GramLength <= piece.size(); ++i)
            needs.Grams.push_back(GramAt(piece, i));
    }
    Sorted(needs.Grams);
    needs.Prefixes.removeDuplicates();
    return needs;
}

QList<TPart> EncodedParts(const TRows& ARows) {
    QList<TPart> parts;
    TPart part;
    TRowNo previous = 0;
    char bytes[8];
    for (const TRowNo row : ARows) {
        // A new part counts from 0 again.
        if (part.Bytes.size() > PartBytes - 5) {
            parts << part;
            part = TPart();
            previous = 0;
        }
        TRowNo step = row - previous;
        int count = 0;
        do {
            bytes[count++] = char((step & 0x7F) | (step > 0x7F ? 0x80 : 0));
            step >>= 7;
        } while (step != 0);
        part.Bytes.append(bytes, count);
        ++part.Rows;
        previous = row;
    }
    if (part.Rows > 0) parts << part;
    return parts;
}

bool AppendDecoded(const QByteArray& APart, TRows& ARows) {
    TRowNo previous = 0;
    std::uint64_t step = 0;
    int shift = 0;
    for (const char byte : APart) {
        step |= std::uint64_t(byte & 0x7F) << shift;
        shift += 7;
        if (shift > 35) return false;
        if (byte & 0x80) continue;
        const std::uint64_t row = previous + step;
        if (row > 0xFFFFFFFFu || (!ARows.empty() && row <= ARows.back())) return false;
        previous = TRowNo(row);
        ARows.push_back(previous);
        step = 0;
        shift = 0;
    }
    return shift == 0;
}

TRows Intersection(const TRows& ALeft, const TRows& ARight) {
    TRows rows;
    std::set_intersection(ALeft.begin(), ALeft.end(), ARight.begin(), ARight.end(), std::back_inserter(rows));
    return rows;
}

TRows Union(const TRows& ALeft, const TRows& ARight) {
    TRows rows;
    rows.reserve(ALeft.size() + ARight.size());
    std::set_union(ALeft.begin(), ALeft.end(), ARight.begin(), ARight.end(), std::back_inserter(rows));
    return rows;
}

QByteArray RowList(const TRows& ARows) {
    QByteArray list(qsizetype(ARows.size() * 4), '\0');
    char* out = list.data();
    for (const TRowNo row : ARows) {
        *out++ = char(row >> 24);
        *out++ = char(row >> 16);
        *out++ = char(row >> 8);
        *out++ = char(row);
    }
    return list;
}

} // namespace SearchGrams
