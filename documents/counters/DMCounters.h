#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The kinds numbered by the counters, each with its columns and document table.
enum class TCounterKind { Batch, Shipment, WhEntry, WhOutput, SttCommission };

struct TCounterSpec {
    TCounterKind Kind;
    const char* Name;    // BATCH, SHIPMENT, ...
    const char* Counter; // COUNTER_BATCHES
    const char* Digits;  // DIGITS_BATCHES
    const char* Table;   // BATCHES
    const char* Number;  // NM_BATCH
};

// The statements of the counters; every value is a parameter.
namespace DMCounters {

std::span<const TCounterSpec> Kinds();
const TCounterSpec& Spec(TCounterKind AKind);

// The live row: the one with the highest key.
QStringList LiveRow();
// The live row locked for the rest of the transaction (an update of nothing).
QString LockLiveRow(const TCounterSpec& ASpec);
QString SetCounter(const TCounterSpec& ASpec); // :prmVALUE
// The lowest number above :prmCOUNTER.
QString LowestAbove(const TCounterSpec& ASpec);
// The first number above :prmFROM that no document carries, when :prmFROM is taken.
QString FirstGapFrom(const TCounterSpec& ASpec);

} // namespace DMCounters
