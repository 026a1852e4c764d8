#include "MPCompiler.h"

#include "MPConvert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

const std::array<OpElement, OpTableSize> OpTable = {{
    {u"(", 100, 0x86, 0, OpDummy},
    {u")", 0, 0x89, 0, OpDummy},
    {u"^", 70, 0x3, 0, OpPower},
    {u"SQR(", 80, 0x12, 1, OpSqr},
    {u"*", 50, 0x3, 0, OpMultiply},
    {u"/", 50, 0x3, 0, OpDivide},
    {u"+", 40, 0x3, 0, OpAdd},
    {u"+", 75, 0x2, 0, OpDummy},
    {u",", 10, 0xA3, 0, OpDummy},
    {u"-", 40, 0x3, 0, OpSubstract},
    {u"-", 75, 0x2, 0, OpNegate},
    {u"!", 70, 0x1, 0, OpFac},
    {u"EXP(", 80, 0x12, 1, OpExp},
    {u"LN(", 80, 0x12, 1, OpLn},
    {u"LOG(", 80, 0x12, 1, OpLog},
    {u"RND", 90, 0x0, 0, OpRnd},
    {u"DIV", 60, 0x3, 0, OpDiv},
    {u"MOD", 60, 0x3, 0, OpMod},
    {u"TRUNC(", 80, 0x12, 1, OpTrunc},
    {u"ROUND(", 80, 0x12, 1, OpRound},
    {u"FRAC(", 80, 0x12, 1, OpFrac},
    {u"COS(", 80, 0x12, 1, OpCOS},
    {u"SIN(", 80, 0x12, 1, OpSIN},
    {u"TAN(", 80, 0x12, 1, OpTAN},
    {u"ABS(", 80, 0x12, 1, OpAbs},
    {u"SUM(", 80, 0x12, -1, OpSum},
    {u"SQRT(", 80, 0x12, 1, OpSqrt},
    {u"ATAN(", 80, 0x12, 1, OpATAN},
    {u"ASIN(", 80, 0x12, 1, OpASIN},
    {u"ACOS(", 80, 0x12, 1, OpACOS},
    {u"XROOT(", 80, 0x12, 2, OpXRoot},
    {u"SQRSUM(", 80, 0x12, -1, OpSqrSum},
    {u"AVG(", 80, 0x12, -1, OpAVG},
    {u"NELEM(", 80, 0x12, -1, OpNelem},
    {u">", 30, 0x3, 0, OpBT},
    {u"<", 30, 0x3, 0, OpST},
    {u"<>", 30, 0x3, 0, OpNotSame},
    {u"=", 30, 0x3, 0, OpSame},
    {u">=", 30, 0x3, 0, OpBTSame},
    {u"<=", 30, 0x3, 0, OpSTSame},
    {u"OR", 20, 0x3, 0, OpOR},
    {u"XOR", 20, 0x3, 0, OpXOR},
    {u"AND", 20, 0x3, 0, OpAND},
    {u"NOT", 20, 0x2, 0, OpNOT},
    {u"IFTE(", 80, 0x12, 3, OpIFTE},
    {u"UPPERCASE(", 80, 0x12, 1, OpUpperCase},
    {u"LOWERCASE(", 80, 0x12, 1, OpLowerCase},
    {u"ISSTR(", 80, 0x12, 1, OpIsStr},
    {u"ISBOOLEAN(", 80, 0x12, 1, OpIsBoolean},
    {u"ISNUMBER(", 80, 0x12, 1, OpIsNumber},
    {u"ISFLOAT(", 80, 0x12, 1, OpIsFloat},
    {u"ISINTEGER(", 80, 0x12, 1, OpIsInteger},
    {u"ISERROR(", 80, 0x12, 1, OpIsError},
    {u"STRLEN(", 80, 0x12, 1, OpStrLen},
    {u"STRPOS(", 80, 0x12, 2, OpStrPos},
    {u"INSERTSTR(", 80, 0x12, 3, OpInsertStr},
    {u"SUBSTR(", 80, 0x12, 3, OpSubStr},
    {u"DELETESTR(", 80, 0x12, 3, OpDeleteStr},
    {u"PARSE(", 80, 0x12, 1, OpParseStr},
    {u"STR(", 80, 0x12, 1, OpMakeStr},
    {u":=", 30, 0x3, 0, OpAssign},
    {u";", 0, 0x103, 0, OpEnd},
    {u"DEFFLOAT(", 80, 0x12, 1, OpDefFloat},
    {u"DEFINTEGER(", 80, 0x12, 1, OpDefInteger},
    {u"DEFBOOLEAN(", 80, 0x12, 1, OpDefBoolean},
    {u"DEFSTRING(", 80, 0x12, 1, OpDefString},
}};

namespace {

struct CnstElement {
    QStringView Name;
    TccElement Value;
};

const std::array<CnstElement, 7>& CnstTable() {
    static const std::array<CnstElement, 7> table = {{
        {u"PI", TccEFloat{3.14159265358979}},
        {u"\u00E3", TccEFloat{3.14159265358979}},
        {u"E", TccEFloat{2.71828182845905}},
        {u"ERROR", TccEError{TccErrorKind::Error_User_Generated_Error}},
        {u"TRUE", TccEBoolean{true}},
        {u"FALSE", TccEBoolean{false}},
        {u"AUTHOR", TccEString{QStringLiteral("Corvelan formula engine (TMathParser)")}},
    }};
    return table;
}

// What the grammar check needs to know of a token.
struct TTokenShape {
    bool Present = false;
    bool Operator = false;
    quint16 Flags = 0;

    bool NeedsLeft() const { return Operator && (Flags & ARightUnaryOperator); }
    bool NeedsRight() const { return Operator && (Flags & ALeftUnaryOperator); }
};

TTokenShape ShapeOf(const TccElement& element) {
    const auto* op = element.Get<TccEOperator>();
    return {true, op != nullptr, op ? OpRow(op->Index).Flags : quint16(0)};
}

TccErrorKind CheckGrammar(const TTokenShape& current, const TTokenShape& previous) {
    if (!current.Present)
        return previous.NeedsRight() ? TccErrorKind::Error_Operand_Expected : TccErrorKind::Error_None;
    if (current.NeedsLeft())
        return !previous.Present || previous.NeedsRight() ? TccErrorKind::Error_Operand_Expected
                                                          : TccErrorKind::Error_None;
    if (previous.Present && !previous.NeedsRight()) return TccErrorKind::Error_Operator_Expected;
    return TccErrorKind::Error_None;
}

bool IsWhiteSpace(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

bool IsNumericChar(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

QChar AsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

class TccCompiler {
public:
    TccCompiler(const QString& formula, const TccVariableList& variables, std::vector<TccElement>& output)
        : FFormula(formula), FVariables(variables), FOutput(output) {}

    TccErrorKind Run();
    // Where the error was met, from 1: the token it was met at, or one past the end.
    qsizetype ErrorPosition() const { return FErrorAt; }

private:
    TccErrorKind ReadToken();
    TccErrorKind ReadText();
    TccErrorKind ReadNumber();
    bool FindName(TccElement& token, qsizetype& length) const;
    bool MatchesAt(QStringView name) const;
    TccErrorKind Accept(TccElement token, qsizetype length);
    TccErrorKind PlaceToken();
    void MoveOperatorsDownTo(qint64 priority);
    TccErrorKind CloseLevel();
    TccErrorKind CloseFunctionCall();

    const QString& FFormula;
    const TccVariableList& FVariables;
    std::vector<TccElement>& FOutput;
    qsizetype FPos = 0;
    qsizetype FTokenStart = 0;
    qsizetype FErrorAt = 0;
    qint64 FLevel = 0;
    std::vector<TccElement> FOpStack;
    std::vector<TccECounter> FCntStack;
    TccElement FCurrent;
    TTokenShape FCurrentShape;
    TTokenShape FPreviousShape;
};

TccErrorKind TccCompiler::Run() {
    FOutput.clear();
    while (FPos < FFormula.size()) {
        FPreviousShape = FCurrentShape;
        auto error = ReadToken();
        if (error == TccErrorKind::Error_None) error = PlaceToken();
        if (error != TccErrorKind::Error_None) {
            FErrorAt = FTokenStart + 1;
            return error;
        }
    }
    FErrorAt = FFormula.size() + 1;
    if (auto error = CheckGrammar({}, FCurrentShape); error != TccErrorKind::Error_None) return error;
    MoveOperatorsDownTo(std::numeric_limits<qint64>::min());
    if (FLevel != 0) return TccErrorKind::Error_Priority_Level_Not_Ending_Zero;
    FErrorAt = 0;
    return TccErrorKind::Error_None;
}

TccErrorKind TccCompiler::ReadToken() {
    while (FPos < FFormula.size() && IsWhiteSpace(FFormula[FPos]))
        ++FPos;
    FTokenStart = FPos;
    if (FPos >= FFormula.size()) return TccErrorKind::Error_Not_Known_Element_In_Formula;
    if (FFormula[FPos] == u'"') return ReadText();
    TccElement name;
    qsizetype length = 0;
    if (FindName(name, length)) return Accept(std::move(name), length);
    return ReadNumber();
}

TccErrorKind TccCompiler::Accept(TccElement token, qsizetype length) {
    token.FormulaPos = static_cast<int>(FPos + 1);
    token.TokenLength = static_cast<int>(length);
    FPos += length;
    FCurrent = std::move(token);
    FCurrentShape = ShapeOf(FCurrent);
    return CheckGrammar(FCurrentShape, FPreviousShape);
}

TccErrorKind TccCompiler::ReadText() {
    QString text;
    qsizetype at = FPos + 1;
    for (;;) {
        if (at >= FFormula.size()) return TccErrorKind::Error_Bad_Operand;
        const QChar c = FFormula[at];
        if (c == u'"') {
            // a doubled quote stands for one, but only while the text is short enough
            const bool doubled = at + 1 < FFormula.size() && FFormula[at + 1] == u'"' && text.size() <= 253;
            if (!doubled) break;
            text += c;
            at += 2;
            continue;
        }
        if (text.size() >= MAX_STRING) return TccErrorKind::Error_String_Too_Long;
        text += c;
        ++at;
    }
    return Accept(TccEString{text}, at + 1 - FPos);
}

bool TccCompiler::MatchesAt(QStringView name) const {
    if (name.size() > FFormula.size() - FPos || name[0] != AsciiUpper(FFormula[FPos])) return false;
    for (qsizetype i = 1; i < name.size(); ++i)
        if (AsciiUpper(FFormula[FPos + i]) != name[i]) return false;
    return true;
}

// Longest variable, constant or operator name at the position; an operator that the
// grammar refuses gives way to another of the same token ("-" as prefix or as operator).
bool TccCompiler::FindName(TccElement& token, qsizetype& length) const {
    length = 0;
    const QChar first = AsciiUpper(FFormula[FPos]);
    for (int i = 0; i < FVariables.Count(); ++i) {
        const QString& id = FVariables.At(i).ID;
        if (id.size() > length && id[0] == first && MatchesAt(id)) {
            token = TccEVariable{i};
            length = id.size();
        }
    }
    for (const CnstElement& constant : CnstTable()) {
        if (constant.Name.size() > length && MatchesAt(constant.Name)) {
            token = constant.Value;
            length = constant.Name.size();
        }
    }
    bool candidateFailed = false;
    for (int row = 1; row <= OpTableSize; ++row) {
        const QStringView name = OpRow(row).Token;
        const bool preferred = name.size() > length || (name.size() >= length && candidateFailed);
        if (!preferred || !MatchesAt(name)) continue;
        token = TccEOperator{row, OpRow(row).Priority};
        length = name.size();
        candidateFailed = CheckGrammar(ShapeOf(token), FPreviousShape) != TccErrorKind::Error_None;
    }
    return length > 0;
}

// A literal whose digits fit 64 bits is read exactly; any other is read as a double.
std::optional<TccElement> NumberFromText(const std::string& text) {
    const char* end = text.data() + text.size();
    qint64 whole = 0;
    const auto integer = std::from_chars(text.data(), end, whole);
    if (integer.ec == std::errc() && integer.ptr == end) return TccElement(TccEInteger{whole});
    double value = 0;
    const auto real = std::from_chars(text.data(), end, value);
    if (real.ec != std::errc() || real.ptr != end || !std::isfinite(value)) return std::nullopt;
    if (std::trunc(value) == value && DoubleToInt64(value, whole)) return TccElement(TccEInteger{whole});
    return TccElement(TccEFloat{value});
}

TccErrorKind TccCompiler::ReadNumber() {
    qsizetype end = FPos;
    while (end < FFormula.size() && IsNumericChar(FFormula[end]))
        ++end;
    if (end == FPos) return TccErrorKind::Error_Not_Known_Element_In_Formula;
    if (end < FFormula.size() && FFormula[end] == u'E') {
        ++end;
        if (end < FFormula.size() && (FFormula[end] == u'+' || FFormula[end] == u'-')) ++end;
        while (end < FFormula.size() && IsNumericChar(FFormula[end]))
            ++end;
    }
    const auto number = NumberFromText(FFormula.mid(FPos, end - FPos).toStdString());
    if (!number) return TccErrorKind::Error_Bad_Operand;
    return Accept(*number, end - FPos);
}

TccErrorKind TccCompiler::PlaceToken() {
    if (!FCurrentShape.Operator) {
        FOutput.push_back(std::move(FCurrent));
        return TccErrorKind::Error_None;
    }
    auto& op = *FCurrent.Get<TccEOperator>();
    const quint16 flags = FCurrentShape.Flags;
    const qint64 priority = OpRow(op.Index).Priority + FLevel;
    // a prefix operator, a function or "(" after an operator starts a new operand
    const bool startsOperand =
        FPreviousShape.NeedsRight() && (flags & ALeftUnaryOperator) && !(flags & ARightUnaryOperator);
    if (!startsOperand) MoveOperatorsDownTo(priority);
    op.Value = priority;
    if (flags & AnEndStatementOperator)
        FOutput.push_back(FCurrent);
    else if (!(flags & ANotPlacedOperator))
        FOpStack.push_back(FCurrent);

    if (flags & ACloseLevelOperator) return CloseLevel();
    if (flags & AnOpenLevelOperator) FLevel += Op_Priority_Delta;
    if (flags & AFunctionOperator) {
        FCntStack.push_back({FLevel, 1, OpRow(op.Index).Arguments});
        FLevel += Op_Priority_Delta;
    }
    if (flags & ASeparatorOperator) {
        if (FCntStack.empty()) return TccErrorKind::Error_Parameter_Seperator_Character;
        ++FCntStack.back().Value;
    }
    return TccErrorKind::Error_None;
}

void TccCompiler::MoveOperatorsDownTo(qint64 priority) {
    while (!FOpStack.empty() && FOpStack.back().Get<TccEOperator>()->Value >= priority) {
        FOutput.push_back(std::move(FOpStack.back()));
        FOpStack.pop_back();
    }
}

TccErrorKind TccCompiler::CloseLevel() {
    FLevel -= Op_Priority_Delta;
    if (FLevel < 0) return TccErrorKind::Error_Priority_Level_Below_Zero;
    if (FCntStack.empty() || FCntStack.back().Index != FLevel) return TccErrorKind::Error_None;
    return CloseFunctionCall();
}

TccErrorKind TccCompiler::CloseFunctionCall() {
    const TccECounter counter = FCntStack.back();
    FCntStack.pop_back();
    if (counter.Expected < 0 && counter.Value < -counter.Expected)
        return TccErrorKind::Error_Not_Enough_Parameters_Passed_To_Function;
    if (counter.Expected > 0 && counter.Value != counter.Expected)
        return TccErrorKind::Error_Wrong_Number_Of_Parameters_Passed_To_Function;
    // a fixed-argument function stays stacked; a variable one leaves now with its count
    if (counter.Expected < 0 && !FOpStack.empty()) {
        FOutput.push_back(TccElement(counter));
        FOutput.push_back(std::move(FOpStack.back()));
        FOpStack.pop_back();
    }
    return TccErrorKind::Error_None;
}

} // namespace

TccErrorKind BuildRPNList(const QString& formula, const TccVariableList& variables,
                          std::vector<TccElement>& rpnList, qsizetype* errorPosition) {
    TccCompiler compiler(formula, variables, rpnList);
    const TccErrorKind error = compiler.Run();
    if (errorPosition) *errorPosition = compiler.ErrorPosition();
    return error;
}
