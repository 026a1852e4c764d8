// The shipped products quoted and converted into a manufacturing order, on the enterprise
// with the shipped catalogue: each converted line carries what typing its item code gives
// (measures, station, property values with their limits) and expands into the same tree as
// the typed line; a line that lacks them names the pieces it cannot make.
#include "CatalogueTemplate.h"
#include "ConvertedQuote.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Setup.h"
#include "FactoryReportsDatabase.h"
#include "ModelItems.h"
#include "ModelOrdersMnf.h"
#include "ORMItems.h"
#include "OrderPieceMeasures.h"
#include "QtPrinters.h"

#include <QMap>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// A component and its subtree as lines of text, a child indented under its parent: what
// the workshop gets of it (code, piece, quantity, sizes, drawing 1's place, colour, price,
// station).
void Flatten(const TCmpOrdMnfList& AComponents, const QString& AIndent, QStringList& ALines) {
    static const char* const Columns[] = {
        "CD_COMPONENT", "DS_PIECE",    "QTY_QUANTITY", "DIM_X",   "DIM_Y",         "DIM_Z",
        "POS_X_1",      "POS_Y_1",     "POS_Z_1",      "ROT_X_1", "ROT_Y_1",       "ROT_Z_1",
        "LAYOUT",       "ORIENTATION", "CD_COLOR",     "PRICE",   "CD_MNF_STATION"};
    for (const auto& component : AComponents) {
        QStringList values;
        for (const char* column : Columns)
            values << component->Field(QLatin1String(column)).AsString();
        ALines << AIndent + values.join(u'|');
        Flatten(component->Composition(), AIndent + QStringLiteral("  "), ALines);
    }
}

QStringList Tree(const TLinOrdMnfOrm& ALine) {
    QStringList lines;
    Flatten(ALine.Composition(), QString(), lines);
    return lines;
}

QStringList Properties(const TLinOrdMnfOrm& ALine) {
    QStringList properties;
    for (const auto& property : ALine.Properties()) {
        QStringList values;
        for (const char* column :
             {"CD_PROPERTY_TYPE", "PROPERTY_VALUE", "DATA_TYPE", "ALLOW_NULL", "VALUE_MIN", "VALUE_MAX",
              "VALUE_RANGE", "MAX_LENGTH", "DECIMAL_POSITIONS"})
            values << property->Field(QLatin1String(column)).AsString();
        properties << values.join(u'|');
    }
    return properties;
}

QString Measures(const TLinOrdMnfOrm& ALine) {
    QStringList values;
    for (const char* column : {"DIM_X", "DIM_Y", "DIM_Z", "CD_MNF_STATION"})
        values << ALine.Field(QLatin1String(column)).AsString();
    return values.join(u'|');
}

class ConvertedProductsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FactoryReportsDatabase::AddCustomer(Db);
        Setup = WorkstationSetup(Db, S("ADMIN"));
        Orders = std::make_unique<TOrdersMnfModel>(*Setup->DBController(), Formats, true);
    }

    // A quote of series BS1 with one line per product, converted into a manufacturing
    // order; the order as stored, its lines with their stored property values.
    std::unique_ptr<TOrderMnfOrm> ConvertedOrder(const QStringList& AProducts) {
        return ConvertedQuoteOfProducts(*Setup, *Orders, Formats, AProducts);
    }

    // The product typed into a new line of the order, as the line window does.
    std::unique_ptr<TLinOrdMnfOrm> TypedLine(const TOrderMnfOrm& AOrder, const QString& AProduct) {
        auto line = std::make_unique<TLinOrdMnfOrm>(Formats);
        line->New();
        line->LineState = rsNew;
        TOrdersMnfModel::SetDefaultLineValues(*line, AOrder.Field(S("ID_ORD_MNF")).AsString());
        line->Post();
        const auto item = TItemsModel(*Setup->DBController(), Formats, true).GetCurrent(AProduct);
        Orders->SetDataToLine(AOrder, *item, *line);
        Orders->DeployComposition(*line);
        return line;
    }

    const TDisplayFormats Formats = [] {
        TDisplayFormats formats;
        formats.DimensionsFormat = S("###,##0.00");
        return formats;
    }();
    CatalogueCopy Db{true};
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TOrdersMnfModel> Orders;
};

// Every shipped product quoted and converted expands at once into the tree of the same
// product typed by hand: the same pieces, sizes, places and prices, none unmeasurable.
TEST_F(ConvertedProductsTest, EachProductFromTheQuoteExpandsAsTheTypedLine) {
    const QStringList products{S("ARM2P"),    S("CAJON"),    S("CAJONERA"),
                               S("ESTPARED"), S("LIBRERIA"), S("MESA")};
    const auto order = ConvertedOrder(products);
    ASSERT_EQ(order->Lines.size(), products.size());
    for (qsizetype i = 0; i < products.size(); ++i) {
        SCOPED_TRACE(products.at(i).toStdString());
        TLinOrdMnfOrm& converted = *order->Lines.at(i);
        const auto typed = TypedLine(*order, products.at(i));
        EXPECT_EQ(converted.Field(S("CD_ITEM")).AsString(), products.at(i));
        EXPECT_EQ(Measures(converted), Measures(*typed));
        EXPECT_FALSE(converted.Field(S("DIM_X")).IsNull());
        EXPECT_EQ(Properties(converted), Properties(*typed));
        EXPECT_FALSE(converted.Properties().empty());

        Orders->DeployComposition(converted);
        ASSERT_FALSE(typed->Composition().empty());
        EXPECT_EQ(Tree(converted), Tree(*typed));
        EXPECT_EQ(converted.GetSUM_PRICES(), typed->GetSUM_PRICES());
        EXPECT_TRUE(PieceMeasures::InTree(converted.Composition()).empty());
    }
}

// The wardrobe from the quote made 1000 wide by its property and expanded again: its boards
// follow the width, while the line's own measures stay as the item gave them.
TEST_F(ConvertedProductsTest, TheWardrobesWidthChangedFollowsInItsBoards) {
    const auto order = ConvertedOrder({S("ARM2P")});
    TLinOrdMnfOrm& line = *order->Lines.front();
    for (const auto& property : line.Properties())
        if (property->Field(S("CD_PROPERTY_TYPE")).AsString() == S("WIDTH"))
            WriteInEdit(*property, [&] { property->Field(S("PROPERTY_VALUE")).SetAsString(S("1000")); });
    Orders->DeployComposition(line);
    QMap<QString, QString> widths;
    for (const auto& component : line.Composition())
        widths.insert(component->Field(S("DS_PIECE")).AsString(), component->Field(S("DIM_X")).AsString());
    EXPECT_EQ(widths.value(S("Techo")), S("962"));
    EXPECT_EQ(widths.value(S("Trasera")), S("998"));
    EXPECT_EQ(widths.value(S("Puertas")), S("496"));
    EXPECT_EQ(line.Field(S("DIM_X")).AsString(), S("800"));
    EXPECT_TRUE(PieceMeasures::InTree(line.Composition()).empty());
}

// A line that lacks its item's measures and property values (as conversions stored them
// before) still expands, and the user is told which pieces measure zero or less, in his
// language; with the item's measures it expands whole.
TEST_F(ConvertedProductsTest, ALineWithoutItsMeasuresNamesThePiecesItCannotMake) {
    const auto order = ConvertedOrder({S("CAJON")});
    TLinOrdMnfOrm& line = *order->Lines.front();
    line.Edit();
    for (const char* column : {"DIM_X", "DIM_Y", "DIM_Z"})
        line.Field(QLatin1String(column)).Clear();
    line.Post();
    line.Properties().clear();
    QStringList shown;
    Orders->SetShowMessage([&shown](const QString& AText) { shown << AText; });
    const QLocale locale = DisplayLocale();
    const auto restore = qScopeGuard([&locale] { SetDisplayLocale(locale); });

    SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    Orders->Language = TLanguageLocation::es_ES;
    Orders->DeployComposition(line);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front(),
              S("5 piezas tienen una medida de cero o menos, que no se puede fabricar: «Frente» (TAB16BLA) "
                "22,00 × 0,00 × 16,00; «Laterales» (TAB16BLA) 0,00 × -20,00 × 16,00; «Trasera del cajón» "
                "(TAB16BLA) -32,00 × -30,00 × 16,00; «Fondo del cajón» (FONBLA) -20,00 × -10,00 × 3,00; "
                "«Guías» (GUI400) 0,00 × 13,00 × 45,00. Revise las medidas y las propiedades de la línea."));
    // The tree keeps them, each marked beside its row.
    ASSERT_EQ(line.Composition().size(), 8u);
    EXPECT_EQ(line.Composition().front()->TagString, S("Medida de cero o menos"));
    EXPECT_TRUE(line.Composition().at(5)->TagString.isEmpty());

    SetDisplayLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Orders->Language = TLanguageLocation::en_GB;
    line.Composition().clear();
    Orders->DeployComposition(line);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.back().startsWith(
        S("5 pieces have a measure of zero or less, which cannot be made: \"Frente\" (TAB16BLA) 22.00 × 0.00 "
          "× 16.00; ")))
        << shown.back().toStdString();
    EXPECT_TRUE(shown.back().endsWith(S(" Check the line's measures and property values.")));

    ASSERT_TRUE(Orders->SetItemMeasuresToLine(line));
    Orders->DeployComposition(line);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(PieceMeasures::InTree(line.Composition()).empty());
}

} // namespace
