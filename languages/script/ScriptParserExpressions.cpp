#include "ScriptParser.h"

#include <algorithm>

namespace Script {

namespace {

constexpr int MaxExpressionDepth = 1000;

bool IsWide(const TType* type) {
    return type->Kind == TTypeKind::Int64 || type->Kind == TTypeKind::Cardinal;
}

const TType* IntegerResult(const TType* left, const TType* right) {
    return IsWide(left) || IsWide(right) ? Types::Int64() : Types::Integer();
}

} // namespace

QString IncompatibleTypes(const TType* to, const TType* from) {
    return QStringLiteral("Incompatible types: '%1' and '%2'").arg(to->Name, from->Name);
}

bool Compatible(const TType* from, const TType* to) {
    switch (to->Domain()) {
    case TDomain::Integer:
        return from->IsInteger();
    case TDomain::Real:
    case TDomain::Currency:
        return from->IsNumeric();
    case TDomain::String:
        return from->IsTextual();
    case TDomain::Char:
    case TDomain::Boolean:
        return from->Domain() == to->Domain();
    case TDomain::Array:
        return Identical(from, to);
    default:
        return false;
    }
}

// ----- Helpers -----

void TParser::Deepen(TExpr* node, std::initializer_list<const TExpr*> children) {
    Deepen(node, std::vector<const TExpr*>(children));
}

void TParser::Deepen(TExpr* node, const std::vector<const TExpr*>& children) {
    int depth = 0;
    bool constant = true;
    for (const TExpr* child : children) {
        depth = std::max(depth, child->Depth);
        constant = constant && child->Constant;
    }
    node->Depth = depth + 1;
    node->Constant = constant;
    if (node->Depth > MaxExpressionDepth) FailAt(*node, QStringLiteral("Expression too complex"));
}

void TParser::CheckValue(const TExpr* expression) const {
    if (expression->Type->Kind == TTypeKind::Void)
        FailAt(*expression, QStringLiteral("Expression expected but procedure call found"));
}

TExpr* TParser::MakeLiteral(const TType* type, TValue value, int line, int column) {
    TLiteral* literal = New<TLiteral>(line, column);
    literal->Type = type;
    literal->Value = std::move(value);
    literal->Constant = true;
    return literal;
}

TExpr* TParser::Fold(TExpr* expression, bool failuresAtRunTime) {
    if (!expression->Constant || dynamic_cast<TLiteral*>(expression)) return expression;
    std::vector<TValue> noGlobals;
    TRun run(FLimits, noGlobals);
    run.Line = expression->Line;
    run.Column = expression->Column;
    try {
        return MakeLiteral(expression->Type, expression->Eval(run), expression->Line, expression->Column);
    } catch (const TFailure& failure) {
        if (!failuresAtRunTime) FailAt(*expression, failure.Message);
        expression->Constant = false; // fails when, and only if, it runs
        return expression;
    }
}

TValue TParser::ConstantValue(TExpr* expression) {
    expression = Fold(expression);
    if (!expression->Constant) FailAt(*expression, QStringLiteral("Constant expression expected"));
    return static_cast<TLiteral*>(expression)->Value;
}

TExpr* TParser::MakeConvert(TExpr* operand, TConversion conversion, const TType* type) {
    TConvert* node = New<TConvert>(*operand);
    node->Conversion = conversion;
    node->Operand = operand;
    node->Type = type;
    Deepen(node, {operand});
    return Fold(node);
}

TExpr* TParser::Coerce(TExpr* expression, const TType* type) {
    CheckValue(expression);
    const TType* from = expression->Type;
    if (!Compatible(from, type)) FailAt(*expression, IncompatibleTypes(type, from));
    switch (type->Domain()) {
    case TDomain::Integer:
        if (from->MinValue() >= type->MinValue() && from->MaxValue() <= type->MaxValue()) return expression;
        return MakeConvert(expression, TConversion::Wrap, type);
    case TDomain::Real:
        if (from->IsInteger())
            expression = MakeConvert(expression, TConversion::IntegerToReal, Types::Extended());
        else if (from->Kind == TTypeKind::Currency)
            expression = MakeConvert(expression, TConversion::CurrencyToReal, Types::Extended());
        if (type->Kind == TTypeKind::Single && expression->Type->Kind != TTypeKind::Single)
            return MakeConvert(expression, TConversion::ToSingle, type);
        return expression;
    case TDomain::Currency:
        if (from->IsInteger()) return MakeConvert(expression, TConversion::IntegerToCurrency, type);
        if (from->IsReal()) return MakeConvert(expression, TConversion::RealToCurrency, type);
        return expression;
    case TDomain::String:
        if (from->Kind == TTypeKind::Char) return MakeConvert(expression, TConversion::CharToString, type);
        return expression;
    default:
        return expression;
    }
}

// ----- Operators -----

TExpr* TParser::ParseCondition() {
    return Coerce(ParseExpression(), Types::Boolean());
}

TExpr* TParser::ParseExpression() {
    TNesting nesting(*this);
    TExpr* left = ParseSimpleExpression();
    while (At(TTokenKind::Equal) || At(TTokenKind::NotEqual) || At(TTokenKind::Less) ||
           At(TTokenKind::LessEqual) || At(TTokenKind::Greater) || At(TTokenKind::GreaterEqual)) {
        const TToken& op = FTokens[FPos++];
        left = MakeCompare(op.Kind, left, ParseSimpleExpression(), op);
    }
    return left;
}

TExpr* TParser::ParseSimpleExpression() {
    TExpr* left = ParseTerm();
    while (At(TTokenKind::Plus) || At(TTokenKind::Minus) || At(TTokenKind::Or) || At(TTokenKind::Xor)) {
        const TToken& op = FTokens[FPos++];
        left = MakeBinary(op.Kind, left, ParseTerm(), op);
    }
    return left;
}

TExpr* TParser::ParseTerm() {
    TExpr* left = ParseFactor();
    while (At(TTokenKind::Star) || At(TTokenKind::Slash) || At(TTokenKind::Div) || At(TTokenKind::Mod) ||
           At(TTokenKind::And) || At(TTokenKind::Shl) || At(TTokenKind::Shr)) {
        const TToken& op = FTokens[FPos++];
        left = MakeBinary(op.Kind, left, ParseFactor(), op);
    }
    return left;
}

TExpr* TParser::ParseFactor() {
    TNesting nesting(*this);
    const TToken& at = Token();
    switch (at.Kind) {
    case TTokenKind::IntegerLiteral: {
        ++FPos;
        TValue value;
        value.I = at.Integer;
        const bool narrow =
            at.Integer >= Types::Integer()->MinValue() && at.Integer <= Types::Integer()->MaxValue();
        return MakeLiteral(narrow ? Types::Integer() : Types::Int64(), value, at.Line, at.Column);
    }
    case TTokenKind::RealLiteral: {
        ++FPos;
        TValue value;
        value.D = at.Real;
        return MakeLiteral(Types::Extended(), value, at.Line, at.Column);
    }
    case TTokenKind::StringLiteral: {
        ++FPos;
        TValue value;
        if (at.Text.size() == 1) {
            value.I = at.Text.at(0).unicode();
            return MakeLiteral(Types::Char(), value, at.Line, at.Column);
        }
        value.S = at.Text;
        return MakeLiteral(Types::String(), value, at.Line, at.Column);
    }
    case TTokenKind::LeftParen: {
        ++FPos;
        TExpr* inner = ParseExpression();
        Expect(TTokenKind::RightParen);
        return ParseSelectors(inner);
    }
    case TTokenKind::Not:
    case TTokenKind::Minus:
    case TTokenKind::Plus:
        ++FPos;
        return MakeUnary(at.Kind, ParseFactor(), at);
    case TTokenKind::Identifier: {
        TExpr* value = ParseDesignator();
        CheckValue(value);
        return value;
    }
    default:
        Fail(QStringLiteral("Expression expected but %1 found").arg(Describe(at)));
    }
}

TExpr* TParser::MakeUnary(TTokenKind op, TExpr* operand, const TToken& at) {
    CheckValue(operand);
    const TType* type = operand->Type;
    const bool numeric = type->IsNumeric();
    if (op == TTokenKind::Plus && numeric) return operand;
    if (op != TTokenKind::Not && !numeric)
        FailAt(at, QStringLiteral("Operator not applicable to this operand type"));
    if (op == TTokenKind::Not && !type->IsInteger() && type->Kind != TTypeKind::Boolean)
        FailAt(at, QStringLiteral("Operator not applicable to this operand type"));
    TUnary* node = New<TUnary>(at);
    node->Negate = op != TTokenKind::Not;
    node->Operand = operand;
    node->Type = type->IsInteger() ? IntegerResult(type, type) : (type->IsReal() ? Types::Extended() : type);
    Deepen(node, {operand});
    return Fold(node);
}

TExpr* TParser::MakeBinary(TTokenKind op, TExpr* left, TExpr* right, const TToken& at) {
    CheckValue(left);
    CheckValue(right);
    const TType* l = left->Type;
    const TType* r = right->Type;
    const bool booleans = l->Kind == TTypeKind::Boolean && r->Kind == TTypeKind::Boolean;
    const bool integers = l->IsInteger() && r->IsInteger();
    switch (op) {
    case TTokenKind::Plus:
        if (l->IsTextual() && r->IsTextual()) {
            left = Coerce(left, Types::String());
            right = Coerce(right, Types::String());
            TBinary* node = New<TBinary>(at);
            node->Operator = TOperator::Add;
            node->Domain = TDomain::String;
            node->Type = Types::String();
            node->Left = left;
            node->Right = right;
            Deepen(node, {left, right});
            return Fold(node);
        }
        return MakeArithmetic(TOperator::Add, left, right, at);
    case TTokenKind::Minus:
        return MakeArithmetic(TOperator::Subtract, left, right, at);
    case TTokenKind::Star:
        return MakeArithmetic(TOperator::Multiply, left, right, at);
    case TTokenKind::Slash:
        if (!l->IsNumeric() || !r->IsNumeric()) break;
        return MakeArithmetic(TOperator::Divide, Coerce(left, Types::Extended()),
                              Coerce(right, Types::Extended()), at);
    case TTokenKind::And:
    case TTokenKind::Or:
        if (booleans) {
            TShortCircuit* node = New<TShortCircuit>(at);
            node->IsAnd = op == TTokenKind::And;
            node->Type = Types::Boolean();
            node->Left = left;
            node->Right = right;
            Deepen(node, {left, right});
            return Fold(node);
        }
        if (integers)
            return MakeArithmetic(op == TTokenKind::And ? TOperator::And : TOperator::Or, left, right, at);
        break;
    case TTokenKind::Xor:
        if (booleans || integers) return MakeArithmetic(TOperator::Xor, left, right, at);
        break;
    case TTokenKind::Div:
    case TTokenKind::Mod:
    case TTokenKind::Shl:
    case TTokenKind::Shr:
        if (integers) {
            const TOperator map[] = {TOperator::IntDiv, TOperator::Mod, TOperator::Shl, TOperator::Shr};
            const int index = op == TTokenKind::Div   ? 0
                              : op == TTokenKind::Mod ? 1
                              : op == TTokenKind::Shl ? 2
                                                      : 3;
            return MakeArithmetic(map[index], left, right, at);
        }
        break;
    default:
        break;
    }
    FailAt(at, QStringLiteral("Operator not applicable to this operand type"));
}

// Picks the domain of two numeric (or two Boolean, for xor) operands and converts them to it.
TExpr* TParser::MakeArithmetic(TOperator op, TExpr* left, TExpr* right, const TToken& at) {
    const TType* l = left->Type;
    const TType* r = right->Type;
    TBinary* node = New<TBinary>(at);
    node->Operator = op;
    if (l->Kind == TTypeKind::Boolean && r->Kind == TTypeKind::Boolean) {
        node->Domain = TDomain::Boolean;
        node->Type = Types::Boolean();
    } else if (!l->IsNumeric() || !r->IsNumeric()) {
        FailAt(at, QStringLiteral("Operator not applicable to this operand type"));
    } else if (l->IsInteger() && r->IsInteger()) {
        node->Domain = TDomain::Integer;
        node->Type = IntegerResult(l, r);
    } else if (l->IsReal() || r->IsReal()) {
        node->Domain = TDomain::Real;
        node->Type = Types::Extended();
    } else {
        node->Domain = TDomain::Currency;
        node->Type = Types::Currency();
    }
    if (node->Domain == TDomain::Real || node->Domain == TDomain::Currency) {
        left = Coerce(left, node->Type);
        right = Coerce(right, node->Type);
    }
    node->Left = left;
    node->Right = right;
    Deepen(node, {left, right});
    return Fold(node);
}

TExpr* TParser::MakeCompare(TTokenKind op, TExpr* left, TExpr* right, const TToken& at) {
    CheckValue(left);
    CheckValue(right);
    const TType* l = left->Type;
    const TType* r = right->Type;
    TCompare* node = New<TCompare>(at);
    if (l->IsInteger() && r->IsInteger()) {
        node->Domain = TDomain::Integer;
    } else if (l->IsNumeric() && r->IsNumeric()) {
        const bool real = l->IsReal() || r->IsReal();
        const TType* common = real ? Types::Extended() : Types::Currency();
        node->Domain = real ? TDomain::Real : TDomain::Currency;
        left = Coerce(left, common);
        right = Coerce(right, common);
    } else if (l->Kind == TTypeKind::Char && r->Kind == TTypeKind::Char) {
        node->Domain = TDomain::Char;
    } else if (l->IsTextual() && r->IsTextual()) {
        node->Domain = TDomain::String;
        left = Coerce(left, Types::String());
        right = Coerce(right, Types::String());
    } else if (l->Kind == TTypeKind::Boolean && r->Kind == TTypeKind::Boolean) {
        node->Domain = TDomain::Boolean;
    } else {
        FailAt(at, IncompatibleTypes(l, r));
    }
    static const QHash<int, TComparison> comparisons = {
        {int(TTokenKind::Equal), TComparison::Equal},
        {int(TTokenKind::NotEqual), TComparison::NotEqual},
        {int(TTokenKind::Less), TComparison::Less},
        {int(TTokenKind::LessEqual), TComparison::LessEqual},
        {int(TTokenKind::Greater), TComparison::Greater},
        {int(TTokenKind::GreaterEqual), TComparison::GreaterEqual},
    };
    node->Comparison = comparisons.value(int(op));
    node->Type = Types::Boolean();
    node->Left = left;
    node->Right = right;
    Deepen(node, {left, right});
    return Fold(node);
}

// ----- Names, calls and selectors -----

TExpr* TParser::ParseDesignator() {
    const TToken& at = ExpectIdentifier();
    return ParseSelectors(ParsePrimary(at));
}

TExpr* TParser::ParsePrimary(const TToken& at) {
    const QString upper = at.Text.toUpper();
    if (const TSymbol* symbol = Find(upper)) {
        switch (symbol->Kind) {
        case TSymbolKind::Variable:
            return VariableNode(*symbol, at, symbol->Type);
        case TSymbolKind::Constant:
            return MakeLiteral(symbol->Type, symbol->Value, at.Line, at.Column);
        case TSymbolKind::Type:
            return MakeTypecast(symbol->Type, at);
        case TSymbolKind::Routine:
            return MakeRoutineCall(symbol->Routine, at);
        case TSymbolKind::HostRoutine:
            return MakeHostCall(symbol->Host, at);
        case TSymbolKind::ExceptionObject: {
            Expect(TTokenKind::Dot);
            const TToken& member = ExpectIdentifier();
            if (member.Text.compare(QLatin1String("Message"), Qt::CaseInsensitive) != 0)
                FailAt(member, QStringLiteral("Unknown identifier '%1'").arg(member.Text));
            return VariableNode(*symbol, at, Types::String());
        }
        }
    }
    if (const TType* type = Types::ByName(upper)) return MakeTypecast(type, at);
    if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
        TValue value;
        value.I = upper == QLatin1String("TRUE") ? 1 : 0;
        return MakeLiteral(Types::Boolean(), value, at.Line, at.Column);
    }
    if (TExpr* special = ParseSpecial(upper, at)) return special;
    if (const auto* overloads = Builtins::Overloads(upper)) return MakeBuiltinCall(*overloads, at);
    FailAt(at, QStringLiteral("Unknown identifier '%1'").arg(at.Text));
}

TExpr* TParser::ParseSelectors(TExpr* expression) {
    while (At(TTokenKind::LeftBracket)) {
        ++FPos;
        do {
            const TToken& at = Token();
            expression = MakeIndex(expression, ParseExpression(), at);
        } while (Accept(TTokenKind::Comma));
        Expect(TTokenKind::RightBracket);
    }
    return expression;
}

TExpr* TParser::MakeIndex(TExpr* base, TExpr* index, const TToken& at) {
    CheckValue(base);
    index = Coerce(index, Types::Int64());
    if (base->Type->IsArray()) {
        TArrayElement* node = New<TArrayElement>(at);
        node->Base = base;
        node->Index = index;
        node->Type = base->Type->Element;
        Deepen(node, {base, index});
        node->Constant = false;
        return node;
    }
    if (base->Type->Kind != TTypeKind::String) FailAt(at, QStringLiteral("Array type required"));
    TStringChar* node = New<TStringChar>(at);
    node->Base = base;
    node->Index = index;
    node->Type = Types::Char();
    Deepen(node, {base, index});
    return Fold(node);
}

std::vector<TExpr*> TParser::ParseRawArguments() {
    std::vector<TExpr*> arguments;
    if (!Accept(TTokenKind::LeftParen)) return arguments;
    if (Accept(TTokenKind::RightParen)) return arguments;
    do
        arguments.push_back(ParseExpression());
    while (Accept(TTokenKind::Comma));
    Expect(TTokenKind::RightParen);
    return arguments;
}

std::vector<const TExpr*> TParser::ParseArguments(const std::vector<TRoutine::TParam>& params,
                                                  const TToken& at) {
    const std::vector<TExpr*> raw = ParseRawArguments();
    if (raw.size() > params.size()) FailAt(*raw[params.size()], QStringLiteral("Too many actual parameters"));
    if (raw.size() < params.size()) FailAt(at, QStringLiteral("Not enough actual parameters"));
    std::vector<const TExpr*> arguments;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (!params[i].ByRef) {
            arguments.push_back(Coerce(raw[i], params[i].Type));
            continue;
        }
        TExpr* argument = ExpectLValue(raw[i]);
        if (!Identical(argument->Type, params[i].Type))
            FailAt(*argument, QStringLiteral("Types of actual and formal var parameters must be identical"));
        arguments.push_back(argument);
    }
    return arguments;
}

TExpr* TParser::ExpectLValue(TExpr* expression) {
    if (!expression->IsLValue()) FailAt(*expression, QStringLiteral("Variable required"));
    return expression;
}

TExpr* TParser::MakeRoutineCall(TRoutine* routine, const TToken& at) {
    TRoutineCall* node = New<TRoutineCall>(at);
    node->Routine = routine;
    node->Type = routine->Result;
    node->Arguments = ParseArguments(routine->Params, at);
    Deepen(node, node->Arguments);
    node->Constant = false;
    return node;
}

TExpr* TParser::MakeHostCall(const THostRoutine* routine, const TToken& at) {
    std::vector<TRoutine::TParam> params;
    for (const TType* type : routine->Params)
        params.push_back({QString(), type, false, 0});
    THostCall* node = New<THostCall>(at);
    node->Routine = routine;
    node->Type = routine->Result;
    node->Arguments = ParseArguments(params, at);
    Deepen(node, node->Arguments);
    node->Constant = false;
    return node;
}

// Prefers an overload whose parameters take the arguments in their own domain.
TExpr* TParser::MakeBuiltinCall(const std::vector<Builtins::TOverload>& overloads, const TToken& at) {
    const std::vector<TExpr*> raw = ParseRawArguments();
    for (TExpr* argument : raw)
        CheckValue(argument);
    auto fits = [&raw](const Builtins::TOverload& overload, bool exact) {
        if (overload.Params.size() != raw.size()) return false;
        for (size_t i = 0; i < raw.size(); ++i)
            if (exact ? raw[i]->Type->Domain() != overload.Params[i]->Domain()
                      : !Compatible(raw[i]->Type, overload.Params[i]))
                return false;
        return true;
    };
    const Builtins::TOverload* chosen = nullptr;
    for (bool exact : {true, false})
        for (const Builtins::TOverload& overload : overloads)
            if (!chosen && fits(overload, exact)) chosen = &overload;
    if (!chosen)
        FailAt(at, QStringLiteral(
                       "There is no overloaded version of '%1' that can be called with these arguments")
                       .arg(at.Text));
    TBuiltinCall* node = New<TBuiltinCall>(at);
    node->Function = chosen->Function;
    node->Type = chosen->Result;
    for (size_t i = 0; i < raw.size(); ++i)
        node->Arguments.push_back(Coerce(raw[i], chosen->Params[i]));
    Deepen(node, node->Arguments);
    return Fold(node, true);
}

// Integer(c), Char(65), Byte(x) between ordinals; otherwise an ordinary conversion.
TExpr* TParser::MakeTypecast(const TType* type, const TToken& at) {
    if (!At(TTokenKind::LeftParen)) FailAt(at, QStringLiteral("'(' expected after type '%1'").arg(at.Text));
    ++FPos;
    TExpr* operand = ParseExpression();
    Expect(TTokenKind::RightParen);
    CheckValue(operand);
    if (type->IsOrdinal() && operand->Type->IsOrdinal()) return MakeConvert(operand, TConversion::Wrap, type);
    return Coerce(operand, type);
}

} // namespace Script
