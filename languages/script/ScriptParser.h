#pragma once

#include "ScriptBuiltins.h"
#include "ScriptCompiler.h"
#include "ScriptLexer.h"

#include <QHash>
#include <initializer_list>

namespace Script {

enum class TSymbolKind { Variable, Constant, Type, Routine, HostRoutine, ExceptionObject };
enum class TStorage { Global, Local, Ref };

struct TSymbol {
    TSymbolKind Kind = TSymbolKind::Variable;
    const TType* Type = nullptr;
    TStorage Storage = TStorage::Global;
    int Slot = 0;
    TValue Value;
    TRoutine* Routine = nullptr;
    const THostRoutine* Host = nullptr;
};

// Recursive-descent parser that resolves names and types as it goes and builds the
// program's nodes directly.
class TParser {
public:
    TParser(const QString& source, const TScriptLimits& limits);

    void DeclareHostVariable(const THostVariable& variable, int slot);
    void DeclareHostRoutine(const THostRoutine* routine);
    std::unique_ptr<TProgram> ParseProgram();
    THostRoutine ParseHostHeader();

private:
    friend class TNesting;

    std::vector<TToken> FTokens;
    size_t FPos = 0;
    const TScriptLimits& FLimits;
    std::unique_ptr<TProgram> FProgram;
    std::vector<QHash<QString, TSymbol>> FScopes;
    TRoutine* FRoutine = nullptr;
    TCompound* FEmpty = nullptr;
    size_t FBlockEnd = 0;       // the token after the last "end" of a begin block
    qint64 FGlobalElements = 0; // static array elements among the globals
    int FNesting = 0;
    int FLoops = 0;
    int FFinally = 0;
    int FHandlers = 0;

    // Tokens
    const TToken& Token() const { return FTokens[FPos]; }
    const TToken& Next() const { return FTokens[std::min(FPos + 1, FTokens.size() - 1)]; }
    bool At(TTokenKind kind) const { return Token().Kind == kind; }
    bool AtWord(const char* upper) const;
    bool Accept(TTokenKind kind);
    const TToken& Expect(TTokenKind kind);
    const TToken& ExpectIdentifier();
    [[noreturn]] void Fail(const QString& message) const;
    [[noreturn]] void FailAt(int line, int column, const QString& message) const;
    [[noreturn]] void FailAt(const TToken& token, const QString& message) const;
    [[noreturn]] void FailAt(const TNode& node, const QString& message) const;

    template <class T> T* New(int line, int column) {
        auto node = std::make_unique<T>();
        node->Line = line;
        node->Column = column;
        T* raw = node.get();
        FProgram->Nodes.push_back(std::move(node));
        return raw;
    }
    template <class T> T* New(const TToken& at) { return New<T>(at.Line, at.Column); }
    template <class T> T* New(const TNode& at) { return New<T>(at.Line, at.Column); }

    // Symbols and storage
    const TSymbol* Find(const QString& upper) const;
    void Declare(const TToken& name, const TSymbol& symbol);
    TSymbol NewVariable(const TType* type);
    TExpr* VariableNode(const TSymbol& symbol, const TToken& at, const TType* type);
    const TType* FindType(const QString& upper) const;

    // Declarations
    void ParseDeclarations(bool global);
    void ParseVariables(bool global);
    void ParseConstants();
    void ParseTypes();
    const TType* ParseType();
    const TType* DynamicArrayType(const TType* element);
    const TType* StaticArrayType(qint64 low, qint64 high, const TType* element, const TToken& at);
    void ParseRoutine();
    std::vector<TRoutine::TParam> ParseParameters(bool allowVar);
    void CheckSameHeader(const TRoutine& routine, const std::vector<TRoutine::TParam>& params,
                         const TType* result, const TToken& at) const;
    void ParseRoutineBody(TRoutine* routine);
    void CheckForwards() const;

    // Statements
    TStmt* ParseStatement();
    TCompound* ParseStatementList();
    TStmt* ParseBlock();
    TStmt* ParseIf();
    TStmt* ParseWhile();
    TStmt* ParseRepeat();
    TStmt* ParseFor();
    TStmt* ParseCase();
    TCaseBranch ParseCaseBranch(const TType* selector);
    TStmt* ParseTry();
    const TStmt* ParseHandlers(TTryExcept* node);
    TStmt* ParseRaise();
    TStmt* ParseSimpleStatement();
    TStmt* ParseJump(const TToken& at, const QString& upper);
    TStmt* MakeAssignment(TExpr* target, TExpr* value, const TToken& at);
    template <class T> T* Loop(T* node);

    // Expressions
    TExpr* ParseExpression();
    TExpr* ParseCondition();
    TExpr* ParseSimpleExpression();
    TExpr* ParseTerm();
    TExpr* ParseFactor();
    TExpr* ParseDesignator();
    TExpr* ParsePrimary(const TToken& at);
    TExpr* ParseSelectors(TExpr* expression);
    TExpr* MakeIndex(TExpr* base, TExpr* index, const TToken& at);
    std::vector<TExpr*> ParseRawArguments();
    std::vector<const TExpr*> ParseArguments(const std::vector<TRoutine::TParam>& params, const TToken& at);
    TExpr* MakeRoutineCall(TRoutine* routine, const TToken& at);
    TExpr* MakeHostCall(const THostRoutine* routine, const TToken& at);
    TExpr* MakeBuiltinCall(const std::vector<Builtins::TOverload>& overloads, const TToken& at);
    TExpr* MakeTypecast(const TType* type, const TToken& at);
    TExpr* ParseSpecial(const QString& upper, const TToken& at);
    TExpr* ParseLength(const TToken& at);
    TExpr* ParseBound(bool high, const TToken& at);
    TExpr* ParseModify(const QString& upper, const TToken& at);
    TExpr* ParseFormatArguments(const TToken& at);
    TExpr* ExpectLValue(TExpr* expression);

    TExpr* MakeLiteral(const TType* type, TValue value, int line, int column);
    TExpr* MakeBinary(TTokenKind op, TExpr* left, TExpr* right, const TToken& at);
    TExpr* MakeArithmetic(TOperator op, TExpr* left, TExpr* right, const TToken& at);
    TExpr* MakeCompare(TTokenKind op, TExpr* left, TExpr* right, const TToken& at);
    TExpr* MakeUnary(TTokenKind op, TExpr* operand, const TToken& at);
    TExpr* MakeConvert(TExpr* operand, TConversion conversion, const TType* type);
    TExpr* Coerce(TExpr* expression, const TType* type);
    // Computes a constant expression now; a failure is a compile error, or for standard
    // routines left to the run (`if False then i := StrToInt('x')` compiles).
    TExpr* Fold(TExpr* expression, bool failuresAtRunTime = false);
    TValue ConstantValue(TExpr* expression);
    void Deepen(TExpr* node, std::initializer_list<const TExpr*> children);
    void Deepen(TExpr* node, const std::vector<const TExpr*>& children);
    void CheckValue(const TExpr* expression) const;
};

// Counts recursive descent so hostile nesting fails to compile instead of overflowing.
class TNesting {
public:
    explicit TNesting(TParser& parser);
    ~TNesting() { --FParser.FNesting; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

private:
    TParser& FParser;
};

// Whether a value of one type may be stored into another.
bool Compatible(const TType* from, const TType* to);
QString IncompatibleTypes(const TType* to, const TType* from);

} // namespace Script
