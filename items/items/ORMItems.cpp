#include "ORMItems.h"

#include "DB_SchemaTables.h"

#include "ConfigEditBracket.h"
#include "ConfigFormulaVariables.h"
#include "FormulaSynonyms.h"
#include "MathParser.h"

namespace {

TRecordColumns BuildItemColumns() {
    QStringList order{QStringLiteral("CD_ITEM"),
                      QStringLiteral("QTY_QUANTITY"),
                      QStringLiteral("CD_FAMILY"),
                      QStringLiteral("CD_CATALOGUE"),
                      QStringLiteral("DS_CATALOGUE"),
                      QStringLiteral("DS_FAMILY"),
                      QStringLiteral("HAS_CONFIGURATION"),
                      QStringLiteral("FORMULA_CALC_PRICE"),
                      QStringLiteral("FORMULA_CALC_COST"),
                      QStringLiteral("PRICE"),
                      QStringLiteral("COST"),
                      QStringLiteral("DS_ITEM"),
                      QStringLiteral("CD_TAX"),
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
                      QStringLiteral("CD_COLOR"),
                      QStringLiteral("DS_COLOR"),
                      QStringLiteral("DIM_X"),
                      QStringLiteral("DIM_Y"),
                      QStringLiteral("DIM_Z"),
                      QStringLiteral("CD_ITEM_TYPE"),
                      QStringLiteral("URL_VIDEO"),
                      QStringLiteral("DS_ITEM_TYPE"),
                      QStringLiteral("CSG_OBJECT")};
    for (const char* side : {"PRS", "SLS"})
        for (int i = 1; i <= 5; ++i)
            order << QStringLiteral("FREE_FIELD_%1_%2").arg(QLatin1String(side)).arg(i);
    order << QStringLiteral("ACTIVE") << QStringLiteral("ACCOUNTING_PRS") << QStringLiteral("ACCOUNTING_SLS")
          << QStringLiteral("DTE_ENTRY") << QStringLiteral("DTE_UPDATE") << QStringLiteral("QTY_ORDER_POINT")
          << QStringLiteral("QTY_MINIM") << QStringLiteral("DS_EXPANDED") << QStringLiteral("DS_TECHNICAL")
          << QStringLiteral("SCRIPT_DRAWING") << QStringLiteral("SCRIPT_STL") << QStringLiteral("IMG_DRAW_1")
          << QStringLiteral("IMG_DRAW_2") << QStringLiteral("IMG_DRAW_3");
    TTableRecord record(EnterpriseTable(QStringLiteral("ITEMS")), order);
    // The descriptions of the codes, the price and cost of the price lists and what the
    // item type gives, as the list reads them.
    const QList<QPair<const char*, const char*>> joined{{"DS_CATALOGUE", "CATALOGUES"},
                                                        {"DS_FAMILY", "FAMILIES"},
                                                        {"DS_TAX", "TAXES"},
                                                        {"PRC_TAX", "TAXES"},
                                                        {"CD_MEASURE_UNIT", "ITEM_TYPES"},
                                                        {"DS_MEASURE_UNIT", "MEASURE_UNITS"},
                                                        {"CD_MNF_STATION", "ITEM_TYPES"},
                                                        {"DS_MNF_STATION", "MNF_STATIONS"},
                                                        {"CD_PACKAGE_TYPE", "ITEM_TYPES"},
                                                        {"DS_PACKAGE_TYPE", "PACKAGE_TYPES"},
                                                        {"CD_WARNING", "ITEM_TYPES"},
                                                        {"DS_WARNING", "WARNINGS"},
                                                        {"DS_COLOR", "COLORS"},
                                                        {"DS_ITEM_TYPE", "ITEM_TYPES"},
                                                        {"CSG_OBJECT", "ITEM_TYPES"}};
    for (const auto& [name, table] : joined)
        record.Joined(QLatin1String(name), EnterpriseTable(QLatin1String(table)), QLatin1String(name));
    for (const char* price : {"PRICE", "COST"})
        record.Joined(QLatin1String(price), EnterpriseTable(QStringLiteral("PRICE_LIST")),
                      QStringLiteral("PRICE"));
    // Made by the list's query: whether a configuration exists, and the texts it shows.
    record.Computed({QStringLiteral("HAS_CONFIGURATION"), ftWideString, 1});
    const QList<QPair<const char*, int>> shown{
        {"SHOW_WARNING", 61},   {"SHOW_DIMENSIONS", 48}, {"SHOW_FAMILY", 69},    {"SHOW_TAX", 20},
        {"SHOW_CATALOGUE", 26}, {"SHOW_COLOR", 56},      {"SHOW_ITEM_TYPE", 56}, {"SHOW_PACKAGE_TYPE", 56}};
    for (const auto& [name, size] : shown)
        record.Computed({QLatin1String(name), ftWideString, size});
    return record.Columns();
}

} // namespace

TCustomItemOrm::TCustomItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

TCustomItemOrm::TCustomItemOrm(const TDisplayFormats& formats, TDeferred) : TCustomOrm(formats) {}

TCustomItemOrm::~TCustomItemOrm() = default;

const TRecordColumns& TCustomItemOrm::Columns() {
    static const TRecordColumns columns = BuildItemColumns();
    return columns;
}

void TCustomItemOrm::Initialize() {
    FConfiguration.clear();
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
}

const QStringList& TCustomItemOrm::StoredColumns() {
    static const QStringList columns = StoredNames(Columns());
    return columns;
}

const QStringList& TCustomItemOrm::ReadOnlyColumns() {
    static const QStringList columns = [] {
        QStringList names;
        for (const TRecordColumn& column : Columns())
            if (!column.Stored()) names << column.Name();
        return names;
    }();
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
