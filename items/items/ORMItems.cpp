#include "ORMItems.h"

#include "ConfigEditBracket.h"
#include "ConfigFormulaVariables.h"
#include "FormulaSynonyms.h"
#include "MathParser.h"

namespace {

QList<TOrmColumn> ItemColumns() {
    const auto text = [](const char* name, int size, bool required = false) {
        return TOrmColumn{QString::fromLatin1(name), ftWideString, size, required};
    };
    const auto decimal = [](const char* name, int scale) {
        return TOrmColumn{QString::fromLatin1(name), ftFMTBcd, scale, false};
    };
    const auto kind = [](const char* name, TFieldKind fieldKind) {
        return TOrmColumn{QString::fromLatin1(name), fieldKind, 0, false};
    };
    QList<TOrmColumn> columns{text("CD_ITEM", 18, true),
                              decimal("QTY_QUANTITY", 3),
                              text("CD_FAMILY", 16),
                              text("CD_CATALOGUE", 10),
                              text("DS_CATALOGUE", 100),
                              text("DS_FAMILY", 50),
                              text("HAS_CONFIGURATION", 1),
                              text("FORMULA_CALC_PRICE", 150),
                              text("FORMULA_CALC_COST", 150),
                              decimal("PRICE", 7),
                              decimal("COST", 7),
                              text("DS_ITEM", 100, true),
                              text("CD_TAX", 1, true),
                              text("DS_TAX", 50),
                              decimal("PRC_TAX", 3),
                              text("CD_MEASURE_UNIT", 3),
                              text("DS_MEASURE_UNIT", 20),
                              text("CD_MNF_STATION", 3),
                              text("DS_MNF_STATION", 50),
                              text("CD_PACKAGE_TYPE", 3),
                              text("DS_PACKAGE_TYPE", 50),
                              text("CD_WARNING", 8),
                              text("DS_WARNING", 150),
                              text("CD_COLOR", 3),
                              text("DS_COLOR", 20),
                              decimal("DIM_X", 3),
                              decimal("DIM_Y", 3),
                              decimal("DIM_Z", 3),
                              text("CD_ITEM_TYPE", 3),
                              text("URL_VIDEO", 200),
                              text("DS_ITEM_TYPE", 50),
                              text("CSG_OBJECT", 2)};
    for (const char* side : {"PRS", "SLS"})
        for (int i = 1; i <= 5; ++i)
            columns << TOrmColumn{QStringLiteral("FREE_FIELD_%1_%2").arg(QLatin1String(side)).arg(i),
                                  ftWideString, 100, false};
    columns << text("ACTIVE", 1, true) << text("ACCOUNTING_PRS", 10) << text("ACCOUNTING_SLS", 10)
            << kind("DTE_ENTRY", ftTimeStamp) << kind("DTE_UPDATE", ftTimeStamp)
            << decimal("QTY_ORDER_POINT", 3) << decimal("QTY_MINIM", 3) << kind("DS_EXPANDED", ftWideMemo)
            << kind("DS_TECHNICAL", ftWideMemo) << kind("SCRIPT_DRAWING", ftWideMemo)
            << kind("SCRIPT_STL", ftWideMemo) << kind("IMG_DRAW_1", ftBlob) << kind("IMG_DRAW_2", ftBlob)
            << kind("IMG_DRAW_3", ftBlob) << text("SHOW_WARNING", 61) << text("SHOW_DIMENSIONS", 26)
            << text("SHOW_FAMILY", 69) << text("SHOW_TAX", 20) << text("SHOW_CATALOGUE", 26)
            << text("SHOW_COLOR", 56) << text("SHOW_ITEM_TYPE", 56) << text("SHOW_PACKAGE_TYPE", 56);
    return columns;
}

} // namespace

TCustomItemOrm::TCustomItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

TCustomItemOrm::TCustomItemOrm(const TDisplayFormats& formats, TDeferred) : TCustomOrm(formats) {}

TCustomItemOrm::~TCustomItemOrm() = default;

void TCustomItemOrm::Initialize() {
    FConfiguration.clear();
    DeclareColumns(ItemColumns());
}

const QStringList& TCustomItemOrm::StoredColumns() {
    static const QStringList columns = [] {
        QStringList names;
        const QStringList all = OrmColumnNames(ItemColumns());
        for (const QString& name : all)
            if (!ReadOnlyColumns().contains(name)) names << name;
        return names;
    }();
    return columns;
}

const QStringList& TCustomItemOrm::ReadOnlyColumns() {
    static const QStringList columns{QStringLiteral("DS_CATALOGUE"),
                                     QStringLiteral("DS_FAMILY"),
                                     QStringLiteral("HAS_CONFIGURATION"),
                                     QStringLiteral("PRICE"),
                                     QStringLiteral("COST"),
                                     QStringLiteral("DS_TAX"),
                                     QStringLiteral("PRC_TAX"),
                                     QStringLiteral("CD_MEASURE_UNIT"),
                                     QStringLiteral("DS_MEASURE_UNIT"),
                                     QStringLiteral("CD_MNF_STATION"),
                                     QStringLiteral("DS_MNF_STATION"),
                                     QStringLiteral("CD_PACKAGE_TYPE"),
                                     QStringLiteral("DS_PACKAGE_TYPE"),
                                     QStringLiteral("CD_WARNING"),
                                     QStringLiteral("DS_WARNING"),
                                     QStringLiteral("DS_COLOR"),
                                     QStringLiteral("DS_ITEM_TYPE"),
                                     QStringLiteral("CSG_OBJECT"),
                                     QStringLiteral("SHOW_WARNING"),
                                     QStringLiteral("SHOW_DIMENSIONS"),
                                     QStringLiteral("SHOW_FAMILY"),
                                     QStringLiteral("SHOW_TAX"),
                                     QStringLiteral("SHOW_CATALOGUE"),
                                     QStringLiteral("SHOW_COLOR"),
                                     QStringLiteral("SHOW_ITEM_TYPE"),
                                     QStringLiteral("SHOW_PACKAGE_TYPE")};
    return columns;
}

std::unique_ptr<TCustomItemOrm> TCustomItemOrm::Clone() const {
    auto clone = CloneOrm(*this);
    CloneMembersInto(*clone);
    return clone;
}

void TCustomItemOrm::CloneMembersInto(TCustomItemOrm& ACopy) const {
    for (const auto& member : FConfiguration)
        ACopy.FConfiguration.push_back(member->Clone());
}

TItemOrm::TItemOrm(const TDisplayFormats& formats) : TCustomItemOrm(formats, TDeferred{}) {
    Construct();
}

TItemOrm::~TItemOrm() = default;

void TItemOrm::Initialize() {
    FSynonyms.reset();
    TCustomItemOrm::Initialize();
    for (const char* name : {"SUM_PRICES", "SUM_COSTS", "CALC_PRICE", "CALC_COST"})
        RegisterField(CreateCurrencyField(DataSet(), QString::fromLatin1(name), 0, false));
    DataSet().CreateDataSet();
    FSUM_PRICES = &Field(QStringLiteral("SUM_PRICES"));
    FSUM_COSTS = &Field(QStringLiteral("SUM_COSTS"));
    FCALC_PRICE = &Field(QStringLiteral("CALC_PRICE"));
    FCALC_COST = &Field(QStringLiteral("CALC_COST"));
    FCalcPairs = FormulaPairsOf(*this);
}

std::unique_ptr<TItemOrm> TItemOrm::Clone() const {
    auto clone = CloneOrm(*this);
    CloneMembersInto(*clone);
    return clone;
}

void TItemOrm::Evaluate() {
    for (auto pair = FCalcPairs.begin(); pair != FCalcPairs.end(); ++pair) {
        try {
            WithinEdit(*this, [&] { return EvaluatePair(*pair); });
        } catch (const Exception&) {
            // No calculated value is left standing as if its formula had given it.
            WithinEdit(*this, [&] {
                for (auto left = pair; left != FCalcPairs.end(); ++left)
                    if (!left->NoCalc) left->Result->Clear();
                return 0;
            });
            throw;
        }
    }
}

TOrmField* TItemOrm::EvaluatePair(TCalcPair& APair) {
    if (APair.NoCalc) return APair.Result;
    const QString formula = APair.Formula->AsString().trimmed();
    if (formula.isEmpty()) {
        APair.Result->Clear();
        return APair.Result;
    }
    GetSUM_PRICES();
    GetSUM_COSTS();
    TFormulaVariables variables;
    variables.SetFieldsOf(*this);
    TMathParser parser;
    variables.LoadInto(parser);
    parser.SetFormula(FSynonyms && !FSynonyms->isEmpty() ? ApplySynonyms(formula) : formula);
    if (!parser.Evaluate()) {
        parser.Reset();
        throw EcvEvaluatingWrongExpression(QStringLiteral("Wrong expression at: %1  => %2")
                                               .arg(APair.Result->FieldName(), APair.Formula->AsString()));
    }
    StoreParserResult(*APair.Result, parser);
    return APair.Result;
}

QString TItemOrm::ApplySynonyms(const QString& AFormula) const {
    if (!FSynonyms) return AFormula;
    try {
        return ReplaceSynonyms(*FSynonyms, AFormula);
    } catch (const std::exception&) {
        throw Exception(
            QStringLiteral("May be it has no longer assigned Synonyms property to the component"));
    }
}

TOrmField& TItemOrm::StoreSum(const QString& AMemberField, TOrmField& ASum) {
    TFixed sum;
    for (const auto& member : Configuration())
        sum = sum + member->Field(AMemberField).AsFixed();
    ASum.SetAsFixed(sum);
    return ASum;
}

TOrmField& TItemOrm::GetSUM_PRICES() {
    return StoreSum(QStringLiteral("PRICE"), *FSUM_PRICES);
}

TOrmField& TItemOrm::GetSUM_COSTS() {
    return StoreSum(QStringLiteral("COST"), *FSUM_COSTS);
}

void TItemOrm::SetSum(TOrmField& ASum, const TOrmField& AValue) {
    if (AValue.Kind() == ftCurrency && AValue.AsFixed() != ASum.AsFixed()) ASum.Assign(AValue);
}

void TItemOrm::SetSUM_PRICES(const TOrmField& AValue) {
    SetSum(*FSUM_PRICES, AValue);
}

void TItemOrm::SetSUM_COSTS(const TOrmField& AValue) {
    SetSum(*FSUM_COSTS, AValue);
}
