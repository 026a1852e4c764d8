#include "ORMShipment.h"

#include "DB_SchemaTables.h"

namespace {

QStringList ColumnList(std::initializer_list<const char*> ANames) {
    QStringList names;
    for (const char* name : ANames)
        names << QLatin1String(name);
    return names;
}

TOrmColumn Figure(const char* AName, TFieldKind AKind) {
    return {QLatin1String(AName), AKind, AKind == ftFMTBcd ? 3 : 0, false};
}

} // namespace

const TRecordColumns& TLinShipmentOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("ORDERS_MNF")),
                     ColumnList({"ID_SHIPMENT", "ID_ORD_MNF", "CD_SERIES", "NM_ORD_MNF", "CD_DOC_STATE",
                                 "DS_DOC_STATE", "DTE_ORD_MNF", "CD_CUSTOMER", "DS_CUSTOMER", "IMP_TOTAL",
                                 "CITY", "PROVINCE", "DTE_SHIPMENT_INCL", "DTE_ESTIMATED"}))
            .Joined({{"CD_DOC_STATE", "DS_DOC_STATE", "DOC_STATES", "DS.DS_DOC_STATE"}})
            .Columns();
    return columns;
}

TLinShipmentOrm::TLinShipmentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TLinShipmentOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}

const TRecordColumns& TShipmentOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("SHIPMENTS")),
                     ColumnList({"ID_SHIPMENT", "NM_SHIPMENT", "DS_SHIPMENT", "CD_DOC_STATE", "DS_DOC_STATE",
                                 "DTE_OUTPUT", "DTE_CLOSE", "CD_TRANSPORT", "DS_TRANSPORT", "DESTINY",
                                 "NOTES", "IMP_RAW", "QTY_ITEMS", "QTY_PACKAGES", "QTY_PIECES"}))
            .Joined({{"CD_DOC_STATE", "DS_DOC_STATE", "DOC_STATES", "DS.DS_DOC_STATE"},
                     {"CD_TRANSPORT", "DS_TRANSPORT", "TRANSPORTS", "TR.DS_TRANSPORT"}})
            .Computed(Figure("IMP_RAW", ftFMTBcd))
            .Computed(Figure("QTY_ITEMS", ftFMTBcd))
            .Columns();
    return columns;
}

TShipmentOrm::TShipmentOrm(const TDisplayFormats& formats) : TLinesHeaderOrm<TLinShipmentOrm>(formats) {
    Construct();
}

void TShipmentOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}

std::unique_ptr<TShipmentOrm> TShipmentOrm::Clone() const {
    auto clone = CloneOrm(*this);
    clone->Lines.clear();
    for (const auto& line : Lines)
        clone->AddLine(line->Clone());
    return clone;
}

const TRecordColumns& TShipmentStateOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("SHIPMENTS_STATES")),
                     ColumnList({"ID_SHIPMENT", "NM_SHIPMENT", "DTT_CHANGE", "CD_DOC_STATE", "DS_DOC_STATE",
                                 "CD_USER"}))
            .Joined({{"ID_SHIPMENT", "NM_SHIPMENT", "SHIPMENTS", "SH.NM_SHIPMENT"},
                     {"CD_DOC_STATE", "DS_DOC_STATE", "DOC_STATES", "DS.DS_DOC_STATE"}})
            .Columns();
    return columns;
}

TShipmentStateOrm::TShipmentStateOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TShipmentStateOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}

const TRecordColumns& TFileShipmentOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_SHIPMENT"))).Columns();
    return columns;
}

TFileShipmentOrm::TFileShipmentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileShipmentOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}
