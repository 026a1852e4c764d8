// Standard routines whose arguments are not plain values: types, variables written
// to, or a bracketed list.
#include "ScriptParser.h"

namespace Script {

TExpr* TParser::ParseSpecial(const QString& upper, const TToken& at) {
    if (upper == QLatin1String("LENGTH")) return ParseLength(at);
    if (upper == QLatin1String("LOW") || upper == QLatin1String("HIGH"))
        return ParseBound(upper == QLatin1String("HIGH"), at);
    if (upper == QLatin1String("FORMAT")) return ParseFormatArguments(at);
    if (upper == QLatin1String("INC") || upper == QLatin1String("DEC") ||
        upper == QLatin1String("SETLENGTH") || upper == QLatin1String("DELETE") ||
        upper == QLatin1String("INSERT"))
        return ParseModify(upper, at);
    return nullptr;
}

TExpr* TParser::ParseLength(const TToken& at) {
    Expect(TTokenKind::LeftParen);
    TExpr* operand = ParseExpression();
    Expect(TTokenKind::RightParen);
    CheckValue(operand);
    const TType* type = operand->Type;
    TValue value;
    if (type->Kind == TTypeKind::StaticArray) {
        value.I = type->Length();
        return MakeLiteral(Types::Integer(), value, at.Line, at.Column);
    }
    if (!type->IsTextual() && type->Kind != TTypeKind::DynArray)
        FailAt(*operand, IncompatibleTypes(Types::String(), type));
    TBuiltinCall* node = New<TBuiltinCall>(at);
    node->Type = Types::Integer();
    node->Function = type->IsTextual() ? Builtins::LengthOfText : Builtins::LengthOfArray;
    node->Arguments.push_back(type->IsTextual() ? Coerce(operand, Types::String()) : operand);
    Deepen(node, node->Arguments);
    return Fold(node);
}

// Low/High of an ordinal type or value, an array or a string.
TExpr* TParser::ParseBound(bool high, const TToken& at) {
    Expect(TTokenKind::LeftParen);
    const TType* type = nullptr;
    TExpr* operand = nullptr;
    if (At(TTokenKind::Identifier) && Next().Kind == TTokenKind::RightParen)
        type = FindType(Token().Text.toUpper());
    if (type)
        ++FPos;
    else {
        operand = ParseExpression();
        CheckValue(operand);
        type = operand->Type;
    }
    Expect(TTokenKind::RightParen);
    TValue value;
    if (type->Kind == TTypeKind::StaticArray || type->IsOrdinal()) {
        const bool array = type->Kind == TTypeKind::StaticArray;
        value.I = high ? (array ? type->High : type->MaxValue()) : (array ? type->Low : type->MinValue());
        return MakeLiteral(array ? Types::Integer() : type, value, at.Line, at.Column);
    }
    if (type->Kind != TTypeKind::String && type->Kind != TTypeKind::DynArray)
        FailAt(at, QStringLiteral("Ordinal type required"));
    if (!high || !operand) {
        if (!operand) FailAt(at, QStringLiteral("Ordinal type required"));
        value.I = type->Kind == TTypeKind::String ? 1 : 0;
        return MakeLiteral(Types::Integer(), value, at.Line, at.Column);
    }
    TBuiltinCall* node = New<TBuiltinCall>(at);
    node->Type = Types::Integer();
    node->Function = type->Kind == TTypeKind::String ? Builtins::HighOfText : Builtins::HighOfArray;
    node->Arguments.push_back(operand);
    Deepen(node, node->Arguments);
    return Fold(node);
}

// Inc(x[, n]), Dec(x[, n]), SetLength(x, n), Delete(s, i, n), Insert(t, s, i).
TExpr* TParser::ParseModify(const QString& upper, const TToken& at) {
    const std::vector<TExpr*> raw = ParseRawArguments();
    const bool isInsert = upper == QLatin1String("INSERT");
    const bool step = upper == QLatin1String("INC") || upper == QLatin1String("DEC");
    const size_t fewest = step ? 1 : upper == QLatin1String("SETLENGTH") ? 2 : 3;
    const size_t most = step ? 2 : fewest;
    if (raw.size() < fewest) FailAt(at, QStringLiteral("Not enough actual parameters"));
    if (raw.size() > most) FailAt(*raw[most], QStringLiteral("Too many actual parameters"));
    TModifyCall* node = New<TModifyCall>(at);
    node->Type = Types::Void();
    node->Target = ExpectLValue(raw[isInsert ? 1 : 0]);
    const TType* type = node->Target->Type;
    if (step) {
        if (!type->IsInteger() && type->Kind != TTypeKind::Char)
            FailAt(*node->Target, QStringLiteral("Ordinal type required"));
        node->Function = upper == QLatin1String("INC") ? Builtins::Inc : Builtins::Dec;
        TValue one;
        one.I = 1;
        node->Arguments.push_back(raw.size() == 2 ? Coerce(raw[1], Types::Int64())
                                                  : MakeLiteral(Types::Int64(), one, at.Line, at.Column));
    } else if (upper == QLatin1String("SETLENGTH")) {
        if (type->Kind != TTypeKind::String && type->Kind != TTypeKind::DynArray)
            FailAt(*node->Target, IncompatibleTypes(Types::String(), type));
        node->Function = Builtins::SetLength;
        node->Arguments.push_back(Coerce(raw[1], Types::Int64()));
    } else {
        if (type->Kind != TTypeKind::String) FailAt(*node->Target, IncompatibleTypes(Types::String(), type));
        node->Function = isInsert ? Builtins::Insert : Builtins::Delete;
        node->Arguments.push_back(isInsert ? Coerce(raw[0], Types::String())
                                           : Coerce(raw[1], Types::Int64()));
        node->Arguments.push_back(Coerce(raw[2], Types::Int64()));
    }
    std::vector<const TExpr*> children(node->Arguments);
    children.push_back(node->Target);
    Deepen(node, children);
    node->Constant = false;
    return node;
}

// Format(pattern, [a, b, ...]) and the same arguments after Exception.CreateFmt.
TExpr* TParser::ParseFormatArguments(const TToken& at) {
    Expect(TTokenKind::LeftParen);
    TFormatCall* node = New<TFormatCall>(at);
    node->Type = Types::String();
    node->Pattern = Coerce(ParseExpression(), Types::String());
    Expect(TTokenKind::Comma);
    Expect(TTokenKind::LeftBracket);
    if (!At(TTokenKind::RightBracket)) {
        do {
            TExpr* argument = ParseExpression();
            CheckValue(argument);
            if (argument->Type->IsArray())
                FailAt(*argument, QStringLiteral("Incompatible types: 'array of const' and '%1'")
                                      .arg(argument->Type->Name));
            node->Arguments.push_back(argument);
        } while (Accept(TTokenKind::Comma));
    }
    Expect(TTokenKind::RightBracket);
    Expect(TTokenKind::RightParen);
    std::vector<const TExpr*> children(node->Arguments);
    children.push_back(node->Pattern);
    Deepen(node, children);
    node->Constant = false;
    return node;
}

} // namespace Script
