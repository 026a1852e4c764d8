// The bill of materials of a deployed tree: every part that holds no parts, how many the
// product takes, its measures and the price the configuration gave its row, equal parts on
// one line, the product's price as its total, and whether rows in error leave it incomplete.

#include "ConfigurationBOM.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TMembers = TConfigMemberOrm::TMembers;

// A member of the deployed tree as the expansion leaves it: its quantity is what its formula
// gave, a multiple of its parent's.
// APrice: the row's price as its price formula gave it; none for a row without one.
std::unique_ptr<TConfigMemberOrm> Part(const char* ACode, const char* AQuantity, const char* APiece = "",
                                       std::initializer_list<const char*> ADimensions = {},
                                       const char* APrice = nullptr) {
    auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
    member->New();
    member->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("WARDROBE"));
    member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(0);
    member->Field(QStringLiteral("FORMULA_CD_COMPONENT"))
        .SetAsString(QStringLiteral("\"%1\"").arg(QLatin1String(ACode)));
    member->Field(QStringLiteral("CD_COMPONENT")).SetAsString(QLatin1String(ACode));
    member->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QLatin1String(AQuantity));
    member->Field(QStringLiteral("DS_PIECE")).SetAsString(QLatin1String(APiece));
    const char* const axes[] = {"DIM_X", "DIM_Y", "DIM_Z"};
    int axis = 0;
    for (const char* dimension : ADimensions)
        member->Field(QLatin1String(axes[axis++])).SetAsString(QLatin1String(dimension));
    if (APrice) {
        member->Field(QStringLiteral("FORMULA_PRICE")).SetAsString(QStringLiteral("PRICE * QTY_QUANTITY"));
        member->Field(QStringLiteral("PRICE")).SetAsString(QLatin1String(APrice));
    }
    member->Post();
    return member;
}

TConfigMemberOrm& Add(TMembers& AList, std::unique_ptr<TConfigMemberOrm> AMember) {
    AList.push_back(std::move(AMember));
    return *AList.back();
}

QString Line(const TBOMLine& ALine) {
    return QStringLiteral("%1 x %2 %3 %4x%5x%6 at %7 = %8%9")
        .arg(ALine.Quantity.ToString(), ALine.Code, ALine.Description, ALine.DimX.ToString(),
             ALine.DimY.ToString(), ALine.DimZ.ToString(), ALine.Price.ToString(), ALine.Amount.ToString(),
             ALine.InError ? QStringLiteral(" !") : QString());
}

// The wardrobe of a workshop: sides, top and bottom of one board, three shelves, and a door
// kit of two doors with two hinges and a drilling each (the expanded rows: 4 of each). The
// parts' rows are priced as their formulas gave them; the kit and the doors hold parts.
struct TWardrobe {
    TMembers Members;
    TBOMFacts Facts;

    TWardrobe() {
        Add(Members, Part("BOARD", "2", "Side", {"600", "2000", "18"}, "20"));
        Add(Members, Part("BOARD", "2", "Top/bottom", {"1164", "600", "18"}, "20"));
        Add(Members, Part("SHELF", "3", "", {"1164", "580", "18"}, "25.5"));
        TConfigMemberOrm& kit = Add(Members, Part("DOORKIT", "1", "", {}, "95"));
        TConfigMemberOrm& door = Add(kit.Configuration(), Part("DOOR", "2", "", {"597", "1996", "18"}, "85"));
        Add(door.Configuration(), Part("HINGE", "4", "", {}, "5"));
        Add(door.Configuration(), Part("DRILL", "4", "", {}, "0.4"));
        const auto fact = [this](const char* ACode, const char* AKind) {
            Facts.insert(QString::fromLatin1(ACode),
                         {true, QStringLiteral("Item ") + QLatin1String(ACode), QString::fromLatin1(AKind)});
        };
        fact("BOARD", "03");
        fact("SHELF", "03");
        fact("DOORKIT", "00");
        fact("DOOR", "03");
        fact("HINGE", "00");
        fact("DRILL", "52");
    }
};

} // namespace

TEST(ConfigurationBOM, EveryPartWithoutPartsIsListedWithTheQuantityTheProductTakes) {
    TWardrobe wardrobe;
    const TBillOfMaterials bom = BillOfMaterials(wardrobe.Members, wardrobe.Facts);
    QStringList lines;
    for (const TBOMLine& line : bom.Lines)
        lines << Line(line);
    // The kit holds parts (doors); a door holds a part (hinges) and a drilling, which is no part.
    // The hinges' 4 is the product's already: not multiplied by the doors' 2 again.
    EXPECT_EQ(lines, (QStringList{
                         "2.0000 x BOARD Side 600.0000x2000.0000x18.0000 at 10.0000 = 20.0000",
                         "2.0000 x BOARD Top/bottom 1164.0000x600.0000x18.0000 at 10.0000 = 20.0000",
                         "3.0000 x SHELF Item SHELF 1164.0000x580.0000x18.0000 at 8.5000 = 25.5000",
                         "4.0000 x HINGE Item HINGE 0.0000x0.0000x0.0000 at 1.2500 = 5.0000",
                     }))
        << lines.join(u'\n').toStdString();
    // Without a price formula of the product the total is what its parts add up to.
    EXPECT_EQ(bom.Parts.ToString(), QStringLiteral("70.5000"));
    EXPECT_EQ(bom.Total.ToString(), QStringLiteral("70.5000"));
    EXPECT_TRUE(bom.Formulas.IsZero());
    EXPECT_FALSE(bom.Incomplete());
}

// The total is the product's calculated price, the same figure the editor shows: what the
// price formulas of the doors, the kit and the product add to the parts is a line of its
// own, so the list adds up to the total.
TEST(ConfigurationBOM, TheTotalIsTheProductsCalculatedPrice) {
    TWardrobe wardrobe;
    const TBillOfMaterials bom = BillOfMaterials(wardrobe.Members, wardrobe.Facts, TFixed::Parse(u"190.5"));
    EXPECT_EQ(bom.Parts.ToString(), QStringLiteral("70.5000"));
    EXPECT_EQ(bom.Formulas.ToString(), QStringLiteral("120.0000"));
    EXPECT_EQ(bom.Total.ToString(), QStringLiteral("190.5000"));
    // A product priced below its parts says so with a negative line.
    EXPECT_EQ(BillOfMaterials(wardrobe.Members, wardrobe.Facts, TFixed::Parse(u"60")).Formulas.ToString(),
              QStringLiteral("-10.5000"));
}

// A part whose row has no price formula counts nothing, as it counts nothing in its
// parent's sums; the item's own price does not stand in for it.
TEST(ConfigurationBOM, APartWithoutPriceFormulaCountsNothing) {
    TWardrobe wardrobe;
    TConfigMemberOrm& shelves = *wardrobe.Members[2];
    shelves.Edit();
    shelves.Field(QStringLiteral("FORMULA_PRICE")).Clear();
    shelves.Field(QStringLiteral("PRICE")).Clear();
    shelves.Post();
    const TBillOfMaterials bom = BillOfMaterials(wardrobe.Members, wardrobe.Facts);
    EXPECT_EQ(Line(bom.Lines[2]),
              QStringLiteral("3.0000 x SHELF Item SHELF 1164.0000x580.0000x18.0000 at 0.0000 = 0.0000"));
    EXPECT_EQ(bom.Total.ToString(), QStringLiteral("45.0000"));
}

// A price formula prices its whole row, as the parent's sums take it: the 4 hinges' row at
// 6.00 (its formula's value) is 1.50 a hinge.
TEST(ConfigurationBOM, APricedRowIsWhatItsPiecesCostTogether) {
    TWardrobe wardrobe;
    TConfigMemberOrm& hinges = *wardrobe.Members[3]->Configuration()[0]->Configuration()[0];
    hinges.Edit();
    hinges.Field(QStringLiteral("PRICE")).SetAsString(QStringLiteral("6"));
    hinges.Post();
    const TBillOfMaterials bom = BillOfMaterials(wardrobe.Members, wardrobe.Facts);
    ASSERT_EQ(bom.Lines.size(), std::size_t(4));
    EXPECT_EQ(Line(bom.Lines[3]),
              QStringLiteral("4.0000 x HINGE Item HINGE 0.0000x0.0000x0.0000 at 1.5000 = 6.0000"));
    EXPECT_EQ(bom.Total.ToString(), QStringLiteral("71.5000"));
}

TEST(ConfigurationBOM, EqualPartsShareALineAndARowInErrorMakesItIncomplete) {
    TWardrobe wardrobe;
    // A second shelf row of the same measures and price joins the first; a dearer one does not.
    Add(wardrobe.Members, Part("SHELF", "1", "", {"1164", "580", "18"}, "8.5"));
    Add(wardrobe.Members, Part("SHELF", "1", "", {"1164", "580", "18"}, "17"));
    // A door whose formula failed: its hinges come from a branch in error.
    wardrobe.Members[3]->Configuration()[0]->TagString = QStringLiteral("Formula Error => Wrong expression");
    const TBillOfMaterials bom = BillOfMaterials(wardrobe.Members, wardrobe.Facts);
    ASSERT_EQ(bom.Lines.size(), std::size_t(5));
    EXPECT_EQ(Line(bom.Lines[2]),
              QStringLiteral("4.0000 x SHELF Item SHELF 1164.0000x580.0000x18.0000 at 8.5000 = 34.0000"));
    EXPECT_EQ(Line(bom.Lines[4]),
              QStringLiteral("1.0000 x SHELF Item SHELF 1164.0000x580.0000x18.0000 at 17.0000 = 17.0000"));
    EXPECT_TRUE(bom.Lines[3].InError);
    EXPECT_EQ(bom.RowsInError, 1);
    EXPECT_TRUE(bom.Incomplete());
    EXPECT_TRUE(AnyMemberInError(wardrobe.Members));
    EXPECT_EQ(ComponentCodes(wardrobe.Members),
              (QStringList{"BOARD", "SHELF", "DOORKIT", "DOOR", "HINGE", "DRILL"}));
}
