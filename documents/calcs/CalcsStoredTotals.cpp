#include "CalcsStoredTotals.h"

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

const TTotalsColumns* TotalsColumnsOf(TTotalsRule ARule) {
    switch (ARule) {
    case TTotalsRule::Priced:
    case TTotalsRule::PricedGrossInCents:
        return &PricedColumns();
    case TTotalsRule::Settlement:
        return &SettlementColumns();
    case TTotalsRule::WarehouseOutput:
        return &WarehouseOutputColumns();
    case TTotalsRule::None:
        break;
    }
    return nullptr;
}

// As they would be stored, so that a value computed with four decimals equals the same
// value read back with three.
TStoredTotals::TStoredValue TStoredTotals::Stored(const TOrmField& AField) {
    TStoredValue stored;
    if (AField.Kind() == ftFMTBcd && !AField.IsNull()) {
        stored.Value =
            ScaledDecimal::Rescale(std::get<qint64>(AField.Value()), AField.MemoryScale(), AField.Size());
        stored.Decimals = AField.Size();
    } else {
        stored.Value = AField.Value();
    }
    return stored;
}

template <class F, class G>
std::optional<qint64> TStoredTotals::EachInput(const THeaderOrm& AHeader, F&& AInput, G&& ALine,
                                               const std::vector<TFieldHandle>* AAlsoAhead) const {
    for (const QString& name : FColumns.HeaderInputs)
        if (!AInput(Stored(AHeader.Field(name)))) return std::nullopt;
    std::vector<TFieldHandle> handles(FColumns.LineInputs.cbegin(), FColumns.LineInputs.cend());
    qint64 live = 0;
    // Many lines lie beyond the caches: each is asked for ahead, its fields once the handles
    // know where they lie.
    using CalcsDocuments::FieldsAhead;
    using CalcsDocuments::RecordsAhead;
    const qsizetype count = AHeader.LineCount();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + RecordsAhead < count) AHeader.LineAt(i + RecordsAhead).PrefetchRecord();
        if (i > 0 && i + FieldsAhead < count) {
            const TCustomOrm& ahead = AHeader.LineAt(i + FieldsAhead);
            for (const TFieldHandle& handle : handles)
                ahead.PrefetchField(handle);
            if (AAlsoAhead)
                for (const TFieldHandle& handle : *AAlsoAhead)
                    ahead.PrefetchField(handle);
        }
        TCustomOrm& line = AHeader.LineAt(i);
        if (!Live(line)) continue;
        for (TFieldHandle& handle : handles)
            if (!AInput(Stored(line.Field(handle)))) return std::nullopt;
        ALine(line, live++);
    }
    return live;
}

template <class G>
bool TStoredTotals::SameInputsAs(const THeaderOrm& AHeader, G&& ALine,
                                 const std::vector<TFieldHandle>* AAlsoAhead) const {
    // Compared as they come: the first difference ends it, and nothing is kept.
    size_t next = 0;
    const std::optional<qint64> live = EachInput(
        AHeader,
        [&](const TStoredValue& AValue) { return next < FInputs.size() && FInputs[next++] == AValue; },
        [&](TCustomOrm& ALineRecord, qint64 APlace) {
            if (APlace < FLiveLines) ALine(ALineRecord, APlace);
        },
        AAlsoAhead);
    return live == FLiveLines && next == FInputs.size();
}

bool TStoredTotals::SameInputs(const THeaderOrm& AHeader) const {
    return SameInputsAs(
        AHeader, [](TCustomOrm&, qint64) {}, nullptr);
}

TStoredTotals::TStoredTotals(const TTotalsColumns& AColumns, const THeaderOrm& AHeader) : FColumns(AColumns) {
    FInputs.reserve(
        size_t(FColumns.HeaderInputs.size() + AHeader.LineCount() * FColumns.LineInputs.size() + 1));
    FLineFigures.reserve(size_t(AHeader.LineCount() * FColumns.LineFigures.size()));
    std::vector<TFieldHandle> figures(FColumns.LineFigures.cbegin(), FColumns.LineFigures.cend());
    FLiveLines = *EachInput(
        AHeader,
        [this](const TStoredValue& AValue) {
            FInputs.push_back(AValue);
            return true;
        },
        [&](TCustomOrm& ALine, qint64) {
            for (TFieldHandle& handle : figures)
                FLineFigures.push_back(ALine.Field(handle).Value());
        },
        &figures);
    for (const QString& name : FColumns.HeaderFigures)
        FHeaderFigures.push_back(AHeader.Field(name).Value());
}

bool TStoredTotals::HoldsFigures(const TCustomOrm& ALine, qint64 APlace,
                                 std::vector<TFieldHandle>& AHandles) const {
    const size_t first = size_t(APlace) * AHandles.size();
    for (size_t k = 0; k < AHandles.size(); ++k)
        if (!(ALine.Field(AHandles[k]).Value() == FLineFigures[first + k])) return false;
    return true;
}

void TStoredTotals::WriteFigures(TCustomOrm& ALine, qint64 APlace,
                                 std::vector<TFieldHandle>& AHandles) const {
    const size_t first = size_t(APlace) * AHandles.size();
    const bool calculating = ALine.CalcsAllowed();
    ALine.DisableCalcs();
    const auto enable = qScopeGuard([&ALine, calculating] {
        if (calculating) ALine.EnableCalcs();
    });
    WriteInEdit(ALine, [&] {
        for (size_t k = 0; k < AHandles.size(); ++k)
            ALine.Field(AHandles[k]).RestoreValue(FLineFigures[first + k]);
    });
}

void TStoredTotals::RestoreHeader(THeaderOrm& AHeader) const {
    for (qsizetype k = 0; k < FColumns.HeaderFigures.size(); ++k)
        AHeader.Field(FColumns.HeaderFigures[k]).RestoreValue(FHeaderFigures[size_t(k)]);
}

void TStoredTotals::Restore(THeaderOrm& AHeader) const {
    RestoreHeader(AHeader);
    std::vector<TFieldHandle> handles(FColumns.LineFigures.cbegin(), FColumns.LineFigures.cend());
    qint64 place = 0;
    for (qsizetype i = 0; i < AHeader.LineCount() && place < FLiveLines; ++i) {
        TCustomOrm& line = AHeader.LineAt(i);
        if (!Live(line)) continue;
        if (!HoldsFigures(line, place, handles)) WriteFigures(line, place, handles);
        ++place;
    }
}

bool TStoredTotals::RestoreIfSame(THeaderOrm& AHeader) const {
    // The lines whose figures differ are found on the way and written once the inputs
    // have all been found the same.
    std::vector<TFieldHandle> handles(FColumns.LineFigures.cbegin(), FColumns.LineFigures.cend());
    std::vector<std::pair<TCustomOrm*, qint64>> differing;
    if (!SameInputsAs(
            AHeader,
            [&](TCustomOrm& ALine, qint64 APlace) {
                if (!HoldsFigures(ALine, APlace, handles)) differing.emplace_back(&ALine, APlace);
            },
            &handles))
        return false;
    RestoreHeader(AHeader);
    for (const auto& [line, place] : differing)
        WriteFigures(*line, place, handles);
    return true;
}
