// The issuing tool's invoicing of delivery notes through the conversion service itself, on a
// copy of the documents template: a group's first note makes the invoice, the next one adds
// its lines to it, and both notes take the converted state.
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "ConversionsTestData.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "IssuingDlnSlsBatch.h"
#include "ModelDeliveryNSls.h"
#include "ORMIssuingDlnSls.h"
#include "SalesConversions.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

} // namespace

class IssuingDlnSlsConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareConversionsDatabase(Db);
        Db.Exec(
            "UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'IN_COURSE', CD_STATE_CONVERTED_01 = 'CONVERTED' "
            "WHERE CD_DOC_TYPE = 'DLN_SLS'");
        Setup = Db.NewSetup();
        RegisterSalesConversions();
    }

    // A stored note of customer C1 in series D with one line, and the tool's row of it.
    std::unique_ptr<TIssuingDlnSlsOrm> StoreNote(const QString& AId, const QString& AQuantity) {
        TDeliveryNSlsOrm note(Formats);
        FillTestSalesHeader(note, DlnSlsKind(), AId, "D");
        AddTestSalesLine(note, "Delivered " + AId, AQuantity, "10");
        TDlnSlsModel model(*Setup->DBController(), Formats, true);
        TSeriesController series(*Setup);
        CalculateTestDocument(note, DlnSlsKind());
        model.SaveDocument(series, note, TNumbering::nmFix, true);
        auto row = std::make_unique<TIssuingDlnSlsOrm>(Formats);
        row->New();
        for (const char* column :
             {"ID_DLN_SLS", "CD_SERIES", "NM_DLN_SLS", "DTE_DLN_SLS", "CD_DOC_STATE", "CD_CUSTOMER"})
            row->Field(QLatin1String(column)).Assign(note.Field(QLatin1String(column)));
        row->Post();
        return row;
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
};

TEST_F(IssuingDlnSlsConversionTest, AGroupMakesOneInvoiceOfBothNotes) {
    const auto first = StoreNote("DLN-1", "2");
    const auto second = StoreNote("DLN-2", "3");
    TWorkflowsController workflow(*Setup);
    workflow.SetDocumentType(QStringLiteral("DLN_SLS"));
    TIssuingDlnSlsBatch batch(*Setup, workflow);
    TIssuingDlnSlsBatch::TInvoicingRun run;
    const TIssuingOutcome made = batch.Invoice(*first, run);
    const TIssuingOutcome added = batch.Invoice(*second, run);
    ASSERT_TRUE(made.Done) << made.Line.toStdString();
    ASSERT_TRUE(added.Done) << added.Line.toStdString();
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM INVOICES_SLS"), 1);
    EXPECT_EQ(Db.Column("SELECT ID_DLN_SLS FROM LIN_INV_SLS ORDER BY LN_INV_SLS"),
              (QStringList{"DLN-1", "DLN-2"}));
    EXPECT_EQ(Db.Column("SELECT CD_DOC_STATE FROM DELIVERYN_SLS ORDER BY ID_DLN_SLS"),
              (QStringList{"CONVERTED", "CONVERTED"}));
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM DLN_SLS_STATES"), 2);
    // Invoiced once, a note is refused again and stays as it is.
    const TIssuingOutcome again = batch.Invoice(*first, run);
    EXPECT_FALSE(again.Done);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_INV_SLS"), 2);
}
