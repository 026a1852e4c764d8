#include "ConfigMemberFields.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "MnfCatalogsDatabase.h"
#include "ModelSynonyms.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SynonymsModelTest : public ::testing::Test {
protected:
    void Open() {
        FModel = std::make_unique<TSynonymsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    std::unique_ptr<TCustomOrm> Record(const QString& field, const QString& synonym, const QString& two = {}) {
        auto record = FModel->NewRecord();
        record->New();
        record->Field(QStringLiteral("FIELD_NAME")).SetAsString(field);
        if (!synonym.isEmpty()) record->Field(QStringLiteral("SYNONYM_NAME")).SetAsString(synonym);
        if (!two.isEmpty()) record->Field(QStringLiteral("SYNONYM_TWO")).SetAsString(two);
        return record;
    }

    MnfCatalogsDatabase FDB;
    std::unique_ptr<TSynonymsModel> FModel;
    QStringList FShown;
};

} // namespace

TEST(ConfigMemberFieldsTest, FormulaFieldsAreTheConfigurationRowsInOrderWithTheTwoSums) {
    const QStringList expected{
        "QTY_QUANTITY", "CD_COMPONENT", "DIM_X",   "DIM_Y",      "DIM_Z",       "ROT_X_1",    "ROT_Y_1",
        "ROT_Z_1",      "POS_X_1",      "POS_Y_1", "POS_Z_1",    "ROT_X_2",     "ROT_Y_2",    "ROT_Z_2",
        "POS_X_2",      "POS_Y_2",      "POS_Z_2", "ROT_X_3",    "ROT_Y_3",     "ROT_Z_3",    "POS_X_3",
        "POS_Y_3",      "POS_Z_3",      "CD_COLOR", "PROGRAM_ID", "PRICE",      "COST",       "EXPLANATION",
        "SUM_PRICES",   "SUM_COSTS"};
    EXPECT_EQ(ConfigMemberFormulaFieldNames(), expected);
    // Derived from a record's field order: other columns are skipped, the prefix is exact.
    EXPECT_EQ(FormulaFieldNames({"CD_PARENT", "FORMULA_DIM_X", "formula_DIM_Y", "DIM_X", "FORMULA_NEW"}),
              (QStringList{"DIM_X", "NEW", "SUM_PRICES", "SUM_COSTS"}));
}

TEST_F(SynonymsModelTest, EmptyTableGivesAnEmptyDictionaryAndEveryFieldUnassigned) {
    Open();
    EXPECT_TRUE(FModel->GetSynonyms().isEmpty());
    EXPECT_EQ(FModel->UnassignedFields(), ConfigMemberFormulaFieldNames());
    EXPECT_EQ(FModel->UnassignedFields().size(), 30);
}

TEST_F(SynonymsModelTest, DictionaryHasExactKeysTrimmedValuesAndIsReadAfresh) {
    FDB.AddSynonym(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"));
    FDB.AddSynonym(QStringLiteral(" DIM_Y"), QStringLiteral(" ALTO "), QStringLiteral(" HEIGHT "));
    FDB.AddSynonym(QStringLiteral("SUM_PRICES"), QStringLiteral("PVP"), QStringLiteral("   "));
    Open();
    const auto synonyms = std::make_shared<const TSynonymDictionary>(FModel->GetSynonyms());
    ASSERT_EQ(synonyms->size(), 3);
    EXPECT_EQ(synonyms->value(QStringLiteral("DIM_X")).SynonymName, QStringLiteral("ANCHO"));
    EXPECT_EQ(synonyms->value(QStringLiteral("DIM_X")).SynonymTwo, QString());
    EXPECT_FALSE(synonyms->contains(QStringLiteral("dim_x")));
    EXPECT_EQ(synonyms->value(QStringLiteral("DIM_Y")).SynonymName, QStringLiteral("ALTO"));
    EXPECT_EQ(synonyms->value(QStringLiteral("DIM_Y")).SynonymTwo, QStringLiteral("HEIGHT"));
    EXPECT_EQ(synonyms->value(QStringLiteral("SUM_PRICES")).SynonymTwo, QString());
    // DIM_X and DIM_Y leave the unassigned list; the sums never do.
    EXPECT_FALSE(FModel->UnassignedFields().contains(QStringLiteral("DIM_X")));
    EXPECT_FALSE(FModel->UnassignedFields().contains(QStringLiteral("DIM_Y")));
    EXPECT_TRUE(FModel->UnassignedFields().contains(QStringLiteral("SUM_PRICES")));
    EXPECT_EQ(FModel->AssignedSynonyms(), (QStringList{"ALTO", "ANCHO", "PVP"}));

    // The held dictionary is the caller's; a later change shows only in a new one.
    FDB.Exec(QStringLiteral("DELETE FROM SYNONYMS WHERE FIELD_NAME = 'DIM_X'"));
    EXPECT_TRUE(synonyms->contains(QStringLiteral("DIM_X")));
    EXPECT_FALSE(FModel->GetSynonyms().contains(QStringLiteral("DIM_X")));
}

TEST_F(SynonymsModelTest, TwoRowsOfOneTrimmedFieldNameFail) {
    FDB.AddSynonym(QStringLiteral("DIM_Z"), QStringLiteral("FONDO"));
    FDB.AddSynonym(QStringLiteral(" DIM_Z"), QStringLiteral("DEPTH"));
    Open();
    EXPECT_THROW(FModel->GetSynonyms(), Exception);
}

TEST_F(SynonymsModelTest, HeadlessServiceReadsTheSettingsConnection) {
    FDB.AddSynonym(QStringLiteral("PRICE"), QStringLiteral("PRECIO"));
    TSetup setup;
    setup.SetDBController(FDB.NewController());
    const TSynonymsService service(setup);
    EXPECT_EQ(service.GetSynonyms().value(QStringLiteral("PRICE")).SynonymName, QStringLiteral("PRECIO"));
}

TEST_F(SynonymsModelTest, RulesRefuseNamesThatWouldRewriteOtherFormulas) {
    FDB.AddSynonym(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"));
    FDB.AddSynonym(QStringLiteral("DIM_Y"), QStringLiteral("ALTO"), QStringLiteral("HEIGHT"));
    Open();
    struct TCase {
        QString Field, Synonym, Two, EditedRow;
        TSynonymRule Rule;
        QString Shown;
    };
    using R = TSynonymRule;
    const QList<TCase> cases{
        {"", "A", "", "", R::srFieldNameEmpty, "The Field Name must not be empty."},
        {"DIM_Z", "", "", "", R::srSynonymEmpty, "The synonym must not be empty."},
        {"WIDTH", "A", "", "", R::srFieldNameNotInList, "The Field Name must exists in the bottom list."},
        {"DIM_Z", "DIM_Y", "", "", R::srSynonymIsAField, "The Synonym must not be a Field Name."},
        {"DIM_X", "ANCHO", "DIM_Y", "DIM_X", R::srSynonymIsAField, "The Synonym must not be a Field Name."},
        {"DIM_Z", "ANCHO", "", "", R::srSynonymRepeated, "The Synonym must not be Repeated."},
        {"DIM_Z", "height", "", "", R::srSynonymRepeated, "The Synonym must not be Repeated."},
        {"DIM_Z", "FONDO", "ALTO", "", R::srSynonymRepeated, "The Synonym must not be Repeated."},
        {"DIM_Z", "FONDO", "FONDO", "", R::srSynonymRepeated, "The Synonym must not be Repeated."},
        {"DIM_X", "ALTO", "", "DIM_X", R::srSynonymRepeated, "The Synonym must not be Repeated."},
        {"DIM_Z", "A-B", "", "", R::srInvalidCharacter, "Synoym Name contains invalid character: -"},
        {"DIM_Z", "A B", "", "", R::srInvalidCharacter, "Synoym Name contains invalid character:  "},
        {"DIM_Z", "A/B", "", "", R::srInvalidCharacter, "Synoym Name contains invalid character: /"},
        {"DIM_Z", "FONDO", "2X", "", R::srInvalidCharacter, "Synonym Two contains invalid character: 2"},
        {"DIM_Z", "FONDO", "X.Y", "", R::srInvalidCharacter, "Synonym Two contains invalid character: ."},
        {"dim_z", "FONDO", "", "", R::srInvalidCharacter, "Field Name contains invalid character: d"},
        {"DIM_Z", "ANCHO_2", "", "", R::srValid, ""},
        {"DIM_X", "ANCHO", "ANCHURA", "DIM_X", R::srValid, ""},
        {"DIM_Y", "HEIGHT", "ALTO", "DIM_Y", R::srValid, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Field + u'/' + c.Synonym + u'/' + c.Two).toStdString());
        FShown.clear();
        FModel->SetEditedRow(c.EditedRow);
        auto record = Record(c.Field, c.Synonym, c.Two);
        EXPECT_EQ(FModel->BusinessRulesValidate(*record), c.Rule == R::srValid);
        EXPECT_EQ(FModel->CheckRules(*record), c.Rule);
        EXPECT_EQ(FShown.value(0), c.Shown);
    }
}

TEST_F(SynonymsModelTest, RuleTextsFollowTheLanguage) {
    Open();
    FModel->SetLanguage(TLanguageLocation::es_ES);
    EXPECT_EQ(FModel->RuleText(TSynonymRule::srSynonymRepeated), QStringLiteral("El Sinónimo no debe ser Repetido."));
    EXPECT_EQ(FModel->RuleText(TSynonymRule::srSynonymEmpty), QStringLiteral("El sínónimo no puede quedar vacio."));
}

TEST_F(SynonymsModelTest, WritesRefillTheListsAndTheDictionary) {
    Open();
    auto record = Record(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"));
    record->Post();
    FModel->Insert(*record);
    EXPECT_FALSE(FModel->UnassignedFields().contains(QStringLiteral("DIM_X")));
    EXPECT_EQ(FModel->AssignedSynonyms(), QStringList{"ANCHO"});

    // Only the second synonym changes; the first stays.
    auto changed = Record(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"), QStringLiteral("WIDTH"));
    changed->Post();
    FModel->Update(*changed, *record);
    EXPECT_EQ(FModel->GetSynonyms().value(QStringLiteral("DIM_X")).SynonymName, QStringLiteral("ANCHO"));
    EXPECT_EQ(FModel->GetSynonyms().value(QStringLiteral("DIM_X")).SynonymTwo, QStringLiteral("WIDTH"));

    FModel->Delete(*changed);
    EXPECT_TRUE(FModel->GetSynonyms().isEmpty());
    EXPECT_TRUE(FModel->UnassignedFields().contains(QStringLiteral("DIM_X")));
    EXPECT_THROW(
        {
            try {
                FModel->Delete(*changed);
            } catch (const Exception& failure) {
                EXPECT_EQ(failure.Message(), QStringLiteral("Record not Found"));
                throw;
            }
        },
        Exception);
}

TEST_F(SynonymsModelTest, SearchFindsASecondSynonymWhateverItsCase) {
    FDB.AddSynonym(QStringLiteral("DIM_X"), QStringLiteral("ANCHO"));
    FDB.AddSynonym(QStringLiteral("DIM_Y"), QStringLiteral("ALTO"), QStringLiteral("HEIGHT"));
    Open();
    FModel->ExecuteSearch(QStringLiteral("heig"));
    QStringList found;
    for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
        found << FModel->GetCurrentRecord()->Field(QStringLiteral("FIELD_NAME")).AsString();
    EXPECT_EQ(found, QStringList{"DIM_Y"});
}
