#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Encode, RoundTripsRepresentableTexts) {
    const QString sixtyFour = QString(64, QLatin1Char('x'));
    const QStringList texts = {QString(),
                               QStringLiteral("a"),
                               QStringLiteral("masterkey"),
                               sixtyFour,
                               QStringLiteral("Ñandú-ÀÉÎõü ß þa"),
                               QStringLiteral("#65#66"),
                               QStringLiteral("with blanks and 'quotes' \"#\" ; = ,"),
                               QString(QChar(0x01)) + QChar(0xFE)};
    const QRegularExpression decimalForm(QStringLiteral("^(#[0-9]+)+$"));
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString encoded = TEncode().Encode(text);
        EXPECT_EQ(TEncode().Decode(encoded), text);
        // A text already in decimal form is read as such and comes out as characters.
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(decimalForm.match(encoded).hasMatch()) << encoded.toStdString();
            EXPECT_NE(encoded, text);
        }
    }
}

TEST(Encode, EmptyStaysEmpty) {
    EXPECT_EQ(TEncode().Encode(QString()), QString());
    EXPECT_EQ(TEncode().Decode(QString()), QString());
}

TEST(Encode, RefusesTextsThatWouldComeBackMangled) {
    const QStringList refused = {QString(65, QLatin1Char('x')), QStringLiteral("中文"),
                                 QStringLiteral("#abc"), QString(QChar(0xFF)), QStringLiteral("euro €")};
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(TEncode().Encode(text), Exception);
    }
}

TEST(Encode, DecodeOfCharactersWritesDecimalForm) {
    // Decoding a text not in decimal form runs the steps on characters and writes digits.
    const QString decoded = TEncode().Decode(QStringLiteral("abc"));
    EXPECT_TRUE(decoded.startsWith(QLatin1Char('#')));
}

TEST(Encode, MoveNumberIsClamped) {
    TEncode encoder;
    encoder.SetMoveNumber(250);
    EXPECT_EQ(encoder.MoveNumber(), 100);
    encoder.SetMoveNumber(-250);
    EXPECT_EQ(encoder.MoveNumber(), -100);
}
