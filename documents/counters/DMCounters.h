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
    bool UniqueNumbers;  // a unique key holds each number once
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
// How many numbers above :prmFROM and up to :prmTO documents carry (HOW_MANY) and the
// highest of them (HIGHEST).
QString TakenBetween(const TCounterSpec& ASpec);

} // namespace DMCounters
