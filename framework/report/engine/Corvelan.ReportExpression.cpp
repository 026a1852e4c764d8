#include "Corvelan.ReportExpression.h"

#include <QHash>

#include <algorithm>

namespace {

using TNode = TReportExprNode;
using TKind = TReportExprNode::TKind;

struct TToken {
    enum class TType { End, Number, String, QuotedName, Identifier, Symbol };
    TType Type = TType::End;
    QString Text;
    qsizetype Position = 0;
};
using TType = TToken::TType;

[[noreturn]] void SyntaxError(const QString& text, qsizetype position, const QString& what) {
    throw EReportError(QStringLiteral("Error in the report expression \"%1\" at position %2: %3")
                           .arg(text)
                           .arg(position + 1)
                           .arg(what));
}

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Reads a quoted run starting at `i` (on the quote); doubled quotes stand for one.
QString ReadQuoted(const QString& text, qsizetype& i) {
    const QChar quote = text[i];
    QString value;
    for (++i; i < text.size(); ++i) {
        if (text[i] != quote) {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == quote) {
            value += quote;
            ++i;
        } else {
            ++i;
            return value;
        }
    }
    SyntaxError(text, text.size(), QStringLiteral("a quote is not closed"));
}

std::vector<TToken> Tokenize(const QString& text) {
    std::vector<TToken> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            const QString value = ReadQuoted(text, i);
            tokens.push_back({c == u'\'' ? TType::String : TType::QuotedName, value, start});
        } else if (c.isDigit()) {
            while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
                ++i;
            tokens.push_back({TType::Number, text.mid(start, i - start), start});
        } else if (IsNameChar(c)) {
            while (i < text.size() && IsNameChar(text[i]))
                ++i;
            tokens.push_back({TType::Identifier, text.mid(start, i - start), start});
        } else {
            static const QStringList twoChars = {QStringLiteral("<>"), QStringLiteral("<="),
                                                 QStringLiteral(">=")};
            const QString pair = text.mid(i, 2);
            const QString symbol = twoChars.contains(pair) ? pair : QString(c);
            if (!QStringLiteral("+-*/(),.=<>").contains(symbol.at(0)))
                SyntaxError(text, i, QStringLiteral("unexpected character '%1'").arg(c));
            i += symbol.size();
            tokens.push_back({TType::Symbol, symbol, start});
        }
    }
    tokens.push_back({TType::End, QString(), text.size()});
    return tokens;
}

bool IsKeyword(const TToken& token, const char* word) {
    return token.Type == TType::Identifier &&
           token.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

void RejectSql(const QString& text, const std::vector<TToken>& tokens) {
    static const char* const verbs[] = {"select", "insert", "update", "delete", "execute", "exec", "merge"};
    if (tokens.size() < 3) return;
    const TToken& second = tokens[1];
    if (second.Type == TType::End || second.Text == QStringLiteral("(") || second.Text == QStringLiteral("."))
        return;
    for (const char* verb : verbs)
        if (IsKeyword(tokens[0], verb))
            throw EReportError(
                QStringLiteral("The report expression \"%1\" looks like SQL; reports cannot run "
                               "queries, they use only the datasets handed to them")
                    .arg(text));
}

class TParser {
public:
    explicit TParser(const QString& text) : FText(text), FTokens(Tokenize(text)) { RejectSql(text, FTokens); }

    TReportExprNodePtr ParseAll() {
        if (Peek().Type == TType::End) return nullptr;
        TReportExprNodePtr root = ParseOr();
        if (Peek().Type != TType::End) Fail(QStringLiteral("unexpected '%1'").arg(Peek().Text));
        return root;
    }

private:
    const TToken& Peek() const { return FTokens[FPos]; }
    const TToken& Take() { return FTokens[FPos++]; }
    bool TakeSymbol(const QString& symbol) {
        if (Peek().Type == TType::Symbol && Peek().Text == symbol) {
            ++FPos;
            return true;
        }
        return false;
    }
    bool TakeKeyword(const char* word) {
        if (!IsKeyword(Peek(), word)) return false;
        ++FPos;
        return true;
    }
    [[noreturn]] void Fail(const QString& what) const {
        SyntaxError(FText, Peek().Position,
                    Peek().Type == TType::End ? QStringLiteral("the expression is incomplete") : what);
    }
    void Expect(const QString& symbol) {
        if (!TakeSymbol(symbol))
            SyntaxError(FText, Peek().Position, QStringLiteral("'%1' expected").arg(symbol));
    }

    static TReportExprNodePtr Make(TKind kind, QString name, std::vector<TReportExprNodePtr> args) {
        auto node = std::make_shared<TNode>();
        node->Kind = kind;
        node->Name = std::move(name);
        node->Args = std::move(args);
        return node;
    }
    static TReportExprNodePtr Literal(TReportValue value) {
        auto node = std::make_shared<TNode>();
        node->Literal = std::move(value);
        return node;
    }

    TReportExprNodePtr ParseOr() {
        TReportExprNodePtr left = ParseAnd();
        while (TakeKeyword("or"))
            left = Make(TKind::Binary, QStringLiteral("or"), {left, ParseAnd()});
        return left;
    }
    TReportExprNodePtr ParseAnd() {
        TReportExprNodePtr left = ParseNot();
        while (TakeKeyword("and"))
            left = Make(TKind::Binary, QStringLiteral("and"), {left, ParseNot()});
        return left;
    }
    TReportExprNodePtr ParseNot() {
        if (TakeKeyword("not")) return Make(TKind::Unary, QStringLiteral("not"), {ParseNot()});
        return ParseComparison();
    }
    TReportExprNodePtr ParseComparison() {
        TReportExprNodePtr left = ParseAdditive();
        static const QStringList operators = {QStringLiteral("="), QStringLiteral("<>"),
                                              QStringLiteral("<"), QStringLiteral("<="),
                                              QStringLiteral(">"), QStringLiteral(">=")};
        if (Peek().Type == TType::Symbol && operators.contains(Peek().Text)) {
            const QString op = Take().Text;
            left = Make(TKind::Binary, op, {left, ParseAdditive()});
        }
        return left;
    }
    // A left-associative chain of `next` joined by any of `operators`.
    TReportExprNodePtr ParseChain(const QStringList& operators, TReportExprNodePtr (TParser::*next)()) {
        TReportExprNodePtr left = (this->*next)();
        while (Peek().Type == TType::Symbol && operators.contains(Peek().Text)) {
            const QString op = Take().Text;
            left = Make(TKind::Binary, op, {left, (this->*next)()});
        }
        return left;
    }
    TReportExprNodePtr ParseAdditive() {
        static const QStringList operators = {QStringLiteral("+"), QStringLiteral("-")};
        return ParseChain(operators, &TParser::ParseMultiplicative);
    }
    TReportExprNodePtr ParseMultiplicative() {
        static const QStringList operators = {QStringLiteral("*"), QStringLiteral("/")};
        return ParseChain(operators, &TParser::ParseUnary);
    }
    TReportExprNodePtr ParseUnary() {
        if (TakeSymbol(QStringLiteral("-"))) return Make(TKind::Unary, QStringLiteral("-"), {ParseUnary()});
        if (TakeSymbol(QStringLiteral("+"))) return ParseUnary();
        return ParsePrimary();
    }
    TReportExprNodePtr ParsePrimary() {
        const TToken& token = Peek();
        switch (token.Type) {
        case TType::Number: {
            Take();
            const auto number = TReportDecimal::FromText(token.Text);
            if (!number)
                SyntaxError(FText, token.Position, QStringLiteral("'%1' is not a number").arg(token.Text));
            return Literal(*number);
        }
        case TType::String:
            Take();
            return Literal(token.Text);
        case TType::Identifier:
        case TType::QuotedName:
            return ParseName();
        case TType::Symbol:
            if (TakeSymbol(QStringLiteral("("))) {
                TReportExprNodePtr inner = ParseOr();
                Expect(QStringLiteral(")"));
                return inner;
            }
            break;
        case TType::End:
            break;
        }
        Fail(QStringLiteral("unexpected '%1'").arg(token.Text));
    }
    TReportExprNodePtr ParseName() {
        const TToken token = Take();
        const bool bare = token.Type == TType::Identifier;
        if (bare && IsKeyword(token, "true")) return Literal(true);
        if (bare && IsKeyword(token, "false")) return Literal(false);
        if (bare && IsKeyword(token, "null")) return Literal(TReportValue());
        if (bare && TakeSymbol(QStringLiteral("("))) return ParseCall(token.Text);
        if (!TakeSymbol(QStringLiteral("."))) return Make(TKind::Name, token.Text, {});
        const TToken field = Take();
        if (field.Type != TType::Identifier && field.Type != TType::QuotedName)
            SyntaxError(FText, field.Position, QStringLiteral("a field name is expected after '.'"));
        auto node = std::make_shared<TNode>();
        node->Kind = TKind::Field;
        node->Dataset = token.Text;
        node->Name = field.Text;
        return node;
    }
    TReportExprNodePtr ParseCall(const QString& name) {
        std::vector<TReportExprNodePtr> args;
        if (!TakeSymbol(QStringLiteral(")"))) {
            do
                args.push_back(ParseOr());
            while (TakeSymbol(QStringLiteral(",")));
            Expect(QStringLiteral(")"));
        }
        return Make(TKind::Call, name, std::move(args));
    }

    QString FText;
    std::vector<TToken> FTokens;
    size_t FPos = 0;
};

// Built-in functions -------------------------------------------------------------------

struct TFunctionEntry {
    int MinArgs;
    int MaxArgs;
    TReportFunction Function;
};

QHash<QString, TFunctionEntry>& Functions() {
    static QHash<QString, TFunctionEntry> functions;
    return functions;
}

std::optional<TReportAggregate> AggregateNamed(const QString& name) {
    static const QHash<QString, TReportAggregate> aggregates = {
        {QStringLiteral("sum"), TReportAggregate::Sum},
        {QStringLiteral("avg"), TReportAggregate::Avg},
        {QStringLiteral("min"), TReportAggregate::Min},
        {QStringLiteral("max"), TReportAggregate::Max},
        {QStringLiteral("count"), TReportAggregate::Count}};
    const auto it = aggregates.find(name.toLower());
    return it == aggregates.end() ? std::nullopt : std::optional(*it);
}

int ArgAsInt(const TReportValue& value) {
    return int(value.AsNumber().ToInteger());
}

void RegisterBuiltins() {
    using TArgs = const QList<TReportValue>&;
    using TFormats = const TReportFormatSettings&;
    auto text = [](TArgs a, TFormats f) { return a[0].DisplayText(f); };
    auto& functions = Functions();
    functions.insert(QStringLiteral("upper"),
                     {1, 1, [=](TArgs a, TFormats f) { return TReportValue(text(a, f).toUpper()); }});
    functions.insert(QStringLiteral("lower"),
                     {1, 1, [=](TArgs a, TFormats f) { return TReportValue(text(a, f).toLower()); }});
    functions.insert(QStringLiteral("trim"),
                     {1, 1, [=](TArgs a, TFormats f) { return TReportValue(text(a, f).trimmed()); }});
    functions.insert(QStringLiteral("text"),
                     {1, 1, [=](TArgs a, TFormats f) { return TReportValue(text(a, f)); }});
    functions.insert(QStringLiteral("left"),
                     {2, 2, [=](TArgs a, TFormats f) {
                          return TReportValue(text(a, f).left(std::max(0, ArgAsInt(a[1]))));
                      }});
    functions.insert(QStringLiteral("right"),
                     {2, 2, [=](TArgs a, TFormats f) {
                          return TReportValue(text(a, f).right(std::max(0, ArgAsInt(a[1]))));
                      }});
    functions.insert(QStringLiteral("length"),
                     {1, 1, [=](TArgs a, TFormats f) {
                          return TReportValue(TReportDecimal::FromInteger(text(a, f).size()));
                      }});
    functions.insert(QStringLiteral("isnull"),
                     {1, 1, [](TArgs a, TFormats) { return TReportValue(a[0].IsNull()); }});
    functions.insert(QStringLiteral("round"), {1, 2, [](TArgs a, TFormats) {
                                                   if (a[0].IsNull()) return TReportValue();
                                                   return TReportValue(a[0].AsNumber().RoundedShown(
                                                       a.size() > 1 ? ArgAsInt(a[1]) : 0));
                                               }});
    functions.insert(QStringLiteral("formatnumber"),
                     {2, 2, [](TArgs a, TFormats f) {
                          if (a[0].IsNull()) return TReportValue(QString());
                          return TReportValue(FormatReportNumber(a[0].AsNumber(), a[1].DisplayText(f), f));
                      }});
    functions.insert(QStringLiteral("formatdate"),
                     {2, 2, [](TArgs a, TFormats f) {
                          return TReportValue(FormatReportDate(a[0], a[1].DisplayText(f)));
                      }});
    functions.insert(QStringLiteral("date"),
                     {0, 0, [](TArgs, TFormats) { return TReportValue(QDate::currentDate()); }});
    functions.insert(QStringLiteral("now"),
                     {0, 0, [](TArgs, TFormats) { return TReportValue(QDateTime::currentDateTime()); }});
}

const TFunctionEntry* FindFunction(const QString& name) {
    static const bool registered = (RegisterBuiltins(), true);
    Q_UNUSED(registered);
    const auto& functions = Functions();
    const auto it = functions.constFind(name.toLower());
    return it == functions.constEnd() ? nullptr : &*it;
}

// Evaluation ---------------------------------------------------------------------------

[[noreturn]] void EvalError(const QString& what) {
    throw EReportError(what);
}

void FirstDataset(const TNode& node, QString& dataset) {
    if (!dataset.isEmpty()) return;
    if (node.Kind == TKind::Field) {
        dataset = node.Dataset;
        return;
    }
    for (const auto& arg : node.Args)
        FirstDataset(*arg, dataset);
}

TReportValue EvaluateAggregate(TReportAggregate kind, const TNode& node, TReportEvalContext& context) {
    if (kind == TReportAggregate::Count) {
        if (node.Args.size() > 1) EvalError(QStringLiteral("Count takes at most one dataset"));
        QString dataset;
        if (!node.Args.empty()) {
            const TNode& arg = *node.Args[0];
            if (arg.Kind != TKind::Name)
                EvalError(QStringLiteral("Count takes a dataset name, as in Count(Lines)"));
            dataset = arg.Name;
        }
        return context.Aggregate(kind, nullptr, dataset);
    }
    if (node.Args.size() != 1) EvalError(QStringLiteral("%1 takes one argument").arg(node.Name));
    QString dataset;
    FirstDataset(*node.Args[0], dataset);
    return context.Aggregate(kind, node.Args[0].get(), dataset);
}

TReportValue EvaluateCall(const TNode& node, TReportEvalContext& context) {
    if (const auto aggregate = AggregateNamed(node.Name)) return EvaluateAggregate(*aggregate, node, context);
    if (node.Name.compare(QLatin1String("iif"), Qt::CaseInsensitive) == 0) {
        if (node.Args.size() != 3) EvalError(QStringLiteral("IIf takes three arguments"));
        const bool condition = TReportExpression::EvaluateNode(*node.Args[0], context).AsBoolean();
        return TReportExpression::EvaluateNode(*node.Args[condition ? 1 : 2], context);
    }
    const TFunctionEntry* entry = FindFunction(node.Name);
    if (!entry) EvalError(QStringLiteral("Unknown function %1 in a report expression").arg(node.Name));
    const int count = int(node.Args.size());
    if (count < entry->MinArgs || count > entry->MaxArgs)
        EvalError(QStringLiteral("Wrong number of arguments for %1").arg(node.Name));
    QList<TReportValue> args;
    for (const auto& arg : node.Args)
        args.append(TReportExpression::EvaluateNode(*arg, context));
    return entry->Function(args, context.Formats());
}

TReportValue Arithmetic(const QString& op, const TReportValue& a, const TReportValue& b,
                        const TReportFormatSettings& formats) {
    using TValueKind = TReportValue::TKind;
    if (op == u'+' && (a.IsText() || b.IsText())) return a.DisplayText(formats) + b.DisplayText(formats);
    if (a.IsNull() || b.IsNull()) return {};
    const bool aDate = a.Kind() == TValueKind::Date, bDate = b.Kind() == TValueKind::Date;
    if (aDate && bDate && op == u'-')
        return TReportDecimal::FromInteger(b.AsDateTime().date().daysTo(a.AsDateTime().date()));
    if (aDate && (op == u'+' || op == u'-')) {
        const qint64 days = b.AsNumber().ToInteger();
        return a.AsDateTime().date().addDays(op == u'+' ? days : -days);
    }
    const TReportDecimal x = a.AsNumber(), y = b.AsNumber();
    switch (op.at(0).unicode()) {
    case u'+':
        return x + y;
    case u'-':
        return x - y;
    case u'*':
        return x * y;
    default:
        return x / y;
    }
}

TReportValue EvaluateBinary(const TNode& node, TReportEvalContext& context) {
    const QString& op = node.Name;
    const TNode& left = *node.Args[0];
    const TNode& right = *node.Args[1];
    if (op == QLatin1String("and"))
        return TReportExpression::EvaluateNode(left, context).AsBoolean() &&
               TReportExpression::EvaluateNode(right, context).AsBoolean();
    if (op == QLatin1String("or"))
        return TReportExpression::EvaluateNode(left, context).AsBoolean() ||
               TReportExpression::EvaluateNode(right, context).AsBoolean();
    const TReportValue a = TReportExpression::EvaluateNode(left, context);
    const TReportValue b = TReportExpression::EvaluateNode(right, context);
    if (op == u'=') return a.Equals(b);
    if (op == QLatin1String("<>")) return !a.Equals(b);
    if (op.startsWith(u'<') || op.startsWith(u'>')) {
        if (a.IsNull() || b.IsNull()) return false;
        const int c = a.Compare(b);
        return op == u'<' ? c < 0 : op == u'>' ? c > 0 : op == QLatin1String("<=") ? c <= 0 : c >= 0;
    }
    return Arithmetic(op, a, b, context.Formats());
}

bool AnyNode(const TNode* node, const std::function<bool(const TNode&)>& test) {
    if (!node) return false;
    if (test(*node)) return true;
    for (const auto& arg : node->Args)
        if (AnyNode(arg.get(), test)) return true;
    return false;
}

void CollectDatasets(const TNode* node, QStringList& datasets) {
    if (!node) return;
    if (node->Kind == TKind::Field && !datasets.contains(node->Dataset, Qt::CaseInsensitive))
        datasets.append(node->Dataset);
    for (const auto& arg : node->Args)
        CollectDatasets(arg.get(), datasets);
}

} // namespace

void TReportAccumulator::Add(const TReportValue& value) {
    if (value.IsNull()) return;
    ++FCount;
    switch (FKind) {
    case TReportAggregate::Sum:
    case TReportAggregate::Avg:
        FSum = FSum + value.AsNumber();
        break;
    case TReportAggregate::Min:
        if (FBest.IsNull() || value.Compare(FBest) < 0) FBest = value;
        break;
    case TReportAggregate::Max:
        if (FBest.IsNull() || value.Compare(FBest) > 0) FBest = value;
        break;
    case TReportAggregate::Count:
        break;
    }
}

TReportValue TReportAccumulator::Result() const {
    switch (FKind) {
    case TReportAggregate::Sum:
        return FSum;
    case TReportAggregate::Avg:
        return FCount == 0 ? TReportValue() : TReportValue(FSum / TReportDecimal::FromInteger(FCount));
    case TReportAggregate::Count:
        return TReportDecimal::FromInteger(FCount);
    default:
        return FBest;
    }
}

TReportExpression TReportExpression::Parse(const QString& text) {
    TReportExpression expression;
    expression.FText = text;
    expression.FRoot = TParser(text).ParseAll();
    return expression;
}

TReportValue TReportExpression::Evaluate(TReportEvalContext& context) const {
    return FRoot ? EvaluateNode(*FRoot, context) : TReportValue();
}

TReportValue TReportExpression::EvaluateNode(const TReportExprNode& node, TReportEvalContext& context) {
    switch (node.Kind) {
    case TKind::Literal:
        return node.Literal;
    case TKind::Field:
        return context.FieldValue(node.Dataset, node.Name);
    case TKind::Name:
        return context.NameValue(node.Name);
    case TKind::Call:
        return EvaluateCall(node, context);
    case TKind::Unary: {
        const TReportValue value = EvaluateNode(*node.Args[0], context);
        if (node.Name == QLatin1String("not")) return !value.AsBoolean();
        return value.IsNull() ? value : TReportValue(-value.AsNumber());
    }
    case TKind::Binary:
        return EvaluateBinary(node, context);
    }
    return {};
}

bool TReportExpression::UsesName(const QString& name) const {
    return AnyNode(FRoot.get(), [&](const TNode& node) {
        return node.Kind == TKind::Name && node.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QStringList TReportExpression::Datasets() const {
    QStringList datasets;
    CollectDatasets(FRoot.get(), datasets);
    return datasets;
}

namespace {

struct TNamedDisplayFormat {
    const char* Name;
    QString TDisplayFormats::*Format;
    bool ForDates;
};

constexpr TNamedDisplayFormat NamedDisplayFormats[] = {
    {"amount", &TDisplayFormats::ImportFormat, false},
    {"price", &TDisplayFormats::PriceFormat, false},
    {"quantity", &TDisplayFormats::QuantityFormat, false},
    {"percent", &TDisplayFormats::PercentFormat, false},
    {"integer", &TDisplayFormats::IntegerFormat, false},
    {"decimal", &TDisplayFormats::DecimalFormat, false},
    {"dimension", &TDisplayFormats::DimensionsFormat, false},
    {"date", &TDisplayFormats::DateFormat, true},
    {"time", &TDisplayFormats::TimeFormat, true},
    {"datetime", &TDisplayFormats::DateTimeFormat, true},
};

const TNamedDisplayFormat* FindNamedDisplayFormat(const QString& name) {
    for (const TNamedDisplayFormat& format : NamedDisplayFormats)
        if (name.compare(QLatin1String(format.Name), Qt::CaseInsensitive) == 0) return &format;
    return nullptr;
}

QString FormatDisplayNumber(const QString& format, const TReportDecimal& value,
                            const TReportFormatSettings& formats) {
    int decimals = 0;
    const qint64 scaled = value.ToScaled(decimals);
    return FormatDecimal(format, scaled, decimals, formats.Separators());
}

} // namespace

TReportDisplayFormat TReportDisplayFormat::Parse(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    if (FindNamedDisplayFormat(text.trimmed())) return {TKind::Display, text.trimmed().toLower()};
    const qsizetype colon = text.indexOf(u':');
    const QString kind = text.left(colon).trimmed().toLower();
    const QString mask = colon < 0 ? QString() : text.mid(colon + 1);
    if (kind == QLatin1String("number") && !mask.isEmpty()) return {TKind::Number, mask};
    if (kind == QLatin1String("date") && !mask.isEmpty()) return {TKind::Date, mask};
    throw EReportError(QStringLiteral("Unknown display format \"%1\" (use number:mask, date:mask or the name "
                                      "of a display format such as amount)")
                           .arg(text));
}

QString TReportDisplayFormat::ToText() const {
    switch (Kind) {
    case TKind::Number:
        return QStringLiteral("number:") + Mask;
    case TKind::Date:
        return QStringLiteral("date:") + Mask;
    case TKind::Display:
        return Mask;
    case TKind::None:
        break;
    }
    return {};
}

QString TReportDisplayFormat::Apply(const TReportValue& value, const TReportFormatSettings& formats) const {
    using TValueKind = TReportValue::TKind;
    if (Kind == TKind::Number && value.IsNumber()) return FormatReportNumber(value.AsNumber(), Mask, formats);
    const bool isDate = value.Kind() == TValueKind::Date || value.Kind() == TValueKind::DateTime ||
                        value.Kind() == TValueKind::Time;
    if (Kind == TKind::Date && isDate) return FormatReportDate(value, Mask);
    if (Kind == TKind::Display) {
        const TNamedDisplayFormat* named = FindNamedDisplayFormat(Mask);
        const QString& format = formats.Display.*(named->Format);
        if (!named->ForDates && value.IsNumber())
            return FormatDisplayNumber(format, value.AsNumber(), formats);
        if (named->ForDates && isDate) return FormatDateTime(format, value.AsDateTime());
    }
    return value.DisplayText(formats);
}

TReportTextExpression TReportTextExpression::Parse(const QString& text) {
    TReportTextExpression result;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == u'[' || c == u']') && doubled) {
            literal += c;
            i += 2;
        } else if (c == u'[') {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] != u']') {
                if (text[j] == u'\'' || text[j] == u'"')
                    ReadQuoted(text, j);
                else
                    ++j;
            }
            if (j >= text.size())
                throw EReportError(QStringLiteral("A '[' is not closed in the report text \"%1\"").arg(text));
            if (!literal.isEmpty()) result.FParts.push_back({literal, {}});
            literal.clear();
            result.FParts.push_back({QString(), TReportExpression::Parse(text.mid(i + 1, j - i - 1))});
            i = j + 1;
        } else {
            literal += c;
            ++i;
        }
    }
    if (!literal.isEmpty()) result.FParts.push_back({literal, {}});
    return result;
}

QString TReportTextExpression::Evaluate(TReportEvalContext& context,
                                        const TReportDisplayFormat& format) const {
    QString text;
    for (const TPart& part : FParts)
        text += part.Expression.IsEmpty()
                    ? part.Literal
                    : format.Apply(part.Expression.Evaluate(context), context.Formats());
    return text;
}

std::optional<TReportValue> TReportTextExpression::SingleValue(TReportEvalContext& context) const {
    if (FParts.size() != 1 || FParts[0].Expression.IsEmpty()) return std::nullopt;
    return FParts[0].Expression.Evaluate(context);
}

bool TReportTextExpression::IsConstant() const {
    return std::all_of(FParts.begin(), FParts.end(),
                       [](const TPart& part) { return part.Expression.IsEmpty(); });
}

bool TReportTextExpression::UsesName(const QString& name) const {
    return std::any_of(FParts.begin(), FParts.end(),
                       [&](const TPart& part) { return part.Expression.UsesName(name); });
}

bool TReportTextExpression::UsesNameBare(const QString& name) const {
    return std::all_of(FParts.begin(), FParts.end(), [&](const TPart& part) {
        if (!part.Expression.UsesName(name)) return true;
        const TReportExprNode* root = part.Expression.Root();
        return root->Kind == TReportExprNode::TKind::Name &&
               root->Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QStringList TReportTextExpression::Datasets() const {
    QStringList datasets;
    for (const TPart& part : FParts)
        for (const QString& dataset : part.Expression.Datasets())
            if (!datasets.contains(dataset, Qt::CaseInsensitive)) datasets.append(dataset);
    return datasets;
}

void RegisterReportFunction(const QString& name, int minArgs, int maxArgs, TReportFunction function) {
    const QString key = name.toLower();
    if (FindFunction(key) || AggregateNamed(key) || key == QLatin1String("iif"))
        throw EReportError(QStringLiteral("The report function %1 exists already").arg(name));
    Functions().insert(key, {minArgs, maxArgs, std::move(function)});
}
