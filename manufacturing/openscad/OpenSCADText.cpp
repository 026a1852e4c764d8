#include "OpenSCADText.h"

#include <QRegularExpression>

namespace OpenSCADText {

QString Measure(TFixed AValue) {
    return ScaledDecimal::Format(AValue.ToScaled(2), 2);
}

TFixed FromComputed(double AValue) {
    return TFixed::FromDouble(AValue);
}

QString Identifier(const QString& AText) {
    QString result = AText;
    for (QChar& c : result)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber()))) c = u'_';
    return result;
}

QString VariableName(const QString& AName) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]*[A-Za-z_][A-Za-z0-9_]*$"));
    if (valid.match(AName).hasMatch()) return AName;
    const QString name = Identifier(AName);
    // Digits alone read as a number.
    return valid.match(name).hasMatch() ? name : u'_' + name;
}

QString Quoted(const QString& AValue) {
    QString result;
    result.reserve(AValue.size());
    for (const QChar c : AValue) {
        if (c == u'\r') continue;
        if (c == u'\n') {
            result += QStringLiteral("\\n");
            continue;
        }
        if (c == u'"' || c == u'\\') result += u'\\';
        result += c;
    }
    return result;
}

QString InComment(const QString& AText) {
    QString result = AText;
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(u'\r', u' ').replace(u'\n', u' ');
    while (result.contains(QStringLiteral("*/")))
        result.replace(QStringLiteral("*/"), QStringLiteral("* /"));
    return result;
}

QString Padded(const QString& AText, int AWidth) {
    return AText.size() >= AWidth ? AText : AText + QString(AWidth - AText.size(), u' ');
}

QStringList LinesOf(const QString& AText) {
    QString text = AText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray FileBytes(const QStringList& ALines) {
    QByteArray bytes;
    for (const QString& line : ALines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace OpenSCADText

namespace OpenSCADText {

QString Filled(const QString& AFormat, std::initializer_list<QString> AValues) {
    QString result;
    result.reserve(AFormat.size() + 16 * int(AValues.size()));
    auto value = AValues.begin();
    for (qsizetype i = 0; i < AFormat.size(); ++i) {
        const QChar c = AFormat.at(i);
        if (c == u'%' && i + 1 < AFormat.size() && value != AValues.end()) {
            const QChar kind = AFormat.at(i + 1);
            if (kind == u'f' || kind == u's' || kind == u'd') {
                result += *value++;
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace OpenSCADText
