#pragma once

#include "ViewTradeParty.h"

// The supplier screen's form: the trade-party tabs General, Economic, Free Fields and
// Documents.
class TSuppliersView : public TTradePartyView {
    Q_OBJECT

public:
    explicit TSuppliersView(QWidget* AOwner = nullptr);
};
