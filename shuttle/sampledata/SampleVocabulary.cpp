#include "SampleVocabulary.h"

#include "Corvelan.Exceptions.h"

#include <QFile>

#include <map>
#include <string_view>

// The resources live in a static library: without this reference the linker drops them.
static void InitSampleDataResource() {
    static bool done = false;
    if (done) return;
    Q_INIT_RESOURCE(sampledata);
    done = true;
}

namespace {

// The lines of a vocabulary file, which must number `elements`.
QStringList ReadLines(const QString& resource, int elements) {
    InitSampleDataResource();
    QFile file(QStringLiteral(":/sampledata/%1.txt").arg(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The sample vocabulary %1 is missing").arg(resource));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() != elements)
        throw Exception(QStringLiteral("The sample vocabulary %1 holds %2 entries instead of %3")
                            .arg(resource)
                            .arg(lines.size())
                            .arg(elements));
    return lines;
}

// The entries of a list of tab-separated lines, each of `count` values made into an
// entry by `make`.
template <class TEntry, class TMake>
std::vector<TEntry> ReadEntries(const QString& resource, int elements, int count, TMake make) {
    std::vector<TEntry> list;
    list.reserve(elements);
    for (const QString& line : ReadLines(resource, elements)) {
        const QStringList values = line.split(QLatin1Char('\t'));
        if (values.size() != count)
            throw Exception(
                QStringLiteral("The sample vocabulary %1 has a wrong line: %2").arg(resource, line));
        list.push_back(make(values));
    }
    return list;
}

TCityPostsList ReadCityPosts(const QString& resource, int elements) {
    return ReadEntries<TCityPost>(resource, elements, 4, [](const QStringList& values) {
        return TCityPost(values[0], values[1], values[2], values[3] == QLatin1String("1"));
    });
}

TBankList ReadBanks(const QString& resource, int elements) {
    return ReadEntries<TBank>(resource, elements, 2,
                              [](const QStringList& values) { return TBank(values[0], values[1]); });
}

} // namespace

namespace SampleVocabulary {

const QStringList& Words(const TWordList& list) {
    static std::map<std::string_view, QStringList> read;
    auto found = read.find(list.Resource);
    if (found == read.end())
        found = read.emplace(list.Resource, ReadLines(QLatin1String(list.Resource), list.Elements)).first;
    return found->second;
}

const TCityPostsList& CityPosts(bool spanish) {
    static const TCityPostsList es = ReadCityPosts(QStringLiteral("Cities_ES"), ElementsCITIES_ES);
    static const TCityPostsList en = ReadCityPosts(QStringLiteral("Cities_EN"), ElementsCITIES_EN);
    return spanish ? es : en;
}

const TBankList& Banks(bool spanish) {
    static const TBankList es = ReadBanks(QStringLiteral("Banks_ES"), ElementsBANKS_ES);
    static const TBankList en = ReadBanks(QStringLiteral("Banks_EN"), ElementsBANKS_EN);
    return spanish ? es : en;
}

} // namespace SampleVocabulary
