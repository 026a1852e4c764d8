#pragma once

#include "ModelSeriesEditor.h"

// The series screen's kind of the purchase quotes: the seven columns of every series, the
// tax regime and the series of the purchase orders, delivery notes and invoices made from
// the quotes.
const TSeriesEditorKind& SeriesBdgPrsKind();

// The series of purchase quotes (rows of SERIES with DOCUMENT "BDG_PRS").
class TSeriesBdgPrsModel final : public TSeriesEditorModel {
public:
    TSeriesBdgPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesBdgPrsKind(), ADBController, ADisplayFormats, AInitialize) {}
};
