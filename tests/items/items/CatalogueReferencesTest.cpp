// Every catalogue an item or a configuration names refuses to lose a code still in use:
// the model's reference check finds the row that uses it and names its table.

#include "Corvelan.DBIntegrity.h"
#include "ItemsDatabase.h"
#include "ModelCatalogues.h"
#include "ModelFamilies.h"
#include "ModelItemTypes.h"
#include "ModelMnfStations.h"
#include "ModelPackageTypes.h"
#include "ModelPropertyGroups.h"
#include "ModelPropertyTypes.h"
#include "ModelWarnings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class CatalogueReferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.Add(QStringLiteral("PROPERTY_GROUPS"),
                {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                 {QStringLiteral("DS_PROPERTY_GROUP"), QStringLiteral("Group")}});
        FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
        FDB.Add(QStringLiteral("MNF_STATIONS"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("S1")},
                                                 {QStringLiteral("DS_MNF_STATION"), QStringLiteral("Saw")},
                                                 {QStringLiteral("ACTIVE"), QStringLiteral("Y")}});
        FDB.Add(QStringLiteral("PACKAGE_TYPES"), {{QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("BOX")},
                                                  {QStringLiteral("DS_PACKAGE_TYPE"), QStringLiteral("Box")},
                                                  {QStringLiteral("DEC_UNITS_PACKAGE"), 1},
                                                  {QStringLiteral("DEC_EMPTY_WEIGHT"), 1},
                                                  {QStringLiteral("DEC_VOLUME"), 1}});
        FDB.Add(QStringLiteral("WARNINGS"), {{QStringLiteral("CD_WARNING"), QStringLiteral("GLASS")},
                                             {QStringLiteral("DS_WARNING"), QStringLiteral("Glass")},
                                             {QStringLiteral("COLOR_PATTERN"), 0}});
        FDB.Add(QStringLiteral("CATALOGUES"), {{QStringLiteral("CD_CATALOGUE"), QStringLiteral("C24")},
                                               {QStringLiteral("DS_CATALOGUE"), QStringLiteral("2024")}});
    }

    // The reference check of the model for the code: the table it names, empty for none.
    static QString ReferencingTable(TDBIntegrity& AIntegrity, const QString& ACode) {
        AIntegrity.ClearOriginalValues();
        AIntegrity.AddOriginalValue(ACode);
        return AIntegrity.IsReferenced() ? AIntegrity.LastTableName() : QString();
    }

    ItemsDatabase FDB;
};

} // namespace

TEST_F(CatalogueReferencesTest, ACodeInUseIsNamedWithTheTableThatUsesIt) {
    using TModelMaker = std::function<std::unique_ptr<TDBCustomModel>(TDBController&)>;
    const auto made = [](auto* AModel) { return std::unique_ptr<TDBCustomModel>(AModel); };
    const struct {
        const char* Catalogue;
        TModelMaker Model;
        const char* Code;
        const char* Use; // the statement that starts using the code
        const char* Table;
    } cases[] = {
        {"families",
         [&](TDBController& ADB) { return made(new TFamiliesModel(ADB, TDisplayFormats(), true)); }, "F02",
         "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE, CD_FAMILY) VALUES ('A', 'A', 'G', 'Y', 'F02')",
         "ITEMS"},
        {"item types",
         [&](TDBController& ADB) { return made(new TItemTypesModel(ADB, TDisplayFormats(), true)); }, "REQ",
         "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE, CD_ITEM_TYPE) VALUES ('A', 'A', 'G', 'Y', "
         "'REQ')",
         "ITEMS"},
        {"property groups of families",
         [&](TDBController& ADB) { return made(new TPropertyGroupsModel(ADB, TDisplayFormats(), true)); },
         "G1", "UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'F01'", "FAMILIES"},
        {"property types as group members",
         [&](TDBController& ADB) { return made(new TPropertyTypesModel(ADB, TDisplayFormats(), true)); },
         "WIDTH",
         "INSERT INTO PROPERTIES (CD_PROPERTY_GROUP, NM_PROPERTY, CD_PROPERTY_TYPE) VALUES ('G1', 1, "
         "'WIDTH')",
         "PROPERTIES"},
        {"stations",
         [&](TDBController& ADB) { return made(new TMnfStationsModel(ADB, TDisplayFormats(), true)); }, "S1",
         "UPDATE ITEM_TYPES SET CD_MNF_STATION = 'S1' WHERE CD_ITEM_TYPE = 'STD'", "ITEM_TYPES"},
        {"package types",
         [&](TDBController& ADB) { return made(new TPackageTypesModel(ADB, TDisplayFormats(), true)); },
         "BOX", "UPDATE ITEM_TYPES SET CD_PACKAGE_TYPE = 'BOX' WHERE CD_ITEM_TYPE = 'STD'", "ITEM_TYPES"},
        {"warnings",
         [&](TDBController& ADB) { return made(new TWarningsModel(ADB, TDisplayFormats(), true)); }, "GLASS",
         "UPDATE ITEM_TYPES SET CD_WARNING = 'GLASS' WHERE CD_ITEM_TYPE = 'STD'", "ITEM_TYPES"},
        {"catalogues",
         [&](TDBController& ADB) { return made(new TCataloguesModel(ADB, TDisplayFormats(), true)); }, "C24",
         "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE, CD_CATALOGUE) VALUES ('A', 'A', 'G', 'Y', "
         "'C24')",
         "ITEMS"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Catalogue);
        std::unique_ptr<TDBCustomModel> model = row.Model(FDB.DB());
        EXPECT_EQ(ReferencingTable(*model->DBIntegrity(), QLatin1String(row.Code)), QString());
        FDB.Exec(QLatin1String(row.Use));
        EXPECT_EQ(ReferencingTable(*model->DBIntegrity(), QLatin1String(row.Code)), QLatin1String(row.Table));
        FDB.Exec(QStringLiteral("DELETE FROM ITEMS WHERE CD_ITEM = 'A'"));
    }
}
