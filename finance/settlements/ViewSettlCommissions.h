#pragma once

#include "ViewCustomDocuments.h"

// The window of the commission settlements: the document screen, its header filled by
// the settlement screen (series, number, date, the agent and the economic data).
class TSettlCommissionsView : public TDocumentView {
    Q_OBJECT

public:
    explicit TSettlCommissionsView(QWidget* AOwner = nullptr);
};
