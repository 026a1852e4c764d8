#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Runs AWrite with the record in edit or insert state; a record that was not in one
// is posted after (and its edit cancelled when AWrite fails).
template <class TWrite> void WriteInEdit(TCustomOrm& ARecord, TWrite AWrite) {
    if (ARecord.State() == dsEdit || ARecord.State() == dsInsert) {
        AWrite();
        return;
    }
    ARecord.Edit();
    try {
        AWrite();
    } catch (...) {
        ARecord.Cancel();
        throw;
    }
    ARecord.Post();
}

// A record that owns line records: the header of a document, of a commission
// settlement or of a warehouse record. Lines deleted on a screen stay in the list
// with LineState rsDeleted until the document is saved.
class THeaderOrm : public TCustomOrm {
public:
    using TCustomOrm::TCustomOrm;

    virtual qsizetype LineCount() const = 0;
    virtual TCustomOrm& LineAt(qsizetype index) const = 0;
    // A new, empty line at the end (for loading stored lines).
    virtual TCustomOrm& AppendNewLine() {
        throw Exception(QStringLiteral("This record holds no loadable lines"));
    }
    // A new line of the header's class, not added.
    virtual std::unique_ptr<TCustomOrm> NewLine() const {
        throw Exception(QStringLiteral("This record holds no loadable lines"));
    }
    // Adds a line made by NewLine at the end.
    virtual TCustomOrm& AdoptLine(std::unique_ptr<TCustomOrm> /*line*/) {
        throw Exception(QStringLiteral("This record holds no loadable lines"));
    }
    // Drops the lines for which the predicate holds.
    virtual void RemoveLinesIf(const std::function<bool(const TCustomOrm&)>& /*predicate*/) {}
    // Takes the line at the index out of the header, to the caller.
    virtual std::unique_ptr<TCustomOrm> TakeLine(qsizetype /*index*/) {
        throw Exception(QStringLiteral("This record holds no loadable lines"));
    }
    void ClearLines() {
        RemoveLinesIf([](const TCustomOrm&) { return true; });
    }
};

// The header of lines of one record class, kept in document order.
template <class TLine> class TLinesHeaderOrm : public THeaderOrm {
public:
    using THeaderOrm::THeaderOrm;

    std::vector<std::unique_ptr<TLine>> Lines;

    qsizetype LineCount() const override { return static_cast<qsizetype>(Lines.size()); }
    TLine& LineAt(qsizetype index) const override { return *Lines.at(static_cast<size_t>(index)); }
    TLine& AddLine(std::unique_ptr<TLine> line) { return *Lines.emplace_back(std::move(line)); }

    TCustomOrm& AppendNewLine() override {
        if constexpr (std::is_constructible_v<TLine, const TDisplayFormats&>)
            return AddLine(std::make_unique<TLine>(this->DisplayFormats()));
        else
            return THeaderOrm::AppendNewLine();
    }
    std::unique_ptr<TCustomOrm> NewLine() const override {
        if constexpr (std::is_constructible_v<TLine, const TDisplayFormats&>)
            return std::make_unique<TLine>(this->DisplayFormats());
        else
            return THeaderOrm::NewLine();
    }
    TCustomOrm& AdoptLine(std::unique_ptr<TCustomOrm> line) override {
        auto* typed = dynamic_cast<TLine*>(line.get());
        if (!typed) return THeaderOrm::AdoptLine(std::move(line));
        line.release();
        return AddLine(std::unique_ptr<TLine>(typed));
    }
    void RemoveLinesIf(const std::function<bool(const TCustomOrm&)>& predicate) override {
        std::erase_if(Lines, [&predicate](const std::unique_ptr<TLine>& line) { return predicate(*line); });
    }
    std::unique_ptr<TCustomOrm> TakeLine(qsizetype index) override {
        std::unique_ptr<TCustomOrm> line = std::move(Lines.at(static_cast<size_t>(index)));
        Lines.erase(Lines.begin() + index);
        return line;
    }
};
