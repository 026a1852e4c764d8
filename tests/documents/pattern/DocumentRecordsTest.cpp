// The records of series and workflows, the table of document-type codes, the
// description of a converted document and the line checker of document models.
#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "IdDocument.h"
#include "ModelCustomDocuments.h"
#include "ORMSeries.h"
#include "ORMWorkflows.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

template <class TRecord> void ExpectIndependentClone(const QString& column) {
    TRecord source{TDisplayFormats()};
    source.New();
    for (TOrmField* field : source.Fields())
        field->SetAsString(field->Kind() == ftWideString ? QStringLiteral("X") : QStringLiteral("1"));
    source.Post();
    auto clone = source.Clone();
    EXPECT_EQ(clone->Fields().size(), source.Fields().size());
    EXPECT_EQ(clone->Field(column).AsString(), "X");
    clone->Edit();
    clone->Field(column).SetAsString(QStringLiteral("CHANGED"));
    clone->Post();
    EXPECT_EQ(source.Field(column).AsString(), "X") << column.toStdString();
}

TEST(DocumentRecords, AClonedRecordKeepsNoLinkToItsSource) {
    ExpectIndependentClone<TSeriesOrm>("CD_SERIES_INVOICES");
    ExpectIndependentClone<TDocTypeOrm>("CD_STATE_CONVERTED_05");
    ExpectIndependentClone<TDocStateOrm>("DS_DOC_STATE");
    ExpectIndependentClone<TWorkflowOrm>("DS_DOC_STATE");
    ExpectIndependentClone<TWFNextStateOrm>("DS_NEXT_STATE");
    ExpectIndependentClone<TWFConstraintOrm>("ALLOW_DELETE");
}

TEST(DocumentRecords, TheSeriesRecordHasTheSixteenColumnsInOrder) {
    const TSeriesOrm series{TDisplayFormats()};
    QStringList names;
    for (int i = 0; i < series.DataSet().FieldCount(); ++i)
        names << series.DataSet().Field(i).FieldName();
    EXPECT_EQ(names, (QStringList{"CD_SERIES", "DOCUMENT", "DS_SERIES", "PRIORITY", "JOURNAL_TYPE", "COUNTER",
                                  "IS_MANUAL", "VAT_REGIME", "ACTIVE", "CD_SERIES_ORDERS",
                                  "CD_SERIES_DELIVERYN", "CD_SERIES_INVOICES", "CD_SERIES_EVENTS",
                                  "CD_REPORTGROUP", "CD_REPORT", "NCOPIES"}));
    EXPECT_EQ(TDocTypeOrm::StateColumns().size(), 11);
    EXPECT_THROW(TDocTypeOrm::ReadyForColumn(6), Exception);
}

TEST(DocumentRecords, TheFourteenDocumentTypes) {
    EXPECT_EQ(DocumentTypes::All().size(), 14);
    int numbered = 0;
    for (const TDocumentType& type : DocumentTypes::All())
        numbered += type.NumberedBySeries() ? 1 : 0;
    EXPECT_EQ(numbered, 11);
    const TDocumentType& invoices = *DocumentTypes::Find("INV_PRS");
    EXPECT_EQ(
        QStringList({invoices.HeaderTable, invoices.IdColumn, invoices.NumberColumn, invoices.StatesTable}),
        (QStringList{"INVOICES_PRS", "ID_INV_PRS", "NM_INV_PRS", "INV_PRS_STATES"}));
    const TDocumentType& sheets = *DocumentTypes::Find("LOADSHT");
    EXPECT_EQ(QStringList({sheets.HeaderTable, sheets.IdColumn, sheets.StatesTable}),
              (QStringList{"LOAD_SHEETS", "ID_LOAD_SHEET", "LOAD_SHEETS_STATES"}));
    EXPECT_EQ(DocumentTypes::Find("EVT_PAY"), nullptr);
    EXPECT_EQ(DocumentTypes::Find("bdg_sls"), nullptr);
}

TEST(DocumentRecords, TheTextsOfAConvertedDocument) {
    const QList<std::pair<qint32, QString>> numbers{
        {42, "A/0000042"}, {7, "A/0000007"}, {12345678, "A/12345678"}, {-42, "A/-0000042"}, {0, "A/0000000"}};
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(TIdDocument::DocumentText("A", number), text);
    EXPECT_EQ(TIdDocument::PartyText("C1", "Carpentry"), "(C1)  Carpentry");
    EXPECT_EQ(TIdDocument::PartyText(QString(), "Carpentry"), "()  Carpentry");
    const TIdDocument empty;
    EXPECT_EQ(empty.MODULE_TARGET, TAppModule::amNotSet);
    EXPECT_EQ(empty.NUMBER_TARGET, 0);
    EXPECT_FALSE(empty.DTE_TARGET.isValid());
}

// A quote's model as its subsystem writes it: what later documents copy from it.
class TQuoteTestModel : public TCustomDocumentsModel {
public:
    TQuoteTestModel(TDBController& db, bool initialize) : TCustomDocumentsModel(db, TDisplayFormats()) {
        if (initialize) DoInitialize();
    }
    void DoInitialize() override {
        TDBCustomModel::DoInitialize();
        DBIntegrity()->AddRefOrigin("BUDGETS_SLS", {"ID_BDG_SLS"});
        DBLinesIntegrity()->AddRefOrigin("LIN_BDG_SLS", {"ID_BDG_SLS", "LN_BDG_SLS"});
        for (const char* table : {"LIN_DLN_SLS", "LIN_INV_SLS", "LIN_ORD_SLS", "LIN_ORD_MNF"}) {
            DBIntegrity()->AddReference(QLatin1String(table), {"ID_BDG_SLS"});
            DBLinesIntegrity()->AddReference(QLatin1String(table), {"ID_BDG_SLS", "LN_BDG_SLS"});
        }
    }
    void InitializeReports() override {}
};

TEST(DocumentModels, ALineCopiedIntoALaterDocumentCannotBeDeleted) {
    DocumentsDatabase db;
    TQuoteTestModel unready(db.DB(), false);
    EXPECT_EQ(unready.DBLinesIntegrity()->References().Count(), 0);
    EXPECT_EQ(unready.DBIntegrity()->References().Count(), 0);

    TQuoteTestModel quotes(db.DB(), true);
    EXPECT_EQ(quotes.DBLinesIntegrity()->References().Count(), 4);
    db.Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
            "VALUES ('O', 1, 'Q', 2, 'N')");
    EXPECT_TRUE(quotes.LineIsReferenced("Q", 2));
    EXPECT_EQ(quotes.DBLinesIntegrity()->LastTableName(), "LIN_ORD_SLS");
    EXPECT_FALSE(quotes.LineIsReferenced("Q", 1));
    EXPECT_FALSE(quotes.LineIsReferenced("OTHER", 2));
}

} // namespace
