#pragma once

#include "DocumentKind.h"
#include "ORMHeader.h"

#include <memory>

// The records of a document kind, each declaring the columns of the kind's description:
//
//   const TDocumentKind& OrdSlsKind();
//   using TLinOrdSlsOrm = TKindLineOrm<&OrdSlsKind>;   // LIN_ORD_SLS
//   using TOrdSlsStateOrm = TKindStateOrm<&OrdSlsKind>; // ORD_SLS_STATES
//   using TOrderSlsOrm = TKindHeaderOrm<&OrdSlsKind, TLinOrdSlsOrm>; // ORDERS_SLS
//
// A kind without lines (no LinesTable) has a TKindRecordOrm as its header.

// One line of a document.
template <const TDocumentKind& (*AKind)()> class TKindLineOrm final : public TCustomOrm {
public:
    explicit TKindLineOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) { Construct(); }
    // A copy of the row with its line state.
    std::unique_ptr<TKindLineOrm> Clone() const {
        auto clone = CloneOrm(*this);
        clone->LineState = LineState;
        return clone;
    }

protected:
    void Initialize() override { DeclareColumns(AKind().LineFields); }
};

// One change of state of a document.
template <const TDocumentKind& (*AKind)()> class TKindStateOrm final : public TCustomOrm {
public:
    explicit TKindStateOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) { Construct(); }
    std::unique_ptr<TKindStateOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override { DeclareColumns(AKind().StateFields); }
};

// The header of a document, owning its lines.
template <const TDocumentKind& (*AKind)(), class TLine>
class TKindHeaderOrm final : public TLinesHeaderOrm<TLine> {
public:
    explicit TKindHeaderOrm(const TDisplayFormats& AFormats) : TLinesHeaderOrm<TLine>(AFormats) {
        this->Construct();
    }
    // A copy of the header and of every line, with their line states.
    std::unique_ptr<TKindHeaderOrm> Clone() const {
        auto clone = CloneOrm(*this);
        clone->LineState = this->LineState;
        for (const auto& line : this->Lines)
            clone->AddLine(line->Clone());
        return clone;
    }

protected:
    void Initialize() override { this->DeclareColumns(AKind().HeaderFields); }
};

// The header of a kind without lines.
template <const TDocumentKind& (*AKind)()> class TKindRecordOrm final : public THeaderOrm {
public:
    struct TCopy {};

    explicit TKindRecordOrm(const TDisplayFormats& AFormats) : THeaderOrm(AFormats) { Construct(); }
    // The columns and values of ASource, its columns not declared again: many records of
    // one shape are made quickly as copies of a first one.
    TKindRecordOrm(const TKindRecordOrm& ASource, TCopy) : THeaderOrm(ASource.DisplayFormats()) {
        ConstructAsCopyOf(ASource, false);
    }
    std::unique_ptr<TKindRecordOrm> Clone() const { return CloneOrm(*this); }

    qsizetype LineCount() const override { return 0; }
    TCustomOrm& LineAt(qsizetype) const override {
        throw Exception(QStringLiteral("This record holds no loadable lines"));
    }

protected:
    void Initialize() override { DeclareColumns(AKind().HeaderFields); }
};
