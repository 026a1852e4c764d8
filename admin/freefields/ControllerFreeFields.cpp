#include "ControllerFreeFields.h"

#include "AdminSetupAccess.h"

namespace {

// PREFIX_01 ... PREFIX_10.
QString TenFieldsColumn(const char* APrefix, int ANumber) {
    if (ANumber < 1 || ANumber > 10) return QString();
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(APrefix)).arg(ANumber, 2, 10, QLatin1Char('0'));
}

} // namespace

TFreeFieldsController::TFreeFieldsController(TSetup& ASetup)
    : FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), true) {}

std::unique_ptr<TFreeFieldsOrm> TFreeFieldsController::GetCurrentFreeFields() const {
    return FModel.GetCurrent();
}

QString TFreeFieldsController::AgentsColumn(int ANumber) {
    return TenFieldsColumn("AGENT_FIELD", ANumber);
}

QString TFreeFieldsController::ItemsColumn(int ANumber) {
    if (ANumber < 1 || ANumber > 10) return QString();
    return ANumber <= 5 ? QStringLiteral("ITEM_FIELD_PRS_%1").arg(ANumber)
                        : QStringLiteral("ITEM_FIELD_SLS_%1").arg(ANumber - 5);
}

void TFreeFieldsController::GetFreeFValue(const QString& AColumn, bool& AExists, QString& ALabel) const {
    if (AColumn.isEmpty()) return;
    const auto labels = FModel.GetCurrent();
    const TOrmField& label = labels->Field(AColumn);
    if (label.IsNull()) {
        AExists = false;
        return;
    }
    ALabel = label.AsString();
    AExists = !ALabel.trimmed().isEmpty();
}

void TFreeFieldsController::GetFreeFValueAgents(bool& AExists, QString& ALabel, int ANumber) const {
    GetFreeFValue(AgentsColumn(ANumber), AExists, ALabel);
}

void TFreeFieldsController::GetFreeFValueWorkers(bool& AExists, QString& ALabel, int ANumber) const {
    GetFreeFValue(TenFieldsColumn("WORKER_FIELD", ANumber), AExists, ALabel);
}

void TFreeFieldsController::GetFreeFValueCustomers(bool& AExists, QString& ALabel, int ANumber) const {
    GetFreeFValue(TenFieldsColumn("CUSTOMER_FIELD", ANumber), AExists, ALabel);
}

void TFreeFieldsController::GetFreeFValueSuppliers(bool& AExists, QString& ALabel, int ANumber) const {
    GetFreeFValue(TenFieldsColumn("SUPPLIER_FIELD", ANumber), AExists, ALabel);
}

void TFreeFieldsController::GetFreeFValueItems(bool& AExists, QString& ALabel, int ANumber) const {
    GetFreeFValue(ItemsColumn(ANumber), AExists, ALabel);
}
