// The free-field labels: the history of FREE_FIELDS and the questions the entity
// screens ask field by field.

#include "AdminTestSupport.h"
#include "ControllerFreeFields.h"
#include "Corvelan.Exceptions.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"

#include <gtest/gtest.h>

namespace {

class FreeFieldsTest : public ::testing::Test {
protected:
    TSetup& Settings() {
        Connect(FSetup, FEnterprise, QStringLiteral("ANA"));
        return FSetup;
    }
    void AddLabels(const QVariantMap& ALabels) {
        QVariantMap values{{QStringLiteral("CD_FREE_FIELDS"), QVariant()},
                           {QStringLiteral("CD_USER"), QStringLiteral("CREATION")}};
        values.insert(ALabels);
        InsertRow(FEnterprise.DB(), QStringLiteral("FREE_FIELDS"), values);
    }

    EnterpriseWithoutRowsCopy FEnterprise;
    TSetup FSetup;
};

TEST_F(FreeFieldsTest, TheRecordHasTheTablesColumnsInOrder) {
    const QStringList names = OrmColumnNames(TFreeFieldsOrm::Columns());
    EXPECT_EQ(names.size(), 203);
    EXPECT_EQ(names, ColumnNames(FEnterprise.DB(), QStringLiteral("FREE_FIELDS")));
    EXPECT_EQ(TFreeFieldsController::ItemsColumn(6), QStringLiteral("ITEM_FIELD_SLS_1"));
}

TEST_F(FreeFieldsTest, EachFieldTellsWhetherItExistsAndItsLabel) {
    AddLabels({{QStringLiteral("AGENT_FIELD_01"), QStringLiteral("Zona")},
               {QStringLiteral("AGENT_FIELD_02"), QStringLiteral("   ")},
               {QStringLiteral("AGENT_FIELD_10"), QStringLiteral(" Ruta ")},
               {QStringLiteral("ITEM_FIELD_PRS_5"), QStringLiteral("Madera")},
               {QStringLiteral("ITEM_FIELD_SLS_1"), QStringLiteral("Acabado")},
               {QStringLiteral("WORKER_FIELD_03"), QStringLiteral("Turno")},
               {QStringLiteral("CUSTOMER_FIELD_04"), QStringLiteral("Sector")},
               {QStringLiteral("SUPPLIER_FIELD_05"), QStringLiteral("Plazo")}});
    const TFreeFieldsController controller(Settings());
    using TAsk = void (TFreeFieldsController::*)(bool&, QString&, int) const;
    struct TCase {
        TAsk Ask;
        int Number;
        bool Exists;
        QString Label;
    };
    const QList<TCase> cases{
        {&TFreeFieldsController::GetFreeFValueAgents, 1, true, "Zona"},
        {&TFreeFieldsController::GetFreeFValueAgents, 2, false, "   "},
        {&TFreeFieldsController::GetFreeFValueAgents, 10, true, " Ruta "},
        {&TFreeFieldsController::GetFreeFValueAgents, 3, false, "before"},
        {&TFreeFieldsController::GetFreeFValueAgents, 0, true, "before"},
        {&TFreeFieldsController::GetFreeFValueAgents, 11, true, "before"},
        {&TFreeFieldsController::GetFreeFValueItems, 5, true, "Madera"},
        {&TFreeFieldsController::GetFreeFValueItems, 6, true, "Acabado"},
        {&TFreeFieldsController::GetFreeFValueWorkers, 3, true, "Turno"},
        {&TFreeFieldsController::GetFreeFValueCustomers, 4, true, "Sector"},
        {&TFreeFieldsController::GetFreeFValueSuppliers, 5, true, "Plazo"},
        {&TFreeFieldsController::GetFreeFValueSuppliers, 4, false, "before"},
    };
    for (const TCase& c : cases) {
        bool exists = true;
        QString label = QStringLiteral("before");
        (controller.*c.Ask)(exists, label, c.Number);
        EXPECT_EQ(exists, c.Exists) << c.Number << " " << c.Label.toStdString();
        EXPECT_EQ(label, c.Label);
    }
}

TEST_F(FreeFieldsTest, SavingAddsARowInForceAndAnEmptyTableHasNoLabels) {
    TFreeFieldsController controller(Settings());
    TFreeFieldsModel& model = controller.Model();
    EXPECT_TRUE(model.TableIsEmpty());
    EXPECT_EQ(model.GetCurrent()->FCD_FREE_FIELDS->AsInteger(), -1);
    bool exists = true;
    QString label;
    controller.GetFreeFValueItems(exists, label, 6);
    EXPECT_FALSE(exists);
    EXPECT_EQ(MessageOf([&] { model.CheckFreeFieldsRowExist(); }),
              QStringLiteral("There isn't configuration information on Database"));

    AddLabels({{QStringLiteral("STT_CMM_FIELD_10"), QStringLiteral("Antes")}});
    model.DoInitialize();
    auto labels = model.GetCurrent();
    labels->Edit();
    labels->Field(QStringLiteral("LIN_STT_CMM_FIELD_5")).SetAsString(QStringLiteral("Después"));
    labels->Post();
    model.Save(*labels, QStringLiteral("ANA"));
    const auto current = model.GetCurrent();
    EXPECT_EQ(current->FCD_FREE_FIELDS->AsInteger(), 2);
    EXPECT_EQ(current->FCD_USER->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(current->Field(QStringLiteral("STT_CMM_FIELD_10")).AsString(), QStringLiteral("Antes"));
    EXPECT_EQ(current->Field(QStringLiteral("LIN_STT_CMM_FIELD_5")).AsString(), QStringLiteral("Después"));
    EXPECT_EQ(FEnterprise.Column(QStringLiteral("SELECT COALESCE(LIN_STT_CMM_FIELD_5, '-') FROM FREE_FIELDS "
                                                "ORDER BY CD_FREE_FIELDS")),
              (QStringList{"-", "Después"}));

    model.CheckUserInDB(QStringLiteral("ANA"));
    model.CheckUserInDB(QStringLiteral("ANA"));
    EXPECT_EQ(FEnterprise.Column(QStringLiteral("SELECT CD_USER FROM USERS")), QStringList{"ANA"});
}

} // namespace
