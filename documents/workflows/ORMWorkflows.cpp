#include "ORMWorkflows.h"

#include "Corvelan.Exceptions.h"

namespace {

QString SlotColumn(const char* prefix, int slot) {
    if (slot < 1 || slot > TDocTypeOrm::Slots)
        throw Exception(QStringLiteral("There is no state slot %1 in a document type").arg(slot));
    return QLatin1String(prefix) + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

} // namespace

TDocTypeOrm::TDocTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

QString TDocTypeOrm::ReadyForColumn(int ASlot) {
    return SlotColumn("CD_STATE_READY_FOR_", ASlot);
}

QString TDocTypeOrm::ConvertedColumn(int ASlot) {
    return SlotColumn("CD_STATE_CONVERTED_", ASlot);
}

const QStringList& TDocTypeOrm::StateColumns() {
    static const QStringList columns = [] {
        QStringList names{QStringLiteral("INITIAL_STATE")};
        for (int slot = 1; slot <= Slots; ++slot)
            names << ReadyForColumn(slot) << ConvertedColumn(slot);
        return names;
    }();
    return columns;
}

void TDocTypeOrm::Initialize() {
    FCD_DOC_TYPE = &AddField(ftWideString, QStringLiteral("CD_DOC_TYPE"), 10, true);
    FDS_DOC_TYPE = &AddField(ftWideString, QStringLiteral("DS_DOC_TYPE"), 25, true);
    FINITIAL_STATE = &AddField(ftWideString, QStringLiteral("INITIAL_STATE"), 15, true);
    for (const QString& column : StateColumns().mid(1))
        AddField(ftWideString, column, 15);
    DataSet().CreateDataSet();
}

TDocStateOrm::TDocStateOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TDocStateOrm::Initialize() {
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15, true);
    FDS_DOC_STATE = &AddField(ftWideString, QStringLiteral("DS_DOC_STATE"), 25, true);
    DataSet().CreateDataSet();
}

TWorkflowOrm::TWorkflowOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWorkflowOrm::Initialize() {
    FCD_DOC_TYPE = &AddField(ftWideString, QStringLiteral("CD_DOC_TYPE"), 10, true);
    FDS_DOC_TYPE = &AddField(ftWideString, QStringLiteral("DS_DOC_TYPE"), 25);
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15, true);
    FDS_DOC_STATE = &AddField(ftWideString, QStringLiteral("DS_DOC_STATE"), 25);
    FNM_STEP = &AddField(ftInteger, QStringLiteral("NM_STEP"), 0, true);
    DataSet().CreateDataSet();
}

TWFNextStateOrm::TWFNextStateOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWFNextStateOrm::Initialize() {
    FCD_DOC_TYPE = &AddField(ftWideString, QStringLiteral("CD_DOC_TYPE"), 10, true);
    FDS_DOC_TYPE = &AddField(ftWideString, QStringLiteral("DS_DOC_TYPE"), 25);
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15, true);
    FDS_DOC_STATE = &AddField(ftWideString, QStringLiteral("DS_DOC_STATE"), 25);
    FNM_STATE = &AddField(ftInteger, QStringLiteral("NM_STATE"), 0, true);
    FNEXT_STATE = &AddField(ftWideString, QStringLiteral("NEXT_STATE"), 15, true);
    FDS_NEXT_STATE = &AddField(ftWideString, QStringLiteral("DS_NEXT_STATE"), 25);
    DataSet().CreateDataSet();
}

TWFConstraintOrm::TWFConstraintOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWFConstraintOrm::Initialize() {
    FCD_DOC_TYPE = &AddField(ftWideString, QStringLiteral("CD_DOC_TYPE"), 10, true);
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15, true);
    FCD_USER = &AddField(ftWideString, QStringLiteral("CD_USER"), 12, true);
    FALLOW_EDIT = &AddField(ftWideString, QStringLiteral("ALLOW_EDIT"), 1, true);
    FALLOW_CLONE = &AddField(ftWideString, QStringLiteral("ALLOW_CLONE"), 1, true);
    FALLOW_DELETE = &AddField(ftWideString, QStringLiteral("ALLOW_DELETE"), 1, true);
    DataSet().CreateDataSet();
}
