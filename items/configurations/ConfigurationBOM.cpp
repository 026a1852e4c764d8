#include "ConfigurationBOM.h"

#include "ManufacturingTypes.h"

#include <QSet>

namespace {

const QString ComponentField = QStringLiteral("CD_COMPONENT");

bool IsOperation(const TConfigMemberOrm& AMember, const TBOMFacts& AFacts) {
    const auto facts = AFacts.constFind(AMember.Field(ComponentField).AsString());
    return facts != AFacts.constEnd() &&
           TManufacturingTools::IsOperation(TManufacturingTools::GetCSGObject(facts->CSGObject));
}

bool HoldsParts(const TConfigMemberOrm& AMember, const TBOMFacts& AFacts) {
    for (const auto& child : AMember.Configuration())
        if (!IsOperation(*child, AFacts)) return true;
    return false;
}

TFixed PieceQuantity(const TConfigMemberOrm& AMember) {
    return AMember.Field(QStringLiteral("QTY_QUANTITY")).AsFixed();
}

struct TRowPrice {
    TFixed Unit;
    TFixed Amount;
};

// A price formula prices the whole row, as the parent's sums add the rows' prices as they
// are; without one, the item's default price is a piece's.
TRowPrice RowPrice(const TConfigMemberOrm& AMember, const TBOMComponentFacts* AFacts) {
    const TFixed quantity = PieceQuantity(AMember);
    const TOrmField& price = AMember.Field(QStringLiteral("PRICE"));
    const bool blank = AMember.Field(QStringLiteral("FORMULA_PRICE")).AsString().trimmed().isEmpty();
    if (price.IsNull() && blank) {
        const TFixed unit = AFacts ? AFacts->DefaultPrice : TFixed();
        return {unit, FixedProduct(quantity, unit)};
    }
    const TFixed row = price.AsFixed();
    return {quantity.IsZero() ? row : UnitDivision(row, quantity), row};
}

// The evaluated tree already holds the product's quantities: a member's quantity formula
// works on its parent's (a multiple of QTY_QUANTITY), so nothing is multiplied here again.
class TBOMBuilder {
public:
    explicit TBOMBuilder(const TBOMFacts& AFacts) : FFacts(AFacts) {}

    void Visit(const TConfigMemberOrm::TMembers& AMembers, bool AInError) {
        for (const auto& member : AMembers) {
            const bool inError = AInError || MemberInError(*member);
            if (MemberInError(*member)) ++FResult.RowsInError;
            if (IsOperation(*member, FFacts)) continue;
            if (HoldsParts(*member, FFacts)) {
                Visit(member->Configuration(), inError);
            } else {
                Add(*member, inError);
                // Operations on the part still count when they fail.
                CountErrorsBelow(member->Configuration());
            }
        }
    }

    TBillOfMaterials Result() {
        for (const TBOMLine& line : FResult.Lines)
            FResult.Total = FixedSum(FResult.Total, line.Amount);
        return std::move(FResult);
    }

private:
    void CountErrorsBelow(const TConfigMemberOrm::TMembers& AMembers) {
        for (const auto& member : AMembers) {
            if (MemberInError(*member)) ++FResult.RowsInError;
            CountErrorsBelow(member->Configuration());
        }
    }

    void Add(const TConfigMemberOrm& AMember, bool AInError) {
        const QString code = AMember.Field(ComponentField).AsString();
        const auto found = FFacts.constFind(code);
        const TBOMComponentFacts* facts = found == FFacts.constEnd() ? nullptr : &*found;
        TBOMLine line;
        line.Code = code;
        const QString piece = AMember.Field(QStringLiteral("DS_PIECE")).AsString();
        line.Description = !piece.trimmed().isEmpty() ? piece
                           : facts                    ? facts->Description
                                   : AMember.Field(QStringLiteral("DS_COMPONENT")).AsString();
        line.DimX = AMember.Field(QStringLiteral("DIM_X")).AsFixed();
        line.DimY = AMember.Field(QStringLiteral("DIM_Y")).AsFixed();
        line.DimZ = AMember.Field(QStringLiteral("DIM_Z")).AsFixed();
        line.Quantity = PieceQuantity(AMember);
        const TRowPrice price = RowPrice(AMember, facts);
        line.Price = price.Unit;
        line.Amount = price.Amount;
        line.InError = AInError;
        for (TBOMLine& existing : FResult.Lines)
            if (existing.Code == line.Code && existing.Description == line.Description &&
                existing.DimX == line.DimX && existing.DimY == line.DimY && existing.DimZ == line.DimZ &&
                existing.Price == line.Price) {
                existing.Quantity = FixedSum(existing.Quantity, line.Quantity);
                existing.Amount = FixedSum(existing.Amount, line.Amount);
                existing.InError = existing.InError || AInError;
                return;
            }
        FResult.Lines.push_back(std::move(line));
    }

    const TBOMFacts& FFacts;
    TBillOfMaterials FResult;
};

void CollectCodes(const TConfigMemberOrm::TMembers& AMembers, QSet<QString>& ASeen, QStringList& ACodes) {
    for (const auto& member : AMembers) {
        const QString code = member->Field(ComponentField).AsString();
        if (!code.isEmpty() && !ASeen.contains(code)) {
            ASeen.insert(code);
            ACodes << code;
        }
        CollectCodes(member->Configuration(), ASeen, ACodes);
    }
}

} // namespace

QStringList ComponentCodes(const TConfigMemberOrm::TMembers& AMembers) {
    QSet<QString> seen;
    QStringList codes;
    CollectCodes(AMembers, seen, codes);
    return codes;
}

bool MemberInError(const TConfigMemberOrm& AMember) {
    return !AMember.TagString.isEmpty() && AMember.TagString != QLatin1String("S");
}

bool AnyMemberInError(const TConfigMemberOrm::TMembers& AMembers) {
    for (const auto& member : AMembers)
        if (MemberInError(*member) || AnyMemberInError(member->Configuration())) return true;
    return false;
}

TBillOfMaterials BillOfMaterials(const TConfigMemberOrm::TMembers& AMembers, const TBOMFacts& AFacts) {
    TBOMBuilder builder(AFacts);
    builder.Visit(AMembers, false);
    return builder.Result();
}
