#pragma once

#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"

#include <QDateTime>

#include <memory>

// An enterprise database with the report tables and the tables that refer to reports, and a
// second database standing in for the remote reports database (REPORTS_EN, named in the
// installation settings). MASTER is logged in, in English.
class StartUpFixture {
public:
    StartUpFixture();
    ~StartUpFixture();

    EnterpriseTables Local;
    EnterpriseTables Remote;
    std::unique_ptr<TSetup> AppSetup;

    // A remote report of the group (added to the remote groups when missing).
    void AddRemoteReport(const QString& group, const QString& name, const QDateTime& modified,
                         const QString& description = QStringLiteral("Remote"),
                         const QByteArray& report = QByteArray());
    void SetLocalModified(const QString& name, const QDateTime& modified);
    // Column values of one local report, as text.
    QString LocalValue(const QString& name, const QString& column);
    static QDateTime Day(int day) { return QDateTime(QDate(2024, 5, day), QTime(10, 0)); }
};
