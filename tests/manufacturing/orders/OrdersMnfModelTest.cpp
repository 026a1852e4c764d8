// The manufacturing order on an enterprise database: the order stored and read back with
// its lines' property values and component trees, in one transaction; the delete of
// everything hanging from it; colours, defaults and the order's trees as drawn.
#include "ConfigurationDeploy.h"
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMOrdersMnf.h"
#include "ManufacturingListQueries.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"
#include "ModelToolsSearchs.h"
#include "ORMCustomer.h"
#include "OrderLineDeployment.h"
#include "OrdersMnfDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

QString Text(const TCustomOrm& record, const char* name) {
    const TOrmField& field = record.Field(QLatin1String(name));
    return field.IsNull() ? QStringLiteral("null") : field.AsString();
}

QString Values(const TLinOrdMnfOrm& line) {
    QStringList values;
    for (const auto& property : line.Properties())
        values << Text(*property, "CD_PROPERTY_TYPE") + u'=' + Text(*property, "PROPERTY_VALUE");
    return values.join(u' ');
}

const TCmpOrdMnfOrm& Find(const TCmpOrdMnfList& components, const QString& code) {
    for (const auto& component : components) {
        if (component->Field(QStringLiteral("CD_COMPONENT")).AsString() == code) return *component;
        if (!component->Composition().empty())
            if (const TCmpOrdMnfOrm& found = Find(component->Composition(), code);
                found.Field(QStringLiteral("CD_COMPONENT")).AsString() == code)
                return found;
    }
    return *components.front();
}

void SetText(TCustomOrm& record, const char* name, const QString& value) {
    WriteInEdit(record, [&] { record.Field(QLatin1String(name)).SetAsString(value); });
}

// A component of the item, not annulled, one of it.
TCmpOrdMnfOrm& AddComponent(TCmpOrdMnfList& list, const QString& code) {
    TCmpOrdMnfOrm& component = *list.emplace_back(std::make_unique<TCmpOrdMnfOrm>(Formats));
    component.New();
    component.Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
    component.Field(QStringLiteral("ANNULLED")).SetAsString(QStringLiteral("N"));
    component.Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(1);
    component.Post();
    return component;
}

class OrdersMnfModelTest : public ::testing::Test {
protected:
    OrdersMnfModelTest() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TOrdersMnfModel>(*Setup->DBController(), Formats, true);
        Model->SetShowMessage([this](const QString& text) { Messages << text; });
    }

    // An order of two lines, each deployed into TOP's tree, stored new.
    std::unique_ptr<TOrderMnfOrm> StoredOrder(const QString& id) {
        auto order = NewOrder(id);
        for (const char* drawing : {"1", "2"}) {
            TLinOrdMnfOrm& line =
                AddLine(*order, QStringLiteral("Wardrobe ") + QLatin1String(drawing), QLatin1String(drawing));
            Model->DeployComposition(line);
            line.SetSaveDeploy(true);
        }
        Calculate(*order);
        Model->SaveDocument(*Series, *order, TNumbering::nmFix, true);
        return order;
    }
    qint64 Rows(const QString& table, const QString& id) { return Db.Rows(table, id); }
    QStringList TreeRows(const QString& id, int line) {
        return Db.Column(
            QStringLiteral("SELECT CD_COMPONENT || '=' || LN_COMPOSITION || '/' || LN_PARENT || ':' || "
                           "COALESCE(PARENT_CD_COMPONENT, '-') || ':' || COALESCE(DESTINATION, '-') "
                           "FROM CMP_ORD_MNF WHERE ID_ORD_MNF = :id AND LN_ORD_MNF = :ln "
                           "ORDER BY LN_COMPOSITION"),
            {{"id", id}, {"ln", line}});
    }

    OrdersMnfDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TOrdersMnfModel> Model;
    QStringList Messages;
};

TEST_F(OrdersMnfModelTest, AStoredOrderComesBackWithItsLinesValuesAndTrees) {
    auto stored = StoredOrder(QStringLiteral("M1"));
    // Lines stored without a number take the next ones, and so does every component.
    EXPECT_EQ(Db.Column(QStringLiteral("SELECT DISTINCT LN_ORD_MNF FROM CMP_ORD_MNF ORDER BY 1")),
              (QStringList{"1", "2"}));
    EXPECT_EQ(TreeRows(QStringLiteral("M1"), 1),
              (QStringList{"P=2/-1:TOP:A1", "P1=3/2:P:-", "P11=4/3:P1:-", "Q=5/-1:TOP:A1"}));
    EXPECT_EQ(
        Db.Column(QStringLiteral("SELECT NM_PROPERTY || ':' || CD_PROPERTY_TYPE || '=' || PROPERTY_VALUE "
                                 "FROM LIN_ORD_MNF_PROPS WHERE LN_ORD_MNF = 2 ORDER BY NM_PROPERTY")),
        (QStringList{"1:LEN=30", "2:FIN=Oak"}));

    TOrdersMnfModel reader(*Setup->DBController(), Formats, true);
    auto order = reader.LoadDocument(QStringLiteral("M1"));
    EXPECT_EQ(Text(*order, "CD_CUSTOMER"), "C1");
    EXPECT_EQ(Text(*order, "DS_DOC_STATE"), "In course");
    EXPECT_EQ(Text(*order, "NM_ORD_MNF"), "1");
    ASSERT_EQ(order->Lines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        TLinOrdMnfOrm& line = *order->Lines[static_cast<size_t>(i)];
        EXPECT_TRUE(line.Composition().empty());
        EXPECT_EQ(Text(line, "HAS_COMPOSITION"), "Y");
        reader.LoadComposition(line);
        EXPECT_EQ(Text(line, "LN_ORD_MNF"), QString::number(i + 1));
        EXPECT_EQ(Text(line, "DESCRIPTION"), Text(*stored->Lines[static_cast<size_t>(i)], "DESCRIPTION"));
        EXPECT_EQ(Shape(line.Composition()), "P(P1(P11)) Q");
        EXPECT_EQ(Numbers(line.Composition()), "P=2/-1 P1=3/2 P11=4/3 Q=5/-1");
        // Property values come back by code; their item is the line's.
        EXPECT_EQ(Values(line), "FIN=Oak LEN=30");
        EXPECT_EQ(Text(*line.Properties().front(), "CD_ITEM"), "TOP");
        const TCmpOrdMnfOrm& p11 = Find(line.Composition(), QStringLiteral("P11"));
        EXPECT_EQ(p11.OwnerList(), &line.Composition()[0]->Composition()[0]->Composition());
        EXPECT_EQ(Text(p11, "QTY_QUANTITY"), "2");
        // The drawing in use chose the placement; the line's value LEN reached the formula.
        EXPECT_EQ(p11.Field(QStringLiteral("ROT_X_1")).AsInteger(), i == 0 ? 10 : 20);
        EXPECT_EQ(Find(line.Composition(), QStringLiteral("Q")).Field(QStringLiteral("DIM_Y")).AsInteger(),
                  60);
        EXPECT_EQ(Text(Find(line.Composition(), QStringLiteral("P")), "CD_FAMILY"), "F01");
    }

    // The copy keeps everything once the source is gone, and owns its own tree.
    auto copy = order->Clone();
    order.reset();
    ASSERT_EQ(copy->Lines.size(), 2u);
    const TLinOrdMnfOrm& line = *copy->Lines[1];
    EXPECT_EQ(Shape(line.Composition()), "P(P1(P11)) Q");
    EXPECT_EQ(Values(line), "FIN=Oak LEN=30");
    EXPECT_FALSE(line.SaveDeploy());
    EXPECT_EQ(line.Composition()[0]->OwnerList(), nullptr);
    EXPECT_EQ(line.Composition()[0]->LineState, rsUnchanged);
    EXPECT_EQ(Text(*line.Composition()[0]->Composition()[0], "ID_ORD_MNF"), "M1");
}

TEST_F(OrdersMnfModelTest, ACustomersWholeIbanIsSavedWithTheOrder) {
    auto order = NewOrder(QStringLiteral("M1"));
    TCustomerOrm customer(Formats);
    for (TOrmField* field : customer.Fields())
        field->SetRequired(false);
    customer.New();
    customer.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C1"));
    customer.Field(QStringLiteral("IBAN")).SetAsString(OrdersMnfDatabase::Iban);
    customer.Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
    customer.Field(QStringLiteral("PRICE_TYPE")).SetAsString(QStringLiteral("N"));
    customer.Post();
    TOrdersMnfModel::SetDataToCustomer(*order, customer);
    // A customer without a blocked flag or a tax regime gives "N".
    EXPECT_EQ(Text(*order, "ACCOUNT_BLOCKED"), "N");
    EXPECT_EQ(Text(*order, "VAT_REGIME"), "N");
    Calculate(*order);
    Model->SaveDocument(*Series, *order, TNumbering::nmFix, true);
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT IBAN FROM ORDERS_MNF")), OrdersMnfDatabase::Iban);
}

TEST_F(OrdersMnfModelTest, AFailedTreeWriteStoresNothingAndKeepsTheCounter) {
    Db.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    Db.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER REFUSE_TREE FOR CMP_ORD_MNF BEFORE INSERT AS BEGIN "
                                         "IF (NEW.LN_ORD_MNF = 2) THEN EXCEPTION E_REFUSED; END"));
    Setup = Db.NewSetup();
    Series = std::make_unique<TSeriesController>(*Setup);
    Model = std::make_unique<TOrdersMnfModel>(*Setup->DBController(), Formats, true);
    EXPECT_THROW(StoredOrder(QStringLiteral("M1")), EDatabaseError);
    for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "LIN_ORD_MNF_PROPS", "CMP_ORD_MNF"})
        EXPECT_EQ(Rows(QLatin1String(table), QStringLiteral("M1")), 0) << table;
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'OM'")), "0");
}

TEST_F(OrdersMnfModelTest, ATreeIsRewrittenOnlyWhenItWasLoadedOrDeployed) {
    StoredOrder(QStringLiteral("M1"));
    auto order = Model->LoadDocument(QStringLiteral("M1"));
    // Line 1: loaded, emptied and saved: its rows go.
    TLinOrdMnfOrm& emptied = *order->Lines[0];
    Model->LoadComposition(emptied);
    emptied.Composition().clear();
    emptied.SetSaveDeploy(true);
    emptied.LineState = rsModified;
    // Line 2: changed without its tree ever loaded, with or without the flag: its rows stay.
    TLinOrdMnfOrm& untouched = *order->Lines[1];
    SetText(untouched, "DESCRIPTION", QStringLiteral("Renamed"));
    untouched.LineState = rsModified;
    for (bool flag : {false, true}) {
        untouched.SetSaveDeploy(flag);
        Calculate(*order);
        Model->SaveDocument(*Series, *order, TNumbering::nmKeep, false);
        EXPECT_TRUE(TreeRows(QStringLiteral("M1"), 1).isEmpty());
        EXPECT_EQ(TreeRows(QStringLiteral("M1"), 2).size(), 4);
        emptied.LineState = rsModified;
        untouched.LineState = rsModified;
    }
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT DESCRIPTION FROM LIN_ORD_MNF WHERE LN_ORD_MNF = 2")),
              "Renamed");
    // The loaded line's values are written again with it; the other line keeps its own.
    for (int number : {1, 2})
        EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM LIN_ORD_MNF_PROPS WHERE LN_ORD_MNF = :ln"),
                           {{"ln", number}}),
                  2);

    // A line added to the stored order takes the next number, and so does its whole tree.
    auto grown = Model->LoadDocument(QStringLiteral("M1"));
    TLinOrdMnfOrm& added = AddLine(*grown, QStringLiteral("Added"));
    Model->DeployComposition(added);
    added.SetSaveDeploy(true);
    Calculate(*grown);
    Model->SaveDocument(*Series, *grown, TNumbering::nmKeep, false);
    EXPECT_EQ(TreeRows(QStringLiteral("M1"), 3).size(), 4);
    EXPECT_EQ(Text(*added.Composition()[0]->Composition()[0]->Composition()[0], "LN_ORD_MNF"), "3");

    // A deleted line leaves no value nor component behind.
    auto again = Model->LoadDocument(QStringLiteral("M1"));
    again->Lines[1]->LineState = rsDeleted;
    Calculate(*again);
    Model->SaveDocument(*Series, *again, TNumbering::nmKeep, false);
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE LN_ORD_MNF = 2")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM LIN_ORD_MNF_PROPS WHERE LN_ORD_MNF = 2")), 0);
    EXPECT_EQ(Rows(QStringLiteral("LIN_ORD_MNF"), QStringLiteral("M1")), 2);
}

TEST_F(OrdersMnfModelTest, DeleteRemovesTheSevenTablesRowsOrNoneOnAFailure) {
    QTemporaryDir folder;
    const QString Plan = folder.filePath(QStringLiteral("plan.pdf"));
    QFile file(Plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    StoredOrder(QStringLiteral("M1"));
    StoredOrder(QStringLiteral("M2"));
    for (const char* id : {"M1", "M2"}) {
        TOrdMnfColorList colors;
        colors.push_back(std::make_unique<TOrdMnfColorOrm>(Formats));
        colors.back()->New();
        colors.back()->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
        colors.back()->Post();
        Model->SaveOrdMnfColors(QLatin1String(id), colors);
        Db.Add(QStringLiteral("ORD_MNF_STATES"),
               {{"ID_ORD_MNF", QLatin1String(id)},
                {"CD_DOC_STATE", "IN_COURSE"},
                {"CD_USER", "U1"},
                {"DTT_CHANGE", QDateTime(QDate(2026, 12, 2), QTime(9, 0))}});
        Model->FilesOf(QLatin1String(id)).Import(Plan);
    }
    const QStringList tables{"ORDERS_MNF",        "ORD_MNF_COLORS", "ORD_MNF_STATES", "LIN_ORD_MNF",
                             "LIN_ORD_MNF_PROPS", "CMP_ORD_MNF",    "FILES_ORD_MNF"};
    const auto counts = [&](const QString& id) {
        QList<qint64> rows;
        for (const QString& table : tables)
            rows << Rows(table, id);
        return rows;
    };
    Model->RefreshOrdMnfStates(QStringLiteral("M1"));
    ASSERT_FALSE(Model->StatesEOF());
    EXPECT_EQ(Text(*Model->GetCurrentState(), "DS_DOC_STATE"), "In course");
    Model->NextState();
    EXPECT_TRUE(Model->StatesEOF());
    const QList<qint64> before = counts(QStringLiteral("M1"));
    EXPECT_EQ(before, (QList<qint64>{1, 1, 1, 2, 4, 8, 1}));

    Db.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    Db.DB().ExecuteDirect(QStringLiteral(
        "CREATE TRIGGER REFUSE_STATES FOR ORD_MNF_STATES BEFORE DELETE AS BEGIN EXCEPTION E_REFUSED; END"));
    try {
        Model->DeleteDocument(QStringLiteral("M1"));
        ADD_FAILURE() << "the delete went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
    EXPECT_EQ(counts(QStringLiteral("M1")), before);
    Db.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER REFUSE_STATES"));

    Model->DeleteDocument(QStringLiteral("M1"));
    EXPECT_EQ(counts(QStringLiteral("M1")), (QList<qint64>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(counts(QStringLiteral("M2")), before);

    const struct {
        std::function<void()> Call;
        QString Text;
    } refusals[] = {
        {[&] { Model->DeleteDocument(QStringLiteral("M1")); }, QStringLiteral("Record not found!")},
        {[&] { Model->LoadDocument(QStringLiteral("M1")); },
         QStringLiteral("Original document not found! M1")},
    };
    for (const auto& refusal : refusals) {
        try {
            refusal.Call();
            ADD_FAILURE() << refusal.Text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), refusal.Text);
        }
    }
}

TEST_F(OrdersMnfModelTest, OrderColoursAreReplacedWholeAndTheRestrictionBindsItsCodes) {
    Db.Exec(QStringLiteral("UPDATE COLORS SET ALPHA_COLOR = '#FFFFFFFF' WHERE CD_COLOR = 'WHT'"));
    StoredOrder(QStringLiteral("M1"));
    TOrdMnfColorList colors;
    for (const char* code : {"BLK", "WHT"}) {
        colors.push_back(std::make_unique<TOrdMnfColorOrm>(Formats));
        colors.back()->New();
        colors.back()->Field(QStringLiteral("CD_COLOR")).SetAsString(QLatin1String(code));
        colors.back()->Post();
    }
    Model->SaveOrdMnfColors(QStringLiteral("M1"), colors);
    QStringList listed;
    for (Model->GoFirstOrdMnfColor(); !Model->OrdMnfColorsEOF(); Model->NextOrdMnfColor()) {
        auto color = Model->GetCurrentOrdMnfColor();
        listed << Text(*color, "NM_COLOR") + u':' + Text(*color, "CD_COLOR") + u':' +
                      Text(*color, "ALPHA_COLOR");
    }
    EXPECT_EQ(listed, (QStringList{"1:BLK:#FF000000", "2:WHT:#FFFFFFFF"}));

    // A failing insert keeps the colours stored before.
    colors.push_back(std::make_unique<TOrdMnfColorOrm>(Formats));
    colors.back()->New();
    colors.back()->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("NOC"));
    colors.back()->Post();
    EXPECT_THROW(Model->SaveOrdMnfColors(QStringLiteral("M1"), colors), EDatabaseError);
    EXPECT_EQ(Rows(QStringLiteral("ORD_MNF_COLORS"), QStringLiteral("M1")), 2);

    Model->ResctrictColors({QStringLiteral("WHT"), QStringLiteral("X') OR ('1'='1")});
    ASSERT_EQ(Model->OfferedColors().size(), 1u);
    EXPECT_EQ(Model->OfferedColors().front().at(0).toString(), QStringLiteral("WHT"));
    EXPECT_EQ(Model->GetCurrentALPHA_COLOR(QStringLiteral("WHT")), QStringLiteral("#FFFFFFFF"));
    EXPECT_EQ(Model->GetCurrentALPHA_COLOR(QStringLiteral("BLK")), QStringLiteral("#FF000000"));
}

TEST_F(OrdersMnfModelTest, ANewOrderAndANewLineTakeTheirDefaults) {
    TOrderMnfOrm order(Formats);
    order.New();
    Model->SetDefaultValues(order);
    EXPECT_EQ(Text(order, "ID_ORD_MNF").size(), 32);
    EXPECT_EQ(Text(order, "CD_SERIES"), "OM");
    EXPECT_EQ(Text(order, "NM_ORD_MNF"), "1");
    EXPECT_EQ(Text(order, "CD_DOC_STATE"), "IN_COURSE");
    for (const char* column : {"VAT_REGIME", "ACCOUNT_BLOCKED", "SURCHARGE", "IS_CLAIM", "IS_URGENT"})
        EXPECT_EQ(Text(order, column), "N") << column;
    SetText(order, "CD_SCHEMA", QStringLiteral("DEF"));
    Db.AddPrice(QStringLiteral("DEF"), QStringLiteral("TOP"), QStringLiteral("99.5"));

    // The item's own tax; an item without one leaves the tax to be chosen.
    const struct {
        const char* Item;
        const char* Tax;
        const char* Rate;
        const char* Price;
    } cases[] = {{"TOP", "G", "21", "99.5"}, {"GHOST", "null", "null", "null"}};
    for (const auto& test : cases) {
        TLinOrdMnfOrm line(Formats);
        TOrdersMnfModel::SetDefaultLineValues(line, Text(order, "ID_ORD_MNF"));
        EXPECT_EQ(Text(line, "WHICH_DRAW"), "1");
        EXPECT_EQ(Text(line, "LN_ORD_MNF"), "-1");
        SetText(line, "CD_TAX", QStringLiteral("G"));
        // An item the database does not know, as a picker could still hand over.
        auto item = TItemsModel(Db.DB(), Formats, false).GetCurrent(QStringLiteral("TOP"));
        if (QLatin1String(test.Item) != QLatin1String("TOP"))
            SetText(*item, "CD_ITEM", QLatin1String(test.Item));
        Model->SetDataToLine(order, *item, line);
        EXPECT_EQ(Text(line, "CD_ITEM"), test.Item);
        EXPECT_EQ(Text(line, "QTY_QUANTITY"), "1");
        EXPECT_EQ(Text(line, "CD_TAX"), test.Tax) << test.Item;
        EXPECT_EQ(Text(line, "PRC_TAX"), test.Rate) << test.Item;
        EXPECT_EQ(Text(line, "PRI_UNIT"), test.Price) << test.Item;
    }
    EXPECT_EQ(Model->GetCD_TAX(QStringLiteral("UNKNOWN")), QString());
    EXPECT_EQ(Model->GetNextLN_NUMBER(QStringLiteral("NONE")), 1);
}

TEST_F(OrdersMnfModelTest, AComponentIsCheckedAgainstItsItem) {
    TCmpOrdMnfList list;
    TCmpOrdMnfOrm& component = AddComponent(list, QStringLiteral("NOPE"));
    EXPECT_FALSE(Model->ComponentBusinessRulesValidate(component));
    Db.AddItem(QStringLiteral("PAINTED"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("REQ")}});
    SetText(component, "CD_COMPONENT", QStringLiteral("PAINTED"));
    EXPECT_FALSE(Model->ComponentBusinessRulesValidate(component));
    SetText(component, "CD_COLOR", QStringLiteral("WHT"));
    EXPECT_TRUE(Model->ComponentBusinessRulesValidate(component));
    EXPECT_EQ(Messages, (QStringList{"This Item Code does not exists in database.",
                                     "It's necessary indicate a Item Color"}));
}

TEST_F(OrdersMnfModelTest, AComponentRedeployedFromItsItemTakesTheFirstStationOfItsPath) {
    auto order = NewOrder(QStringLiteral("M1"));
    TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Wardrobe"));
    auto item = TItemsModel(Db.DB(), Formats, false).GetCurrent(QStringLiteral("P"));
    auto component = Model->GetComponentFromItemData(*order, line, *item);
    EXPECT_EQ(Text(*component, "LN_COMPOSITION"), "-1");
    EXPECT_EQ(Text(*component, "ORIENTATION"), "H");
    EXPECT_EQ(Text(*component, "PRICE"), "null"); // no price of P in DEF
    SetText(*component, "MNF_PATH", QStringLiteral("A1-B2-C3"));
    Model->DeployComposition(Formats, line, *component);
    EXPECT_EQ(Shape(component->Composition()), "P1(P11)");
    EXPECT_EQ(component->Composition()[0]->OwnerList(), &component->Composition());
}

TEST_F(OrdersMnfModelTest, APropertyNamedLikeAnItemColumnWritesThatColumn) {
    auto order = NewOrder(QStringLiteral("M1"));
    TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Wardrobe"));
    auto property = line.Properties().front()->Clone();
    SetText(*property, "CD_PROPERTY_TYPE", QStringLiteral("DIM_X"));
    SetText(*property, "PROPERTY_VALUE", QStringLiteral("77"));
    line.Properties().push_back(std::move(property));
    line.LineState = rsUnchanged;
    Model->DeployComposition(line);
    EXPECT_EQ(Text(*line.Composition()[0], "DIM_X"), "77"); // not the line's 100
    EXPECT_EQ(Text(*line.Composition()[1], "DIM_Y"), "60");
    EXPECT_EQ(line.LineState, rsModified);
    EXPECT_EQ(line.Composition()[0]->LineState, rsNew);
}

TEST_F(OrdersMnfModelTest, TheReportsGetTheirTwentyOneDatasets) {
    StoredOrder(QStringLiteral("M1"));
    Model->LoadDocument(QStringLiteral("M1"));
    Model->InitializeReports();
    ASSERT_EQ(Model->ReportDataSets().size(), 21u);
    Model->FinalizeReports();
    EXPECT_TRUE(Model->ReportDataSets().empty());
}

TEST_F(OrdersMnfModelTest, AnOrdersTreeIsDrawnAsTheItemsConfiguration) {
    auto order = NewOrder(QStringLiteral("M1"));
    TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Wardrobe"));
    line.Properties().clear();
    SetText(line, "DIM_X", QString());
    Db.Exec(QStringLiteral("UPDATE ITEMS SET CD_COLOR = 'BLK', SCRIPT_DRAWING = 'cube([1,2,3]);' "
                           "WHERE CD_ITEM = 'P1'"));
    Db.AddPrice(QStringLiteral("DEF"), QStringLiteral("Q"), QStringLiteral("7.25"));
    Model->DeployComposition(line);

    TConfigurationsModel configurations(Db.DB(), Formats, true);
    auto root = TItemsModel(Db.DB(), Formats, false).GetCurrent(QStringLiteral("TOP"));
    WriteInEdit(*root, [&] {
        for (const char* column : {"QTY_QUANTITY", "CD_MNF_STATION", "PRICE", "DIM_X"})
            root->Field(QLatin1String(column)).Assign(line.Field(QLatin1String(column)));
    });
    TConfigurationsModel::TMembers members;
    configurations.LoadConfiguration(*root, members, QStringLiteral("A1"), QStringLiteral("Cutting"),
                                     QString());

    const auto flat = [](const TComponentOrm::TComposition& nodes) {
        QStringList rows;
        std::function<void(const TComponentOrm::TComposition&)> walk =
            [&](const TComponentOrm::TComposition& level) {
                for (const auto& node : level) {
                    QStringList values;
                    for (const char* column :
                         {"CD_COMPONENT", "DS_COMPONENT", "QTY_QUANTITY", "DIM_X", "DIM_Y", "CD_COLOR",
                          "PRICE", "COST", "ROT_X_1", "SCRIPT_DRAWING"})
                        values << Text(*node, column);
                    rows << values.join(u'|');
                    walk(node->Composition());
                }
            };
        walk(nodes);
        return rows;
    };
    TComponentOrm fromMembers(Formats);
    TComponentOrm fromOrder(Formats);
    configurations.CompositionToDeploy(Formats, fromMembers, members);
    configurations.CompositionToDeploy(Formats, fromOrder, line.Composition());
    EXPECT_EQ(flat(fromOrder.Composition()), flat(fromMembers.Composition()));
    EXPECT_EQ(flat(fromOrder.Composition()).size(), 4);

    TConfigurationDeploy deploy(configurations);
    for (bool painted : {false, true}) {
        TComponentOrm::TComposition byMembers;
        TComponentOrm::TComposition byOrder;
        if (painted) {
            deploy.SetShowSelected(true);
            deploy.SetDeploy(byMembers, members, QStringLiteral("SEL"), true);
            deploy.SetDeploy(byOrder, line.Composition(), QStringLiteral("SEL"), true);
        } else {
            deploy.SetDeploy(byMembers, members);
            deploy.SetDeploy(byOrder, line.Composition());
        }
        EXPECT_EQ(flat(byOrder), flat(byMembers)) << painted;
        EXPECT_EQ(flat(byOrder).size(), 4);
    }
}

// What a line's pieces were deployed from is kept with it: read back unchanged (a measure
// with more decimals than its column keeps too) it is no line changed since. A value the
// deployment reads changed in the database (a property value, the quantity) is told by the
// stored search of the order's pieces and by the line as loaded, before and after its tree
// is read; deployed again it is none. A line deployed before the values were kept is none.
TEST_F(OrdersMnfModelTest, ALineChangedSinceItsDeploymentIsToldAsStoredAndAsLoaded) {
    auto order = NewOrder(QStringLiteral("M1"));
    for (const char* width : {"100.12345", "100"}) {
        TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Wardrobe"));
        SetText(line, "DIM_X", QLatin1String(width));
        Model->DeployComposition(line);
        line.SetSaveDeploy(true);
    }
    Calculate(*order);
    Model->SaveDocument(*Series, *order, TNumbering::nmFix, true);
    const auto stored = [this] {
        return LineDeployment::Stored(*Setup->DBController(), {QStringLiteral("WHERE C.ID_ORD_MNF = :prmID")},
                                      {{QStringLiteral("prmID"), QStringLiteral("M1")}});
    };
    EXPECT_TRUE(stored().empty());
    TOrdersMnfModel reader(*Setup->DBController(), Formats, true);
    const auto unchanged = reader.LoadDocument(QStringLiteral("M1"));
    for (const auto& line : unchanged->Lines)
        EXPECT_TRUE(LineDeployment::ChangesOf(*line).empty());

    Db.Exec("UPDATE LIN_ORD_MNF_PROPS SET PROPERTY_VALUE = '45' WHERE LN_ORD_MNF = 1 AND CD_PROPERTY_TYPE = "
            "'LEN'");
    Db.Exec("UPDATE LIN_ORD_MNF SET QTY_QUANTITY = 3 WHERE LN_ORD_MNF = 2");
    const std::vector<TChangedLine> changed = stored();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].Order, QStringLiteral("OM-1"));
    EXPECT_EQ(changed[0].Line, 1);
    EXPECT_EQ(changed[0].Item, QStringLiteral("TOP"));
    EXPECT_EQ(LineDeployment::Described(TLanguageLocation::en_GB, changed[0].Changes),
              QStringLiteral("Type LEN 30 → 45"));
    EXPECT_EQ(LineDeployment::Described(TLanguageLocation::es_ES, changed[1].Changes),
              QStringLiteral("Cantidad 2 → 3"));
    EXPECT_EQ(
        LineDeployment::Warning(TLanguageLocation::en_GB, {changed[0]}, LineDeployment::TRefused::rPrint),
        QStringLiteral("Order OM-1, line 1 (TOP): Type LEN 30 → 45 since its deployment, whose pieces are "
                       "still those of before. Nothing was printed: deploy the line again with \"Deploy "
                       "Config.\"."));
    EXPECT_EQ(
        LineDeployment::Warning(TLanguageLocation::es_ES, changed, LineDeployment::TRefused::rDrawing),
        QStringLiteral("2 líneas han cambiado desde su despiece, cuyas piezas son aún las de antes: Pedido "
                       "OM-1, línea 1 (TOP): Type LEN 30 → 45; Pedido OM-1, línea 2 (TOP): Cantidad 2 → 3. "
                       "No se dibuja: despliegue esas líneas de nuevo con «Desplegar Config.»."));

    auto loaded = reader.LoadDocument(QStringLiteral("M1"));
    TLinOrdMnfOrm& first = *loaded->Lines[0];
    EXPECT_EQ(LineDeployment::Described(TLanguageLocation::en_GB, LineDeployment::ChangesOf(first)),
              QStringLiteral("Type LEN 30 → 45"));
    reader.LoadComposition(first);
    EXPECT_EQ(LineDeployment::Described(TLanguageLocation::en_GB, LineDeployment::ChangesOf(first)),
              QStringLiteral("Type LEN 30 → 45"));
    reader.DeployComposition(first);
    first.SetSaveDeploy(true);
    EXPECT_TRUE(LineDeployment::ChangesOf(first).empty());
    reader.SaveDocument(*Series, *loaded, TNumbering::nmFix, false);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].Line, 2);

    Db.Exec("UPDATE LIN_ORD_MNF SET DEPLOYED_FROM = NULL WHERE LN_ORD_MNF = 2");
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(LineDeployment::ChangesOf(*reader.LoadDocument(QStringLiteral("M1"))->Lines[1]).empty());
}

// The kept values and what differs from them, case by case.
TEST(LineDeploymentTest, ChangesAreTheValuesThatDiffer) {
    const auto inputs = [](const QString& AWidth, const QList<std::pair<QString, QString>>& AProperties) {
        return LineDeployment::InputsOf(
            [&AWidth](const char* AColumn) {
                return QLatin1String(AColumn) == QLatin1String("DIM_X") ? QVariant(AWidth) : QVariant();
            },
            AProperties);
    };
    const QHash<QString, QString> names{{QStringLiteral("FIN"), QStringLiteral("Finish")}};
    struct TCase {
        const char* Name;
        QString Was, Now;
        QString Described;
    };
    const TCase cases[] = {
        {"a measure to the thousandth", inputs("800.0004", {}), inputs("800", {}), ""},
        {"a measure changed by a thousandth", inputs("800", {}), inputs("800.001", {}),
         "Measure X 800 → 800.001"},
        {"a property value of many lines and signs", inputs("1", {{"FIN", "a=b\nc\\"}}),
         inputs("1", {{"FIN", "a=b\nc\\"}}), ""},
        {"a property value changed", inputs("1", {{"FIN", "a=b\nc"}}), inputs("1", {{"FIN", "a=b"}}),
         "Finish a=b\nc → a=b"},
        {"a property the line took since", inputs("1", {}), inputs("1", {{"LEN", "30"}}), "LEN – → 30"},
        {"their order is not theirs", inputs("1", {{"LEN", "1"}, {"FIN", "x"}}),
         inputs("1", {{"FIN", "x"}, {"LEN", "1"}}), ""},
        {"nothing kept", QString(), inputs("1", {}), ""},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(LineDeployment::Described(TLanguageLocation::en_GB,
                                            LineDeployment::Changes(test.Was, test.Now, names)),
                  test.Described)
            << test.Name;
}

TEST(OrdersMnfRecordsTest, PriceSumsCountTheLeavesOnly) {
    TLinOrdMnfOrm line(Formats);
    TOrdersMnfModel::SetDefaultLineValues(line, QStringLiteral("M1"));
    SetText(line, "PRICE", QStringLiteral("40"));
    EXPECT_EQ(line.GetSUM_PRICES(), TFixed::Parse(u"40"));
    const auto component = [](TCmpOrdMnfList& list, const char* price, const char* cost) -> TCmpOrdMnfOrm& {
        TCmpOrdMnfOrm& made = AddComponent(list, QStringLiteral("P"));
        if (price) SetText(made, "PRICE", QLatin1String(price));
        if (cost) SetText(made, "COST", QLatin1String(cost));
        return made;
    };
    TCmpOrdMnfOrm& middle = component(line.Composition(), "1000", "1000");
    component(middle.Composition(), "2.5", nullptr);
    component(middle.Composition(), nullptr, "3");
    component(line.Composition(), "0.0001", "1");
    EXPECT_EQ(middle.GetSUM_PRICES(), TFixed::Parse(u"2.5"));
    EXPECT_EQ(middle.GetSUM_COSTS(), TFixed::Parse(u"3"));
    EXPECT_EQ(line.GetSUM_PRICES(), TFixed::Parse(u"2.5001"));
}

TEST(OrdersMnfStatementsTest, TheLinesFlagIsNationalTextOnSqlServer) {
    EXPECT_EQ(DMOrdersMnf::LineFacts(TDBType::dbtMSSQL).join(u'\n'),
              QStringLiteral(
                  "SELECT LIN.LN_ORD_MNF, CLR.ALPHA_COLOR, BAT.NM_BATCH,\n"
                  "CASE WHEN EXISTS (SELECT 1 FROM CMP_ORD_MNF CMP WHERE CMP.ID_ORD_MNF = LIN.ID_ORD_MNF "
                  "AND CMP.LN_ORD_MNF = LIN.LN_ORD_MNF)\n"
                  "THEN CAST('Y' AS NVARCHAR) ELSE CAST('N' AS NVARCHAR) END AS HAS_COMPOSITION\n"
                  "FROM LIN_ORD_MNF LIN\n"
                  "LEFT JOIN COLORS CLR ON CLR.CD_COLOR = LIN.CD_COLOR\n"
                  "LEFT JOIN BATCHES BAT ON BAT.ID_BATCH = LIN.ID_BATCH\n"
                  "WHERE LIN.ID_ORD_MNF = :prmID_ORD_MNF\n"
                  "ORDER BY LIN.LN_ORD_MNF"));
    EXPECT_TRUE(DMOrdersMnf::LineFacts(TDBType::dbtFirebird)
                    .join(u' ')
                    .contains(QStringLiteral("THEN 'Y' ELSE 'N'")));
}

TEST(OrdersMnfSearchesTest, OneStartWritesTheOrderListsDefaultSearches) {
    OrdersMnfDatabase db;
    RegisterManufacturingListQueries();
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCHS WHERE CD_SEARCH = 'ORDERS_MNF'")), 0);
    EXPECT_EQ(TToolsSearchsModel(db.DB(), Formats, true).CheckEmptySearchInformation(), 1);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCHS WHERE CD_SEARCH = 'ORDERS_MNF'")), 1);
    EXPECT_GT(db.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'ORDERS_MNF'")),
              10);
    EXPECT_EQ(TToolsSearchsModel(db.DB(), Formats, true).CheckEmptySearchInformation(), 0);
}

} // namespace
