#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace Script {

enum class TTokenKind {
    EndOfText,
    Identifier,
    IntegerLiteral,
    RealLiteral,
    StringLiteral,
    // Symbols
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Assign,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Comma,
    Semicolon,
    Colon,
    Dot,
    DotDot,
    // Reserved words
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End,
    Except,
    Finally,
    For,
    Function,
    If,
    Mod,
    Not,
    Of,
    Or,
    Procedure,
    Program,
    Raise,
    Repeat,
    Shl,
    Shr,
    Then,
    To,
    Try,
    Type,
    Until,
    Var,
    While,
    Xor
};

struct TToken {
    TTokenKind Kind = TTokenKind::EndOfText;
    QString Text; // identifiers as written, string literals decoded
    qint64 Integer = 0;
    double Real = 0;
    int Line = 1;
    int Column = 1;
};

struct TLexError {
    QString Message;
    int Line;
    int Column;
};

// Splits a script into tokens; throws TLexError on the first malformed one.
std::vector<TToken> Tokenize(const QString& source);

// "'begin'", "';'", "identifier" ... for messages.
QString Describe(TTokenKind kind);
QString Describe(const TToken& token);

} // namespace Script
