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

TFixed PiecePrice(const TConfigMemberOrm& AMember, const TBOMComponentFacts* AFacts) {
    const TOrmField& price = AMember.Field(QStringLiteral("PRICE"));
    const bool blank = AMember.Field(QStringLiteral("FORMULA_PRICE")).AsString().trimmed().isEmpty();
    if (price.IsNull() && blank) return AFacts ? AFacts->DefaultPrice : TFixed();
    return price.AsFixed();
}

class TBOMBuilder {
public:
    explicit TBOMBuilder(const TBOMFacts& AFacts) : FFacts(AFacts) {}

    void Visit(const TConfigMemberOrm::TMembers& AMembers, TFixed AFactor, bool AInError) {
        for (const auto& member : AMembers) {
            const bool inError = AInError || MemberInError(*member);
            if (MemberInError(*member)) ++FResult.RowsInError;
            if (IsOperation(*member, FFacts)) continue;
            const TFixed quantity = FixedProduct(AFactor, PieceQuantity(*member));
            if (HoldsParts(*member, FFacts)) {
                Visit(member->Configuration(), quantity, inError);
            } else {
                Add(*member, quantity, inError);
                // Operations on the part still count when they fail.
                CountErrorsBelow(member->Configuration());
            }
        }
    }

    TBillOfMaterials Result() {
        for (const TBOMLine& line : FResult.Lines)
            FResult.Total = FResult.Total + line.Amount;
        return std::move(FResult);
    }

private:
    void CountErrorsBelow(const TConfigMemberOrm::TMembers& AMembers) {
        for (const auto& member : AMembers) {
            if (MemberInError(*member)) ++FResult.RowsInError;
            CountErrorsBelow(member->Configuration());
        }
    }

    void Add(const TConfigMemberOrm& AMember, TFixed AQuantity, bool AInError) {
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
        line.Price = PiecePrice(AMember, facts);
        line.InError = AInError;
        for (TBOMLine& existing : FResult.Lines)
            if (existing.Code == line.Code && existing.Description == line.Description &&
                existing.DimX == line.DimX && existing.DimY == line.DimY && existing.DimZ == line.DimZ &&
                existing.Price == line.Price) {
                existing.Quantity = existing.Quantity + AQuantity;
                existing.Amount = FixedProduct(existing.Quantity, existing.Price);
                existing.InError = existing.InError || AInError;
                return;
            }
        line.Quantity = AQuantity;
        line.Amount = FixedProduct(AQuantity, line.Price);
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
    builder.Visit(AMembers, TFixed::FromInteger(1), false);
    return builder.Result();
}
