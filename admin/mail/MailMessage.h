#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One mailbox: a bare address, or a display name with the address.
struct TMailAddress {
    QString Name;
    QString Address;

    // The mailbox as a header writes it ("Name <a@b>" with the name quoted or
    // encoded as needed).
    QByteArray HeaderText() const;
};

// "a@b", "Name <a@b>" or "\"Last, First\" <a@b>". Throws Exception for a text that
// holds no usable address or characters that could break the mail's headers.
TMailAddress ParseMailAddress(const QString& text);

// Addresses separated by commas (a comma inside quotes or angle brackets does not
// separate); blank entries are ignored.
QList<TMailAddress> ParseMailAddressList(const QString& text);

struct TMailAttachment {
    QString FileName;
    QByteArray Content;
};

// A plain-text UTF-8 mail as it goes to the server: headers and body with CRLF line
// ends; a multipart message whose first part is the body when there are attachments.
struct TMailMessage {
    TMailAddress From;
    QList<TMailAddress> To;
    QList<TMailAddress> Cc;
    QString Subject;
    QString Body;
    QList<TMailAttachment> Attachments;
    QDateTime Date = QDateTime::currentDateTime();

    QByteArray Build() const;
};
