#include "ORMParamsMnf.h"

#include "DB_SchemaTables.h"

TParamsMnfOrm::TParamsMnfOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QStringList& TParamsMnfOrm::Contexts() {
    static const QStringList contexts{QStringLiteral("ORDERS"),  QStringLiteral("LIN_ORD"),
                                      QStringLiteral("CMP_ORD"), QStringLiteral("ITEMS"),
                                      QStringLiteral("CFG_TOP"), QStringLiteral("CFG_DET")};
    return contexts;
}

const QStringList& TParamsMnfOrm::SwitchEndings() {
    static const QStringList endings{
        QStringLiteral("_SHOW_GRAIN_DIRECTION"), QStringLiteral("_SHOW_ID_PART"),
        QStringLiteral("_SHOW_PART_MEASURES"),   QStringLiteral("_SHOW_MEASUREMENTS"),
        QStringLiteral("_SHOW_BIG_MEASURES"),    QStringLiteral("_SHOW_DESCRIPTION"),
        QStringLiteral("_SOLID_OPERATIONS"),     QStringLiteral("_RESET_VIEW"),
        QStringLiteral("_SHOW_AUXILIARIES")};
    return endings;
}

const TRecordColumns& TParamsMnfOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PARAMS_MNF"))).Columns();
    return columns;
}

const QStringList& TParamsMnfOrm::ColumnNames() {
    static const QStringList names = StoredNames(Columns());
    return names;
}

void TParamsMnfOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}
