#include "ORMFreeFields.h"

#include "DB_SchemaTables.h"

TFreeFieldsOrm::TFreeFieldsOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TFreeFieldsOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FREE_FIELDS"))).Columns();
    return columns;
}

QStringList TFreeFieldsOrm::LabelColumns() {
    return StoredNames(Columns().mid(3));
}

void TFreeFieldsOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_FREE_FIELDS = &Field(QStringLiteral("CD_FREE_FIELDS"));
    FDTT_MODIFY = &Field(QStringLiteral("DTT_MODIFY"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
}

std::unique_ptr<TFreeFieldsOrm> TFreeFieldsOrm::Clone() const {
    auto clone = std::make_unique<TFreeFieldsOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
