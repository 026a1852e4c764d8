#include "ModelSeriesPrs.h"

#include "Corvelan.IntlCommon.h"
#include "DocumentTypes.h"

namespace {

TSeriesEditorKind MakeKind(const QString& AKind, TAppModule AModule, const QString* ACaption,
                           const QString& ANamedAs, const QStringList& ATargets) {
    return {AKind,
            AModule,
            ACaption,
            true,
            SeriesDocumentReferences({{QStringLiteral("SERIES"), ANamedAs}}),
            QStringList{QStringLiteral("VAT_REGIME")} + ATargets};
}

} // namespace

const TSeriesEditorKind& SeriesOrdPrsKind() {
    // A purchase quote's series may name it as its orders' series.
    static const TSeriesEditorKind kind =
        MakeKind(DocumentTypes::OrdPrs, TAppModule::amSeriesOrdPrs, &TIntlCommon::CaptionSeriesOrdPrs,
                 QStringLiteral("CD_SERIES_ORDERS"),
                 {QStringLiteral("CD_SERIES_DELIVERYN"), QStringLiteral("CD_SERIES_INVOICES")});
    return kind;
}

const TSeriesEditorKind& SeriesDlnPrsKind() {
    static const TSeriesEditorKind kind =
        MakeKind(DocumentTypes::DlnPrs, TAppModule::amSeriesDlnPrs, &TIntlCommon::CaptionSeriesDlnPrs,
                 QStringLiteral("CD_SERIES_DELIVERYN"), {QStringLiteral("CD_SERIES_INVOICES")});
    return kind;
}

const TSeriesEditorKind& SeriesInvPrsKind() {
    static const TSeriesEditorKind kind =
        MakeKind(DocumentTypes::InvPrs, TAppModule::amSeriesInvPrs, &TIntlCommon::CaptionSeriesInvPrs,
                 QStringLiteral("CD_SERIES_INVOICES"), {});
    return kind;
}
