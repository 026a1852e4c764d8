#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The grams of the kept search texts and the lists of the rows that hold them. A text is cut
// into pieces at blanks, control characters and "|"; its grams are, at every character of a
// piece, the next three characters of the piece (fewer at its end). A searched word, cut the
// same way, occurs in a text only where each of its pieces lies inside one of the text's:
// the row then holds every gram of a piece of three characters or more, and a gram starting
// with each shorter piece. Characters compare by code point, as the texts' collation does.
namespace SearchGrams {

// Up to three code points, each plus one in 21 bits: no code point is 0.
using TGram = std::uint64_t;
using TRowNo = std::uint32_t;
// Row numbers, ascending and distinct.
using TRows = std::vector<TRowNo>;

constexpr int GramLength = 3;
// The most bytes of row numbers one stored part of a gram's list holds.
constexpr int PartBytes = 32000;

TGram GramOf(const QString& AText);
QString TextOf(TGram AGram);

// The distinct grams of a kept text, ascending.
std::vector<TGram> GramsOfText(const QString& AText);

// What a row's grams must hold for the text to contain the word, as the engine upper-cases
// it: every gram of its long pieces, and for each short piece one gram starting with it.
struct TWordNeeds {
    std::vector<TGram> Grams;
    QStringList Prefixes;
    bool Empty() const { return Grams.empty() && Prefixes.isEmpty(); }
};
TWordNeeds NeedsOf(const QString& AUpperWord);

// A gram's rows as stored: each number as its distance from the one before (from 0 for the
// first), seven bits a byte, every part of at most PartBytes bytes readable on its own.
struct TPart {
    QByteArray Bytes;
    int Rows = 0;
};
QList<TPart> EncodedParts(const TRows& ARows);
// The rows of a stored part, added after those already in ARows (all of them smaller).
// False when the bytes are no list of rows.
bool AppendDecoded(const QByteArray& APart, TRows& ARows);

TRows Intersection(const TRows& ALeft, const TRows& ARight);
TRows Union(const TRows& ALeft, const TRows& ARight);

// The rows as the engine's procedure reads them: four bytes each, the highest first.
QByteArray RowList(const TRows& ARows);

} // namespace SearchGrams
