#pragma once

#include "Corvelan.Exceptions.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <concepts>
#include <cstring>
#include <type_traits>
#include <variant>
#include <vector>

// Every way in which setting up, compiling or running a formula can fail.
enum class TccErrorKind : quint8 {
    Error_None,
    Error_Memory,
    Error_List_Error_During_Evaluation,
    Error_Variable_Not_Found,
    Error_Bad_Operand,
    Error_Not_Known_Element_In_Formula,
    Error_Operand_Expected,
    Error_Operator_Expected,
    Error_Bad_Formula,
    Error_Priority_Level_Not_Ending_Zero,
    Error_Parameter_Seperator_Character,
    Error_Not_Enough_Parameters_Passed_To_Function,
    Error_Wrong_Number_Of_Parameters_Passed_To_Function,
    Error_Division_By_Zero,
    Error_Wrong_Power_Operand,
    Error_Wrong_LN_or_LOG_Operand,
    Error_Wrong_SQRT_Operand,
    Error_Wrong_Faculty_Operand,
    Error_Overflow,
    Error_Wrong_Add_Operand,
    Error_Wrong_Substract_Operand,
    Error_Wrong_Multiply_Operand,
    Error_Wrong_Divide_Operand,
    Error_Priority_Level_Below_Zero,
    Error_Wrong_MOD_Operand,
    Error_Wrong_Negate_Operand,
    Error_Wrong_TRUNC_Operand,
    Error_Wrong_ROUND_Operand,
    Error_Wrong_FRAC_Operand,
    Error_Wrong_Absolute_Parameter,
    Error_Wrong_SIN_Operand,
    Error_Wrong_COS_Operand,
    Error_Wrong_TAN_Operand,
    Error_Wrong_ASIN_Operand,
    Error_Wrong_ACOS_Operand,
    Error_Wrong_ATAN_Operand,
    Error_Wrong_SUM_Operand,
    Error_Wrong_SqrSum_Operand,
    Error_Wrong_AVG_Operand,
    Error_Wrong_XRoot_Operand,
    Error_String_Too_Long,
    Error_Not_Correct_Variable_ID,
    Error_Wrong_Compare_Operand,
    Error_Wrong_Variable_Data_Type,
    Error_Wrong_IFTE_Parameters,
    Error_No_List_To_Evaluate,
    Error_Major_Internal_Error,
    Error_User_Generated_Error,
    Error_Wrong_OR_Operand,
    Error_Wrong_XOR_Operand,
    Error_Wrong_AND_Operand,
    Error_Wrong_NOT_Operand,
    Error_Wrong_UpperCase_Operand,
    Error_Wrong_LowerCase_Operand,
    Error_Wrong_StrLen_Parameter,
    Error_Wrong_STRPOS_Parameter,
    Error_Wrong_INSERTSTR_Parameter,
    Error_Wrong_DeleteStr_Parameter,
    Error_Wrong_SubStr_Parameter,
    Error_Wrong_Parse_Parameter,
    Error_Wrong_Str_Parameter,
    Error_Assingment_Not_Valid,
    Error_Redeclared_Variable,
    Error_Invalid_Variable_Name,
    Error_Result_Espected_Boolean_Find_Integer,
    Error_Result_Espected_Boolean_Find_String,
    Error_Result_Espected_Boolean_Find_Float,
    Error_Result_Espected_Integer_Find_Boolean,
    Error_Result_Espected_Integer_Find_String,
    Error_Result_Espected_Integer_Find_Float,
    Error_Result_Espected_String_Find_Boolean,
    Error_Result_Espected_String_Find_Integer,
    Error_Result_Espected_String_Find_Float,
    Error_Result_Espected_Float_Find_Boolean,
    Error_Result_Espected_Float_Find_Integer,
    Error_Result_Espected_Float_Find_String,
};

inline constexpr int TccErrorKindCount = 76;

// Longest text a literal, a concatenation or an insertion may produce.
inline constexpr int MAX_STRING = 255;

struct TccEFloat {
    double Value = 0;
    int VarIndex = -1;
};

struct TccEInteger {
    qint64 Value = 0;
    int VarIndex = -1;
};

struct TccEString {
    QString Value;
    int VarIndex = -1;
};

struct TccEBoolean {
    bool Value = false;
    int VarIndex = -1;
};

struct TccEError {
    TccErrorKind Value = TccErrorKind::Error_None;

    static QString GetError(TccErrorKind kind);
    QString GetError() const { return GetError(Value); }
};

// An operator or function: its row in the operator table and its effective priority.
struct TccEOperator {
    int Index = 0;
    qint64 Value = 0;
};

// The argument count of a call. While compiling, Index is the nesting level at which the
// call was opened and Expected the row's argument count; in the output Value is the count.
struct TccECounter {
    qint64 Index = 0;
    int Value = 1;
    int Expected = 0;
};

// A reference to a variable by its position in the variable list.
struct TccEVariable {
    int Index = 0;
    int Value = 0;
};

// One token of a compiled formula or one value met while it runs.
class TccElement {
public:
    using TData = std::variant<TccEFloat, TccEInteger, TccEString, TccEBoolean, TccEError, TccEOperator,
                               TccECounter, TccEVariable>;

    TccElement() = default;
    template <class T>
    requires(!std::same_as<std::decay_t<T>, TccElement> && std::constructible_from<TData, T>)
        TccElement(T data, int formulaPos = 0, int tokenLength = 0)
        : Data(std::move(data)), FormulaPos(formulaPos), TokenLength(tokenLength) {}

    template <class T> bool Is() const { return std::holds_alternative<T>(Data); }
    template <class T> const T* Get() const { return std::get_if<T>(&Data); }
    template <class T> T* Get() { return std::get_if<T>(&Data); }

    // A float, an integer, a text or a boolean.
    bool IsValue() const;
    bool IsNumber() const { return Is<TccEFloat>() || Is<TccEInteger>(); }
    // The number as a double; only for numbers.
    double NumberAsDouble() const;

    TData Data;
    int FormulaPos = 0;
    int TokenLength = 0;
};

// What a value on the evaluation stack is: one of the four value kinds, an error value or
// the argument count of a call.
enum class TccKind : quint8 { Float, Integer, String, Boolean, Error, Counter };

// One entry of the evaluation stack. It holds no text, so that a run moves no texts
// around: a text stays in the run's text table and the value holds its row there.
struct TccValue {
    TccKind Kind = TccKind::Integer;
    int VarIndex = -1; // the variable the value was read from, or -1
    union {
        double Float;
        qint64 Integer = 0;
        bool Boolean;
        TccErrorKind Error;
        int Counter;
        int Text;
    };

    bool Is(TccKind kind) const { return Kind == kind; }
    bool IsValue() const { return Kind <= TccKind::Boolean; }
    bool IsNumber() const { return Kind <= TccKind::Integer; }
    double NumberAsDouble() const { return Kind == TccKind::Float ? Float : static_cast<double>(Integer); }

    TccValue() = default;
    // Copied word by word: a value is mostly read just after it was written, and a copy in
    // one piece of what was written in parts waits for the writes to reach the cache.
    TccValue(const TccValue& other) : Kind(other.Kind), VarIndex(other.VarIndex) {
        std::memcpy(&Integer, &other.Integer, sizeof Integer);
    }
    TccValue& operator=(const TccValue& other) {
        Kind = other.Kind;
        VarIndex = other.VarIndex;
        std::memcpy(&Integer, &other.Integer, sizeof Integer);
        return *this;
    }
    static TccValue OfFloat(double value) { return {TccKind::Float, value}; }
    static TccValue OfInteger(qint64 value) { return {TccKind::Integer, value}; }
    static TccValue OfBoolean(bool value) { return {TccKind::Boolean, value}; }
    static TccValue OfText(int row) { return {TccKind::String, row}; }

private:
    TccValue(TccKind kind, double value) : Kind(kind), Float(value) {}
    TccValue(TccKind kind, qint64 value) : Kind(kind), Integer(value) {}
    TccValue(TccKind kind, bool value) : Kind(kind), Integer(0) { Boolean = value; }
    TccValue(TccKind kind, int row) : Kind(kind), Text(row) {}
};

// A value, an error value or a counter of a compiled formula as a stack value, its text
// appended to `texts`. Inline: variables are read through it at every run.
inline TccValue ToValue(const TccElement& element, std::vector<QString>& texts) {
    TccValue value;
    if (const auto* v = element.Get<TccEFloat>()) {
        value = TccValue::OfFloat(v->Value);
        value.VarIndex = v->VarIndex;
    } else if (const auto* v = element.Get<TccEInteger>()) {
        value = TccValue::OfInteger(v->Value);
        value.VarIndex = v->VarIndex;
    } else if (const auto* v = element.Get<TccEBoolean>()) {
        value = TccValue::OfBoolean(v->Value);
        value.VarIndex = v->VarIndex;
    } else if (const auto* v = element.Get<TccEString>()) {
        value = TccValue::OfText(static_cast<int>(texts.size()));
        value.VarIndex = v->VarIndex;
        texts.push_back(v->Value);
    } else if (const auto* v = element.Get<TccEError>()) {
        value.Kind = TccKind::Error;
        value.Error = v->Value;
    } else if (const auto* v = element.Get<TccECounter>()) {
        value.Kind = TccKind::Counter;
        value.Counter = v->Value;
    }
    return value;
}

// A stack value as an element, its text read from `texts`; Assign writes it over an
// element, in place where the kinds agree.
TccElement ToElement(const TccValue& value, const std::vector<QString>& texts);
void Assign(TccElement& element, const TccValue& value, const std::vector<QString>& texts);

// A named variable; Value holds one of the four value kinds and keeps its kind for life.
struct TccVariable {
    QString ID;
    TccElement Value;
};

// The ordered variables of a parser, found by their upper-cased name.
class TccVariableList {
public:
    int IndexOf(const QString& upperID) const { return FIndex.value(upperID, -1); }
    // The same for a name in any case. The last name asked for is remembered, since a
    // caller that re-runs a formula sets the same variable again and again.
    int IndexOfName(const QString& name) {
        if (FLastIndex >= 0 && name.size() == FLastName.size() &&
            (name.constData() == FLastName.constData() || name == FLastName))
            return FLastIndex;
        return FindName(name);
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    TccVariable& At(int index) { return FItems[static_cast<size_t>(index)]; }
    const TccVariable& At(int index) const { return FItems[static_cast<size_t>(index)]; }
    int Append(TccVariable variable);
    void RemoveAt(int index);
    void Clear();

private:
    int FindName(const QString& name);

    std::vector<TccVariable> FItems;
    QHash<QString, int> FIndex;
    QString FLastName;
    int FLastIndex = -1;
};

// The text with its ASCII letters in upper (lower) case; other characters unchanged.
QString AsciiUpperCase(QString text);
QString AsciiLowerCase(QString text);
// The text without the control characters and blanks at both ends.
QString TrimBlanks(const QString& text);
// True when the text holds nothing but control characters and blanks.
bool IsBlank(const QString& text);

class EmpExceptVarIsNotInteger : public Exception {
    using Exception::Exception;
};
class EmpExceptVarIsNotFloat : public Exception {
    using Exception::Exception;
};
class EmpExceptVarIsNotBoolean : public Exception {
    using Exception::Exception;
};
class EmpExceptVarIsNotString : public Exception {
    using Exception::Exception;
};
class EmpExceptVarDoesNotExists : public Exception {
    using Exception::Exception;
};
class EmpExceptFloatConversionError : public Exception {
    using Exception::Exception;
};
class EmpExceptTooManyResults : public Exception {
    using Exception::Exception;
};
