#include "ORMWHMovements.h"

#include "DB_SchemaTables.h"

namespace {

TOrmColumn Text(const char* AName, int ASize, bool ARequired = false) {
    return {QLatin1String(AName), ftWideString, ASize, ARequired};
}

TOrmColumn Decimal(const char* AName, bool ARequired = false) {
    return {QLatin1String(AName), ftFMTBcd, 3, ARequired};
}

QStringList ColumnNames(std::initializer_list<const char*> ANames) {
    QStringList names;
    for (const char* name : ANames)
        names << QLatin1String(name);
    return names;
}

TRecordColumns EntryLineColumns() {
    return TTableRecord(EnterpriseTable(QStringLiteral("LIN_WH_ENTRIES")),
                        ColumnNames({"ID_ENTRY", "LN_ENTRY", "CD_ARTICULO", "DS_ARTICULO", "CD_ALMACEN",
                                     "CD_UBICACION", "CD_UNIDMEDIDA", "QTY_CANTIDAD", "PRI_UNIDAD",
                                     "IMP_WAREHOUSE", "PRC_IVA", "IMP_IVA", "IMP_TOTAL"}))
        .HeldAs(QStringLiteral("LN_ENTRY"), ftAutoInc)
        .Optional({QStringLiteral("LN_ENTRY")})
        .Computed(Text("CD_ARTICULO", 18, true))
        .Computed(Text("DS_ARTICULO", 80))
        .Computed(Text("CD_ALMACEN", 5))
        .Computed(Text("CD_UBICACION", 10))
        .Computed(Text("CD_UNIDMEDIDA", 3, true))
        .Computed(Decimal("QTY_CANTIDAD", true))
        .Computed(Decimal("PRI_UNIDAD"))
        .Computed(Decimal("PRC_IVA", true))
        .Computed(Decimal("IMP_IVA"))
        .Columns();
}

TRecordColumns OutputColumns() {
    return TTableRecord(
               EnterpriseTable(QStringLiteral("WH_OUTPUTS")),
               ColumnNames({"ID_OUTPUT", "NM_OUTPUT", "DTE_OUTPUT", "DTE_REF_DOC", "ID_REF_DOC", "DS_OUTPUT",
                            "CD_WAREHOUSE", "DS_WAREHOUSE", "CD_CUSTOMER", "DS_CUSTOMER", "CD_TAX", "DS_TAX",
                            "PRC_TAX", "IMP_NET", "IMP_TAX", "IMP_TOTAL", "NOTAS"}))
        .Joined({{"CD_WAREHOUSE", "DS_WAREHOUSE", "WAREHOUSES", "ALM.DS_WAREHOUSE"},
                 {"CD_CUSTOMER", "DS_CUSTOMER", "CUSTOMERS", "CLI.DS_CUSTOMER"},
                 {"CD_TAX", "DS_TAX", "TAXES", "TAX.DS_TAX"}})
        .Computed({QStringLiteral("NOTAS"), ftWideMemo, 0, false})
        .Columns();
}

TRecordColumns OutputLineColumns() {
    return TTableRecord(
               EnterpriseTable(QStringLiteral("LIN_WH_OUTPUTS")),
               ColumnNames({"ID_OUTPUT", "LN_OUTPUT", "CD_ITEM", "DS_ITEM", "CD_LOCATION", "CD_MEASURE_UNIT",
                            "QTY_QUANTITY", "PRI_UNIT", "IMP_WAREHOUSE", "PRC_TAX", "IMP_TAX", "IMP_TOTAL"}))
        .Computed(Decimal("PRI_UNIT"))
        .Columns();
}

// A new header of the source's class holding its values and a copy of each of its lines.
template <class THeader> std::unique_ptr<THeader> CloneWithLines(const THeader& ASource) {
    auto clone = CloneOrm(ASource);
    for (const auto& line : ASource.Lines)
        clone->AddLine(line->Clone());
    return clone;
}

} // namespace

const TRecordColumns& TLinWHEntryOrm::Columns() {
    static const TRecordColumns columns = EntryLineColumns();
    return columns;
}

TLinWHEntryOrm::TLinWHEntryOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TLinWHEntryOrm::Initialize() {
    DeclareColumns(OrmColumns(Columns()));
}

const TRecordColumns& TWHEntryOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("WH_ENTRIES")), ColumnNames({"ID_ENTRY", "NM_ENTRY"}))
            .Columns();
    return columns;
}

TWHEntryOrm::TWHEntryOrm(const TDisplayFormats& formats) : TLinesHeaderOrm(formats) {
    Construct();
}

std::unique_ptr<TWHEntryOrm> TWHEntryOrm::Clone() const {
    return CloneWithLines(*this);
}

void TWHEntryOrm::Initialize() {
    Lines.clear();
    DeclareColumns(OrmColumns(Columns()));
}

const TRecordColumns& TLinWHOutputOrm::Columns() {
    static const TRecordColumns columns = OutputLineColumns();
    return columns;
}

TLinWHOutputOrm::TLinWHOutputOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TLinWHOutputOrm::Initialize() {
    DeclareColumns(OrmColumns(Columns()));
}

const TRecordColumns& TWHOutputOrm::Columns() {
    static const TRecordColumns columns = OutputColumns();
    return columns;
}

TWHOutputOrm::TWHOutputOrm(const TDisplayFormats& formats) : TLinesHeaderOrm(formats) {
    Construct();
}

std::unique_ptr<TWHOutputOrm> TWHOutputOrm::Clone() const {
    return CloneWithLines(*this);
}

void TWHOutputOrm::Initialize() {
    Lines.clear();
    DeclareColumns(OrmColumns(Columns()));
}
