#pragma once

#include "Corvelan.ReportValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The expression language of report templates. It reads only what the caller handed over:
//
//   Lines.QTY, Lines."Item Code", "Líneas".PRICE   a field of the current row of a dataset
//   "User Code", Page, TotalPages, Copy, Line      a report variable or a built-in name
//   'text' ('' inside for a quote), 12, 3.5, True, False, Null
//   + - * /  (+ joins texts), = <> < <= > >=, and, or, not, parentheses
//   Sum(x) Avg(x) Min(x) Max(x) Count() Count(Lines)    over the rows of the current scope
//   IIf(c, a, b), IsNull(x), Round(x, n), FormatNumber(x, '#,##0.00'),
//   FormatDate(x, 'dd/MM/yyyy'), Text(x), Upper, Lower, Trim, Left(s, n), Right(s, n),
//   Length(s), Date(), Now(), and any function registered with RegisterReportFunction.
//
// Names in double quotes may hold blanks; bare names are letters, digits and "_". Function
// and built-in names ignore case. There is no statement, no assignment and no way to reach
// a database.

struct TReportExprNode;
using TReportExprNodePtr = std::shared_ptr<const TReportExprNode>;

struct TReportExprNode {
    enum class TKind { Literal, Field, Name, Call, Unary, Binary };
    TKind Kind = TKind::Literal;
    TReportValue Literal;
    QString Dataset; // of a field
    QString Name;    // field, variable, built-in, function or operator
    std::vector<TReportExprNodePtr> Args;
};

enum class TReportAggregate { Sum, Avg, Min, Max, Count };

// What an expression can see while it is evaluated.
class TReportEvalContext {
public:
    virtual ~TReportEvalContext() = default;
    virtual TReportValue FieldValue(const QString& dataset, const QString& field) = 0;
    // A report variable or a built-in name (Page, TotalPages, Copy, Line).
    virtual TReportValue NameValue(const QString& name) = 0;
    // `dataset` is the one the argument reads (empty when it reads none): the context picks
    // the rows, evaluates `argument` on each of them (none for Count) and folds the values.
    virtual TReportValue Aggregate(TReportAggregate kind, const TReportExprNode* argument,
                                   const QString& dataset) = 0;
    virtual const TReportFormatSettings& Formats() const = 0;
};

// Folds values as the aggregates do; nulls are skipped.
class TReportAccumulator {
public:
    explicit TReportAccumulator(TReportAggregate kind) : FKind(kind) {}
    void Add(const TReportValue& value);
    void CountRow() { ++FCount; }
    TReportValue Result() const;

private:
    TReportAggregate FKind;
    TReportDecimal FSum;
    TReportValue FBest;
    qint64 FCount = 0;
};

class TReportExpression {
public:
    TReportExpression() = default;
    // Raises EReportError naming the position of a syntax error.
    static TReportExpression Parse(const QString& text);

    bool IsEmpty() const { return !FRoot; }
    const QString& Text() const { return FText; }
    const TReportExprNode* Root() const { return FRoot.get(); }
    TReportValue Evaluate(TReportEvalContext& context) const;
    static TReportValue EvaluateNode(const TReportExprNode& node, TReportEvalContext& context);

    // Whether the expression refers to a bare or quoted name (not a field), case ignored.
    bool UsesName(const QString& name) const;
    // The datasets of its field references.
    QStringList Datasets() const;

private:
    QString FText;
    TReportExprNodePtr FRoot;
};

// How a text object shows numbers and dates: "number:#,##0.00", "date:dd/MM/yyyy", one of
// the display formats by name, or empty. The names and the display format each takes:
// "amount" (amounts), "price", "quantity", "percent", "integer", "decimal", "dimension",
// "date", "time" and "datetime"; they are written and rounded as on the screens.
struct TReportDisplayFormat {
    enum class TKind { None, Number, Date, Display };
    TKind Kind = TKind::None;
    QString Mask;

    static TReportDisplayFormat Parse(const QString& text); // raises EReportError
    QString ToText() const;
    QString Apply(const TReportValue& value, const TReportFormatSettings& formats) const;
};

// A text with expressions in square brackets: "Total: [Sum(Lines.TOTAL)]". "[[" and "]]"
// stand for the brackets themselves.
class TReportTextExpression {
public:
    static TReportTextExpression Parse(const QString& text); // raises EReportError

    QString Evaluate(TReportEvalContext& context, const TReportDisplayFormat& format) const;
    // Evaluates a text that is one single expression, keeping its value (pictures, groups).
    std::optional<TReportValue> SingleValue(TReportEvalContext& context) const;
    bool IsConstant() const;
    bool UsesName(const QString& name) const;
    // Whether every expression that uses the name is the bare name, as in "of [TotalPages]".
    bool UsesNameBare(const QString& name) const;
    QStringList Datasets() const;

private:
    struct TPart {
        QString Literal;
        TReportExpression Expression; // empty for a literal part
    };
    std::vector<TPart> FParts;
};

using TReportFunction =
    std::function<TReportValue(const QList<TReportValue>& args, const TReportFormatSettings&)>;

// Adds a function to the language (amount in words, for example). Names ignore case; a
// built-in name cannot be taken.
void RegisterReportFunction(const QString& name, int minArgs, int maxArgs, TReportFunction function);
