#include "Corvelan.Exceptions.h"
#include "DB_RecordColumns.h"
#include "DB_SchemaTables.h"
#include "DMSettlCommissions.h"
#include "ORMAgent.h"
#include "ORMBudgetPrs.h"
#include "ORMBudgetSls.h"
#include "ORMCatalogue.h"
#include "ORMColor.h"
#include "ORMConfigMember.h"
#include "ORMConfigUser.h"
#include "ORMCurrency.h"
#include "ORMCustomer.h"
#include "ORMDiscount.h"
#include "ORMDocumentState.h"
#include "ORMDrawableType.h"
#include "ORMEnterprise.h"
#include "ORMEnterpriseFiles.h"
#include "ORMEventCollection.h"
#include "ORMFamily.h"
#include "ORMFileSttCmm.h"
#include "ORMFreeFields.h"
#include "ORMItemFiles.h"
#include "ORMItemProperty.h"
#include "ORMItemType.h"
#include "ORMItems.h"
#include "ORMMnfStation.h"
#include "ORMPackageType.h"
#include "ORMParameters.h"
#include "ORMParamsMnf.h"
#include "ORMPaymentForm.h"
#include "ORMPriceSchema.h"
#include "ORMProfile.h"
#include "ORMPropertyGroup.h"
#include "ORMPropertyType.h"
#include "ORMSettlCommission.h"
#include "ORMSttCmmState.h"
#include "ORMSupplier.h"
#include "ORMSynonym.h"
#include "ORMTax.h"
#include "ORMTransport.h"
#include "ORMUserEnterpriseProfile.h"
#include "ORMWarehouse.h"
#include "ORMWarning.h"
#include "ORMWorker.h"
#include "PurchaseDocumentRecords.h"
#include "QtPrinters.h"
#include "SalesDocumentRecords.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

// What a record field and a table column can both be.
enum class TShape { Text, Whole, Decimal, Moment, Object };

TShape ShapeOf(TFieldKind kind) {
    if (IsTextKind(kind) && kind != ftWideMemo) return TShape::Text;
    if (IsIntegerKind(kind)) return TShape::Whole;
    if (IsNumericKind(kind)) return TShape::Decimal;
    if (kind == ftWideMemo || kind == ftBlob) return TShape::Object;
    return TShape::Moment;
}

const TColumnDef* ColumnOf(const TTableDef& table, const QString& name) {
    for (const TColumnDef& column : table.Columns)
        if (column.Name == name) return &column;
    return nullptr;
}

// The characters a text column holds on each engine.
QList<int> Widths(const TColumnDef& AColumn) {
    static const QRegularExpression width(QStringLiteral("CHAR\\((\\d+)\\)"));
    QList<int> widths{AColumn.Type.Size};
    for (const TSqlDialect dialect : {TSqlDialect::Firebird, TSqlDialect::Interbase, TSqlDialect::MSSQL}) {
        const QRegularExpressionMatch match = width.match(AColumn.Type.TypeIn(dialect));
        if (match.hasMatch()) widths << match.captured(1).toInt();
    }
    return widths;
}

// Where a field of a record and the column it is stored in or read from disagree. A column
// the record declares reshaped keeps its kind of value, and a text no wider than the
// column on some engine.
QStringList ShapeFaults(const QString& ARecord, const TOrmField& AField, const TTableDef& ATable,
                        const QString& AColumn, bool AReshaped = false) {
    const TColumnDef* column = ColumnOf(ATable, AColumn);
    const QString where =
        QStringLiteral("%1.%2 (%3.%4)").arg(ARecord, AField.FieldName(), ATable.Name, AColumn);
    if (!column) return {where + QStringLiteral(": no such column")};
    const TOrmColumn expected = OrmColumnOf(*column);
    if (ShapeOf(AField.Kind()) != ShapeOf(expected.Kind))
        return {where + QStringLiteral(": held as kind %1, the column is of kind %2")
                            .arg(int(AField.Kind()))
                            .arg(int(expected.Kind))};
    if (AReshaped && ShapeOf(AField.Kind()) == TShape::Text) {
        const QList<int> widths = Widths(*column);
        if (AField.Size() <= expected.Size || widths.contains(AField.Size())) return {};
    } else if (AReshaped) {
        return {};
    }
    if (ShapeOf(AField.Kind()) == TShape::Text && AField.Size() != expected.Size)
        return {where +
                QStringLiteral(": %1 characters, the column %2").arg(AField.Size()).arg(expected.Size)};
    if (ShapeOf(AField.Kind()) == TShape::Decimal && AField.Scale() != expected.Size)
        return {where +
                QStringLiteral(": %1 decimals, the column %2").arg(AField.Scale()).arg(expected.Size)};
    return {};
}

struct TCheckedRecord {
    QString Name;
    std::function<std::unique_ptr<TCustomOrm>()> Make;
    TRecordColumns Columns;
};

template <class TRecord> std::function<std::unique_ptr<TCustomOrm>()> Maker() {
    return [] { return std::make_unique<TRecord>(TDisplayFormats::Empty()); };
}

// A record as constructed against its description and its tables: each stored field has
// its column's kind, size and scale, each joined one its source's, and no column the
// table requires is missing.
QStringList RecordFaults(const TCheckedRecord& ARecord) {
    QStringList faults;
    const std::unique_ptr<TCustomOrm> record = ARecord.Make();
    const TTableDef* table = nullptr;
    for (const TRecordColumn& column : ARecord.Columns) {
        const TOrmField* field = record->FindField(column.Name());
        if (!field) {
            faults << QStringLiteral("%1 does not hold %2").arg(ARecord.Name, column.Name());
            continue;
        }
        if (column.Stored()) {
            table = column.Table;
            faults << ShapeFaults(ARecord.Name, *field, *column.Table, column.Name(), column.Reshaped);
        } else if (column.Origin == TColumnOrigin::Joined) {
            faults << ShapeFaults(ARecord.Name, *field, *column.Table, column.Source);
        }
    }
    for (int i = 0; i < record->DataSet().FieldCount(); ++i)
        if (!FindRecordColumn(ARecord.Columns, record->DataSet().Field(i).FieldName()))
            faults << QStringLiteral("%1 holds %2, which its description lacks")
                          .arg(ARecord.Name, record->DataSet().Field(i).FieldName());
    if (table)
        for (const TColumnDef& column : table->Columns) {
            const TRecordColumn* held = FindRecordColumn(ARecord.Columns, column.Name);
            if (column.Null != Nullable && (!held || !held->Stored()))
                faults << QStringLiteral("%1 inserts rows of %2 without %3, which may not be null")
                              .arg(ARecord.Name, table->Name, column.Name);
        }
    return faults;
}

// Where a column is stored or read from, as TABLE.COLUMN.
QString Origin(const TRecordColumn& AColumn) {
    if (!AColumn.Table) return AColumn.Name();
    return AColumn.Table->Name + u'.' + (AColumn.Stored() ? AColumn.Name() : AColumn.Source);
}

// A header must hold every value it copies from its counterpart's record.
QStringList CopyFaults(const TRecordColumns& AFrom, const TRecordColumns& ATo,
                       const QList<QPair<QString, QString>>& ACopies) {
    QStringList faults;
    for (const auto& [from, to] : ACopies) {
        const TRecordColumn* source = FindRecordColumn(AFrom, from);
        const TRecordColumn* target = FindRecordColumn(ATo, to);
        if (!source || !target) {
            faults << QStringLiteral("%1 is copied into %2, one of which the records lack").arg(from, to);
            continue;
        }
        if (ShapeOf(source->Column.Kind) != ShapeOf(target->Column.Kind))
            faults << QStringLiteral("%1 is copied into %2 of another kind")
                          .arg(Origin(*source), Origin(*target));
        else if (target->Column.Size < source->Column.Size)
            faults << QStringLiteral("%1 holds %2, %3 copied into it %4")
                          .arg(Origin(*target))
                          .arg(target->Column.Size)
                          .arg(Origin(*source))
                          .arg(source->Column.Size);
    }
    return faults;
}

QList<TCheckedRecord> Records() {
    const TDocumentKind& quote = BdgSlsKind();
    return {
        {"TBudgetSlsOrm", Maker<TBudgetSlsOrm>(), quote.Header},
        {"TLinBdgSlsOrm", Maker<TLinBdgSlsOrm>(), quote.Lines},
        {"TBdgSlsStateOrm", Maker<TBdgSlsStateOrm>(), quote.States},
        {"TBudgetPrsOrm", Maker<TBudgetPrsOrm>(), BdgPrsKind().Header},
        {"TLinBdgPrsOrm", Maker<TLinBdgPrsOrm>(), BdgPrsKind().Lines},
        {"TBdgPrsStateOrm", Maker<TBdgPrsStateOrm>(), BdgPrsKind().States},
        {"TDocumentStateOrm",
         [&quote] { return std::make_unique<TDocumentStateOrm>(quote, TDisplayFormats::Empty()); },
         quote.States},
        {"TEventCollectionOrm", Maker<TEventCollectionOrm>(), EvtColKind().Header},
        {"TEvtColStateOrm", Maker<TEvtColStateOrm>(), EvtColKind().States},
        {"TFileEvtColOrm", Maker<TFileEvtColOrm>(), TFileEvtColOrm::Columns()},
        {"TCustomerOrm", Maker<TCustomerOrm>(), CustomerColumns()},
        {"TCustAddressOrm", Maker<TCustAddressOrm>(), CustAddressColumns()},
        {"TFileCustomerOrm", Maker<TFileCustomerOrm>(), TFileCustomerOrm::Columns()},
        {"TSupplierOrm", Maker<TSupplierOrm>(), SupplierColumns()},
        {"TFileSupplierOrm", Maker<TFileSupplierOrm>(), TFileSupplierOrm::Columns()},
        {"TAgentOrm", Maker<TAgentOrm>(), AgentColumns()},
        {"TAgentCustFixOrm", Maker<TAgentCustFixOrm>(), TAgentCustFixOrm::Columns()},
        {"TFileAgentOrm", Maker<TFileAgentOrm>(), TFileAgentOrm::Columns()},
        {"TWorkerOrm", Maker<TWorkerOrm>(), WorkerColumns()},
        {"TFileWorkerOrm", Maker<TFileWorkerOrm>(), TFileWorkerOrm::Columns()},
        {"TCustomItemOrm", Maker<TCustomItemOrm>(), TCustomItemOrm::Columns()},
        {"TFileItemOrm", Maker<TFileItemOrm>(), TFileItemOrm::Columns()},
        {"TImageItemOrm", Maker<TImageItemOrm>(), TImageItemOrm::Columns()},
        {"TConfigMemberOrm", Maker<TConfigMemberOrm>(), TConfigMemberOrm::Columns()},
        {"TParamsMnfOrm", Maker<TParamsMnfOrm>(), TParamsMnfOrm::Columns()},
        {"TEnterpriseOrm", Maker<TEnterpriseOrm>(), TEnterpriseOrm::Columns()},
        {"TProfileOrm", Maker<TProfileOrm>(), TProfileOrm::Columns()},
        {"TUserEnterpriseProfileOrm", Maker<TUserEnterpriseProfileOrm>(),
         TUserEnterpriseProfileOrm::Columns()},
        {"TParametersOrm", Maker<TParametersOrm>(), TParametersOrm::Columns()},
        {"TConfigUserOrm", Maker<TConfigUserOrm>(), TConfigUserOrm::Columns()},
        {"TFreeFieldsOrm", Maker<TFreeFieldsOrm>(), TFreeFieldsOrm::Columns()},
        {"TFileEnterpriseOrm", Maker<TFileEnterpriseOrm>(),
         TFileEnterpriseOrm(TDisplayFormats::Empty()).Columns()},
        {"TImageEnterpriseOrm", Maker<TImageEnterpriseOrm>(),
         TImageEnterpriseOrm(TDisplayFormats::Empty()).Columns()},
        {"TTaxOrm", Maker<TTaxOrm>(), TTaxOrm::Columns()},
        {"TCurrencyOrm", Maker<TCurrencyOrm>(), TCurrencyOrm::Columns()},
        {"TPaymentFormOrm", Maker<TPaymentFormOrm>(), TPaymentFormOrm::Columns()},
        {"TDiscountOrm", Maker<TDiscountOrm>(), TDiscountOrm::Columns()},
        {"TPriceSchemaOrm", Maker<TPriceSchemaOrm>(), TPriceSchemaOrm::Columns()},
        {"TPriceListOrm", Maker<TPriceListOrm>(), TPriceListOrm::Columns()},
        {"TWarningOrm", Maker<TWarningOrm>(), TWarningOrm::Columns()},
        {"TPackageTypeOrm", Maker<TPackageTypeOrm>(), TPackageTypeOrm::Columns()},
        {"TSynonymOrm", Maker<TSynonymOrm>(), TSynonymOrm::Columns()},
        {"TCatalogueOrm", Maker<TCatalogueOrm>(), TCatalogueOrm::Columns()},
        {"TMnfStationOrm", Maker<TMnfStationOrm>(), TMnfStationOrm::Columns()},
        {"TFamilyOrm", Maker<TFamilyOrm>(), TFamilyOrm::Columns()},
        {"TItemTypeOrm", Maker<TItemTypeOrm>(), TItemTypeOrm::Columns()},
        {"TPropertyTypeOrm", Maker<TPropertyTypeOrm>(), TPropertyTypeOrm::Columns()},
        {"TPropertyGroupOrm", Maker<TPropertyGroupOrm>(), TPropertyGroupOrm::Columns()},
        {"TPropertyOrm", Maker<TPropertyOrm>(), TPropertyOrm::Columns()},
        {"TItemPropertyOrm", Maker<TItemPropertyOrm>(), TItemPropertyOrm::Columns()},
        {"TColorOrm", Maker<TColorOrm>(), TColorOrm::Columns()},
        {"TDrawableTypeOrm", Maker<TDrawableTypeOrm>(), TDrawableTypeOrm::Columns()},
        {"TTransportOrm", Maker<TTransportOrm>(), TransportColumns()},
        {"TFileTransportOrm", Maker<TFileTransportOrm>(), TFileTransportOrm::Columns()},
        {"TWarehouseOrm", Maker<TWarehouseOrm>(), TWarehouseOrm::Columns()},
        {"TSettlCommissionOrm", Maker<TSettlCommissionOrm>(), SttCmmKind().Header},
        {"TLinSttCmmOrm", Maker<TLinSttCmmOrm>(), SttCmmKind().Lines},
        {"TSttCmmStateOrm", Maker<TSttCmmStateOrm>(), SttCmmKind().States},
        {"TFileSttCmmOrm", Maker<TFileSttCmmOrm>(),
         TTableRecord(EnterpriseTable(QStringLiteral("FILES_STT_CMM"))).Columns()},
    };
}

} // namespace

TEST(RecordColumns, EveryRecordHoldsItsTablesColumnsAsTheTablesDeclareThem) {
    QStringList faults;
    for (const TCheckedRecord& record : Records())
        faults << RecordFaults(record);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(RecordColumns, TheSalesHeaderHoldsEveryColumnItCopiesFromTheCustomer) {
    const QStringList faults = CopyFaults(CustomerColumns(), BdgSlsKind().Header, CustomerCopies());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(RecordColumns, TheSettlementHoldsEveryColumnItCopiesFromTheAgent) {
    QList<QPair<QString, QString>> copies;
    for (const QString& column : DMSettlCommissions::AgentCopies())
        copies.append({column, column});
    const QStringList faults = CopyFaults(AgentColumns(), SttCmmKind().Header, copies);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(RecordColumns, ThePurchaseHeaderHoldsEveryColumnItCopiesFromTheSupplier) {
    const QStringList faults = CopyFaults(SupplierColumns(), BdgPrsKind().Header, SupplierCopies());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A width changed in one table only: the quote header as built from the schema before no
// longer matches its table, and a header built from the changed table no longer holds the
// customer's name it copies.
TEST(RecordColumns, AWidthChangedInOneTableOnlyIsCaught) {
    TTableDef planted = EnterpriseTable(QStringLiteral("BUDGETS_SLS"));
    for (TColumnDef& column : planted.Columns)
        if (column.Name == u"DS_CUSTOMER") column.Type = Varchar(60);

    TRecordColumns built = BdgSlsKind().Header;
    for (TRecordColumn& column : built)
        if (column.Stored()) column.Table = &planted;
    EXPECT_EQ(
        RecordFaults({QStringLiteral("TBudgetSlsOrm"), Maker<TBudgetSlsOrm>(), built}),
        QStringList{QStringLiteral("TBudgetSlsOrm.DS_CUSTOMER (BUDGETS_SLS.DS_CUSTOMER): 80 characters, "
                                   "the column 60")});

    EXPECT_EQ(CopyFaults(CustomerColumns(), SalesHeaderRecord(planted), CustomerCopies()),
              QStringList{QStringLiteral(
                  "BUDGETS_SLS.DS_CUSTOMER holds 60, CUSTOMERS.DS_CUSTOMER copied into it 80")});
}
