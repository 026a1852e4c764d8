#include "ScriptCompiler.h"

#include "ScriptParser.h"

namespace Script {

namespace {

constexpr int MaxNesting = 200;

} // namespace

TNesting::TNesting(TParser& parser) : FParser(parser) {
    if (++FParser.FNesting > MaxNesting) FParser.Fail(QStringLiteral("Nesting too deep"));
}

TParser::TParser(const QString& source, const TScriptLimits& limits)
    : FTokens(Tokenize(source)), FLimits(limits), FProgram(std::make_unique<TProgram>()) {
    FScopes.emplace_back();
    FEmpty = New<TCompound>(Token());
}

// ----- Tokens -----

bool TParser::AtWord(const char* upper) const {
    return At(TTokenKind::Identifier) && Token().Text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

bool TParser::Accept(TTokenKind kind) {
    if (!At(kind)) return false;
    ++FPos;
    return true;
}

const TToken& TParser::Expect(TTokenKind kind) {
    if (!At(kind)) Fail(QStringLiteral("%1 expected but %2 found").arg(Describe(kind), Describe(Token())));
    return FTokens[FPos++];
}

const TToken& TParser::ExpectIdentifier() {
    return Expect(TTokenKind::Identifier);
}

void TParser::Fail(const QString& message) const {
    FailAt(Token(), message);
}

void TParser::FailAt(int line, int column, const QString& message) const {
    throw TCompileError{message, line, column};
}

void TParser::FailAt(const TToken& token, const QString& message) const {
    FailAt(token.Line, token.Column, message);
}

void TParser::FailAt(const TNode& node, const QString& message) const {
    FailAt(node.Line, node.Column, message);
}

// ----- Symbols -----

const TSymbol* TParser::Find(const QString& upper) const {
    for (auto scope = FScopes.rbegin(); scope != FScopes.rend(); ++scope) {
        auto found = scope->constFind(upper);
        if (found != scope->constEnd()) return &found.value();
    }
    return nullptr;
}

void TParser::Declare(const TToken& name, const TSymbol& symbol) {
    const QString upper = name.Text.toUpper();
    if (FScopes.back().contains(upper))
        FailAt(name, QStringLiteral("Duplicate identifier '%1'").arg(name.Text));
    FScopes.back().insert(upper, symbol);
}

TSymbol TParser::NewVariable(const TType* type) {
    TSymbol symbol;
    symbol.Type = type;
    if (type->Kind == TTypeKind::StaticArray) {
        qint64& total = FRoutine ? FRoutine->FrameCost : FGlobalElements;
        total += type->Elements;
        if (total > FLimits.MaxArrayLength) Fail(QStringLiteral("Variables too large"));
    }
    if (FRoutine) {
        symbol.Storage = TStorage::Local;
        symbol.Slot = int(FRoutine->Locals.size());
        FRoutine->Locals.push_back(type);
    } else {
        symbol.Storage = TStorage::Global;
        symbol.Slot = int(FProgram->Globals.size());
        FProgram->Globals.push_back(type);
    }
    return symbol;
}

TExpr* TParser::VariableNode(const TSymbol& symbol, const TToken& at, const TType* type) {
    TExpr* node = nullptr;
    if (symbol.Storage == TStorage::Global) {
        auto* global = New<TGlobalVariable>(at);
        global->Slot = symbol.Slot;
        node = global;
    } else if (symbol.Storage == TStorage::Local) {
        auto* local = New<TLocalVariable>(at);
        local->Slot = symbol.Slot;
        node = local;
    } else {
        auto* ref = New<TRefVariable>(at);
        ref->Index = symbol.Slot;
        node = ref;
    }
    node->Type = type;
    return node;
}

const TType* TParser::FindType(const QString& upper) const {
    const TSymbol* symbol = Find(upper);
    if (symbol) return symbol->Kind == TSymbolKind::Type ? symbol->Type : nullptr;
    return Types::ByName(upper);
}

void TParser::DeclareHostVariable(const THostVariable& variable, int slot) {
    TSymbol symbol;
    symbol.Type = variable.Type;
    symbol.Slot = slot;
    FScopes.front().insert(variable.Name.toUpper(), symbol);
    FProgram->Globals.push_back(variable.Type);
}

void TParser::DeclareHostRoutine(const THostRoutine* routine) {
    TSymbol symbol;
    symbol.Kind = TSymbolKind::HostRoutine;
    symbol.Host = routine;
    FScopes.front().insert(routine->Name.toUpper(), symbol);
}

// ----- Program and declarations -----

std::unique_ptr<TProgram> TParser::ParseProgram() {
    if (Accept(TTokenKind::Program)) {
        ExpectIdentifier();
        Expect(TTokenKind::Semicolon);
    }
    ParseDeclarations(true);
    CheckForwards();
    TCompound* main = ParseStatementList();
    const bool endOfBlock = At(TTokenKind::Dot) && FPos == FBlockEnd;
    if (!endOfBlock && !At(TTokenKind::EndOfText))
        Fail(QStringLiteral("';' expected but %1 found").arg(Describe(Token())));
    FProgram->Main = main;
    return std::move(FProgram);
}

void TParser::ParseDeclarations(bool global) {
    for (;;) {
        if (Accept(TTokenKind::Var))
            ParseVariables(global);
        else if (Accept(TTokenKind::Const))
            ParseConstants();
        else if (Accept(TTokenKind::Type))
            ParseTypes();
        else if (At(TTokenKind::Procedure) || At(TTokenKind::Function)) {
            if (!global) Fail(QStringLiteral("Nested routines are not supported"));
            ParseRoutine();
        } else
            return;
    }
}

void TParser::ParseVariables(bool global) {
    do {
        std::vector<TToken> names{ExpectIdentifier()};
        while (Accept(TTokenKind::Comma))
            names.push_back(ExpectIdentifier());
        Expect(TTokenKind::Colon);
        const TType* type = ParseType();
        for (const TToken& name : names) {
            const TSymbol symbol = NewVariable(type);
            Declare(name, symbol);
            if (global) FProgram->GlobalNames.insert(name.Text.toUpper(), symbol.Slot);
        }
        if (At(TTokenKind::Equal)) {
            if (!global || names.size() != 1)
                Fail(QStringLiteral("Only a single global variable can be initialized"));
            ++FPos;
            FProgram->Initial.emplace_back(Find(names.front().Text.toUpper())->Slot,
                                           ConstantValue(Coerce(ParseExpression(), type)));
        }
        Expect(TTokenKind::Semicolon);
    } while (At(TTokenKind::Identifier) &&
             (Next().Kind == TTokenKind::Comma || Next().Kind == TTokenKind::Colon));
}

void TParser::ParseConstants() {
    do {
        const TToken& name = ExpectIdentifier();
        const TType* type = Accept(TTokenKind::Colon) ? ParseType() : nullptr;
        Expect(TTokenKind::Equal);
        TExpr* value = ParseExpression();
        if (type) value = Coerce(value, type);
        TSymbol symbol;
        symbol.Kind = TSymbolKind::Constant;
        symbol.Type = value->Type;
        symbol.Value = ConstantValue(value);
        Declare(name, symbol);
        Expect(TTokenKind::Semicolon);
    } while (At(TTokenKind::Identifier) &&
             (Next().Kind == TTokenKind::Equal || Next().Kind == TTokenKind::Colon));
}

void TParser::ParseTypes() {
    do {
        const TToken& name = ExpectIdentifier();
        Expect(TTokenKind::Equal);
        TSymbol symbol;
        symbol.Kind = TSymbolKind::Type;
        symbol.Type = ParseType();
        Declare(name, symbol);
        Expect(TTokenKind::Semicolon);
    } while (At(TTokenKind::Identifier) && Next().Kind == TTokenKind::Equal);
}

const TType* TParser::ParseType() {
    TNesting nesting(*this);
    const TToken& at = Token();
    if (Accept(TTokenKind::Array)) {
        if (!Accept(TTokenKind::LeftBracket)) {
            Expect(TTokenKind::Of);
            return DynamicArrayType(ParseType());
        }
        std::vector<std::pair<qint64, qint64>> ranges;
        do {
            const qint64 low = ConstantValue(Coerce(ParseExpression(), Types::Int64())).I;
            Expect(TTokenKind::DotDot);
            ranges.emplace_back(low, ConstantValue(Coerce(ParseExpression(), Types::Int64())).I);
        } while (Accept(TTokenKind::Comma));
        Expect(TTokenKind::RightBracket);
        Expect(TTokenKind::Of);
        const TType* type = ParseType();
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range)
            type = StaticArrayType(range->first, range->second, type, at);
        return type;
    }
    const TToken& name = Token();
    if (!At(TTokenKind::Identifier)) Fail(QStringLiteral("Type expected but %1 found").arg(Describe(name)));
    ++FPos;
    const TType* type = FindType(name.Text.toUpper());
    if (!type) FailAt(name, QStringLiteral("Unknown type '%1'").arg(name.Text));
    return type;
}

const TType* TParser::DynamicArrayType(const TType* element) {
    auto type =
        std::make_unique<TType>(TType{TTypeKind::DynArray, QStringLiteral("array of ") + element->Name});
    type->Element = element;
    FProgram->Types.push_back(std::move(type));
    return FProgram->Types.back().get();
}

const TType* TParser::StaticArrayType(qint64 low, qint64 high, const TType* element, const TToken& at) {
    if (low > high) FailAt(at, QStringLiteral("Low bound exceeds high bound"));
    const qint64 elements = element->Kind == TTypeKind::StaticArray ? element->Elements : 1;
    if (quint64(high) - quint64(low) >= quint64(FLimits.MaxArrayLength) ||
        (high - low + 1) * elements > FLimits.MaxArrayLength)
        FailAt(at, QStringLiteral("Array type too large"));
    auto type = std::make_unique<TType>(TType{
        TTypeKind::StaticArray, QStringLiteral("array[%1..%2] of %3").arg(low).arg(high).arg(element->Name)});
    type->Element = element;
    type->Low = low;
    type->High = high;
    type->Elements = (high - low + 1) * elements;
    FProgram->Types.push_back(std::move(type));
    return FProgram->Types.back().get();
}

// ----- Routines -----

void TParser::ParseRoutine() {
    const bool isFunction = At(TTokenKind::Function);
    ++FPos;
    const TToken& name = ExpectIdentifier();
    const bool hasParams = At(TTokenKind::LeftParen);
    std::vector<TRoutine::TParam> params = ParseParameters(true);
    const TType* result = Types::Void();
    if (isFunction) {
        Expect(TTokenKind::Colon);
        result = ParseType();
    }
    Expect(TTokenKind::Semicolon);

    const TSymbol* previous =
        FScopes.front().contains(name.Text.toUpper()) ? Find(name.Text.toUpper()) : nullptr;
    TRoutine* routine = nullptr;
    if (previous && previous->Kind == TSymbolKind::Routine && previous->Routine->Forward &&
        !previous->Routine->Body) {
        routine = previous->Routine;
        if (hasParams || isFunction) CheckSameHeader(*routine, params, result, name);
    } else {
        FProgram->Routines.push_back(std::make_unique<TRoutine>());
        routine = FProgram->Routines.back().get();
        routine->Name = name.Text;
        routine->Result = result;
        routine->Params = std::move(params);
        routine->Line = name.Line;
        routine->Column = name.Column;
        TSymbol symbol;
        symbol.Kind = TSymbolKind::Routine;
        symbol.Routine = routine;
        Declare(name, symbol);
    }
    if (AtWord("FORWARD")) {
        if (routine->Forward) FailAt(name, QStringLiteral("Duplicate identifier '%1'").arg(name.Text));
        ++FPos;
        Expect(TTokenKind::Semicolon);
        routine->Forward = true;
        return;
    }
    ParseRoutineBody(routine);
}

std::vector<TRoutine::TParam> TParser::ParseParameters(bool allowVar) {
    std::vector<TRoutine::TParam> params;
    if (!Accept(TTokenKind::LeftParen)) return params;
    if (Accept(TTokenKind::RightParen)) return params;
    do {
        const bool byRef = At(TTokenKind::Var);
        if (byRef && !allowVar) Fail(QStringLiteral("var parameters are not supported here"));
        if (!Accept(TTokenKind::Var)) Accept(TTokenKind::Const);
        std::vector<TToken> names{ExpectIdentifier()};
        while (Accept(TTokenKind::Comma))
            names.push_back(ExpectIdentifier());
        Expect(TTokenKind::Colon);
        const TType* type = ParseType();
        for (const TToken& name : names) {
            for (const TRoutine::TParam& param : params)
                if (param.Name.compare(name.Text, Qt::CaseInsensitive) == 0)
                    FailAt(name, QStringLiteral("Duplicate identifier '%1'").arg(name.Text));
            params.push_back({name.Text, type, byRef, 0});
        }
    } while (Accept(TTokenKind::Semicolon));
    Expect(TTokenKind::RightParen);
    return params;
}

void TParser::CheckSameHeader(const TRoutine& routine, const std::vector<TRoutine::TParam>& params,
                              const TType* result, const TToken& at) const {
    bool same = routine.Params.size() == params.size() && Identical(routine.Result, result);
    for (size_t i = 0; same && i < params.size(); ++i)
        same =
            params[i].ByRef == routine.Params[i].ByRef && Identical(params[i].Type, routine.Params[i].Type);
    if (!same)
        FailAt(at, QStringLiteral("Declaration of '%1' differs from previous declaration").arg(at.Text));
}

void TParser::ParseRoutineBody(TRoutine* routine) {
    const int loops = FLoops, handlers = FHandlers, finallies = FFinally;
    FLoops = FHandlers = FFinally = 0;
    FRoutine = routine;
    FScopes.emplace_back();
    int refs = 0;
    for (TRoutine::TParam& param : routine->Params) {
        TSymbol symbol;
        symbol.Type = param.Type;
        if (param.ByRef) {
            symbol.Storage = TStorage::Ref;
            symbol.Slot = param.Index = refs++;
        } else {
            symbol = NewVariable(param.Type);
            param.Index = symbol.Slot;
        }
        FScopes.back().insert(param.Name.toUpper(), symbol);
    }
    if (routine->Result->Kind != TTypeKind::Void) {
        const TSymbol result = NewVariable(routine->Result);
        routine->ResultSlot = result.Slot;
        FScopes.back().insert(QStringLiteral("RESULT"), result);
    }
    ParseDeclarations(false);
    routine->Body = ParseBlock();
    Expect(TTokenKind::Semicolon);
    FScopes.pop_back();
    FRoutine = nullptr;
    FLoops = loops;
    FHandlers = handlers;
    FFinally = finallies;
}

void TParser::CheckForwards() const {
    for (const auto& routine : FProgram->Routines)
        if (!routine->Body)
            FailAt(routine->Line, routine->Column,
                   QStringLiteral("Unsatisfied forward declaration: '%1'").arg(routine->Name));
}

// ----- Host declarations -----

THostRoutine TParser::ParseHostHeader() {
    const bool isFunction = At(TTokenKind::Function);
    if (!isFunction)
        Expect(TTokenKind::Procedure);
    else
        ++FPos;
    THostRoutine routine;
    routine.Name = ExpectIdentifier().Text;
    for (const TRoutine::TParam& param : ParseParameters(false)) {
        if (param.Type->IsArray()) Fail(QStringLiteral("Array parameters are not supported here"));
        routine.Params.push_back(param.Type);
    }
    routine.Result = Types::Void();
    if (isFunction) {
        Expect(TTokenKind::Colon);
        routine.Result = ParseType();
        if (routine.Result->IsArray()) Fail(QStringLiteral("Array results are not supported here"));
    }
    Accept(TTokenKind::Semicolon);
    Expect(TTokenKind::EndOfText);
    return routine;
}

namespace {

TCompileError FromLexer(const TLexError& error) {
    return TCompileError{error.Message, error.Line, error.Column};
}

} // namespace

std::unique_ptr<TProgram> Compile(const QString& source, const std::vector<THostVariable>& variables,
                                  const std::vector<const THostRoutine*>& routines,
                                  const TScriptLimits& limits) {
    try {
        TParser parser(source, limits);
        for (size_t i = 0; i < variables.size(); ++i)
            parser.DeclareHostVariable(variables[i], int(i));
        for (const THostRoutine* routine : routines)
            parser.DeclareHostRoutine(routine);
        return parser.ParseProgram();
    } catch (const TLexError& error) {
        throw FromLexer(error);
    }
}

THostRoutine ParseHostDeclaration(const QString& declaration) {
    static const TScriptLimits limits;
    try {
        TParser parser(declaration, limits);
        return parser.ParseHostHeader();
    } catch (const TLexError& error) {
        throw FromLexer(error);
    }
}

} // namespace Script
