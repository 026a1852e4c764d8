#include "MailMessage.h"
#include "Corvelan.Exceptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct TAddressCase {
    QString Text;
    QString Name;
    QString Address;
    QByteArray Header;
};

TEST(MailAddress, ParsesBareAndNamedForms) {
    const QList<TAddressCase> cases = {
        {"ana@example.com", "", "ana@example.com", "ana@example.com"},
        {"  Ana Ruiz <ana@example.com> ", "Ana Ruiz", "ana@example.com", "Ana Ruiz <ana@example.com>"},
        {"<ana@example.com>", "", "ana@example.com", "ana@example.com"},
        {"\"Ruiz, Ana\" <ana@example.com>", "Ruiz, Ana", "ana@example.com",
         "\"Ruiz, Ana\" <ana@example.com>"},
        {"\"Say \\\"hi\\\"\" <ana@example.com>", "Say \"hi\"", "ana@example.com",
         "\"Say \\\"hi\\\"\" <ana@example.com>"},
        {"Núñez <n@example.com>", "Núñez", "n@example.com", "=?UTF-8?B?TsO6w7Fleg==?= <n@example.com>"},
    };
    for (const TAddressCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const TMailAddress address = ParseMailAddress(c.Text);
        EXPECT_EQ(address.Name, c.Name);
        EXPECT_EQ(address.Address, c.Address);
        EXPECT_EQ(address.HeaderText(), c.Header);
    }
}

TEST(MailAddress, RefusesTextsWithoutAUsableAddress) {
    const QStringList refused = {"",
                                 "ana",
                                 "ana@",
                                 "ana smith@example.com",
                                 "Ana <ana@example.com",
                                 "ana@example.com\r\nRCPT TO:<x@example.com>",
                                 "Ana\n <ana@example.com>",
                                 "<ana@example.com> <b@example.com>"};
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(ParseMailAddress(text), Exception);
    }
}

TEST(MailAddress, ListSplitsOnlyAtSeparatingCommas) {
    const QList<TMailAddress> list = ParseMailAddressList(
        QStringLiteral(" a@example.com,, \"Ruiz, Ana\" <ana@example.com> ,<b@example.com>, "));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Address, QStringLiteral("a@example.com"));
    EXPECT_EQ(list[1].Name, QStringLiteral("Ruiz, Ana"));
    EXPECT_EQ(list[2].Address, QStringLiteral("b@example.com"));
    EXPECT_TRUE(ParseMailAddressList(QStringLiteral("  ")).isEmpty());
}

QByteArray HeaderSection(const QByteArray& message) {
    return message.left(message.indexOf("\r\n\r\n"));
}

TEST(MailMessage, LongTextsStayWithinTheLineLimits) {
    TMailMessage message;
    message.From = ParseMailAddress(QStringLiteral("a@example.com"));
    message.To = {ParseMailAddress(QStringLiteral("b@example.com"))};
    message.Subject = QString(40, QChar(0x00F1)) + QStringLiteral(" and 😀 after forty eñes");
    const QString longLine = QString(1200, QLatin1Char('x'));
    message.Body = QStringLiteral("first\n") + longLine;

    const QByteArray text = message.Build();

    for (const QByteArray& line : text.split('\n'))
        EXPECT_LE(line.size(), 999);
    static const QRegularExpression encodedWord(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QByteArray subject;
    const QString headers = QString::fromLatin1(HeaderSection(text));
    for (auto it = encodedWord.globalMatch(headers); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_LE(match.capturedLength(0), 75);
        // Every word decodes on its own: no character is split between two words.
        const QByteArray part = QByteArray::fromBase64(match.captured(1).toLatin1());
        EXPECT_EQ(QString::fromUtf8(part).toUtf8(), part);
        subject += part;
    }
    EXPECT_EQ(QString::fromUtf8(subject), message.Subject);
    EXPECT_TRUE(headers.contains(QStringLiteral("Content-Transfer-Encoding: base64")));
    const QByteArray body = text.mid(text.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QByteArray::fromBase64(body), ("first\r\n" + longLine + "\r\n").toUtf8());
}

} // namespace
