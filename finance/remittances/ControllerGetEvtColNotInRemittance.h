#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelGetEvtColNotInRemittance.h"

#include <functional>
#include <memory>

class TGetEvtColNotInRemittanceView;

// The picker of the receivables in no remittance, opened by the remittances screen
// with a callback: the grid lists the candidates of the filter (reloaded when a
// condition is ticked), the user marks them, and Accept appends the marked ones as new
// lines of the edited remittance, then calls back. The picker stays open after.
class TGetEvtColNotInRemittanceController : public TViewController {
    Q_OBJECT

public:
    using TDocumentSource = std::function<TRemittanceSlsOrm*()>;

    explicit TGetEvtColNotInRemittanceController(TSetup& ASetup);
    ~TGetEvtColNotInRemittanceController() override;

    void Run() override;
    TGetEvtColNotInRemittanceView* PickerView() const;
    TGetEvtColNotInRemittanceModel& Model() const { return *FModel; }
    const TFilterEvtColOrm* Filter() const { return FFilter.get(); }

    // Takes the filter, shows it and lists its candidates.
    void SetFilter(std::unique_ptr<TFilterEvtColOrm> AFilter);
    // The remittance being edited, asked for when the marked receivables are added: none
    // once the opener left its edit. Its lines are not offered again.
    void SetCurrentDocument(TDocumentSource ASource) { FCurrentDocument = std::move(ASource); }
    // The candidates listed, in grid order, and whether each row is marked.
    const TEventCollectionList& Candidates() const { return FCandidates; }
    QList<bool> Marks() const;
    void SetMark(int ARow, bool AMarked);

    void OnChange_AnyCheckBox();
    void OnClick_Accept();
    void OnClick_SelectAll() {
        MarkAll([](bool) { return true; });
    }
    void OnClick_DeselectAll() {
        MarkAll([](bool) { return false; });
    }
    void OnClick_SwitchSelection() {
        MarkAll([](bool AMarked) { return !AMarked; });
    }

protected:
    void HookMethodChanged() override;

private:
    void InitializeView();
    void ShowFilter();
    void LoadCandidates();
    void MarkAll(const std::function<bool(bool)>& AMark);

    std::unique_ptr<TGetEvtColNotInRemittanceModel> FModel;
    std::unique_ptr<TFilterEvtColOrm> FFilter;
    TEventCollectionList FCandidates;
    TDocumentSource FCurrentDocument;
    bool FFenceClosed = false;
};
