#pragma once

#include "ORMConfigMember.h"

#include "Corvelan.ORMClasses.h"
#include "DB_RecordColumns.h"

#include <memory>
#include <vector>

class TMathParser;

// One row of ITEMS with the descriptions of the codes it refers to, its price and
// cost from the price lists, the texts the list shows, and the members of its
// configuration as the configurator loads them. Only the ITEMS columns are written.
class TCustomItemOrm : public TCustomOrm, public TConfigPrecursor {
public:
    using TMembers = TConfigMemberOrm::TMembers;

    explicit TCustomItemOrm(const TDisplayFormats& formats);
    ~TCustomItemOrm() override;

    // The item stands above the first level of its configuration.
    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::Item; }

    // Values, added fields and a deep copy of every configuration member.
    std::unique_ptr<TCustomItemOrm> Clone() const;

    TMembers& Configuration() { return FConfiguration; }
    const TMembers& Configuration() const { return FConfiguration; }

    // The record's columns: those of ITEMS it keeps, in its own order, between the ones its
    // list reads from other tables or computes.
    static const TRecordColumns& Columns();
    // The columns the record shares with ITEMS, in the record's order.
    static const QStringList& StoredColumns();
    // The ITEMS columns that the list query joins or computes, never written.
    static const QStringList& ReadOnlyColumns();

protected:
    struct TDeferred {};
    // For subclasses: the most derived constructor calls Construct().
    TCustomItemOrm(const TDisplayFormats& formats, TDeferred);
    void Initialize() override;
    void CloneMembersInto(TCustomItemOrm& ACopy) const;

private:
    TMembers FConfiguration;
};

// The item as the rest of the program uses it: its price and cost formulas evaluated
// into CALC_PRICE and CALC_COST over every field of the record (property fields
// included) and the sums of its configuration members.
class TItemOrm : public TCustomItemOrm {
public:
    using TSynonyms = TConfigMemberOrm::TSynonyms;

    explicit TItemOrm(const TDisplayFormats& formats);
    ~TItemOrm() override;

    // Values, property fields and members; no synonyms, no bound view.
    std::unique_ptr<TItemOrm> Clone() const;

    // Evaluates the pairs in order (price first). A record not in edit is put into
    // edit and posted, also on failure; a failure stops the evaluation and is raised, with
    // the failed value and those not reached emptied.
    void Evaluate();

    const TSynonyms& Synonyms() const { return FSynonyms; }
    void SetSynonyms(TSynonyms ASynonyms) { FSynonyms = std::move(ASynonyms); }
    void ClearSynonyms() { FSynonyms.reset(); }
    // The formula with its synonyms replaced, in the order of the canonical names.
    QString ApplySynonyms(const QString& AFormula) const;

    // The sums of the members' PRICE / COST (null counts 0) stored into the field;
    // the record must be in edit.
    TOrmField& GetSUM_PRICES();
    TOrmField& GetSUM_COSTS();
    void SetSUM_PRICES(const TOrmField& AValue);
    void SetSUM_COSTS(const TOrmField& AValue);
    TOrmField& CALC_PRICE() const { return *FCALC_PRICE; }
    TOrmField& CALC_COST() const { return *FCALC_COST; }

    std::vector<TCalcPair>& CalcPairs() { return FCalcPairs; }
    const std::vector<TCalcPair>& CalcPairs() const { return FCalcPairs; }

protected:
    void Initialize() override;

private:
    TOrmField* EvaluatePair(TCalcPair& APair);
    TOrmField& StoreSum(const QString& AMemberField, TOrmField& ASum);
    static void SetSum(TOrmField& ASum, const TOrmField& AValue);

    std::vector<TCalcPair> FCalcPairs;
    TSynonyms FSynonyms;
    TOrmField* FSUM_PRICES = nullptr;
    TOrmField* FSUM_COSTS = nullptr;
    TOrmField* FCALC_PRICE = nullptr;
    TOrmField* FCALC_COST = nullptr;
};
