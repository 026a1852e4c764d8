// The composition query on an embedded enterprise database.
#include "CompositionsDatabase.h"
#include "Corvelan.BulkCriteria.h"
#include "ModelQueryDeployments.h"

#include <gtest/gtest.h>

namespace {

class QueryDeploymentsModelTest : public ::testing::Test {
protected:
    void SetUp() override { CompositionsDatabase::Fill(FDB); }

    // "PARENT/NUMBER" of each listed row, in list order.
    QStringList Search(std::initializer_list<std::pair<const char*, const char*>> ACriteria,
                       const QString& AOrderBy = QStringLiteral("COM.CD_PARENT")) {
        TQueryDeploymentSearchOrm criteria{TDisplayFormats()};
        criteria.New();
        for (const auto& [field, value] : ACriteria)
            criteria.Field(QLatin1String(field)).SetAsString(QString::fromUtf8(value));
        criteria.Post();
        FModel.ClearResults();
        FModel.ExecuteSearch(criteria, FMemo, AOrderBy, FCount);
        return Listed();
    }
    QStringList Listed() {
        QStringList rows;
        for (; !FModel.FEOF; FModel.Next()) {
            const auto record = FModel.GetCurrent();
            rows << record->Field("CD_PARENT").AsString() + "/" + record->Field("NM_COMPONENT").AsString();
        }
        return rows;
    }

    EnterpriseCopy FDB;
    TQueryDeploymentsModel FModel{FDB.DB(), TDisplayFormats(), true};
    QStringList FMemo;
    int FCount = -1;
};

TEST_F(QueryDeploymentsModelTest, CriteriaChooseTheRows) {
    struct TCase {
        std::initializer_list<std::pair<const char*, const char*>> Criteria;
        QStringList Rows;
    };
    const TCase cases[] = {
        {{}, {"ARM01/1", "TAB01/1", "TAB01/2", "TAB02/1", "ZZZ99/1"}},
        {{{"CD_PARENT", "TAB*"}}, {"TAB01/1", "TAB01/2", "TAB02/1"}},
        {{{"CD_PARENT", "TAB*"}, {"NOT_CD_PARENT", "Y"}}, {"ARM01/1", "ZZZ99/1"}},
        {{{"FORMULA_CD_COMPONENT", "CANT?"}, {"NOT_CD_COMPONENT", "Y"}}, {"ARM01/1", "TAB01/2"}},
        // Compared as text: "10" and "1" come before "2".
        {{{"FORMULA_QTY_QUANTITY", "<2"}}, {"TAB01/2", "TAB02/1"}},
        {{{"FORMULA_QTY_QUANTITY", "2"}}, {"ARM01/1", "TAB01/1"}},
        {{{"FORMULA_DIM_X", "FRENTE*"}, {"FORMULA_DIM_Z", "ALTO"}}, {"TAB01/1", "TAB02/1"}},
        {{{"FORMULA_DIM_Y", "FONDO"}, {"NOT_FORMULA_DIM_Y", "Y"}}, {"ARM01/1", "TAB01/2", "ZZZ99/1"}},
        // A typed quote is a value, not SQL.
        {{{"CD_PARENT", "X' OR '1'='1"}}, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Search(c.Criteria), c.Rows) << c.Rows.join(',').toStdString();
        EXPECT_EQ(FCount, c.Rows.size());
    }
}

TEST_F(QueryDeploymentsModelTest, TheListShowsTheParentsDescriptionAndTheStatementThatRan) {
    Search({}, QString());
    FModel.ClearResults();
    TQueryDeploymentSearchOrm criteria{TDisplayFormats()};
    criteria.New();
    criteria.Post();
    FModel.ExecuteSearch(criteria, FMemo, QStringLiteral("ITM.DS_ITEM"), FCount);
    QStringList descriptions;
    for (; !FModel.FEOF; FModel.Next())
        descriptions << FModel.GetCurrent()->Field("DS_PARENT").AsString();
    EXPECT_EQ(descriptions, (QStringList{"", "Armario", "Tablero 19", "Tablero 19", "Tablero 30"}));
    EXPECT_FALSE(FMemo.join(' ').contains("WHERE"));
    EXPECT_TRUE(FMemo.last().startsWith("ORDER BY ITM.DS_ITEM"));

    Search({{"CD_PARENT", "TAB*"}});
    EXPECT_TRUE(FMemo.join(' ').contains("WHERE")) << FMemo.join('\n').toStdString();
    EXPECT_TRUE(FMemo.join(' ').contains("TAB%")) << FMemo.join('\n').toStdString();
}

TEST_F(QueryDeploymentsModelTest, SearchesAddUpUntilTheResultsAreCleared) {
    TQueryDeploymentSearchOrm criteria{TDisplayFormats()};
    criteria.New();
    criteria.Field("CD_PARENT").SetAsString("ARM*");
    criteria.Post();
    FModel.ExecuteSearch(criteria, FMemo, QString(), FCount);
    FModel.ExecuteSearch(criteria, FMemo, QString(), FCount);
    EXPECT_EQ(Listed(), (QStringList{"ARM01/1", "ARM01/1"}));
}

TEST_F(QueryDeploymentsModelTest, AMalformedQuantityIsRefusedBeforeAnySQL) {
    TQueryDeploymentSearchOrm criteria{TDisplayFormats()};
    criteria.New();
    criteria.Field("FORMULA_QTY_QUANTITY").SetAsString("<");
    criteria.Post();
    FMemo = QStringList{"before"};
    EXPECT_THROW(FModel.ExecuteSearch(criteria, FMemo, QString(), FCount), EInvalidCriterion);
    EXPECT_EQ(FMemo, QStringList{"before"});
    EXPECT_TRUE(FModel.FEOF);
    // An order that is none of the list's columns is refused too.
    criteria.Edit();
    criteria.Field("FORMULA_QTY_QUANTITY").Clear();
    criteria.Post();
    EXPECT_ANY_THROW(FModel.ExecuteSearch(criteria, FMemo, QStringLiteral("1; DELETE FROM ITEMS"), FCount));
}

} // namespace
