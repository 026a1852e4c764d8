#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DMCounters.h"
#include "ORMCounters.h"

#include <memory>

// The counters of the records numbered outside the series (batches, shipments,
// warehouse entries and outputs, commission settlements) and their number services.
// A counter holds the last number fixed for its kind.
class TCountersModel : public TDBCustomModel {
public:
    static constexpr int MaxDigits = 10;
    // The counter and digit columns the window shows, in its tab order.
    static const QStringList& WindowColumns();

    TCountersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TCountersModel() override;

    void DoInitialize() override;
    void InitializeReports() override;

    // The live row, read again.
    std::unique_ptr<TCountersOrm> GetCurrent();
    void GetCurrent(TCountersOrm& ARecord);
    bool TableIsEmpty();
    // Appends a row with the edited values as the new live row, under a lock of the live
    // row: a counter the user left as shown (AShown) and the columns the window does not
    // show keep the live row's value, so a number fixed meanwhile is never lowered.
    // Digits must lie in 0–10 and counters be 0 or more.
    void Save(const TCountersOrm& AEdited, const TCountersOrm& AShown, const QString& AUser);

    // The first number above the counter that no document of the kind carries.
    int GetNextNM(TCounterKind AKind) const;
    // The same, stored as the counter under a lock of the live row: inside the caller's
    // transaction when there is one (the insert of the document), else in its own.
    int FixNM(TCounterKind AKind);
    // The number in the kind's digit count, zero-padded; its last digits when longer.
    QString GetFormatedNM(TCounterKind AKind, qint64 ANumber) const;

    int GetNextNM_BATCH() const { return GetNextNM(TCounterKind::Batch); }
    int FixNM_BATCH(int) { return FixNM(TCounterKind::Batch); }
    QString GetFormatedNM_BATCH(qint64 ANumber) const { return GetFormatedNM(TCounterKind::Batch, ANumber); }
    int GetNextNM_SHIPMENT() const { return GetNextNM(TCounterKind::Shipment); }
    int FixNM_SHIPMENT(int) { return FixNM(TCounterKind::Shipment); }
    QString GetFormatedNM_SHIPMENT(qint64 ANumber) const {
        return GetFormatedNM(TCounterKind::Shipment, ANumber);
    }
    int GetNextNM_WH_ENTRY() const { return GetNextNM(TCounterKind::WhEntry); }
    int FixNM_WH_ENTRY(int) { return FixNM(TCounterKind::WhEntry); }
    QString GetFormatedNM_WH_ENTRY(qint64 ANumber) const {
        return GetFormatedNM(TCounterKind::WhEntry, ANumber);
    }
    int GetNextNM_WH_OUTPUT() const { return GetNextNM(TCounterKind::WhOutput); }
    int FixNM_WH_OUTPUT(int) { return FixNM(TCounterKind::WhOutput); }
    QString GetFormatedNM_WH_OUTPUT(qint64 ANumber) const {
        return GetFormatedNM(TCounterKind::WhOutput, ANumber);
    }
    int GetNextNM_LIQ_COMMISSION() const { return GetNextNM(TCounterKind::SttCommission); }
    int FixNM_LIQ_COMMISSION(int) { return FixNM(TCounterKind::SttCommission); }
    QString GetFormatedNM_LIQ_COMMISSION(qint64 ANumber) const {
        return GetFormatedNM(TCounterKind::SttCommission, ANumber);
    }

    // Not provided: they fail saying so.
    QString GetNextCD_CUSTOMER() const;
    QString GetNextCD_SUPPLIER() const;
    void FixCD_CUSTOMER(const QString&) {}
    void FixCD_SUPPLIER(const QString&) {}

private:
    qint64 LiveValue(const char* AColumn) const;
    int FirstFree(const TCounterSpec& ASpec, qint64 ACounter) const;
    int FixWithin(const TCounterSpec& ASpec);

    std::unique_ptr<TQuery> QCounters;
};
