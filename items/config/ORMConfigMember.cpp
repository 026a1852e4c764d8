#include "ORMConfigMember.h"

#include "ConfigEditBracket.h"
#include "ConfigEvaluationContext.h"
#include "ConfigMemberScript.h"
#include "DB_SchemaTables.h"
#include "FormulaSynonyms.h"
#include "MPElements.h"
#include "MathParser.h"

#include <algorithm>

namespace {

const QString Price = QStringLiteral("PRICE");
const QString Cost = QStringLiteral("COST");

// The in-memory columns of the given kind and size, in order.
void Compute(TTableRecord& ARecord, const QStringList& ANames, TFieldKind AKind, int ASize = 0) {
    for (const QString& name : ANames)
        ARecord.Computed({name, AKind, ASize});
}

TRecordColumns BuildMemberColumns() {
    const QStringList& formulas = ConfigMemberFormulaColumns();
    const auto flags = [](QChar n) {
        return QStringList{QStringLiteral("USE_OPAC_") + n, QStringLiteral("OPACITY_") + n,
                           QStringLiteral("HIDE_") + n};
    };
    QStringList order{QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT")};
    order << formulas.mid(0, 2) << QStringLiteral("DS_PIECE") << formulas.mid(2, 3)
          << QStringLiteral("ORIENTATION") << QStringLiteral("LAYOUT") << formulas.mid(5, 6) << flags(u'1')
          << QStringLiteral("USE_DRAWING_2") << formulas.mid(11, 6) << flags(u'2')
          << QStringLiteral("USE_DRAWING_3") << formulas.mid(17, 6) << flags(u'3') << formulas.mid(23, 5)
          << QStringLiteral("SCRIPT_INITIAL") << QStringLiteral("SCRIPT_FINAL");
    // The values computed from the formulas and what the expansion fills, between them the
    // three stored columns without a formula.
    const QStringList placements = ConfigMemberFormulaFieldNames().mid(5, 18);
    order << QStringLiteral("QTY_QUANTITY") << QStringLiteral("CD_COMPONENT")
          << QStringLiteral("DS_COMPONENT") << QStringLiteral("DIM_X") << QStringLiteral("DIM_Y")
          << QStringLiteral("DIM_Z") << placements << QStringLiteral("CD_COLOR") << QStringLiteral("PACKAGE")
          << QStringLiteral("PROGRAM_ID") << QStringLiteral("MNF_PATH") << QStringLiteral("CD_MNF_STATION")
          << QStringLiteral("DS_MNF_STATION") << QStringLiteral("CD_DESTINATION")
          << QStringLiteral("DS_DESTINATION") << Price << Cost << QStringLiteral("SUM_PRICES")
          << QStringLiteral("SUM_COSTS") << QStringLiteral("EXPLANATION");
    TTableRecord record(EnterpriseTable(QStringLiteral("CONFIGURATIONS")), order);
    Compute(record, {QStringLiteral("QTY_QUANTITY")}, ftFMTBcd, 8);
    Compute(record, {QStringLiteral("CD_COMPONENT")}, ftWideString, 18);
    Compute(record, {QStringLiteral("DS_COMPONENT")}, ftWideString, 100);
    Compute(record, {QStringLiteral("DIM_X"), QStringLiteral("DIM_Y"), QStringLiteral("DIM_Z")}, ftFMTBcd, 8);
    Compute(record, placements, ftFMTBcd, 8);
    Compute(record, {QStringLiteral("CD_COLOR")}, ftString, 3);
    Compute(record, {QStringLiteral("PROGRAM_ID")}, ftWideString, 25);
    Compute(record, {QStringLiteral("DS_MNF_STATION"), QStringLiteral("DS_DESTINATION")}, ftWideString, 50);
    Compute(record, {QStringLiteral("CD_DESTINATION")}, ftWideString, 3);
    Compute(record, {Price, Cost, QStringLiteral("SUM_PRICES"), QStringLiteral("SUM_COSTS")}, ftCurrency);
    Compute(record, {QStringLiteral("EXPLANATION")}, ftWideString, 200);
    return record.Columns();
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

const TRecordColumns& TConfigMemberOrm::Columns() {
    static const TRecordColumns columns = BuildMemberColumns();
    return columns;
}

void TConfigMemberOrm::Initialize() {
    FConfiguration.clear();
    FSynonyms.reset();
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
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
