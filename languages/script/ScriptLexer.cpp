#include "ScriptLexer.h"

#include <QHash>
#include <charconv>
#include <limits>

namespace Script {

namespace {

const QHash<QString, TTokenKind>& ReservedWords() {
    static const QHash<QString, TTokenKind> words = {
        {QStringLiteral("AND"), TTokenKind::And},
        {QStringLiteral("ARRAY"), TTokenKind::Array},
        {QStringLiteral("BEGIN"), TTokenKind::Begin},
        {QStringLiteral("CASE"), TTokenKind::Case},
        {QStringLiteral("CONST"), TTokenKind::Const},
        {QStringLiteral("DIV"), TTokenKind::Div},
        {QStringLiteral("DO"), TTokenKind::Do},
        {QStringLiteral("DOWNTO"), TTokenKind::Downto},
        {QStringLiteral("ELSE"), TTokenKind::Else},
        {QStringLiteral("END"), TTokenKind::End},
        {QStringLiteral("EXCEPT"), TTokenKind::Except},
        {QStringLiteral("FINALLY"), TTokenKind::Finally},
        {QStringLiteral("FOR"), TTokenKind::For},
        {QStringLiteral("FUNCTION"), TTokenKind::Function},
        {QStringLiteral("IF"), TTokenKind::If},
        {QStringLiteral("MOD"), TTokenKind::Mod},
        {QStringLiteral("NOT"), TTokenKind::Not},
        {QStringLiteral("OF"), TTokenKind::Of},
        {QStringLiteral("OR"), TTokenKind::Or},
        {QStringLiteral("PROCEDURE"), TTokenKind::Procedure},
        {QStringLiteral("PROGRAM"), TTokenKind::Program},
        {QStringLiteral("RAISE"), TTokenKind::Raise},
        {QStringLiteral("REPEAT"), TTokenKind::Repeat},
        {QStringLiteral("SHL"), TTokenKind::Shl},
        {QStringLiteral("SHR"), TTokenKind::Shr},
        {QStringLiteral("THEN"), TTokenKind::Then},
        {QStringLiteral("TO"), TTokenKind::To},
        {QStringLiteral("TRY"), TTokenKind::Try},
        {QStringLiteral("TYPE"), TTokenKind::Type},
        {QStringLiteral("UNTIL"), TTokenKind::Until},
        {QStringLiteral("VAR"), TTokenKind::Var},
        {QStringLiteral("WHILE"), TTokenKind::While},
        {QStringLiteral("XOR"), TTokenKind::Xor},
    };
    return words;
}

bool IsLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

class TLexer {
public:
    explicit TLexer(const QString& source) : FText(source) {}

    std::vector<TToken> Run() {
        std::vector<TToken> tokens;
        for (;;) {
            SkipBlanksAndComments();
            TToken token;
            token.Line = FLine;
            token.Column = Column();
            if (FPos >= FText.size()) {
                tokens.push_back(token);
                return tokens;
            }
            ReadToken(token);
            tokens.push_back(std::move(token));
        }
    }

private:
    const QString& FText;
    qsizetype FPos = 0;
    int FLine = 1;
    qsizetype FLineStart = 0;

    int Column() const { return int(FPos - FLineStart) + 1; }
    QChar At(qsizetype offset = 0) const {
        return FPos + offset < FText.size() ? FText.at(FPos + offset) : QChar();
    }
    [[noreturn]] void Fail(const QString& message, int line, int column) const {
        throw TLexError{message, line, column};
    }

    void Advance() {
        if (FText.at(FPos) == QLatin1Char('\n')) {
            ++FLine;
            FLineStart = FPos + 1;
        }
        ++FPos;
    }

    void SkipBlanksAndComments() {
        while (FPos < FText.size()) {
            QChar c = At();
            if (c.isSpace())
                Advance();
            else if (c == QLatin1Char('/') && At(1) == QLatin1Char('/'))
                while (FPos < FText.size() && At() != QLatin1Char('\n'))
                    Advance();
            else if (c == QLatin1Char('{'))
                SkipUntil(QStringLiteral("}"), 1);
            else if (c == QLatin1Char('(') && At(1) == QLatin1Char('*'))
                SkipUntil(QStringLiteral("*)"), 2);
            else
                return;
        }
    }

    void SkipUntil(const QString& closing, int openingLength) {
        const int line = FLine, column = Column();
        for (int i = 0; i < openingLength; ++i)
            Advance();
        while (FPos < FText.size() && !QStringView(FText).mid(FPos).startsWith(closing))
            Advance();
        if (FPos >= FText.size()) Fail(QStringLiteral("Unterminated comment"), line, column);
        for (qsizetype i = 0; i < closing.size(); ++i)
            Advance();
    }

    void ReadToken(TToken& token) {
        QChar c = At();
        if (IsLetter(c))
            ReadWord(token);
        else if (IsDigit(c))
            ReadNumber(token);
        else if (c == QLatin1Char('$'))
            ReadHex(token);
        else if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
            ReadString(token);
        else
            ReadSymbol(token);
    }

    void ReadWord(TToken& token) {
        qsizetype start = FPos;
        while (IsLetter(At()) || IsDigit(At()))
            ++FPos;
        token.Text = FText.mid(start, FPos - start);
        token.Kind = ReservedWords().value(token.Text.toUpper(), TTokenKind::Identifier);
    }

    void ReadNumber(TToken& token) {
        qsizetype start = FPos;
        while (IsDigit(At()))
            ++FPos;
        bool real = false;
        if (At() == QLatin1Char('.') && IsDigit(At(1))) {
            real = true;
            ++FPos;
            while (IsDigit(At()))
                ++FPos;
        }
        if ((At() == QLatin1Char('e') || At() == QLatin1Char('E')) &&
            (IsDigit(At(1)) ||
             ((At(1) == QLatin1Char('+') || At(1) == QLatin1Char('-')) && IsDigit(At(2))))) {
            real = true;
            FPos += 2;
            while (IsDigit(At()))
                ++FPos;
        }
        const QByteArray digits = FText.mid(start, FPos - start).toLatin1();
        if (real) {
            token.Kind = TTokenKind::RealLiteral;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.Real);
            if (error != std::errc() || end != digits.data() + digits.size())
                Fail(QStringLiteral("Invalid real constant"), token.Line, token.Column);
            return;
        }
        token.Kind = TTokenKind::IntegerLiteral;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.Integer);
        if (error != std::errc())
            Fail(QStringLiteral("Integer constant too large"), token.Line, token.Column);
    }

    void ReadHex(TToken& token) {
        ++FPos;
        qsizetype start = FPos;
        while (IsHexDigit(At()))
            ++FPos;
        if (FPos == start) Fail(QStringLiteral("Invalid hexadecimal constant"), token.Line, token.Column);
        quint64 value = 0;
        const QByteArray digits = FText.mid(start, FPos - start).toLatin1();
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc())
            Fail(QStringLiteral("Integer constant too large"), token.Line, token.Column);
        token.Kind = TTokenKind::IntegerLiteral;
        token.Integer = static_cast<qint64>(value);
    }

    // 'text', '' inside quotes, and #65 / #$41 pieces, all glued into one literal.
    void ReadString(TToken& token) {
        token.Kind = TTokenKind::StringLiteral;
        for (;;) {
            if (At() == QLatin1Char('\''))
                ReadQuoted(token);
            else if (At() == QLatin1Char('#'))
                ReadCharCode(token);
            else
                return;
        }
    }

    void ReadQuoted(TToken& token) {
        const int line = FLine, column = Column();
        ++FPos;
        for (;;) {
            if (FPos >= FText.size() || At() == QLatin1Char('\n') || At() == QLatin1Char('\r'))
                Fail(QStringLiteral("Unterminated string"), line, column);
            if (At() == QLatin1Char('\'')) {
                if (At(1) != QLatin1Char('\'')) {
                    ++FPos;
                    return;
                }
                ++FPos;
            }
            token.Text += At();
            ++FPos;
        }
    }

    void ReadCharCode(TToken& token) {
        const int column = Column();
        ++FPos;
        TToken code;
        if (At() == QLatin1Char('$'))
            ReadHex(code);
        else if (IsDigit(At()))
            ReadNumber(code);
        else
            Fail(QStringLiteral("Invalid character constant"), FLine, column);
        if (code.Kind != TTokenKind::IntegerLiteral || code.Integer < 0 || code.Integer > 0xFFFF)
            Fail(QStringLiteral("Invalid character constant"), FLine, column);
        token.Text += QChar(char16_t(code.Integer));
    }

    void ReadSymbol(TToken& token) {
        const char16_t next = At(1).unicode();
        const auto take = [this, &token](TTokenKind kind, int length) {
            token.Kind = kind;
            FPos += length;
        };
        switch (At().unicode()) {
        case ':':
            return next == '=' ? take(TTokenKind::Assign, 2) : take(TTokenKind::Colon, 1);
        case '<':
            if (next == '>') return take(TTokenKind::NotEqual, 2);
            return next == '=' ? take(TTokenKind::LessEqual, 2) : take(TTokenKind::Less, 1);
        case '>':
            return next == '=' ? take(TTokenKind::GreaterEqual, 2) : take(TTokenKind::Greater, 1);
        case '.':
            return next == '.' ? take(TTokenKind::DotDot, 2) : take(TTokenKind::Dot, 1);
        case '+':
            return take(TTokenKind::Plus, 1);
        case '-':
            return take(TTokenKind::Minus, 1);
        case '*':
            return take(TTokenKind::Star, 1);
        case '/':
            return take(TTokenKind::Slash, 1);
        case '=':
            return take(TTokenKind::Equal, 1);
        case '(':
            return take(TTokenKind::LeftParen, 1);
        case ')':
            return take(TTokenKind::RightParen, 1);
        case '[':
            return take(TTokenKind::LeftBracket, 1);
        case ']':
            return take(TTokenKind::RightBracket, 1);
        case ',':
            return take(TTokenKind::Comma, 1);
        case ';':
            return take(TTokenKind::Semicolon, 1);
        default:
            Fail(QStringLiteral("Illegal character '%1'").arg(At()), token.Line, token.Column);
        }
    }
};

} // namespace

std::vector<TToken> Tokenize(const QString& source) {
    return TLexer(source).Run();
}

QString Describe(TTokenKind kind) {
    switch (kind) {
    case TTokenKind::EndOfText:
        return QStringLiteral("end of script");
    case TTokenKind::Identifier:
        return QStringLiteral("identifier");
    case TTokenKind::IntegerLiteral:
    case TTokenKind::RealLiteral:
        return QStringLiteral("number");
    case TTokenKind::StringLiteral:
        return QStringLiteral("string constant");
    default:
        break;
    }
    static const QHash<TTokenKind, QString> symbols = {
        {TTokenKind::Plus, QStringLiteral("+")},         {TTokenKind::Minus, QStringLiteral("-")},
        {TTokenKind::Star, QStringLiteral("*")},         {TTokenKind::Slash, QStringLiteral("/")},
        {TTokenKind::Equal, QStringLiteral("=")},        {TTokenKind::NotEqual, QStringLiteral("<>")},
        {TTokenKind::Less, QStringLiteral("<")},         {TTokenKind::LessEqual, QStringLiteral("<=")},
        {TTokenKind::Greater, QStringLiteral(">")},      {TTokenKind::GreaterEqual, QStringLiteral(">=")},
        {TTokenKind::Assign, QStringLiteral(":=")},      {TTokenKind::LeftParen, QStringLiteral("(")},
        {TTokenKind::RightParen, QStringLiteral(")")},   {TTokenKind::LeftBracket, QStringLiteral("[")},
        {TTokenKind::RightBracket, QStringLiteral("]")}, {TTokenKind::Comma, QStringLiteral(",")},
        {TTokenKind::Semicolon, QStringLiteral(";")},    {TTokenKind::Colon, QStringLiteral(":")},
        {TTokenKind::Dot, QStringLiteral(".")},          {TTokenKind::DotDot, QStringLiteral("..")},
    };
    auto symbol = symbols.find(kind);
    if (symbol != symbols.end()) return QLatin1Char('\'') + *symbol + QLatin1Char('\'');
    for (auto word = ReservedWords().begin(); word != ReservedWords().end(); ++word)
        if (word.value() == kind) return QLatin1Char('\'') + word.key().toLower() + QLatin1Char('\'');
    return QString();
}

QString Describe(const TToken& token) {
    if (token.Kind == TTokenKind::Identifier) return QStringLiteral("identifier '%1'").arg(token.Text);
    return Describe(token.Kind);
}

} // namespace Script
