#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DBCustomModel.h"
#include "DMSearchTexts.h"
#include "SearchGrams.h"

#include <optional>
#include <unordered_map>
#include <vector>

// The grams of a list's kept texts (see DMSearchTexts and SearchGrams): packed by the program
// from the texts, and read by a search to find the rows that can hold its words. A text
// written since its grams were packed waits in the queue, and every search reads it too.
class TSearchIndex {
public:
    // Texts a pack holds at most: the grams of more take memory by the row.
    static constexpr int TextsPerPack = 131072;
    // Queued texts that a start packs; fewer cost a search little.
    static constexpr int QueueToPack = 2000;
    // Packs of queued texts after which all texts are packed again, into fewer packs that no
    // longer list the numbers of texts written since.
    static constexpr int QueuePacksToRepack = 6;

    TSearchIndex(TDBController& ADBController, TSearchTextSource ASource);

    // Every kept text's grams packed again and the queue emptied, in the caller's transaction
    // when one runs (the texts just written by it), otherwise in one of its own.
    void PackAll();
    // The queued texts' grams, in a pack of their own, and the queue emptied of them.
    void PackQueued();
    // What a start does: the queued texts packed once there are enough of them, all texts
    // packed again once the packs of queued texts hold many of those written since. A
    // packing that another program's meets is left to it. Answers the texts packed.
    int KeepPacked();

    // The numbers of the texts that can hold every word (as typed; the engine upper-cases
    // them as the texts), the queued ones included; none when that is most of the texts.
    std::optional<SearchGrams::TRows> Candidates(const QStringList& AWords) const;

private:
    struct TTerm;

    // Packs the texts the query reads (row number and text, ascending), TextsPerPack a pack,
    // numbered after the packs there are.
    int Pack(TQuery& ATexts, bool AWhole);
    int NextPackNo() const;
    void WritePack(int APackNo, int ATexts, bool AWhole,
                   const std::unordered_map<SearchGrams::TGram, SearchGrams::TRows>& AGrams);
    QStringList UpperWords(const QStringList& AWords) const;
    // Each term's rows listed by the grams; the terms with fewer rows first.
    std::vector<TTerm> Terms(const QStringList& AUpperWords) const;
    SearchGrams::TRows RowsOf(const TTerm& ATerm) const;
    SearchGrams::TRows Queued() const;

    TDBController& FDBController;
    TSearchTextSource FSource;
};

// A search's narrowing by the grams of its list.
class TSearchGramsNarrowing : public TSearchNarrowing {
public:
    TSearchGramsNarrowing(TDBController& ADBController, TSearchTextSource ASource);
    std::optional<TNarrowedList> Narrow(const QStringList& AWords) const override;

private:
    TSearchIndex FIndex;
    QStringList FQuery;
};
