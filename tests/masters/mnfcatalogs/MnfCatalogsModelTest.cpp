#include "ConfigMemberFields.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "MnfCatalogsDatabase.h"
#include "ModelPackageTypes.h"
#include "ModelSynonyms.h"
#include "ModelWarnings.h"
#include "NamedColors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SynonymsModelTest : public ::testing::Test {
protected:
    void Open() {
        FModel = std::make_unique<TSynonymsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    std::unique_ptr<TCustomOrm> Record(const QString& field, const QString& synonym,
                                       const QString& two = {}) {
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
    const QStringList expected{"QTY_QUANTITY", "CD_COMPONENT", "DIM_X",       "DIM_Y",      "DIM_Z",
                               "ROT_X_1",      "ROT_Y_1",      "ROT_Z_1",     "POS_X_1",    "POS_Y_1",
                               "POS_Z_1",      "ROT_X_2",      "ROT_Y_2",     "ROT_Z_2",    "POS_X_2",
                               "POS_Y_2",      "POS_Z_2",      "ROT_X_3",     "ROT_Y_3",    "ROT_Z_3",
                               "POS_X_3",      "POS_Y_3",      "POS_Z_3",     "CD_COLOR",   "PROGRAM_ID",
                               "PRICE",        "COST",         "EXPLANATION", "SUM_PRICES", "SUM_COSTS"};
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
    EXPECT_EQ(FModel->RuleText(TSynonymRule::srSynonymRepeated),
              QStringLiteral("El Sinónimo no debe ser Repetido."));
    EXPECT_EQ(FModel->RuleText(TSynonymRule::srSynonymEmpty),
              QStringLiteral("El sínónimo no puede quedar vacio."));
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
    FModel->Update(*changed, *FModel->FindRecord(QStringLiteral("DIM_X")));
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

namespace {

// Runs a model call that must fail and gives the failure's text.
template <class F> QString FailureOf(F&& ACall) {
    try {
        ACall();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return QStringLiteral("no failure");
}

class PackageTypesModelTest : public ::testing::Test {
protected:
    PackageTypesModelTest() : FModel(FDB.DB(), TDisplayFormats(), false) {}
    void Open() {
        FModel.DoInitialize();
        FModel.SetShowMessage([this](const QString& text) { FShown << text; });
    }
    std::unique_ptr<TCustomOrm> Record(const QString& code, const QVariant& weight, const QVariant& volume) {
        auto record = FModel.NewRecord();
        record->New();
        FModel.SetDefaultValues(*record);
        record->Field(QStringLiteral("CD_PACKAGE_TYPE")).SetAsString(code);
        record->Field(QStringLiteral("DEC_UNITS_PACKAGE")).SetAsString(QStringLiteral("6"));
        if (weight.isValid())
            record->Field(QStringLiteral("DEC_EMPTY_WEIGHT")).SetAsString(weight.toString());
        if (volume.isValid()) record->Field(QStringLiteral("DEC_VOLUME")).SetAsString(volume.toString());
        return record;
    }
    QStringList Found(const QString& text) {
        FModel.ExecuteSearch(text);
        QStringList codes;
        for (FModel.Refresh(); !FModel.Eof(); FModel.Next())
            codes << FModel.GetCurrentRecord()->Field(QStringLiteral("CD_PACKAGE_TYPE")).AsString();
        return codes;
    }

    MnfCatalogsDatabase FDB;
    TPackageTypesModel FModel;
    QStringList FShown;
};

} // namespace

TEST_F(PackageTypesModelTest, TareAndVolumeAreNeededSilentlyAfterTheCode) {
    Open();
    auto fresh = FModel.NewRecord();
    fresh->New();
    FModel.SetDefaultValues(*fresh);
    EXPECT_EQ(fresh->Field(QStringLiteral("DS_PACKAGE_TYPE")).AsString(), QString());
    EXPECT_TRUE(fresh->Field(QStringLiteral("DEC_VOLUME")).IsNull());
    EXPECT_TRUE(fresh->Field(QStringLiteral("NOTES")).IsNull());

    EXPECT_FALSE(FModel.BusinessRulesValidate(*Record(QStringLiteral("B1"), {}, QStringLiteral("1"))));
    EXPECT_FALSE(FModel.BusinessRulesValidate(*Record(QStringLiteral("B1"), QStringLiteral("1"), {})));
    EXPECT_TRUE(FShown.isEmpty());
    EXPECT_FALSE(FModel.BusinessRulesValidate(*Record(QStringLiteral("B/1"), {}, {})));
    EXPECT_EQ(FShown, QStringList{"Code contains invalid character: /"});
    EXPECT_TRUE(FModel.BusinessRulesValidate(
        *Record(QStringLiteral("B1"), QStringLiteral("0.5"), QStringLiteral("2"))));
}

TEST_F(PackageTypesModelTest, WritesFailWithThePlainTexts) {
    FDB.AddPackageType(QStringLiteral("BOX"), QStringLiteral("CARDBOARD"));
    Open();
    auto record = Record(QStringLiteral("BOX"), QStringLiteral("1"), QStringLiteral("2"));
    record->Post();
    EXPECT_EQ(FailureOf([&] { FModel.Insert(*record); }),
              QStringLiteral("Insert imposible!  There is a problem with this operation"));
    auto gone = Record(QStringLiteral("NO"), QStringLiteral("1"), QStringLiteral("2"));
    gone->Post();
    // Never read: no stored row to write over.
    EXPECT_EQ(FailureOf([&] { FModel.Update(*gone, *gone); }),
              QStringLiteral("Update Imposible!  There is a problem with this operation"));
    EXPECT_EQ(FailureOf([&] { FModel.Delete(*gone); }), QStringLiteral("Record not found!"));
    // Read, then deleted by another user.
    auto read = FModel.FindRecord(QStringLiteral("BOX"));
    FDB.Exec(QStringLiteral("DELETE FROM PACKAGE_TYPES WHERE CD_PACKAGE_TYPE = 'BOX'"));
    EXPECT_EQ(FailureOf([&] { FModel.Update(*record, *read); }), QStringLiteral("Record not found!"));
    FDB.AddPackageType(QStringLiteral("BOX"), QStringLiteral("CARDBOARD"));

    FDB.AddItemType(QStringLiteral("010"), QStringLiteral("BOX"), {});
    EXPECT_TRUE(FModel.IsReferenced(QStringLiteral("BOX")));
    EXPECT_EQ(FModel.DBIntegrity()->LastTableName(), QStringLiteral("ITEM_TYPES"));
    EXPECT_EQ(FailureOf([&] { FModel.Delete(*record); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
}

TEST_F(PackageTypesModelTest, SearchCoversCodeNameUnitsAndTareButNotTheNotes) {
    FDB.AddPackageType(QStringLiteral("PAL"), QStringLiteral("Euro pallet"), QStringLiteral("12.5"));
    FDB.AddPackageType(QStringLiteral("BOX"), QVariant(), QStringLiteral("3"));
    Open();
    EXPECT_EQ(Found(QStringLiteral("12.5")), QStringList{"PAL"});
    // The typed words are upper-cased; the stored values are compared as they are.
    EXPECT_TRUE(Found(QStringLiteral("euro")).isEmpty());
    EXPECT_EQ(Found(QStringLiteral("pal")), QStringList{"PAL"});
    EXPECT_EQ(Found(QStringLiteral("box")), QStringList{"BOX"});
    EXPECT_TRUE(Found(QStringLiteral("STACKED")).isEmpty());
    EXPECT_EQ(Found(QString()), (QStringList{"BOX", "PAL"}));
}

namespace {

class WarningsModelTest : public ::testing::Test {
protected:
    void Open() {
        FModel = std::make_unique<TWarningsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    std::unique_ptr<TCustomOrm> Shown(const QString& code) { return FModel->FindRecord(code); }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    MnfCatalogsDatabase FDB;
    QTemporaryDir FFolder;
    std::unique_ptr<TWarningsModel> FModel;
    QStringList FShown;
};

} // namespace

TEST_F(WarningsModelTest, SoundIsStoredAsReadAndClearedAgain) {
    FDB.AddWarning(QStringLiteral("FRAGILE"), QStringLiteral("Handle with care"), StoredColor(0xFF008000u));
    Open();
    const QByteArray sound = QByteArray("ID3\x00\x01\xff\xfe", 7) + QByteArray(70000, '\x7f');
    ASSERT_TRUE(FModel->ImportSound(*Shown(QStringLiteral("FRAGILE")), WriteFile("beep.mp3", sound)));
    EXPECT_EQ(FDB.Sound(QStringLiteral("FRAGILE")).toByteArray(), sound);

    // A Modify of a record read before the import leaves the sound alone.
    auto stale = Shown(QStringLiteral("FRAGILE"));
    stale->Edit();
    stale->Field(QStringLiteral("WARN_SOUND")).Clear();
    stale->Field(QStringLiteral("DS_WARNING")).SetAsString(QStringLiteral("Glass"));
    stale->Post();
    FModel->Update(*stale, *stale);
    EXPECT_EQ(FDB.Sound(QStringLiteral("FRAGILE")).toByteArray(), sound);

    ASSERT_TRUE(FModel->DeleteSound(*Shown(QStringLiteral("FRAGILE"))));
    EXPECT_FALSE(FDB.Sound(QStringLiteral("FRAGILE")).isValid());
    EXPECT_TRUE(FShown.isEmpty());
}

TEST_F(WarningsModelTest, SearchComparesTheStoredCodeAndDescriptionAsTheyAre) {
    FDB.AddWarning(QStringLiteral("FRAGILE"), QStringLiteral("Handle with care"), StoredColor(0xFF008000u));
    FDB.AddWarning(QStringLiteral("HEAVY"), QStringLiteral("TWO PEOPLE"), StoredColor(0xFF008000u));
    Open();
    const auto found = [this](const QString& AText) {
        FModel->ExecuteSearch(AText);
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrentRecord()->Field(QStringLiteral("CD_WARNING")).AsString();
        return codes;
    };
    EXPECT_EQ(found(QStringLiteral("fragile")), QStringList{"FRAGILE"});
    EXPECT_EQ(found(QStringLiteral("people")), QStringList{"HEAVY"});
    EXPECT_TRUE(found(QStringLiteral("handle")).isEmpty());
    EXPECT_TRUE(found(QStringLiteral("PEOPLE|")).isEmpty()); // no separator after the description
}

TEST_F(WarningsModelTest, SoundOfAGoneWarningOrUnreadableFileWritesNothing) {
    FDB.AddWarning(QStringLiteral("HEAVY"), QStringLiteral("Two people"));
    Open();
    auto shown = Shown(QStringLiteral("HEAVY"));
    ASSERT_TRUE(FModel->ImportSound(*shown, WriteFile("a.mp3", "first")));
    EXPECT_THROW(FModel->ImportSound(*shown, FFolder.filePath(QStringLiteral("missing.mp3"))), Exception);
    EXPECT_EQ(FDB.Sound(QStringLiteral("HEAVY")).toByteArray(), QByteArray("first"));

    FDB.Exec(QStringLiteral("DELETE FROM WARNINGS"));
    EXPECT_FALSE(FModel->ImportSound(*shown, WriteFile("b.mp3", "second")));
    EXPECT_FALSE(FModel->DeleteSound(*shown));
    EXPECT_EQ(FShown, (QStringList{"Not found!", "Not found!"}));
}

TEST_F(WarningsModelTest, ColoursAreSignedArgbAndNewWarningsStartAtZero) {
    EXPECT_EQ(StoredColor(0xFF008000u), -16744448);
    EXPECT_EQ(QString::fromLatin1(NamedColors().first().Name), QStringLiteral("Null"));
    FDB.AddWarning(QStringLiteral("A"), QStringLiteral("Green"), -16744448);
    FDB.AddWarning(QStringLiteral("B"), QStringLiteral("Odd"), 0x12345678);
    Open();
    auto fresh = FModel->NewRecord();
    fresh->New();
    FModel->SetDefaultValues(*fresh);
    EXPECT_EQ(fresh->Field(QStringLiteral("COLOR_PATTERN")).AsInteger(), 0);
    auto colors = FModel->StoredColors();
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (QList<qint32>{-16744448, 0x12345678}));
    FDB.AddItemType(QStringLiteral("010"), {}, QStringLiteral("A"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("A")));
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("B")));
}
