#include "MailMessage.h"

#include "Corvelan.Exceptions.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

namespace {

const QByteArray CRLF = QByteArrayLiteral("\r\n");
// Longest line that 8bit transfer encoding may carry (RFC 5322).
constexpr qsizetype MaxLineOctets = 998;
// Base64 payload of one encoded word, so that "=?UTF-8?B?...?=" stays within 75.
constexpr qsizetype EncodedWordBytes = 45;

bool HasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

bool IsPrintableAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

QString WithoutLineBreaks(QString text) {
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1F\\x7F]+"));
    return text.replace(controls, QStringLiteral(" "));
}

// RFC 2047 encoded words, never splitting a character between two words.
QList<QByteArray> EncodedWords(const QString& text) {
    QList<QByteArray> words;
    QByteArray chunk;
    for (const uint codePoint : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1).toUtf8();
        if (chunk.size() + bytes.size() > EncodedWordBytes) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || words.isEmpty()) words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words;
}

QByteArray EncodedPhrase(const QString& text) {
    return EncodedWords(text).join(CRLF + ' ');
}

QByteArray QuotedString(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return '"' + escaped.toLatin1() + '"';
}

QByteArray DisplayName(const QString& name) {
    static const QRegularExpression atomText(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~ -]*$"));
    if (!IsPrintableAscii(name)) return EncodedPhrase(name);
    return atomText.match(name).hasMatch() ? name.toLatin1() : QuotedString(name);
}

QByteArray SubjectText(const QString& subject) {
    const QString clean = WithoutLineBreaks(subject);
    if (IsPrintableAscii(clean) && clean.size() <= 900) return clean.toLatin1();
    return EncodedPhrase(clean);
}

QByteArray AddressListText(const QList<TMailAddress>& addresses) {
    QList<QByteArray> parts;
    for (const TMailAddress& address : addresses)
        parts << address.HeaderText();
    return parts.join(',' + CRLF + ' ');
}

QString DomainOf(const QString& address) {
    return address.section(QLatin1Char('@'), -1);
}

QByteArray Header(const char* name, const QByteArray& value) {
    return QByteArray(name) + ": " + value + CRLF;
}

QByteArray CommonHeaders(const TMailMessage& message) {
    QByteArray headers = Header("From", message.From.HeaderText());
    if (!message.To.isEmpty()) headers += Header("To", AddressListText(message.To));
    if (!message.Cc.isEmpty()) headers += Header("Cc", AddressListText(message.Cc));
    headers += Header("Subject", SubjectText(message.Subject));
    headers += Header("Date", message.Date.toString(Qt::RFC2822Date).toLatin1());
    headers += Header("Message-ID", "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
                                        "@" + DomainOf(message.From.Address).toUtf8() + ">");
    headers += Header("MIME-Version", "1.0");
    return headers;
}

QByteArray Base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + CRLF;
    return lines;
}

// The body with CRLF line ends; 8bit unless a line is too long for it.
QByteArray TextPart(const QString& body) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QList<QByteArray> lines;
    bool fitsEightBit = true;
    for (const QString& line : body.split(lineBreak)) {
        lines << line.toUtf8();
        fitsEightBit = fitsEightBit && lines.last().size() <= MaxLineOctets;
    }
    const QByteArray text = lines.join(CRLF) + CRLF;
    QByteArray part = Header("Content-Type", "text/plain; charset=UTF-8");
    if (fitsEightBit) return part + Header("Content-Transfer-Encoding", "8bit") + CRLF + text;
    return part + Header("Content-Transfer-Encoding", "base64") + CRLF + Base64Lines(text);
}

QByteArray FileNameParameters(const QString& fileName) {
    if (IsPrintableAscii(fileName) && !fileName.contains(QLatin1Char('"')) &&
        !fileName.contains(QLatin1Char('\\')))
        return "filename=\"" + fileName.toLatin1() + "\"";
    return "filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

QByteArray AttachmentPart(const TMailAttachment& attachment) {
    const QString mimeType =
        QMimeDatabase().mimeTypeForFile(attachment.FileName, QMimeDatabase::MatchExtension).name();
    return Header("Content-Type", mimeType.toLatin1()) + Header("Content-Transfer-Encoding", "base64") +
           Header("Content-Disposition", "attachment; " + FileNameParameters(attachment.FileName)) + CRLF +
           Base64Lines(attachment.Content);
}

QByteArray MultipartBody(const TMailMessage& message) {
    const QByteArray boundary = "=_part_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray body = Header("Content-Type", "multipart/mixed; boundary=\"" + boundary + "\"") + CRLF +
                      "This is a multi-part message in MIME format." + CRLF;
    // The line break before each delimiter belongs to the delimiter, not to the part.
    body += "--" + boundary + CRLF + TextPart(message.Body);
    for (const TMailAttachment& attachment : message.Attachments)
        body += CRLF + "--" + boundary + CRLF + AttachmentPart(attachment);
    return body + CRLF + "--" + boundary + "--" + CRLF;
}

// Splits at commas that stand outside quotes and angle brackets.
QStringList SplitAddressList(const QString& text) {
    QStringList parts(QString{});
    bool quoted = false;
    int angle = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && quoted && i + 1 < text.size()) {
            parts.last() += c;
            parts.last() += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('<'))
            ++angle;
        else if (!quoted && c == QLatin1Char('>'))
            angle = qMax(0, angle - 1);
        if (c == QLatin1Char(',') && !quoted && angle == 0)
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// The display name without its quotes; an unquoted name may not hold angle brackets.
QString UnquotedName(QString name, const QString& text) {
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
        return name.mid(1, name.size() - 2).replace(escaped, QStringLiteral("\\1"));
    }
    if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>')))
        throw Exception(QStringLiteral("\"%1\" is not a valid mail address.").arg(text));
    return name;
}

void CheckAddress(const QString& address, const QString& text) {
    static const QRegularExpression mailbox(
        QStringLiteral("^[^\\s<>()\\[\\],;:\"@\\\\]+@[^\\s<>()\\[\\],;:\"@\\\\]+$"));
    if (!mailbox.match(address).hasMatch())
        throw Exception(QStringLiteral("\"%1\" is not a valid mail address.").arg(text));
}

} // namespace

QByteArray TMailAddress::HeaderText() const {
    if (Name.isEmpty()) return Address.toUtf8();
    return DisplayName(Name) + " <" + Address.toUtf8() + ">";
}

TMailAddress ParseMailAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (HasControlCharacter(trimmed))
        throw Exception(
            QStringLiteral("\"%1\" is not a valid mail address.").arg(WithoutLineBreaks(trimmed)));
    TMailAddress result;
    static const QRegularExpression named(QStringLiteral("^(.*)<([^<>]*)>$"));
    const QRegularExpressionMatch match = named.match(trimmed);
    if (match.hasMatch()) {
        result.Name = UnquotedName(match.captured(1), trimmed);
        result.Address = match.captured(2).trimmed();
    } else {
        result.Address = trimmed;
    }
    CheckAddress(result.Address, trimmed);
    return result;
}

QList<TMailAddress> ParseMailAddressList(const QString& text) {
    QList<TMailAddress> addresses;
    for (const QString& part : SplitAddressList(text))
        if (!part.trimmed().isEmpty()) addresses << ParseMailAddress(part);
    return addresses;
}

QByteArray TMailMessage::Build() const {
    const QByteArray headers = CommonHeaders(*this);
    if (Attachments.isEmpty()) return headers + TextPart(Body);
    return headers + MultipartBody(*this);
}
