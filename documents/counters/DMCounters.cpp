#include "DMCounters.h"

#include "Corvelan.Exceptions.h"

namespace DMCounters {

namespace {

const QString Live = QStringLiteral("CD_COUNTERS = (SELECT MAX(CD_COUNTERS) FROM COUNTERS)");

// clang-format off
const TCounterSpec Specs[] = {
    {TCounterKind::Batch, "BATCH", "COUNTER_BATCHES", "DIGITS_BATCHES", "BATCHES", "NM_BATCH", true},
    {TCounterKind::Shipment, "SHIPMENT", "COUNTER_SHIPMENTS", "DIGITS_SHIPMENTS", "SHIPMENTS", "NM_SHIPMENT",
     true},
    {TCounterKind::WhEntry, "WH_ENTRY", "COUNTER_WH_ENTRIES", "DIGITS_WH_ENTRIES", "WH_ENTRIES", "NM_ENTRY",
     false},
    {TCounterKind::WhOutput, "WH_OUTPUT", "COUNTER_WH_OUTPUTS", "DIGITS_WH_OUTPUTS", "WH_OUTPUTS", "NM_OUTPUT",
     false},
    {TCounterKind::SttCommission, "LIQ_COMMISSION", "COUNTER_STT_COMMISSIONS", "DIGITS_STT_COMMISSIONS",
     "SETTLE_COMMISSIONS", "NM_STT_CMM", false},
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

QString TakenBetween(const TCounterSpec& ASpec) {
    const QString number = L(ASpec.Number);
    // Numbers held twice would count twice where no unique key keeps them apart.
    const QString counted =
        ASpec.UniqueNumbers ? QStringLiteral("COUNT(*)") : QStringLiteral("COUNT(DISTINCT %1)").arg(number);
    return QStringLiteral("SELECT %3 AS HOW_MANY, MAX(%1) AS HIGHEST FROM %2 "
                          "WHERE %1 > CAST(:prmFROM AS BIGINT) AND %1 <= CAST(:prmTO AS BIGINT)")
        .arg(number, L(ASpec.Table), counted);
}

} // namespace DMCounters
