#include "ORMFreeFields.h"

namespace {

// PREFIX_1 ... PREFIX_n, with two digits when there are ten.
void AppendLabels(QList<TOrmColumn>& AColumns, const char* APrefix, int ACount) {
    for (int n = 1; n <= ACount; ++n)
        AColumns << TOrmColumn{QStringLiteral("%1_%2")
                                   .arg(QString::fromLatin1(APrefix))
                                   .arg(n, ACount > 9 ? 2 : 1, 10, QLatin1Char('0')),
                               ftWideString, 40, false};
}

QList<TOrmColumn> FreeFieldColumns() {
    QList<TOrmColumn> columns{{QStringLiteral("CD_FREE_FIELDS"), ftInteger, 0, true},
                              {QStringLiteral("DTT_MODIFY"), ftDateTime, 0, true},
                              {QStringLiteral("CD_USER"), ftWideString, 12, true}};
    const QList<QPair<const char*, int>> runs{
        {"ITEM_FIELD_PRS", 5},    {"ITEM_FIELD_SLS", 5},    {"AGENT_FIELD", 10},
        {"WORKER_FIELD", 10},     {"CUSTOMER_FIELD", 10},   {"SUPPLIER_FIELD", 10},
        {"BDG_SLS_FIELD", 10},    {"BDG_PRS_FIELD", 10},    {"LIN_BDG_SLS_FIELD", 5},
        {"LIN_BDG_PRS_FIELD", 5}, {"ORD_SLS_FIELD", 10},    {"ORD_MNF_FIELD", 10},
        {"ORD_PRS_FIELD", 10},    {"LIN_ORD_SLS_FIELD", 5}, {"LIN_ORD_MNF_FIELD", 5},
        {"LIN_ORD_PRS_FIELD", 5}, {"DLN_SLS_FIELD", 10},    {"DLN_PRS_FIELD", 10},
        {"LIN_DLN_SLS_FIELD", 5}, {"LIN_DLN_PRS_FIELD", 5}, {"INV_SLS_FIELD", 10},
        {"INV_PRS_FIELD", 10},    {"LIN_INV_SLS_FIELD", 5}, {"LIN_INV_PRS_FIELD", 5},
        {"STT_CMM_FIELD", 10},    {"LIN_STT_CMM_FIELD", 5}};
    for (const auto& [prefix, count] : runs)
        AppendLabels(columns, prefix, count);
    return columns;
}

} // namespace

TFreeFieldsOrm::TFreeFieldsOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QList<TOrmColumn>& TFreeFieldsOrm::Columns() {
    static const QList<TOrmColumn> columns = FreeFieldColumns();
    return columns;
}

QStringList TFreeFieldsOrm::LabelColumns() {
    return OrmColumnNames(Columns().mid(3));
}

void TFreeFieldsOrm::Initialize() {
    DeclareColumns(Columns());
    FCD_FREE_FIELDS = &Field(QStringLiteral("CD_FREE_FIELDS"));
    FDTT_MODIFY = &Field(QStringLiteral("DTT_MODIFY"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
}

std::unique_ptr<TFreeFieldsOrm> TFreeFieldsOrm::Clone() const {
    auto clone = std::make_unique<TFreeFieldsOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
