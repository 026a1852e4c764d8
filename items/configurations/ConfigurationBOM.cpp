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

// The row's price as the expansion left it: what its parent's sums add.
TFixed RowAmount(const TConfigMemberOrm& AMember) {
    return AMember.Field(QStringLiteral("PRICE")).AsFixed();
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

    TBillOfMaterials Result(std::optional<TFixed> AProductPrice) {
        for (TBOMLine& line : FResult.Lines) {
            line.Price = UnitPrice(line);
            FResult.Parts = FixedSum(FResult.Parts, line.Amount);
        }
        FResult.Total = AProductPrice.value_or(FResult.Parts);
        FResult.Formulas = FResult.Total - FResult.Parts;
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
        line.Amount = RowAmount(AMember);
        line.InError = AInError;
        const TFixed unit = UnitPrice(line);
        for (TBOMLine& existing : FResult.Lines)
            if (existing.Code == line.Code && existing.Description == line.Description &&
                existing.DimX == line.DimX && existing.DimY == line.DimY && existing.DimZ == line.DimZ &&
                UnitPrice(existing) == unit) {
                existing.Quantity = FixedSum(existing.Quantity, line.Quantity);
                existing.Amount = FixedSum(existing.Amount, line.Amount);
                existing.InError = existing.InError || AInError;
                return;
            }
        FResult.Lines.push_back(std::move(line));
    }

    static TFixed UnitPrice(const TBOMLine& ALine) {
        return ALine.Quantity.IsZero() ? ALine.Amount : UnitDivision(ALine.Amount, ALine.Quantity);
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

TBillOfMaterials BillOfMaterials(const TConfigMemberOrm::TMembers& AMembers, const TBOMFacts& AFacts,
                                 std::optional<TFixed> AProductPrice) {
    TBOMBuilder builder(AFacts);
    builder.Visit(AMembers, false);
    return builder.Result(AProductPrice);
}
