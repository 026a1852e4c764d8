#include "ORMParamsMnf.h"

namespace {

// The columns as the table declares them: the common ones, then ten per context.
QList<TOrmColumn> Declared() {
    QList<TOrmColumn> columns{{QStringLiteral("CD_PARAMS_MNF"), ftInteger, 0, true},
                              {QStringLiteral("DTT_MODIFY"), ftTimeStamp, 0, true},
                              {QStringLiteral("CD_USER"), ftWideString, 12, true},
                              {QStringLiteral("STANDALONE_OPENSCAD"), ftWideString, 1, true},
                              {QStringLiteral("OPENSCAD_PATH"), ftWideString, 200, false},
                              {QStringLiteral("CD_COLOR_SELECTED"), ftWideString, 5, false},
                              {QStringLiteral("CD_COLOR_RAW"), ftWideString, 5, false},
                              {QStringLiteral("MESASURES_UNIT_LENGTH"), ftWideString, 3, true},
                              {QStringLiteral("SHOW_SELECTED_ONE"), ftWideString, 1, true}};
    for (const QString& context : TParamsMnfOrm::Contexts()) {
        columns.append({context + QStringLiteral("_OPACITY"), ftInteger, 0, true});
        for (const QString& ending : TParamsMnfOrm::SwitchEndings())
            columns.append({context + ending, ftWideString, 1, true});
    }
    return columns;
}

} // namespace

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

const QStringList& TParamsMnfOrm::ColumnNames() {
    static const QStringList names = OrmColumnNames(Declared());
    return names;
}

void TParamsMnfOrm::Initialize() {
    DeclareColumns(Declared());
}
