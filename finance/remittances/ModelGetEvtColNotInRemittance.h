#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ProgressMonitor.h"
#include "ORMEventCollection.h"
#include "ORMFilterEvtCol.h"
#include "ORMRemittanceSls.h"

#include <QSet>

#include <memory>
#include <vector>

using TEventCollectionList = std::vector<std::unique_ptr<TEventCollectionOrm>>;

// The receivables in no remittance that a remittance may take, by the filter's
// conditions: its customer when one is set and, each while its flag is "Y", the
// customer's document, the limit date (dated on or before that day), the agent and the
// first address line. The bank and series are shown only.
class TGetEvtColNotInRemittanceModel : public TDBCustomModel {
public:
    TGetEvtColNotInRemittanceModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize);
    ~TGetEvtColNotInRemittanceModel() override;

    void DoInitialize() override {}
    void InitializeReports() override {}
    void FinalizeReports() {}

    // Stops the loading under way; it then gives no receivables.
    void OnCancelProcess() { FCanceled = true; }
    bool Canceled() const { return FCanceled; }
    // The receivables by series and number, those in AExcluded (identifiers) left out;
    // the count first sets the progress's maximum, then one step per row read. Empty
    // when the loading is cancelled (OnCancelProcess, or the progress's cancel).
    TEventCollectionList GetPendingEvents(const TFilterEvtColOrm& AFilter, TCancellableProgress* AProgress,
                                          const QSet<QString>& AExcluded = {});

    // The receivables appended to the remittance as new lines, their columns by name.
    static void AddAsLines(TRemittanceSlsOrm& ADocument,
                           const std::vector<const TEventCollectionOrm*>& AEvents);
    // The identifiers of the remittance's lines.
    static QSet<QString> LineIds(const TRemittanceSlsOrm& ADocument);

private:
    bool FCanceled = false;
};
