#include "ORMItemProperty.h"

#include "DB_SchemaTables.h"

TItemPropertyOrm::TItemPropertyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

// The property type's attributes sit between the type and the value, lowest value
// before highest as the table has them.
const TRecordColumns& TItemPropertyOrm::Columns() {
    static const TRecordColumns columns = [] {
        QStringList attributes = AttributeNames();
        attributes.swapItemsAt(attributes.indexOf(u"VALUE_MIN"), attributes.indexOf(u"VALUE_MAX"));
        TTableRecord record(EnterpriseTable(QStringLiteral("ITEM_PROPERTIES")),
                            QStringList{QStringLiteral("CD_ITEM"), QStringLiteral("CD_PROPERTY_TYPE")} +
                                attributes + QStringList{QStringLiteral("PROPERTY_VALUE")});
        JoinAttributes(record);
        return record.Columns();
    }();
    return columns;
}

void TItemPropertyOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    FPROPERTY_VALUE = &Field(QStringLiteral("PROPERTY_VALUE"));
    Attach(*this);
}
