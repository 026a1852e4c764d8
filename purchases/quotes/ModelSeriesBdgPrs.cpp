#include "ModelSeriesBdgPrs.h"

#include "DocumentTypes.h"

const TSeriesEditorKind& SeriesBdgPrsKind() {
    static const TSeriesEditorKind kind{DocumentTypes::BdgPrs,
                                        TAppModule::amSeriesBdgPrs,
                                        &TIntlCommon::CaptionSeriesBdgPrs,
                                        true,
                                        SeriesDocumentReferences(),
                                        {QStringLiteral("VAT_REGIME"), QStringLiteral("CD_SERIES_ORDERS"),
                                         QStringLiteral("CD_SERIES_DELIVERYN"),
                                         QStringLiteral("CD_SERIES_INVOICES")}};
    return kind;
}
