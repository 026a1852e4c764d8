#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ExceptionGuard.h"

#include <QString>
#include <QStringList>

#include <memory>

class TIssueReportingOrm;
class TSendMailController;
class TSetup;

// The logged user's outgoing mail settings as the user configuration holds them
// (the password in clear, as the mail client needs it).
struct TUserMailAccount {
    bool Checked = false; // a test mail went through
    QString From;
    QString CC;
    QString Host;
    int Port = 25;
    QString User;
    QString Password;
};

// What the issue report shows and mails: the failure as a record, the fixed-layout
// text with the login, connection and failure data (never a password), and the mail.
namespace IssueReporting {

// The text after the message's last "]" (the blank after it stays); the whole text
// when it has none.
QString MessageAfterTags(const QString& AMessage);

// A posted record of the failure.
std::unique_ptr<TIssueReportingOrm> IssueFromFailure(const TFailureReport& AFailure,
                                                     const TDisplayFormats& AFormats);

// The fixed-layout lines: login, system and enterprise connection, failure.
QStringList IssueText(const TSetup& ASetup, const TIssueReportingOrm& AIssue);

// The maker's support mailbox, an installation setting.
QString SupportAddress();

// The mail body: a notice, what the user wrote and the fixed-layout text.
QString MailBody(const QString& ADescription, const QString& AReplyTo, const QStringList& AIssueText);

// Fills a mail sender with the support recipient, the subject, the body and the
// user's account.
void PrepareMail(TSendMailController& AMail, const TUserMailAccount& AAccount, const QString& ASubject,
                 const QString& ABody);

} // namespace IssueReporting
