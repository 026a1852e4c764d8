#pragma once

#include "ORMConfigMember.h"

#include <memory>
#include <utility>

// Small records for the configuration member tests: an item precursor with a few
// fields of each kind, a record that is no precursor, and members built from formulas.
namespace ConfigTest {

inline QString S(const char* text) {
    return QString::fromUtf8(text);
}

// An item as precursor: only its field map matters to a member.
class TTestItem : public TCustomOrm, public TConfigPrecursor {
public:
    TTestItem() : TCustomOrm(TDisplayFormats()) { Construct(); }
    TPrecursorKind PrecursorKind() const override { return TPrecursorKind::Item; }

protected:
    void Initialize() override {
        DeclareColumns({{S("CD_ITEM"), ftWideString, 18, false},
                        {S("DIM_X"), ftFMTBcd, 8, false},
                        {S("DIM_Z"), ftFMTBcd, 8, false},
                        {S("QTY_QUANTITY"), ftFMTBcd, 8, false},
                        {S("IS_ACTIVE"), ftWideString, 1, false},
                        {S("PRICE"), ftCurrency, 0, false},
                        {S("BIG"), ftLargeint, 0, false}});
    }
};

// Any other record is no precursor.
class TOtherRecord : public TCustomOrm {
public:
    TOtherRecord() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override { DeclareColumns({{S("DIM_X"), ftFMTBcd, 8, false}}); }
};

inline std::unique_ptr<TTestItem> Item(double dimX, double quantity) {
    auto item = std::make_unique<TTestItem>();
    item->New();
    item->Field(S("CD_ITEM")).SetAsString(S("MESA"));
    item->Field(S("DIM_X")).SetAsFloat(dimX);
    item->Field(S("DIM_Z")).SetAsFloat(720);
    item->Field(S("QTY_QUANTITY")).SetAsFloat(quantity);
    item->Field(S("IS_ACTIVE")).SetAsString(S("Y"));
    item->Field(S("PRICE")).SetAsFixed(TFixed::Parse(u"12.3456"));
    item->Field(S("BIG")).SetAsInteger(5000000000);
    item->Post();
    return item;
}

inline std::unique_ptr<TConfigMemberOrm>
Member(std::initializer_list<std::pair<const char*, const char*>> formulas) {
    auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
    member->New();
    member->Field(S("CD_PARENT")).SetAsString(S("MESA"));
    member->Field(S("NM_COMPONENT")).SetAsInteger(1);
    member->Field(S("FORMULA_CD_COMPONENT")).SetAsString(S("\"PATA\""));
    for (const auto& [field, formula] : formulas)
        member->Field(S("FORMULA_") + S(field)).SetAsString(S(formula));
    member->Post();
    return member;
}

inline QString Text(const TConfigMemberOrm& member, const char* field) {
    const TOrmField& value = member.Field(S(field));
    return value.IsNull() ? S("<null>") : value.AsString();
}

} // namespace ConfigTest
