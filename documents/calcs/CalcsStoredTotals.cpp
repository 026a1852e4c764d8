#include "CalcsStoredTotals.h"

#include "CalcsDocuments.h"
#include "CalcsDocumentsSteps.h"

#include <QScopeGuard>

namespace {

QStringList Numbered(std::initializer_list<const char*> APrefixes) {
    QStringList names;
    for (const char* prefix : APrefixes)
        for (int k = 1; k <= 3; ++k)
            names << QLatin1String(prefix) + QString::number(k);
    return names;
}

const TTotalsColumns& PricedColumns() {
    static const TTotalsColumns columns{
        QStringList{QStringLiteral("VAT_REGIME"), QStringLiteral("SURCHARGE"),
                    QStringLiteral("OVER_PREVIOUS_2"), QStringLiteral("OVER_PREVIOUS_3")} +
            Numbered({"CD_DISC_", "PRC_DISC_"}),
        {QStringLiteral("IMP_NET"), QStringLiteral("PRC_TAX"), QStringLiteral("PRC_SURCHARGE"),
         QStringLiteral("QTY_QUANTITY")},
        QStringList{QStringLiteral("IMP_RAW"), QStringLiteral("IMP_DISCS"), QStringLiteral("IMP_NET"),
                    QStringLiteral("PRC_REAL_DISC"), QStringLiteral("IMP_TAX"),
                    QStringLiteral("IMP_SURCHARGE"), QStringLiteral("IMP_TAXES"),
                    QStringLiteral("IMP_TOTAL")} +
            Numbered({"IMP_BASE_DISC_", "IMP_DISC_", "IMP_BASE_TAX_", "PRC_TAX_", "IMP_TAX_",
                      "PRC_SURCHARGE_", "IMP_SURCHARGE_", "IMP_SUM_TAXES_"}),
        {QStringLiteral("IMP_REAL_NET"), QStringLiteral("PRI_REAL_UNIT")}};
    return columns;
}

const QStringList& NetTaxTotal() {
    static const QStringList names{QStringLiteral("IMP_NET"), QStringLiteral("IMP_TAX"),
                                   QStringLiteral("IMP_TOTAL")};
    return names;
}

const TTotalsColumns& SettlementColumns() {
    static const TTotalsColumns columns{
        {QStringLiteral("PRC_TAX")}, {QStringLiteral("IMP_COMMISSION")}, NetTaxTotal(), {}};
    return columns;
}

const TTotalsColumns& WarehouseOutputColumns() {
    static const TTotalsColumns columns{
        {}, {QStringLiteral("IMP_WAREHOUSE"), QStringLiteral("IMP_TAX")}, NetTaxTotal(), {}};
    return columns;
}

bool Live(const TCustomOrm& ALine) {
    return ALine.LineState != rsDeleted;
}

} // namespace

const TTotalsColumns* TotalsColumnsOf(void (*AHeaderOperation)(THeaderOrm&)) {
    using C = TCalcsDocuments;
    for (auto priced :
         {&C::CalcDocBudgetSales, &C::CalcDocOrderSales, &C::CalcDocDeliveryNSales, &C::CalcDocInvoiceSales,
          &C::CalcDocOrderManufacturing, &C::CalcDocBudgetPurchases, &C::CalcDocOrderPurchases,
          &C::CalcDocDeliveryNPurchases, &C::CalcDocInvoicePurchases})
        if (AHeaderOperation == priced) return &PricedColumns();
    if (AHeaderOperation == &C::CalcDocSettleCommission) return &SettlementColumns();
    if (AHeaderOperation == &C::CalcDocWHOutput) return &WarehouseOutputColumns();
    return nullptr;
}

TStoredTotals::TStoredTotals(const TTotalsColumns& AColumns, const THeaderOrm& AHeader)
    : FColumns(AColumns), FInputs(Inputs(AHeader)) {
    for (const QString& name : FColumns.HeaderFigures)
        FHeaderFigures.push_back(AHeader.Field(name).AsVariant());
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i) {
        const TCustomOrm& line = AHeader.LineAt(i);
        if (!Live(line)) continue;
        std::vector<QVariant>& figures = FLineFigures.emplace_back();
        for (const QString& name : FColumns.LineFigures)
            figures.push_back(line.Field(name).AsVariant());
    }
}

// As they would be stored, so that a value computed with four decimals equals the same
// value read back with three.
void TStoredTotals::AddStored(std::vector<TStoredValue>& AInputs, const TOrmField& AField) {
    TStoredValue& stored = AInputs.emplace_back();
    if (AField.Kind() == ftFMTBcd && !AField.IsNull()) {
        stored.Value =
            ScaledDecimal::Rescale(std::get<qint64>(AField.Value()), AField.MemoryScale(), AField.Size());
        stored.Decimals = AField.Size();
    } else {
        stored.Value = AField.Value();
    }
}

std::vector<TStoredTotals::TStoredValue> TStoredTotals::Inputs(const THeaderOrm& AHeader) const {
    std::vector<TStoredValue> inputs;
    inputs.reserve(
        size_t(FColumns.HeaderInputs.size() + AHeader.LineCount() * FColumns.LineInputs.size() + 1));
    for (const QString& name : FColumns.HeaderInputs)
        AddStored(inputs, AHeader.Field(name));
    std::vector<TFieldHandle> handles(FColumns.LineInputs.cbegin(), FColumns.LineInputs.cend());
    qint64 live = 0;
    // Many lines lie beyond the caches: each is asked for ahead, its fields once the handles
    // know where they lie.
    using CalcsDocuments::FieldsAhead;
    using CalcsDocuments::RecordsAhead;
    const qsizetype count = AHeader.LineCount();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + RecordsAhead < count) AHeader.LineAt(i + RecordsAhead).PrefetchRecord();
        if (i > 0 && i + FieldsAhead < count)
            for (const TFieldHandle& handle : handles)
                AHeader.LineAt(i + FieldsAhead).PrefetchField(handle);
        const TCustomOrm& line = AHeader.LineAt(i);
        if (!Live(line)) continue;
        ++live;
        for (TFieldHandle& handle : handles)
            AddStored(inputs, line.Field(handle));
    }
    inputs.emplace_back().Value = live;
    return inputs;
}

bool TStoredTotals::SameInputs(const THeaderOrm& AHeader) const {
    return Inputs(AHeader) == FInputs;
}

void TStoredTotals::Restore(THeaderOrm& AHeader) const {
    for (qsizetype k = 0; k < FColumns.HeaderFigures.size(); ++k)
        AHeader.Field(FColumns.HeaderFigures[k]).SetAsVariant(FHeaderFigures[size_t(k)]);
    size_t next = 0;
    for (qsizetype i = 0; i < AHeader.LineCount() && next < FLineFigures.size(); ++i) {
        TCustomOrm& line = AHeader.LineAt(i);
        if (!Live(line)) continue;
        const std::vector<QVariant>& figures = FLineFigures[next++];
        const bool calculating = line.CalcsAllowed();
        line.DisableCalcs();
        const auto enable = qScopeGuard([&line, calculating] {
            if (calculating) line.EnableCalcs();
        });
        WriteInEdit(line, [&] {
            for (qsizetype k = 0; k < FColumns.LineFigures.size(); ++k)
                line.Field(FColumns.LineFigures[k]).SetAsVariant(figures[size_t(k)]);
        });
    }
}
