#include "ORMConfigMember.h"

#include "ConfigEditBracket.h"
#include "ConfigEvaluationContext.h"
#include "ConfigMemberScript.h"
#include "FormulaSynonyms.h"
#include "MPElements.h"
#include "MathParser.h"

#include <algorithm>

namespace {

const QString Price = QStringLiteral("PRICE");
const QString Cost = QStringLiteral("COST");

QList<TOrmColumn> Text(std::initializer_list<QString> names, int size, TFieldKind kind = ftWideString) {
    QList<TOrmColumn> columns;
    for (const QString& name : names)
        columns << TOrmColumn{name, kind, size, false};
    return columns;
}

QList<TOrmColumn> Measures(const QStringList& names) {
    QList<TOrmColumn> columns;
    for (const QString& name : names)
        columns << TOrmColumn{name, ftFMTBcd, 8, false};
    return columns;
}

// The formula columns from..to (inclusive) of the shared formula list.
QList<TOrmColumn> Formulas(int from, int to) {
    QList<TOrmColumn> columns;
    for (int i = from; i <= to; ++i)
        columns << TOrmColumn{ConfigMemberFormulaColumns().at(i), ftWideString, 150, i == 1};
    return columns;
}

QList<TOrmColumn> PlacementFlags(QChar n) {
    return {{QStringLiteral("USE_OPAC_") + n, ftWideString, 1, false},
            {QStringLiteral("OPACITY_") + n, ftInteger, 0, false},
            {QStringLiteral("HIDE_") + n, ftWideString, 1, false}};
}

QList<TOrmColumn> MemberColumns() {
    QList<TOrmColumn> columns{{QStringLiteral("CD_PARENT"), ftWideString, 18, true},
                              {QStringLiteral("NM_COMPONENT"), ftInteger, 0, true}};
    columns << Formulas(0, 1) << Text({QStringLiteral("DS_PIECE")}, 100) << Formulas(2, 4)
            << Text({QStringLiteral("ORIENTATION"), QStringLiteral("LAYOUT")}, 1) << Formulas(5, 10)
            << PlacementFlags(u'1') << Text({QStringLiteral("USE_DRAWING_2")}, 1) << Formulas(11, 16)
            << PlacementFlags(u'2') << Text({QStringLiteral("USE_DRAWING_3")}, 1) << Formulas(17, 22)
            << PlacementFlags(u'3') << Formulas(23, 27)
            << Text({QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("SCRIPT_FINAL")}, 0, ftWideMemo);
    // The three placements' rotations and positions, as the formula list names them.
    const QStringList placements = ConfigMemberFormulaFieldNames().mid(5, 18);
    columns << Measures({QStringLiteral("QTY_QUANTITY")}) << Text({QStringLiteral("CD_COMPONENT")}, 18)
            << Text({QStringLiteral("DS_COMPONENT")}, 100)
            << Measures({QStringLiteral("DIM_X"), QStringLiteral("DIM_Y"), QStringLiteral("DIM_Z")})
            << Measures(placements) << Text({QStringLiteral("CD_COLOR")}, 3, ftString)
            << TOrmColumn{QStringLiteral("PACKAGE"), ftInteger, 0, false}
            << Text({QStringLiteral("PROGRAM_ID")}, 25) << Text({QStringLiteral("MNF_PATH")}, 40)
            << Text({QStringLiteral("CD_MNF_STATION")}, 3) << Text({QStringLiteral("DS_MNF_STATION")}, 50)
            << Text({QStringLiteral("CD_DESTINATION")}, 3) << Text({QStringLiteral("DS_DESTINATION")}, 50);
    for (const QString& name : {Price, Cost, QStringLiteral("SUM_PRICES"), QStringLiteral("SUM_COSTS")})
        columns << TOrmColumn{name, ftCurrency, 0, false};
    return columns << Text({QStringLiteral("EXPLANATION")}, 200);
}

} // namespace

TConfigMemberOrm::TConfigMemberOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

TConfigMemberOrm::TConfigMemberOrm(const TConfigMemberOrm& source, bool asNewRow)
    : TCustomOrm(source.DisplayFormats()) {
    ConstructAsCopyOf(source, asNewRow);
    FCalcPairs = FormulaPairsOf(*this);
}

TConfigMemberOrm::~TConfigMemberOrm() = default;

void TConfigMemberOrm::Initialize() {
    FConfiguration.clear();
    FSynonyms.reset();
    DeclareColumns(MemberColumns());
    FCalcPairs = FormulaPairsOf(*this);
}

std::unique_ptr<TConfigMemberOrm> TConfigMemberOrm::Clone() const {
    std::unique_ptr<TConfigMemberOrm> clone(new TConfigMemberOrm(*this, true));
    clone->FSynonyms = FSynonyms;
    clone->FConfiguration.reserve(FConfiguration.size());
    for (const auto& child : FConfiguration)
        clone->FConfiguration.push_back(child->Clone());
    return clone;
}

std::unique_ptr<TConfigMemberOrm> TConfigMemberOrm::CopyOfRecord() const {
    return std::unique_ptr<TConfigMemberOrm>(new TConfigMemberOrm(*this, false));
}

bool TConfigMemberOrm::IsEconomic(const TCalcPair& Pair) {
    return Pair.Result->FieldName() == Price || Pair.Result->FieldName() == Cost;
}

QString TConfigMemberOrm::EvaluateKeepingError(const TCustomOrm* APrecursor,
                                               TConfigEvaluationContext* AContext) {
    try {
        Evaluate(APrecursor, AContext);
        TagString.clear();
        return {};
    } catch (const Exception& failure) {
        TagString = QStringLiteral("Formula Error => ") + failure.Message();
        return failure.Message();
    }
}

bool TConfigMemberOrm::Evaluate(const TCustomOrm* APrecursor, TConfigEvaluationContext* AContext) {
    FPrecursor = APrecursor;
    FIsFinalScript = false;
    const bool scriptRan = RunInitialScript(AContext);
    TPass pass{APrecursor, false, {}, {}, AContext, {}};
    EvaluatePass(pass);
    return scriptRan;
}

void TConfigMemberOrm::EvaluateEconomic(const TCustomOrm* APrecursor, TFixed APRICE, TFixed ACOST,
                                        TConfigEvaluationContext* AContext) {
    FPrecursor = APrecursor;
    TPass pass{APrecursor, true, APRICE, ACOST, AContext, {}};
    EvaluatePass(pass);
}

void TConfigMemberOrm::EvaluatePass(TPass& APass) {
    for (auto pair = FCalcPairs.begin(); pair != FCalcPairs.end(); ++pair) {
        if (IsEconomic(*pair) != APass.Economic) continue;
        try {
            WithinEdit(*this, [&] { return EvaluatePair(APass, *pair); });
        } catch (const Exception&) {
            WithinEdit(*this, [&] {
                for (auto left = pair; left != FCalcPairs.end(); ++left)
                    if (IsEconomic(*left) == APass.Economic && !left->NoCalc) left->Result->Clear();
                return 0;
            });
            throw;
        }
    }
}

std::optional<TFormulaFault> TConfigMemberOrm::FirstFormulaFault(const TCustomOrm* APrecursor, TFixed APRICE,
                                                                 TFixed ACOST) {
    std::optional<TFormulaVariables> plain;
    std::optional<TFormulaVariables> economic;
    for (const TCalcPair& pair : FCalcPairs) {
        const QString formula = pair.Formula->AsString();
        if (formula.trimmed().isEmpty()) continue;
        const bool isEconomic = IsEconomic(pair);
        std::optional<TFormulaVariables>& variables = isEconomic ? economic : plain;
        if (!variables) variables = FormulaVariables(APrecursor, isEconomic, APRICE, ACOST);
        const auto parser = FreshParser(ApplySynonyms(formula), *variables);
        if (parser->Evaluate()) continue;
        const int at = parser->ErrorPosition();
        return TFormulaFault{pair.Result->FieldName(), formula, TccEError::GetError(parser->ErrorKind()),
                             at > 0 ? parser->Formula().mid(at - 1) : QString()};
    }
    return std::nullopt;
}

TOrmField* TConfigMemberOrm::EvaluateField(const TCustomOrm* APrecursor, const TOrmField& AField,
                                           TConfigEvaluationContext* AContext) {
    auto pair = std::find_if(FCalcPairs.begin(), FCalcPairs.end(), [&](const TCalcPair& candidate) {
        return candidate.Formula->FieldName() == AField.FieldName();
    });
    if (pair == FCalcPairs.end() || pair->Formula->AsString().trimmed().isEmpty()) return nullptr;
    TPass pass{APrecursor, false, {}, {}, AContext, {}};
    return WithinEdit(*this, [&] { return EvaluatePair(pass, *pair); });
}

TOrmField* TConfigMemberOrm::EvaluatePair(TPass& APass, TCalcPair& Pair) {
    if (Pair.NoCalc) return Pair.Result;
    const QString formula = Pair.Formula->AsString();
    if (formula.trimmed().isEmpty()) {
        Pair.Result->Clear();
        return Pair.Result;
    }
    if (!APass.Variables)
        APass.Variables = FormulaVariables(APass.Precursor, APass.Economic, APass.Price, APass.Cost);
    StoreFormulaResult(APass, Pair, formula);
    return Pair.Result;
}

void TConfigMemberOrm::StoreFormulaResult(TPass& APass, TCalcPair& Pair, const QString& AFormula) {
    QString text = AFormula;
    if (FSynonyms && !FSynonyms->isEmpty())
        text = APass.Context ? APass.Context->SynonymsApplied(AFormula, FSynonyms,
                                                              [&] { return ApplySynonyms(AFormula); })
                             : ApplySynonyms(AFormula);
    const auto wrongExpression = [&] {
        return EcvEvaluatingWrongExpression(
            QStringLiteral("Wrong expression at: %1  => %2").arg(Pair.Result->FieldName(), AFormula));
    };
    if (APass.Context) {
        const int kind = APass.Precursor ? int(PrecursorKindOf(*APass.Precursor)) : -1;
        const TMathParser* parser = APass.Context->Evaluate(text, kind, *APass.Variables);
        if (!parser) throw wrongExpression();
        StoreParserResult(*Pair.Result, *parser);
        return;
    }
    const auto parser = FreshParser(text, *APass.Variables);
    if (!parser->Evaluate()) {
        parser->Reset();
        throw wrongExpression();
    }
    StoreParserResult(*Pair.Result, *parser);
}

TFormulaVariables TConfigMemberOrm::FormulaVariables(const TCustomOrm* APrecursor, bool Economic,
                                                     TFixed APRICE, TFixed ACOST) {
    TFormulaVariables variables;
    if (!APrecursor || PrecursorKindOf(*APrecursor) == TPrecursorKind::Item) {
        variables.Set(QStringLiteral("QTY_QUANTITY"), 1.0);
        for (const char* name : {"CD_COMPONENT", "PROGRAM_ID", "EXPLANATION"})
            variables.Set(QString::fromLatin1(name), QString());
        variables.Set(QStringLiteral("PACKAGE"), qint64{-1});
        variables.Set(QStringLiteral("LAYOUT"), QString());
    }
    if (APrecursor) variables.SetFieldsOf(*APrecursor);
    if (Economic) {
        variables.Set(Price, APRICE.ToDouble());
        variables.Set(Cost, ACOST.ToDouble());
        variables.Set(QStringLiteral("SUM_PRICES"), GetSUM_PRICES().AsFixed().ToDouble());
        variables.Set(QStringLiteral("SUM_COSTS"), GetSUM_COSTS().AsFixed().ToDouble());
    }
    return variables;
}

void TConfigMemberOrm::InsertVariablesFrom(TMathParser& Parser, const TCustomOrm& AOrm) {
    TFormulaVariables variables;
    variables.SetFieldsOf(AOrm);
    variables.LoadInto(Parser);
}

QString TConfigMemberOrm::ApplySynonyms(const QString& AFormula) const {
    return FSynonyms ? ReplaceSynonyms(*FSynonyms, AFormula) : AFormula;
}

void TConfigMemberOrm::SetNoCalc(const QString& AFieldName) {
    for (TCalcPair& pair : FCalcPairs)
        if (pair.Result->FieldName() == AFieldName) {
            pair.NoCalc = true;
            return;
        }
}

bool TConfigMemberOrm::NoCalc(const QString& AFieldName) const {
    return std::any_of(FCalcPairs.begin(), FCalcPairs.end(), [&](const TCalcPair& pair) {
        return pair.NoCalc && pair.Result->FieldName() == AFieldName;
    });
}

TOrmField& TConfigMemberOrm::SumOfChildren(const QString& AChildField, const QString& ASumField) {
    TFixed sum;
    for (const auto& child : FConfiguration)
        sum = sum + child->Field(AChildField).AsFixed();
    TOrmField& result = Field(ASumField);
    result.SetAsFixed(sum);
    return result;
}

TOrmField& TConfigMemberOrm::GetSUM_PRICES() {
    return SumOfChildren(Price, QStringLiteral("SUM_PRICES"));
}

TOrmField& TConfigMemberOrm::GetSUM_COSTS() {
    return SumOfChildren(Cost, QStringLiteral("SUM_COSTS"));
}

void TConfigMemberOrm::SetSum(const QString& ASumField, const TOrmField& AValue) {
    TOrmField& sum = Field(ASumField);
    if (sum.AsFloat() != AValue.AsFloat()) sum.SetAsFloat(AValue.AsFloat());
}

void TConfigMemberOrm::SetSUM_PRICES(const TOrmField& AValue) {
    SetSum(QStringLiteral("SUM_PRICES"), AValue);
}

void TConfigMemberOrm::SetSUM_COSTS(const TOrmField& AValue) {
    SetSum(QStringLiteral("SUM_COSTS"), AValue);
}

bool TConfigMemberOrm::RunInitialScript(TConfigEvaluationContext* AContext) {
    try {
        return EvaluateScript(FPrecursor, Field(QStringLiteral("SCRIPT_INITIAL")), AContext);
    } catch (const std::exception&) { // the formulas still run; the caller sees false
        return false;
    }
}

bool TConfigMemberOrm::EvaluateScriptFinal(const TCustomOrm* APrecursor, const TOrmField& AField,
                                           TConfigEvaluationContext* AContext) {
    if (AField.AsString().trimmed().isEmpty()) return true;
    FIsFinalScript = true;
    try {
        const bool result = EvaluateScript(APrecursor, AField, AContext);
        FIsFinalScript = false;
        return result;
    } catch (...) {
        FIsFinalScript = false;
        throw;
    }
}

bool TConfigMemberOrm::EvaluateScript(const TCustomOrm* APrecursor, const TOrmField& AField,
                                      TConfigEvaluationContext* AContext) {
    const QString text = AField.AsString();
    if (text.trimmed().isEmpty()) return true;
    FPrecursor = APrecursor;
    std::unique_ptr<TConfigMemberScript> fresh;
    TConfigMemberScript* script = nullptr;
    if (AContext) {
        bool created = false;
        script = &AContext->Script(TConfigMemberScript::Key(text, FIsFinalScript, APrecursor), created);
        if (created) script->Compile(text, FIsFinalScript, APrecursor);
    } else {
        fresh = std::make_unique<TConfigMemberScript>();
        fresh->Compile(text, FIsFinalScript, APrecursor);
        script = fresh.get();
    }
    if (!script->Compiled() || !script->Run(*this)) throw EcvEvaluatingCompilerError(script->ErrorText());
    WithinEdit(*this, [&] {
        ApplyScriptOutputs(script->Engine());
        return 0;
    });
    return true;
}

// The OWN_ setters: a value still at its preset (-1, blank) changes nothing; a value
// set marks its formula, where the field has one, as not to be calculated again.
void TConfigMemberOrm::ApplyScriptOutputs(const TScriptEngine& AEngine) {
    for (const TScriptOutput& output : ConfigScriptOutputs()) {
        const TScriptValue value = AEngine.Value(output.Name);
        TOrmField& field = Field(output.Name);
        if (output.Kind == TScriptOutput::TKind::Currency) {
            const qint64 scaled = value.ToCurrency().Scaled;
            if (scaled == -TScriptCurrency::Scale) continue;
            field.SetAsFixed(TFixed::FromRaw(scaled));
        } else if (output.Kind == TScriptOutput::TKind::Integer) {
            if (value.ToInteger() == -1) continue;
            field.SetAsInteger(value.ToInteger());
        } else {
            const QString text = value.ToString();
            if (text.trimmed().isEmpty()) continue;
            field.SetAsString(text);
        }
        SetNoCalc(output.Name);
    }
}
