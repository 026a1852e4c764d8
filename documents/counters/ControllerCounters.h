#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlCounters.h"
#include "ModelCounters.h"

#include <memory>

class TCountersView;

// The counters window, and the number services of the records numbered outside the
// series for callers that create it without a window. Opened by the name
// "TCountersController".
class TCountersController : public TViewController {
    Q_OBJECT

public:
    explicit TCountersController(TSetup& ASetup);
    ~TCountersController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;
    TCountersView* CountersView() const;
    TCountersModel& Model() const { return *FModel; }

    // -1 when the fixed number is the one proposed, else the fixed number.
    int FixNM(TCounterKind AKind, int AProposed);
    int GetNextNM_BATCH() const { return FModel->GetNextNM_BATCH(); }
    int FixNM_BATCH(int AProposed) { return FixNM(TCounterKind::Batch, AProposed); }
    QString GetFormatedNM_BATCH(qint64 ANumber) const { return FModel->GetFormatedNM_BATCH(ANumber); }
    int GetNextNM_SHIPMENT() const { return FModel->GetNextNM_SHIPMENT(); }
    int FixNM_SHIPMENT(int AProposed) { return FixNM(TCounterKind::Shipment, AProposed); }
    QString GetFormatedNM_SHIPMENT(qint64 ANumber) const { return FModel->GetFormatedNM_SHIPMENT(ANumber); }
    int GetNextNM_WH_ENTRY() const { return FModel->GetNextNM_WH_ENTRY(); }
    int FixNM_WH_ENTRY(int AProposed) { return FixNM(TCounterKind::WhEntry, AProposed); }
    QString GetFormatedNM_WH_ENTRY(qint64 ANumber) const { return FModel->GetFormatedNM_WH_ENTRY(ANumber); }
    int GetNextNM_WH_OUTPUT() const { return FModel->GetNextNM_WH_OUTPUT(); }
    int FixNM_WH_OUTPUT(int AProposed) { return FixNM(TCounterKind::WhOutput, AProposed); }
    QString GetFormatedNM_WH_OUTPUT(qint64 ANumber) const { return FModel->GetFormatedNM_WH_OUTPUT(ANumber); }

    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();

private:
    void InitializeView();
    void SetIntlViewTexts();
    void ApplyProfile();
    void ShowRecord(const TCountersOrm& ARecord);
    void ReadEdits(TCountersOrm& ARecord) const;
    void ShowLiveRow();

    std::unique_ptr<TCountersModel> FModel;
    std::unique_ptr<TCountersOrm> FShowItem;
    std::unique_ptr<TCountersOrm> FEditItem;
    // The rows the profile shows without the right to change them.
    std::array<bool, 7> FReadOnlyRows{};
};
