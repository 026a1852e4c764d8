#include "DocumentTypes.h"

namespace {

TDocumentType Numbered(const QString& code, const QString& header) {
    return {code, header, "ID_" + code, "NM_" + code, code + "_STATES", QString()};
}

// Batches, load sheets and shipments take their numbers from the counters.
TDocumentType Grouping(const QString& code, const QString& header, const QString& id) {
    return {code, header, id, QString(), header + "_STATES", QString()};
}

} // namespace

namespace DocumentTypes {

const QList<TDocumentType>& All() {
    static const QList<TDocumentType> types{
        Numbered(BdgSls, QStringLiteral("BUDGETS_SLS")),
        Numbered(OrdSls, QStringLiteral("ORDERS_SLS")),
        Numbered(OrdMnf, QStringLiteral("ORDERS_MNF")),
        Numbered(DlnSls, QStringLiteral("DELIVERYN_SLS")),
        Numbered(InvSls, QStringLiteral("INVOICES_SLS")),
        Numbered(BdgPrs, QStringLiteral("BUDGETS_PRS")),
        Numbered(OrdPrs, QStringLiteral("ORDERS_PRS")),
        Numbered(DlnPrs, QStringLiteral("DELIVERYN_PRS")),
        Numbered(InvPrs, QStringLiteral("INVOICES_PRS")),
        Numbered(EvtCol, QStringLiteral("EVENTS_COLLECTION")),
        Numbered(SttCmm, QStringLiteral("SETTLE_COMMISSIONS")),
        Grouping(Batches, QStringLiteral("BATCHES"), QStringLiteral("ID_BATCH")),
        Grouping(LoadSht, QStringLiteral("LOAD_SHEETS"), QStringLiteral("ID_LOAD_SHEET")),
        Grouping(Shipmen, QStringLiteral("SHIPMENTS"), QStringLiteral("ID_SHIPMENT")),
    };
    return types;
}

const QList<TDocumentType>& Others() {
    static const QList<TDocumentType> types{
        {RemSls, QStringLiteral("REMITTANCES_SLS"), QStringLiteral("ID_REM_SLS"), QString(),
         QStringLiteral("REM_SLS_STATES"), QStringLiteral("SQ_ID_REM_SLS")},
    };
    return types;
}

const TDocumentType* Find(const QString& ACode) {
    for (const QList<TDocumentType>* types : {&All(), &Others()})
        for (const TDocumentType& type : *types)
            if (type.Code == ACode) return &type;
    return nullptr;
}

} // namespace DocumentTypes
