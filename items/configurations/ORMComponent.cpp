#include "ORMComponent.h"

namespace {

QList<TOrmColumn> Measures(const QStringList& names) {
    QList<TOrmColumn> columns;
    for (const QString& name : names)
        columns << TOrmColumn{name, ftFMTBcd, 8, false};
    return columns;
}

QList<TOrmColumn> Placement(QChar n) {
    QStringList measures;
    for (const QString& part : {QStringLiteral("ROT"), QStringLiteral("POS")})
        for (const QChar axis : {u'X', u'Y', u'Z'})
            measures << part + u'_' + axis + u'_' + n;
    return Measures(measures) << TOrmColumn{QStringLiteral("USE_OPAC_") + n, ftWideString, 1, false}
                              << TOrmColumn{QStringLiteral("OPACITY_") + n, ftInteger, 0, false}
                              << TOrmColumn{QStringLiteral("HIDE_") + n, ftWideString, 1, false};
}

QList<TOrmColumn> ComponentColumns() {
    QList<TOrmColumn> columns{{QStringLiteral("CD_COMPONENT"), ftWideString, 18, false},
                              {QStringLiteral("DS_COMPONENT"), ftWideString, 100, false},
                              {QStringLiteral("DS_PIECE"), ftWideString, 100, false}};
    columns << Measures({QStringLiteral("QTY_QUANTITY"), QStringLiteral("DIM_X"), QStringLiteral("DIM_Y"),
                         QStringLiteral("DIM_Z")})
            << TOrmColumn{QStringLiteral("ORIENTATION"), ftWideString, 1, false}
            << TOrmColumn{QStringLiteral("LAYOUT"), ftWideString, 1, false} << Placement(u'1')
            << TOrmColumn{QStringLiteral("USE_DRAWING_2"), ftWideString, 1, false} << Placement(u'2')
            << TOrmColumn{QStringLiteral("USE_DRAWING_3"), ftWideString, 1, false} << Placement(u'3')
            << TOrmColumn{QStringLiteral("CSG_OBJECT"), ftWideString, 2, false}
            << TOrmColumn{QStringLiteral("SCRIPT_DRAWING"), ftWideMemo, 0, false}
            << TOrmColumn{QStringLiteral("SCRIPT_STL"), ftWideMemo, 0, false}
            << TOrmColumn{QStringLiteral("IMG_DRAW"), ftBlob, 0, false}
            << TOrmColumn{QStringLiteral("CD_COLOR"), ftString, 3, false}
            << TOrmColumn{QStringLiteral("PACKAGE"), ftInteger, 0, false}
            << TOrmColumn{QStringLiteral("PROGRAM_ID"), ftWideString, 25, false}
            << TOrmColumn{QStringLiteral("MNF_PATH"), ftWideString, 40, false}
            << TOrmColumn{QStringLiteral("CD_MNF_STATION"), ftWideString, 3, false};
    for (const QString& name : {QStringLiteral("PRICE"), QStringLiteral("SUM_PRICES"), QStringLiteral("COST"),
                                QStringLiteral("SUM_COSTS")})
        columns << TOrmColumn{name, ftCurrency, 0, false};
    return columns << TOrmColumn{QStringLiteral("SCRIPT_FINAL"), ftWideMemo, 0, false}
                   << TOrmColumn{QStringLiteral("SCRIPT_INITIAL"), ftWideMemo, 0, false}
                   << TOrmColumn{QStringLiteral("EXPLANATION"), ftWideString, 200, false};
}

} // namespace

TComponentOrm::TComponentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

TComponentOrm::TComponentOrm(const TComponentOrm& source, TCopy) : TCustomOrm(source.DisplayFormats()) {
    ConstructAsCopyOf(source, true);
}

TComponentOrm::~TComponentOrm() = default;

void TComponentOrm::Initialize() {
    FComposition.clear();
    // Deployed trees hold hundreds of nodes: the column list is built once.
    static const QList<TOrmColumn> columns = ComponentColumns();
    DeclareColumns(columns);
}

std::unique_ptr<TComponentOrm> TComponentOrm::Clone() const {
    std::unique_ptr<TComponentOrm> clone(new TComponentOrm(*this, TCopy{}));
    clone->TagFloat = TagFloat;
    clone->FComposition.reserve(FComposition.size());
    for (const auto& child : FComposition)
        clone->FComposition.push_back(child->Clone());
    return clone;
}
