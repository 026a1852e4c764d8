#include "SearchIndex.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"

#include <QHash>

#include <algorithm>

using namespace SearchGrams;

namespace {

// Rows of small parts a statement writes.
constexpr int PartsPerGroup = 32;
// A list this many times longer than the rows left is not read: the texts' own check
// costs less.
constexpr qint64 LongerListsRead = 64;

bool MetAnotherPacking(const std::exception& AFailure) {
    switch (FailureOf(AFailure)) {
    case TDatabaseFailure::LockConflict:
    case TDatabaseFailure::UpdateConflict:
    case TDatabaseFailure::Deadlock:
    case TDatabaseFailure::UniqueKey:
        return true;
    default:
        return false;
    }
}

} // namespace

// A gram, or a piece shorter than one that some gram starts with.
struct TSearchIndex::TTerm {
    TGram Gram = 0;
    QString Prefix;
    qint64 Rows = 0;
};

TSearchIndex::TSearchIndex(TDBController& ADBController, TSearchTextSource ASource)
    : FDBController(ADBController), FSource(std::move(ASource)) {}

void TSearchIndex::PackAll() {
    TTransaction transaction(FDBController);
    // The new packs are numbered after the old ones, which go once they are written: a search
    // reading a gram's lists while this commits reads the old packs, the new ones, or both.
    const int first = NextPackNo();
    auto texts = FDBController.GetQuery({DMSearchTexts::AllTexts(FSource)});
    Pack(*texts, true);
    for (const QString& statement : DMSearchTexts::ClearPacksBefore(FSource)) {
        auto clear = FDBController.GetQuery({statement});
        clear->SetParam(QStringLiteral("prmPACK_NO"), first);
        clear->ExecSQL();
    }
    FDBController.GetQuery({DMSearchTexts::ClearQueue(FSource)})->ExecSQL();
    transaction.Commit();
}

void TSearchIndex::PackQueued() {
    // One snapshot: the queue emptied of exactly the texts packed.
    TTransaction transaction(FDBController);
    auto texts = FDBController.GetQuery({DMSearchTexts::QueuedTexts(FSource)});
    Pack(*texts, false);
    FDBController.GetQuery({DMSearchTexts::ClearQueue(FSource)})->ExecSQL();
    transaction.Commit();
}

int TSearchIndex::KeepPacked() {
    auto state = FDBController.GetQuery({DMSearchTexts::PackState(FSource)});
    state->Open();
    const qint64 queued = state->Value(0).toLongLong();
    const qint64 queuePacks = state->Value(1).toLongLong();
    const qint64 inQueuePacks = state->Value(2).toLongLong();
    const qint64 inWholePacks = state->Value(3).toLongLong();
    state->Close();
    if (queued < QueueToPack) return 0;
    try {
        if (queuePacks >= QueuePacksToRepack || (queued + inQueuePacks) * 4 > inWholePacks)
            PackAll();
        else
            PackQueued();
    } catch (const std::exception& failure) {
        if (MetAnotherPacking(failure)) return 0;
        throw;
    }
    return int(queued);
}

int TSearchIndex::NextPackNo() const {
    auto next = FDBController.GetQuery({DMSearchTexts::NextPackNo(FSource)});
    next->Open();
    const int packNo = int(next->Value(0).toLongLong());
    next->Close();
    return packNo;
}

int TSearchIndex::Pack(TQuery& ATexts, bool AWhole) {
    int packNo = NextPackNo();
    std::unordered_map<TGram, TRows> grams;
    int inPack = 0;
    int packed = 0;
    for (ATexts.Open(); !ATexts.Eof(); ATexts.Next()) {
        const TRowNo row = TRowNo(ATexts.Value(0).toLongLong());
        for (const TGram gram : GramsOfText(ATexts.Value(1).toString()))
            grams[gram].push_back(row);
        if (++inPack == TextsPerPack) {
            WritePack(packNo++, inPack, AWhole, grams);
            grams.clear();
            packed += inPack;
            inPack = 0;
        }
    }
    ATexts.Close();
    if (inPack > 0) WritePack(packNo, inPack, AWhole, grams);
    return packed + inPack;
}

void TSearchIndex::WritePack(int APackNo, int ATexts, bool AWhole,
                             const std::unordered_map<TGram, TRows>& AGrams) {
    std::vector<TGram> order;
    order.reserve(AGrams.size());
    for (const auto& entry : AGrams)
        order.push_back(entry.first);
    std::sort(order.begin(), order.end());
    auto group = FDBController.GetQuery({DMSearchTexts::InsertGramParts(FSource, PartsPerGroup)});
    auto single = FDBController.GetQuery({DMSearchTexts::InsertGramPart(FSource)});
    int slot = 0;
    const auto sendGroup = [&] {
        for (; slot > 0 && slot < PartsPerGroup; ++slot) {
            group->SetParam(QStringLiteral("G%1").arg(slot), QStringLiteral(" "));
            group->SetParam(QStringLiteral("N%1").arg(slot), 0);
            group->SetParam(QStringLiteral("C%1").arg(slot), 0);
            group->SetParam(QStringLiteral("L%1").arg(slot), QByteArray(1, '\0'));
        }
        if (slot == 0) return;
        group->SetParam(QStringLiteral("P"), APackNo);
        group->ExecSQL();
        slot = 0;
    };
    for (const TGram gram : order) {
        const QString text = TextOf(gram);
        const QList<TPart> parts = EncodedParts(AGrams.at(gram));
        for (qsizetype partNo = 0; partNo < parts.size(); ++partNo) {
            const TPart& part = parts[partNo];
            if (part.Bytes.size() > DMSearchTexts::SmallPart) {
                single->SetParam(QStringLiteral("prmGRAM"), text);
                single->SetParam(QStringLiteral("prmPACK_NO"), APackNo);
                single->SetParam(QStringLiteral("prmPART_NO"), int(partNo));
                single->SetParam(QStringLiteral("prmROWS_COUNT"), part.Rows);
                single->SetParam(QStringLiteral("prmROWS_LIST"), part.Bytes);
                single->ExecSQL();
                continue;
            }
            group->SetParam(QStringLiteral("G%1").arg(slot), text);
            group->SetParam(QStringLiteral("N%1").arg(slot), int(partNo));
            group->SetParam(QStringLiteral("C%1").arg(slot), part.Rows);
            group->SetParam(QStringLiteral("L%1").arg(slot), part.Bytes);
            if (++slot == PartsPerGroup) sendGroup();
        }
    }
    sendGroup();
    auto pack = FDBController.GetQuery({DMSearchTexts::InsertPack(FSource)});
    pack->SetParam(QStringLiteral("prmPACK_NO"), APackNo);
    pack->SetParam(QStringLiteral("prmROWS"), ATexts);
    pack->SetParam(QStringLiteral("prmWHOLE"), AWhole ? QStringLiteral("Y") : QStringLiteral("N"));
    pack->ExecSQL();
}

std::optional<TRows> TSearchIndex::Candidates(const QStringList& AWords) const {
    QList<int> widths;
    for (const QString& word : AWords)
        widths << int(word.size());
    auto upper = FDBController.GetQuery({DMSearchTexts::UpperWords(FSource, widths)});
    for (qsizetype i = 0; i < AWords.size(); ++i)
        upper->SetParam(QStringLiteral("prmWORD%1").arg(i), AWords[i]);
    upper->Open();
    QStringList words;
    for (qsizetype i = 0; i < AWords.size(); ++i)
        words << upper->Value(int(i)).toString();
    const qint64 packed = upper->Value(int(AWords.size())).toLongLong();
    upper->Close();
    // The queue before the grams: a packing that commits between the two has put the texts
    // it takes from the queue into the grams.
    const TRows queued = Queued();
    const std::vector<TTerm> terms = Terms(words);
    if (terms.empty()) return std::nullopt;
    TRows rows = RowsOf(terms.front());
    for (size_t i = 1; i < terms.size() && !rows.empty(); ++i) {
        if (terms[i].Rows > LongerListsRead * qint64(rows.size())) break;
        rows = Intersection(rows, RowsOf(terms[i]));
    }
    rows = Union(rows, queued);
    // Most of the texts: reading them all in their order costs less than one by one.
    const qint64 texts = packed + qint64(queued.size());
    if (qint64(rows.size()) * 3 > texts) return std::nullopt;
    return rows;
}

std::vector<TSearchIndex::TTerm> TSearchIndex::Terms(const QStringList& AUpperWords) const {
    std::vector<TGram> grams;
    QStringList prefixes;
    for (const QString& word : AUpperWords) {
        const TWordNeeds needs = NeedsOf(word);
        grams.insert(grams.end(), needs.Grams.begin(), needs.Grams.end());
        prefixes << needs.Prefixes;
    }
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    prefixes.removeDuplicates();
    std::vector<TTerm> terms;
    // A short piece inside a longer one of another word narrows nothing more.
    for (const QString& prefix : std::as_const(prefixes))
        if (std::none_of(grams.begin(), grams.end(),
                         [&](TGram AGram) { return TextOf(AGram).contains(prefix); }))
            terms.push_back({0, prefix, 0});
    // Counted by groups, a statement with up to this many grams.
    constexpr size_t CountedAtOnce = 50;
    for (size_t first = 0; first < grams.size(); first += CountedAtOnce) {
        const size_t count = std::min(CountedAtOnce, grams.size() - first);
        auto counts = FDBController.GetQuery({DMSearchTexts::GramCounts(FSource, int(count))});
        QHash<QString, qint64> rows;
        for (size_t i = 0; i < count; ++i)
            counts->SetParam(QStringLiteral("prmGRAM%1").arg(i), TextOf(grams[first + i]));
        for (counts->Open(); !counts->Eof(); counts->Next())
            rows.insert(counts->Value(0).toString(), counts->Value(1).toLongLong());
        counts->Close();
        for (size_t i = 0; i < count; ++i)
            terms.push_back({grams[first + i], QString(), rows.value(TextOf(grams[first + i]), 0)});
    }
    for (TTerm& term : terms) {
        if (term.Prefix.isEmpty()) continue;
        auto count = FDBController.GetQuery({DMSearchTexts::PrefixCount(FSource)});
        count->SetParam(QStringLiteral("prmPREFIX"), term.Prefix);
        count->Open();
        term.Rows = count->Value(0).toLongLong();
        count->Close();
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const TTerm& a, const TTerm& b) { return a.Rows < b.Rows; });
    return terms;
}

TRows TSearchIndex::RowsOf(const TTerm& ATerm) const {
    if (ATerm.Rows == 0) return {};
    const bool prefix = !ATerm.Prefix.isEmpty();
    auto lists = FDBController.GetQuery(
        {prefix ? DMSearchTexts::PrefixRows(FSource) : DMSearchTexts::GramRows(FSource)});
    if (prefix)
        lists->SetParam(QStringLiteral("prmPREFIX"), ATerm.Prefix);
    else
        lists->SetParam(QStringLiteral("prmGRAM"), TextOf(ATerm.Gram));
    // The parts of one gram in one pack follow each other, ascending.
    TRows rows;
    TRows list;
    QString listGram;
    qint64 listPack = -1;
    for (lists->Open(); !lists->Eof(); lists->Next()) {
        const QString gram = lists->Value(0).toString();
        const qint64 pack = lists->Value(1).toLongLong();
        if (gram != listGram || pack != listPack) {
            rows = Union(rows, list);
            list.clear();
            listGram = gram;
            listPack = pack;
        }
        if (!AppendDecoded(lists->Value(2).toByteArray(), list))
            throw Exception(QStringLiteral("The search grams of %1 cannot be read.").arg(FSource.Table));
    }
    lists->Close();
    return Union(rows, list);
}

TRows TSearchIndex::Queued() const {
    auto queue = FDBController.GetQuery({DMSearchTexts::QueuedRows(FSource)});
    TRows rows;
    for (queue->Open(); !queue->Eof(); queue->Next())
        rows.push_back(TRowNo(queue->Value(0).toLongLong()));
    queue->Close();
    return rows;
}

TSearchGramsNarrowing::TSearchGramsNarrowing(TDBController& ADBController, TSearchTextSource ASource)
    : FIndex(ADBController, ASource), FQuery(DMSearchTexts::CandidatesQuery(ASource)) {}

std::optional<TNarrowedList> TSearchGramsNarrowing::Narrow(const QStringList& AWords) const {
    const std::optional<TRows> rows = FIndex.Candidates(AWords);
    if (!rows) return std::nullopt;
    return TNarrowedList{FQuery, {{DMSearchTexts::RowsParam(), RowList(*rows)}}};
}
