#include "MPOperations.h"

#include "MPConvert.h"
#include "MPValueOperations.h"
#include "MathParser.h"

#include <QRandomGenerator>
#include <array>
#include <cmath>
#include <compare>

namespace {

using namespace FormulaValues;

// Arguments in formula order, taken from the stack last first.
template <size_t N> struct TArguments {
    std::array<TccValue, N> Items;
    TccErrorKind Kind = K::Error_None; // what taking them set
    bool Complete = true;
};

template <size_t N> TArguments<N> TakeArguments(TMathParser& parser) {
    TArguments<N> arguments;
    for (size_t i = N; i-- > 0;) {
        if (!parser.ExtractElement(arguments.Items[i], arguments.Kind)) arguments.Complete = false;
    }
    return arguments;
}

TccErrorKind Give(TMathParser& parser, const TccValue& value) {
    parser.InsertElement(K::Error_None, value);
    return K::Error_None;
}

// Gives `result` when `kind` says that it was made.
TccErrorKind GiveIfMade(TMathParser& parser, TccErrorKind kind, const TccValue& result) {
    if (kind == K::Error_None) Give(parser, result);
    return kind;
}

// How an operation meets an error value among its operands: it stops with the value's
// kind, or it receives the value and refuses it with its own kind.
enum class TErrorValues { Stop, Refused };

// The operands of OnOne and OnTwo that are no two plain values, taken one by one as
// ExtractElement says; kept out of line so that the usual case needs no stack frame.
template <size_t N, class Operation>
[[gnu::noinline]] TccErrorKind TakeAndRun(TMathParser& parser, Operation operation, TErrorValues errors) {
    auto arguments = TakeArguments<N>(parser);
    if (errors == TErrorValues::Stop ? arguments.Kind != K::Error_None : !arguments.Complete)
        return arguments.Kind;
    TccValue result;
    TccErrorKind kind = K::Error_None;
    if constexpr (N == 1)
        kind = operation(arguments.Items[0], result);
    else
        kind = operation(arguments.Items[0], arguments.Items[1], result);
    return GiveIfMade(parser, kind, result);
}

// Runs `operation(a, result)` on the top operand; a plain value is replaced in place.
template <class Operation>
TccErrorKind OnOne(TMathParser& parser, Operation operation, TErrorValues errors = TErrorValues::Stop) {
    if (TccValue* x = parser.Top(1); x && x->IsValue()) return operation(TccValue(*x), *x);
    return TakeAndRun<1>(parser, operation, errors);
}

// Runs `operation(a, b, result)` on the two top operands; two plain values are replaced
// by the result in place.
template <class Operation>
TccErrorKind OnTwo(TMathParser& parser, Operation operation, TErrorValues errors = TErrorValues::Stop) {
    if (TccValue* x = parser.Top(2); x && x[0].IsValue() && x[1].IsValue()) {
        const TccValue a = x[0];
        const TccValue b = x[1];
        parser.Drop();
        return operation(a, b, x[0]);
    }
    return TakeAndRun<2>(parser, operation, errors);
}

std::optional<std::partial_ordering> Order(const TMathParser& parser, const TccValue& a, const TccValue& b,
                                           TCompare how) {
    if (a.IsNumber() && b.IsNumber()) return NumberOrder(a, b);
    if (a.Is(TccKind::String) && b.Is(TccKind::String)) {
        const int c = how == TCompare::Smaller
                          ? parser.TextOf(a).compare(parser.TextOf(b))
                          : AsciiUpperCase(parser.TextOf(a)).compare(AsciiUpperCase(parser.TextOf(b)));
        return c <=> 0;
    }
    const bool equality = how == TCompare::Same || how == TCompare::NotSame;
    if (equality && a.Is(TccKind::Boolean) && b.Is(TccKind::Boolean)) return a.Boolean <=> b.Boolean;
    return std::nullopt;
}

// Two numbers, the usual operands, are ordered without the general Order.
template <TCompare How> TccErrorKind Compare(TMathParser& parser) {
    const auto compare = [&parser](const TccValue& a, const TccValue& b, TccValue& result) {
        const auto order = a.IsNumber() && b.IsNumber() ? NumberOrder(a, b) : Order(parser, a, b, How);
        if (!order) return K::Error_Wrong_Compare_Operand;
        return Set(result, TccValue::OfBoolean(Holds(*order, How)));
    };
    return OnTwo(parser, compare, TErrorValues::Refused);
}

TAggregate TakeAggregate(TMathParser& parser, TccErrorKind wrong, bool squares) {
    TAggregate aggregate;
    TccValue counter;
    if (!parser.ExtractElement(counter, aggregate.Kind) || !counter.Is(TccKind::Counter)) {
        aggregate.Kind = K::Error_List_Error_During_Evaluation;
        return aggregate;
    }
    aggregate.Count = counter.Counter;
    for (int i = 0; i < aggregate.Count; ++i) {
        TccValue argument;
        if (!parser.ExtractElement(argument, aggregate.Kind) || argument.Is(TccKind::Error))
            continue; // the kind is already set
        Aggregate(aggregate, argument, wrong, squares);
    }
    return aggregate;
}

// A call with a variable number of arguments: `finish` makes its result of their aggregate.
TccErrorKind GiveAggregate(TMathParser& parser, TccErrorKind wrong, bool squares,
                           TccErrorKind (*finish)(const TAggregate&, TccValue&)) {
    TccValue result;
    return GiveIfMade(parser, finish(TakeAggregate(parser, wrong, squares), result), result);
}

// Takes one operand; an error value counts as an operand, except for the errors that
// say the evaluation itself went wrong.
TccValue TakeAnyOperand(TMathParser& parser, TccErrorKind& kind) {
    TccValue value;
    parser.ExtractElement(value, kind);
    if (kind != K::Error_Memory && kind != K::Error_Major_Internal_Error &&
        kind != K::Error_List_Error_During_Evaluation)
        kind = K::Error_None;
    return value;
}

template <class Predicate> TccErrorKind KindTest(TMathParser& parser, Predicate predicate) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    return Give(parser, TccValue::OfBoolean(predicate(arguments.Items[0])));
}

template <class Change> TccErrorKind TextFunction(TMathParser& parser, TccErrorKind wrong, Change change) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is(TccKind::String)) return wrong;
    return Give(parser, parser.MakeText(change(parser.TextOf(arguments.Items[0]))));
}

// Text, start and count of SUBSTR( and DELETESTR(, checked against the text's bounds.
template <class Cut> TccErrorKind TextRange(TMathParser& parser, TccErrorKind wrong, Cut cut) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, s, n] = arguments.Items;
    if (!t.Is(TccKind::String) || !s.Is(TccKind::Integer) || !n.Is(TccKind::Integer)) return wrong;
    const qint64 length = parser.TextOf(t).size();
    const qint64 start = IntegerOf(s);
    const qint64 count = IntegerOf(n);
    if (start < 1 || start > length || count < 0 || count > length + 1 - start) return wrong;
    return Give(parser, parser.MakeText(cut(parser.TextOf(t), start - 1, count)));
}

TccErrorKind Declare(TMathParser& parser, TccKind kind) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Invalid_Variable_Name;
    const QString& name = parser.TextOf(arguments.Items[0]);
    if (IsBlank(name)) return K::Error_None;
    if (parser.Variables().IndexOf(AsciiUpperCase(name)) >= 0) return K::Error_Redeclared_Variable;
    if (kind == TccKind::Float) parser.SetVar(name, 0.0);
    if (kind == TccKind::Integer) parser.SetVar(name, qint64(0));
    if (kind == TccKind::Boolean) parser.SetVar(name, false);
    if (kind == TccKind::String) parser.SetVar(name, QString());
    return K::Error_None;
}

// A float variable also takes an integer; every other kind only its own.
bool AssignTo(const TMathParser& parser, TccElement& variable, const TccValue& value) {
    if (auto* number = variable.Get<TccEFloat>(); number && value.IsNumber()) {
        number->Value = value.NumberAsDouble();
        return true;
    }
    if (auto* number = variable.Get<TccEInteger>(); number && value.Is(TccKind::Integer)) {
        number->Value = value.Integer;
        return true;
    }
    if (auto* flag = variable.Get<TccEBoolean>(); flag && value.Is(TccKind::Boolean)) {
        flag->Value = value.Boolean;
        return true;
    }
    if (auto* text = variable.Get<TccEString>(); text && value.Is(TccKind::String)) {
        text->Value = parser.TextOf(value);
        return true;
    }
    return false;
}

QString ElementText(const TMathParser& parser, const TccValue& value) {
    switch (value.Kind) {
    case TccKind::Float:
        return FloatToStrGeneral(value.Float);
    case TccKind::Integer:
        return QString::number(value.Integer);
    case TccKind::Boolean:
        return value.Boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TccKind::String:
        return parser.TextOf(value);
    default:
        return TccEError::GetError(value.Error);
    }
}

} // namespace

TccErrorKind OpDummy(TMathParser&) {
    return K::Error_None;
}

TccErrorKind OpPower(TMathParser& parser) {
    return OnTwo(parser, TInlined<PowerOf>{});
}

TccErrorKind OpSqr(TMathParser& parser) {
    return OnOne(parser, TInlined<SqrOf>{});
}

TccErrorKind OpMultiply(TMathParser& parser) {
    return OnTwo(parser, TInlined<MultiplyNumbers>{});
}

TccErrorKind OpDivide(TMathParser& parser) {
    return OnTwo(parser, TInlined<DivideNumbers>{});
}

TccErrorKind OpAdd(TMathParser& parser) {
    return OnTwo(parser, [&parser](const TccValue& a, const TccValue& b, TccValue& result) {
        if (!a.Is(TccKind::String) || !b.Is(TccKind::String)) return AddNumbers(a, b, result);
        if (parser.TextOf(a).size() + parser.TextOf(b).size() > MAX_STRING) return K::Error_String_Too_Long;
        return Set(result, parser.MakeText(parser.TextOf(a) + parser.TextOf(b)));
    });
}

TccErrorKind OpSubstract(TMathParser& parser) {
    return OnTwo(parser, TInlined<SubstractNumbers>{});
}

TccErrorKind OpNegate(TMathParser& parser) {
    return OnOne(parser, TInlined<NegateOf>{});
}

// Formed in 32 bits like the original product; once the product wraps to 0 it stays 0,
// so the loop ends there instead of running up to a huge argument.
TccErrorKind OpFac(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is(TccKind::Integer)) return K::Error_Wrong_Faculty_Operand;
    const qint32 n = static_cast<qint32>(static_cast<quint32>(IntegerOf(arguments.Items[0])));
    if (n < 1) return K::Error_Wrong_Faculty_Operand;
    quint32 product = 1;
    for (quint32 i = 2; i <= static_cast<quint32>(n) && product != 0; ++i)
        product *= i;
    return Give(parser, TccValue::OfInteger(static_cast<qint32>(product)));
}

TccErrorKind OpExp(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_Power_Operand, Exp>>{});
}

TccErrorKind OpLn(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_LN_or_LOG_Operand, Ln>>{});
}

TccErrorKind OpLog(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_LN_or_LOG_Operand, Log>>{});
}

TccErrorKind OpRnd(TMathParser& parser) {
    QRandomGenerator* generator = QRandomGenerator::global();
    const double a = generator->bounded(65534);
    const double b = generator->bounded(65534);
    const bool negative = generator->bounded(20) > 10;
    parser.MarkReEvaluate();
    return Give(parser, TccValue::OfFloat(negative ? -a / (b + 1) : a / (b + 1)));
}

TccErrorKind OpDiv(TMathParser& parser) {
    return OnTwo(parser, TInlined<DivOf>{});
}

TccErrorKind OpMod(TMathParser& parser) {
    return OnTwo(parser, TInlined<ModOf>{});
}

TccErrorKind OpTrunc(TMathParser& parser) {
    return OnOne(parser, TInlined<TruncOf>{});
}

TccErrorKind OpRound(TMathParser& parser) {
    return OnOne(parser, TInlined<RoundOf>{});
}

TccErrorKind OpFrac(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_FRAC_Operand, Frac>>{});
}

TccErrorKind OpCOS(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_COS_Operand, Cos>>{});
}

TccErrorKind OpSIN(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_SIN_Operand, Sin>>{});
}

TccErrorKind OpTAN(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_TAN_Operand, Tan>>{});
}

TccErrorKind OpAbs(TMathParser& parser) {
    return OnOne(parser, TInlined<AbsOf>{});
}

TccErrorKind OpSum(TMathParser& parser) {
    return GiveAggregate(parser, K::Error_Wrong_SUM_Operand, false, SumOf);
}

TccErrorKind OpSqrt(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_SQRT_Operand, Sqrt>>{});
}

TccErrorKind OpATAN(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_ATAN_Operand, Atan>>{});
}

TccErrorKind OpASIN(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_ASIN_Operand, Asin>>{});
}

TccErrorKind OpACOS(TMathParser& parser) {
    return OnOne(parser, TInlined<FloatOf<K::Error_Wrong_ACOS_Operand, Acos>>{});
}

TccErrorKind OpXRoot(TMathParser& parser) {
    return OnTwo(parser, TInlined<XRootOf>{});
}

TccErrorKind OpSqrSum(TMathParser& parser) {
    return GiveAggregate(parser, K::Error_Wrong_SqrSum_Operand, true, SqrSumOf);
}

TccErrorKind OpAVG(TMathParser& parser) {
    return GiveAggregate(parser, K::Error_Wrong_AVG_Operand, false, AvgOf);
}

TccErrorKind OpNelem(TMathParser& parser) {
    return GiveAggregate(parser, K::Error_None, false, NelemOf);
}

TccErrorKind OpBT(TMathParser& parser) {
    return Compare<TCompare::Greater>(parser);
}

TccErrorKind OpST(TMathParser& parser) {
    return Compare<TCompare::Smaller>(parser);
}

TccErrorKind OpNotSame(TMathParser& parser) {
    return Compare<TCompare::NotSame>(parser);
}

TccErrorKind OpSame(TMathParser& parser) {
    return Compare<TCompare::Same>(parser);
}

TccErrorKind OpBTSame(TMathParser& parser) {
    return Compare<TCompare::GreaterOrSame>(parser);
}

TccErrorKind OpSTSame(TMathParser& parser) {
    return Compare<TCompare::SmallerOrSame>(parser);
}

TccErrorKind OpOR(TMathParser& parser) {
    return OnTwo(parser, TInlined<BooleansOf<K::Error_Wrong_OR_Operand, Or>>{});
}

TccErrorKind OpXOR(TMathParser& parser) {
    return OnTwo(parser, TInlined<BooleansOf<K::Error_Wrong_XOR_Operand, Xor>>{});
}

TccErrorKind OpAND(TMathParser& parser) {
    return OnTwo(parser, TInlined<BooleansOf<K::Error_Wrong_AND_Operand, And>>{});
}

TccErrorKind OpNOT(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    const TccValue& x = arguments.Items[0];
    if (!x.Is(TccKind::Boolean)) return K::Error_Wrong_NOT_Operand;
    return Give(parser, TccValue::OfBoolean(!x.Boolean));
}

// The two choices may be error values; a chosen error value is simply not given.
TccErrorKind OpIFTE(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    auto takeChoice = [&parser, &kind] {
        TccErrorKind own = K::Error_None;
        TccValue value;
        if (!parser.ExtractElement(value, own)) kind = own;
        return value;
    };
    const TccValue otherwise = takeChoice();
    const TccValue then = takeChoice();
    TccValue condition;
    parser.ExtractElement(condition, kind);
    if (kind != K::Error_None) return kind;
    if (!condition.Is(TccKind::Boolean)) return K::Error_Wrong_IFTE_Parameters;
    parser.InsertElement(K::Error_None, condition.Boolean ? then : otherwise);
    return K::Error_None;
}

TccErrorKind OpUpperCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_UpperCase_Operand, AsciiUpperCase);
}

TccErrorKind OpLowerCase(TMathParser& parser) {
    return TextFunction(parser, K::Error_Wrong_LowerCase_Operand, AsciiLowerCase);
}

TccErrorKind OpIsStr(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::String); });
}

TccErrorKind OpIsBoolean(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Boolean); });
}

TccErrorKind OpIsNumber(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.IsNumber(); });
}

TccErrorKind OpIsFloat(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Float); });
}

TccErrorKind OpIsInteger(TMathParser& parser) {
    return KindTest(parser, [](const TccValue& x) { return x.Is(TccKind::Integer); });
}

TccErrorKind OpIsError(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    const auto x = TakeAnyOperand(parser, kind);
    if (kind != K::Error_None) return kind;
    return Give(parser, TccValue::OfBoolean(x.Is(TccKind::Error)));
}

TccErrorKind OpStrLen(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Wrong_StrLen_Parameter;
    return Give(parser, TccValue::OfInteger(parser.TextOf(arguments.Items[0]).size()));
}

TccErrorKind OpStrPos(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [sub, t] = arguments.Items;
    if (!sub.Is(TccKind::String) || !t.Is(TccKind::String)) return K::Error_Wrong_STRPOS_Parameter;
    if (parser.TextOf(sub).isEmpty()) return Give(parser, TccValue::OfInteger(0));
    return Give(parser,
                TccValue::OfInteger(
                    AsciiUpperCase(parser.TextOf(t)).indexOf(AsciiUpperCase(parser.TextOf(sub))) + 1));
}

TccErrorKind OpInsertStr(TMathParser& parser) {
    auto arguments = TakeArguments<3>(parser);
    if (!arguments.Complete) return K::Error_List_Error_During_Evaluation;
    const auto& [t, piece, p] = arguments.Items;
    if (!t.Is(TccKind::String) || !piece.Is(TccKind::String) || !p.Is(TccKind::Integer))
        return K::Error_Wrong_INSERTSTR_Parameter;
    if (parser.TextOf(t).size() + parser.TextOf(piece).size() > MAX_STRING) return K::Error_String_Too_Long;
    const qint64 at = IntegerOf(p);
    if (at < 1 || at > parser.TextOf(t).size() + 1) return K::Error_Wrong_INSERTSTR_Parameter;
    return Give(parser, parser.MakeText(QString(parser.TextOf(t)).insert(at - 1, parser.TextOf(piece))));
}

TccErrorKind OpSubStr(TMathParser& parser) {
    return TextRange(parser, K::Error_Wrong_SubStr_Parameter,
                     [](const QString& t, qint64 from, qint64 count) { return t.mid(from, count); });
}

TccErrorKind OpDeleteStr(TMathParser& parser) {
    return TextRange(
        parser, K::Error_Wrong_DeleteStr_Parameter,
        [](const QString& t, qint64 from, qint64 count) { return QString(t).remove(from, count); });
}

// Runs the text as a formula on the same variables; a text that fails gives nothing.
TccErrorKind OpParseStr(TMathParser& parser) {
    auto arguments = TakeArguments<1>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    if (!arguments.Items[0].Is(TccKind::String)) return K::Error_Wrong_Parse_Parameter;
    const QString formula = TrimBlanks(parser.TextOf(arguments.Items[0]));
    if (formula.isEmpty()) return K::Error_Wrong_Parse_Parameter;
    auto nested = parser.CreateNestedParser(formula.size());
    if (!nested) return K::Error_Wrong_Parse_Parameter;
    nested->SetFormula(formula);
    if (nested->Evaluate() && nested->Result()) parser.InsertElement(K::Error_None, *nested->Result());
    return K::Error_None;
}

TccErrorKind OpMakeStr(TMathParser& parser) {
    TccErrorKind kind = K::Error_None;
    const auto x = TakeAnyOperand(parser, kind);
    if (kind != K::Error_None) return kind;
    if (!x.IsValue() && !x.Is(TccKind::Error)) return K::Error_Wrong_Str_Parameter;
    return Give(parser, parser.MakeText(ElementText(parser, x)));
}

TccErrorKind OpAssign(TMathParser& parser) {
    auto arguments = TakeArguments<2>(parser);
    if (arguments.Kind != K::Error_None) return arguments.Kind;
    parser.MarkReEvaluate();
    const auto& [target, value] = arguments.Items;
    const int index = target.VarIndex;
    if (index >= 0 && index < parser.Variables().Count())
        return AssignTo(parser, parser.Variables().At(index).Value, value) ? K::Error_None
                                                                           : K::Error_Assingment_Not_Valid;
    return target.IsValue() ? K::Error_None : K::Error_Assingment_Not_Valid;
}

TccErrorKind OpEnd(TMathParser& parser) {
    return TakeArguments<1>(parser).Kind;
}

TccErrorKind OpDefFloat(TMathParser& parser) {
    return Declare(parser, TccKind::Float);
}

TccErrorKind OpDefInteger(TMathParser& parser) {
    return Declare(parser, TccKind::Integer);
}

TccErrorKind OpDefBoolean(TMathParser& parser) {
    return Declare(parser, TccKind::Boolean);
}

TccErrorKind OpDefString(TMathParser& parser) {
    return Declare(parser, TccKind::String);
}
