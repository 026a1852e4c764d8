#include "ScriptParser.h"

namespace Script {

TStmt* TParser::ParseStatement() {
    TNesting nesting(*this);
    switch (Token().Kind) {
    case TTokenKind::Begin:
        return ParseBlock();
    case TTokenKind::If:
        return ParseIf();
    case TTokenKind::While:
        return ParseWhile();
    case TTokenKind::Repeat:
        return ParseRepeat();
    case TTokenKind::For:
        return ParseFor();
    case TTokenKind::Case:
        return ParseCase();
    case TTokenKind::Try:
        return ParseTry();
    case TTokenKind::Raise:
        return ParseRaise();
    case TTokenKind::Identifier:
        return ParseSimpleStatement();
    default:
        return FEmpty;
    }
}

TCompound* TParser::ParseStatementList() {
    TCompound* list = New<TCompound>(Token());
    do {
        TStmt* statement = ParseStatement();
        if (statement != FEmpty) list->Statements.push_back(statement);
    } while (Accept(TTokenKind::Semicolon));
    return list;
}

TStmt* TParser::ParseBlock() {
    Expect(TTokenKind::Begin);
    TCompound* block = ParseStatementList();
    Expect(TTokenKind::End);
    FBlockEnd = FPos;
    return block;
}

TStmt* TParser::ParseIf() {
    TIf* node = New<TIf>(Token());
    ++FPos;
    node->Condition = ParseCondition();
    Expect(TTokenKind::Then);
    node->Then = ParseStatement();
    if (Accept(TTokenKind::Else)) node->Else = ParseStatement();
    return node;
}

template <class T> T* TParser::Loop(T* node) {
    ++FLoops;
    node->Body = ParseStatement();
    --FLoops;
    return node;
}

TStmt* TParser::ParseWhile() {
    TWhile* node = New<TWhile>(Token());
    ++FPos;
    node->Condition = ParseCondition();
    Expect(TTokenKind::Do);
    return Loop(node);
}

TStmt* TParser::ParseRepeat() {
    TRepeat* node = New<TRepeat>(Token());
    ++FPos;
    ++FLoops;
    node->Body = ParseStatementList();
    --FLoops;
    Expect(TTokenKind::Until);
    node->Condition = ParseCondition();
    return node;
}

TStmt* TParser::ParseFor() {
    TFor* node = New<TFor>(Token());
    ++FPos;
    const TToken& name = ExpectIdentifier();
    const TSymbol* symbol = Find(name.Text.toUpper());
    if (!symbol || symbol->Kind != TSymbolKind::Variable) FailAt(name, QStringLiteral("Variable required"));
    if (!symbol->Type->IsOrdinal())
        FailAt(name, QStringLiteral("For loop control variable must have ordinal type"));
    node->Variable = VariableNode(*symbol, name, symbol->Type);
    Expect(TTokenKind::Assign);
    node->From = Coerce(ParseExpression(), symbol->Type);
    node->Down = At(TTokenKind::Downto);
    if (!Accept(TTokenKind::Downto)) Expect(TTokenKind::To);
    node->To = Coerce(ParseExpression(), symbol->Type);
    Expect(TTokenKind::Do);
    return Loop(node);
}

TStmt* TParser::ParseCase() {
    TCase* node = New<TCase>(Token());
    ++FPos;
    TExpr* selector = ParseExpression();
    CheckValue(selector);
    if (!selector->Type->IsOrdinal() && selector->Type->Kind != TTypeKind::String)
        FailAt(*selector, QStringLiteral("Ordinal type required"));
    node->Selector = selector;
    Expect(TTokenKind::Of);
    while (!At(TTokenKind::Else) && !At(TTokenKind::End)) {
        node->Branches.push_back(ParseCaseBranch(selector->Type));
        if (!Accept(TTokenKind::Semicolon)) break;
    }
    if (Accept(TTokenKind::Else)) node->Else = ParseStatementList();
    Expect(TTokenKind::End);
    return node;
}

TCaseBranch TParser::ParseCaseBranch(const TType* selector) {
    TCaseBranch branch;
    do {
        const TValue low = ConstantValue(Coerce(ParseExpression(), selector));
        const TValue high =
            Accept(TTokenKind::DotDot) ? ConstantValue(Coerce(ParseExpression(), selector)) : low;
        branch.Ranges.emplace_back(low, high);
    } while (Accept(TTokenKind::Comma));
    Expect(TTokenKind::Colon);
    branch.Body = ParseStatement();
    return branch;
}

TStmt* TParser::ParseTry() {
    const TToken& at = Token();
    ++FPos;
    TCompound* body = ParseStatementList();
    if (Accept(TTokenKind::Finally)) {
        TTryFinally* node = New<TTryFinally>(at);
        node->Body = body;
        const int loops = FLoops;
        FLoops = 0;
        ++FFinally;
        node->Finally = ParseStatementList();
        --FFinally;
        FLoops = loops;
        Expect(TTokenKind::End);
        return node;
    }
    Expect(TTokenKind::Except);
    TTryExcept* node = New<TTryExcept>(at);
    node->Body = body;
    ++FHandlers;
    if (AtWord("ON"))
        node->Except = ParseHandlers(node);
    else
        node->Except = ParseStatementList();
    --FHandlers;
    Expect(TTokenKind::End);
    return node;
}

// "on [E:] Exception do ..." handlers; every failure is an Exception, so the first one
// handles it and the others only have to compile.
const TStmt* TParser::ParseHandlers(TTryExcept* node) {
    const TStmt* handler = nullptr;
    while (AtWord("ON")) {
        ++FPos;
        const TToken* name = nullptr;
        if (At(TTokenKind::Identifier) && Next().Kind == TTokenKind::Colon) {
            name = &Token();
            FPos += 2;
        }
        const TToken& type = ExpectIdentifier();
        if (type.Text.compare(QLatin1String("Exception"), Qt::CaseInsensitive) != 0)
            FailAt(type, QStringLiteral("Unknown identifier '%1'").arg(type.Text));
        Expect(TTokenKind::Do);
        TExpr* variable = nullptr;
        if (name) {
            FScopes.emplace_back();
            TSymbol symbol = NewVariable(Types::String());
            symbol.Kind = TSymbolKind::ExceptionObject;
            Declare(*name, symbol);
            variable = VariableNode(symbol, *name, Types::String());
        }
        const TStmt* body = ParseStatement();
        if (name) FScopes.pop_back();
        if (!handler) {
            handler = body;
            node->Handler = variable;
        }
        if (!Accept(TTokenKind::Semicolon)) break;
    }
    if (Accept(TTokenKind::Else)) {
        TCompound* otherwise = ParseStatementList();
        if (!handler) handler = otherwise;
    }
    return handler;
}

TStmt* TParser::ParseRaise() {
    TRaise* node = New<TRaise>(Token());
    ++FPos;
    if (!At(TTokenKind::Identifier)) {
        if (FHandlers == 0)
            FailAt(*node, QStringLiteral("Re-raising an exception only allowed in exception handlers"));
        return node;
    }
    const TToken& type = ExpectIdentifier();
    if (type.Text.compare(QLatin1String("Exception"), Qt::CaseInsensitive) != 0)
        FailAt(type, QStringLiteral("Unknown identifier '%1'").arg(type.Text));
    Expect(TTokenKind::Dot);
    const TToken& method = ExpectIdentifier();
    const QString upper = method.Text.toUpper();
    if (upper == QLatin1String("CREATE")) {
        Expect(TTokenKind::LeftParen);
        node->Message = Coerce(ParseExpression(), Types::String());
        Expect(TTokenKind::RightParen);
    } else if (upper == QLatin1String("CREATEFMT")) {
        node->Message = ParseFormatArguments(method);
    } else {
        FailAt(method, QStringLiteral("Unknown identifier '%1'").arg(method.Text));
    }
    return node;
}

TStmt* TParser::ParseSimpleStatement() {
    const TToken& at = Token();
    const QString upper = at.Text.toUpper();
    const TSymbol* symbol = Find(upper);
    if (!symbol && (upper == QLatin1String("EXIT") || upper == QLatin1String("BREAK") ||
                    upper == QLatin1String("CONTINUE")))
        return ParseJump(at, upper);
    TExpr* target = nullptr;
    if (symbol && symbol->Kind == TSymbolKind::Routine && symbol->Routine == FRoutine &&
        FRoutine->ResultSlot >= 0 && Next().Kind == TTokenKind::Assign) {
        ++FPos;
        target = VariableNode(*Find(QStringLiteral("RESULT")), at, FRoutine->Result);
    } else {
        target = ParseDesignator();
    }
    if (Accept(TTokenKind::Assign)) return MakeAssignment(target, ParseExpression(), at);
    if (!dynamic_cast<TRoutineCall*>(target) && !dynamic_cast<THostCall*>(target) &&
        !dynamic_cast<TBuiltinCall*>(target) && !dynamic_cast<TModifyCall*>(target) &&
        !dynamic_cast<TFormatCall*>(target))
        FailAt(at, QStringLiteral("Statement expected but expression found"));
    TExprStatement* node = New<TExprStatement>(at);
    node->Expression = target;
    return node;
}

TStmt* TParser::ParseJump(const TToken& at, const QString& upper) {
    ++FPos;
    if (FFinally > 0) FailAt(at, QStringLiteral("Cannot BREAK, CONTINUE or EXIT out of a FINALLY clause"));
    TJump* jump = New<TJump>(at);
    if (upper != QLatin1String("EXIT")) {
        if (FLoops == 0) FailAt(at, QStringLiteral("BREAK or CONTINUE outside of loop"));
        jump->Flow = upper == QLatin1String("BREAK") ? TFlow::Break : TFlow::Continue;
        return jump;
    }
    jump->Flow = TFlow::Exit;
    if (!Accept(TTokenKind::LeftParen)) return jump;
    if (!FRoutine || FRoutine->ResultSlot < 0)
        FailAt(at, QStringLiteral("Exit with a value is only allowed in functions"));
    TExpr* value = ParseExpression();
    Expect(TTokenKind::RightParen);
    TCompound* block = New<TCompound>(at);
    block->Statements.push_back(
        MakeAssignment(VariableNode(*Find(QStringLiteral("RESULT")), at, FRoutine->Result), value, at));
    block->Statements.push_back(jump);
    return block;
}

TStmt* TParser::MakeAssignment(TExpr* target, TExpr* value, const TToken& at) {
    if (auto* character = dynamic_cast<TStringChar*>(target)) {
        if (!character->Base->IsLValue()) FailAt(at, QStringLiteral("Left side cannot be assigned to"));
        TAssignChar* node = New<TAssignChar>(at);
        node->Target = character->Base;
        node->Index = character->Index;
        node->Value = Coerce(value, Types::Char());
        return node;
    }
    if (!target->IsLValue()) FailAt(at, QStringLiteral("Left side cannot be assigned to"));
    TAssign* node = New<TAssign>(at);
    node->Target = target;
    node->Value = Coerce(value, target->Type);
    return node;
}

} // namespace Script
