#include "FormulaTestSupport.h"

#include "MPCompiler.h"
#include "MPConvert.h"

#include <QStringList>

QString DescribeResult(const TMathParser& parser) {
    const TccElement* result = parser.Result();
    if (!result) return QStringLiteral("none");
    if (const auto* v = result->Get<TccEInteger>()) return QStringLiteral("int:") + QString::number(v->Value);
    if (const auto* v = result->Get<TccEFloat>())
        return QStringLiteral("float:") + FloatToStrGeneral(v->Value);
    if (const auto* v = result->Get<TccEString>()) return QStringLiteral("text:") + v->Value;
    if (const auto* v = result->Get<TccEBoolean>())
        return v->Value ? QStringLiteral("bool:TRUE") : QStringLiteral("bool:FALSE");
    if (const auto* v = result->Get<TccEError>()) return QStringLiteral("error:") + v->GetError();
    return QStringLiteral("unexpected element");
}

QString Outcome(TMathParser& parser, const QString& formula) {
    parser.SetFormula(formula);
    if (!parser.Evaluate()) return QStringLiteral("fail:") + parser.AsError();
    return DescribeResult(parser);
}

QString Outcome(const QString& formula) {
    TMathParser parser;
    return Outcome(parser, formula);
}

QString Failure(TccErrorKind kind) {
    return QStringLiteral("fail:") + TccEError::GetError(kind);
}

namespace {

QString DescribeToken(const TMathParser& parser, const TccElement& element) {
    if (const auto* op = element.Get<TccEOperator>()) {
        const OpElement& row = OpRow(op->Index);
        return row.Flags == ALeftUnaryOperator && row.Token.size() == 1 ? u'u' + row.Token.toString()
                                                                        : row.Token.toString();
    }
    if (const auto* counter = element.Get<TccECounter>()) return u'#' + QString::number(counter->Value);
    if (const auto* variable = element.Get<TccEVariable>()) return parser.Variables().At(variable->Index).ID;
    if (const auto* text = element.Get<TccEString>()) return u'"' + text->Value + u'"';
    if (const auto* v = element.Get<TccEInteger>()) return QString::number(v->Value);
    if (const auto* v = element.Get<TccEFloat>()) return FloatToStrGeneral(v->Value);
    if (const auto* v = element.Get<TccEBoolean>())
        return v->Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return QStringLiteral("ERROR");
}

} // namespace

QString DescribeRPN(const TMathParser& parser) {
    QStringList tokens;
    for (const TccElement& element : parser.RPNList())
        tokens << DescribeToken(parser, element);
    return tokens.join(u' ');
}
