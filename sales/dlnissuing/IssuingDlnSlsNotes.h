#pragma once

#include "Corvelan.MemRowReader.h"
#include "Corvelan.MemTable.h"
#include "ORMIssuingDlnSls.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// The notes of a selection: their values in one table, filled once without a record per
// note, and the order they are listed in. A note's record is made the first time it is
// asked for (the batch operations work on records) and kept while the note is listed.
class TIssuingDlnSlsList {
public:
    using TRecord = std::unique_ptr<TIssuingDlnSlsOrm>;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const TRecord*;
        using reference = const TRecord&;

        const_iterator() = default;
        const_iterator(const TIssuingDlnSlsList* AList, size_t AIndex) : FList(AList), FIndex(AIndex) {}

        reference operator*() const { return FList->at(FIndex); }
        pointer operator->() const { return &FList->at(FIndex); }
        const_iterator& operator++() {
            ++FIndex;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator old = *this;
            ++FIndex;
            return old;
        }
        const_iterator operator+(difference_type ADelta) const {
            return {FList, static_cast<size_t>(static_cast<difference_type>(FIndex) + ADelta)};
        }
        difference_type operator-(const const_iterator& AOther) const {
            return static_cast<difference_type>(FIndex) - static_cast<difference_type>(AOther.FIndex);
        }
        bool operator==(const const_iterator& AOther) const { return FIndex == AOther.FIndex; }
        bool operator!=(const const_iterator& AOther) const { return FIndex != AOther.FIndex; }
        size_t Index() const { return FIndex; }

    private:
        const TIssuingDlnSlsList* FList = nullptr;
        size_t FIndex = 0;
    };
    using iterator = const_iterator;

    TIssuingDlnSlsList() = default;
    // The table's rows in that order. The table has one column per field of AShape, in
    // the same order (see NewTable); AShape gives their kinds and formats.
    TIssuingDlnSlsList(std::shared_ptr<const TIssuingDlnSlsOrm> AShape,
                       std::shared_ptr<const TMemTable> ATable, std::vector<int> AOrder);

    // A table for the notes of that record's shape.
    static std::shared_ptr<TMemTable> NewTable(const TIssuingDlnSlsOrm& AShape);
    // The cell of the table each column of the query fills: the one of the shape's field
    // of its name, kept as that field's kind asks.
    static std::vector<TCellSource> SourcesOf(const TQuery& AQuery, const TIssuingDlnSlsOrm& AShape);

    size_t size() const { return FOrder.size(); }
    bool empty() const { return FOrder.empty(); }
    void clear();
    // Keeps the first ones (never adds).
    void resize(size_t ACount);
    // Fails with std::out_of_range past the end.
    const TRecord& at(size_t ANote) const;
    const TRecord& operator[](size_t ANote) const { return at(ANote); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator erase(const_iterator APosition);

    // What the grid shows: the shape's fields over the table's rows.
    const std::shared_ptr<const TIssuingDlnSlsOrm>& Shape() const { return FShape; }
    const std::shared_ptr<const TMemTable>& Table() const { return FTable; }
    int RowOf(size_t ANote) const { return FOrder[ANote]; }
    // The note's value of the field at that position, as its record would hold it.
    TFieldValue Value(size_t ANote, int AField) const;

private:
    TRecord RecordOf(int ARow) const;

    std::shared_ptr<const TIssuingDlnSlsOrm> FShape;
    std::shared_ptr<const TMemTable> FTable;
    std::vector<int> FOrder;
    mutable std::vector<TRecord> FRecords; // one slot per note, filled when asked for
};
