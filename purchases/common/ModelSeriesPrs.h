#pragma once

#include "ModelSeriesEditor.h"

// The series of purchase orders, delivery notes and invoices: the tax regime and the
// series of the purchase kinds made from theirs (an order's: delivery notes and invoices;
// a delivery note's: invoices; an invoice's: none).
const TSeriesEditorKind& SeriesOrdPrsKind();
const TSeriesEditorKind& SeriesDlnPrsKind();
const TSeriesEditorKind& SeriesInvPrsKind();

template <const TSeriesEditorKind& (*AKind)()> class TSeriesPrsModel final : public TSeriesEditorModel {
public:
    TSeriesPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(AKind(), ADBController, ADisplayFormats, AInitialize) {}
};

using TSeriesOrdPrsModel = TSeriesPrsModel<&SeriesOrdPrsKind>;
using TSeriesDlnPrsModel = TSeriesPrsModel<&SeriesDlnPrsKind>;
using TSeriesInvPrsModel = TSeriesPrsModel<&SeriesInvPrsKind>;
