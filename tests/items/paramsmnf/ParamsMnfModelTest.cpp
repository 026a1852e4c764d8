#include "Corvelan.ORMClasses.h"
#include "ModelParamsMnf.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

class ParamsMnfModelTest : public ::testing::Test {
protected:
    std::unique_ptr<TParamsMnfModel> Model() {
        return std::make_unique<TParamsMnfModel>(FDB.DB(), TDisplayFormats(), true);
    }
    qint64 Versions() { return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM PARAMS_MNF")); }
    QString FirstColor() { return FDB.Column(QStringLiteral("SELECT MIN(CD_COLOR) FROM COLORS")).value(0); }

    EnterpriseCopy FDB;
};

// A record of another shape whose opacity is no number.
class TForeignParams : public TCustomOrm {
public:
    TForeignParams() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        DeclareColumns({{QStringLiteral("ORDERS_OPACITY"), ftWideString, 10, false},
                        {QStringLiteral("MESASURES_UNIT_LENGTH"), ftWideString, 3, false}});
    }
};

TEST_F(ParamsMnfModelTest, EverySaveAddsTheVersionInForceAndKeepsTheOlderOnes) {
    auto model = Model();
    const qint64 before = Versions();
    ASSERT_GE(before, 1);
    const auto initial = model->GetCurrent();
    EXPECT_EQ(initial->Field(QStringLiteral("CD_USER")).AsString(), QStringLiteral("CREATION"));
    EXPECT_EQ(initial->Field(QStringLiteral("CFG_TOP_OPACITY")).AsInteger(), 70);
    EXPECT_EQ(initial->Field(QStringLiteral("MESASURES_UNIT_LENGTH")).AsString(), QStringLiteral("mm"));

    auto edited = initial->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("CD_COLOR_RAW")).SetAsString(FirstColor());
    edited->Field(QStringLiteral("CD_COLOR_SELECTED")).SetAsString(FirstColor());
    edited->Field(QStringLiteral("ITEMS_OPACITY")).SetAsInteger(40);
    edited->Post();
    model->Save(*edited, QStringLiteral("ANNA"));
    EXPECT_EQ(model->GetRawColor(), FirstColor());

    edited->Edit();
    edited->Field(QStringLiteral("CD_COLOR_RAW")).Clear();
    edited->Post();
    model->Save(*edited, QStringLiteral("BERT"));
    EXPECT_EQ(Versions(), before + 2);
    const auto current = Model()->GetCurrent();
    EXPECT_EQ(current->Field(QStringLiteral("CD_USER")).AsString(), QStringLiteral("BERT"));
    EXPECT_EQ(current->Field(QStringLiteral("ITEMS_OPACITY")).AsInteger(), 40);
    EXPECT_GT(current->Field(QStringLiteral("CD_PARAMS_MNF")).AsInteger(),
              initial->Field(QStringLiteral("CD_PARAMS_MNF")).AsInteger());
    EXPECT_EQ(Model()->GetRawColor(), QString());
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_USER FROM PARAMS_MNF ORDER BY CD_PARAMS_MNF")),
              (QStringList{QStringLiteral("CREATION"), QStringLiteral("ANNA"), QStringLiteral("BERT")}));
}

TEST_F(ParamsMnfModelTest, AValueThatCannotBeTakenStoresNothing) {
    auto model = Model();
    const qint64 before = Versions();
    TForeignParams foreign;
    foreign.New();
    foreign.Field(QStringLiteral("ORDERS_OPACITY")).SetAsString(QStringLiteral("lots"));
    foreign.Field(QStringLiteral("MESASURES_UNIT_LENGTH")).SetAsString(QStringLiteral("cm"));
    foreign.Post();
    EXPECT_ANY_THROW(model->Save(foreign, QStringLiteral("ANNA")));
    EXPECT_EQ(Versions(), before);
}

TEST_F(ParamsMnfModelTest, WithoutAVersionTheReadersGetAnEmptyRecord) {
    FDB.Exec(QStringLiteral("DELETE FROM PARAMS_MNF"));
    auto model = Model();
    EXPECT_TRUE(model->TableIsEmpty());
    const auto current = model->GetCurrent();
    EXPECT_EQ(current->Field(QStringLiteral("CD_PARAMS_MNF")).AsInteger(), -1);
    EXPECT_TRUE(current->Field(QStringLiteral("SHOW_SELECTED_ONE")).IsNull());
    EXPECT_EQ(model->GetRawColor(), QString());
}

} // namespace
