#include "DMCounters.h"

#include "Corvelan.Exceptions.h"

namespace DMCounters {

namespace {

const QString Live = QStringLiteral("CD_COUNTERS = (SELECT MAX(CD_COUNTERS) FROM COUNTERS)");

// clang-format off
const TCounterSpec Specs[] = {
    {TCounterKind::Batch, "BATCH", "COUNTER_BATCHES", "DIGITS_BATCHES", "BATCHES", "NM_BATCH"},
    {TCounterKind::Shipment, "SHIPMENT", "COUNTER_SHIPMENTS", "DIGITS_SHIPMENTS", "SHIPMENTS", "NM_SHIPMENT"},
    {TCounterKind::WhEntry, "WH_ENTRY", "COUNTER_WH_ENTRIES", "DIGITS_WH_ENTRIES", "WH_ENTRIES", "NM_ENTRY"},
    {TCounterKind::WhOutput, "WH_OUTPUT", "COUNTER_WH_OUTPUTS", "DIGITS_WH_OUTPUTS", "WH_OUTPUTS", "NM_OUTPUT"},
    {TCounterKind::SttCommission, "LIQ_COMMISSION", "COUNTER_STT_COMMISSIONS", "DIGITS_STT_COMMISSIONS",
     "SETTLE_COMMISSIONS", "NM_STT_CMM"},
};
// clang-format on

QString L(const char* AText) {
    return QString::fromLatin1(AText);
}

} // namespace

std::span<const TCounterSpec> Kinds() {
    return Specs;
}

const TCounterSpec& Spec(TCounterKind AKind) {
    for (const TCounterSpec& spec : Specs)
        if (spec.Kind == AKind) return spec;
    throw Exception(QStringLiteral("Unknown counter"));
}

QStringList LiveRow() {
    return {QStringLiteral("SELECT * FROM COUNTERS"), QStringLiteral("WHERE ") + Live};
}

QString LockLiveRow(const TCounterSpec& ASpec) {
    return QStringLiteral("UPDATE COUNTERS SET %1 = %1 WHERE %2").arg(L(ASpec.Counter), Live);
}

QString SetCounter(const TCounterSpec& ASpec) {
    return QStringLiteral("UPDATE COUNTERS SET %1 = :prmVALUE WHERE %2").arg(L(ASpec.Counter), Live);
}

QString LowestAbove(const TCounterSpec& ASpec) {
    return QStringLiteral("SELECT MIN(%1) AS LOWEST FROM %2 WHERE %1 > :prmCOUNTER")
        .arg(L(ASpec.Number), L(ASpec.Table));
}

QString FirstGapFrom(const TCounterSpec& ASpec) {
    return QStringLiteral("SELECT MIN(D.%1) + 1 AS FREE FROM %2 D WHERE D.%1 >= :prmFROM AND NOT EXISTS "
                          "(SELECT 1 FROM %2 E WHERE E.%1 = D.%1 + 1)")
        .arg(L(ASpec.Number), L(ASpec.Table));
}

} // namespace DMCounters
