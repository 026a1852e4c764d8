#include "Corvelan.FirebirdEnvironment.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.RobustSharedMutexes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <ibase.h>

namespace {

const char* const RootEntries[] = {"plugins", "intl", "lib", "firebird.msg", "plugins.conf"};

QString SystemRoot() {
    return InstallationSettings::Text(QStringLiteral("Firebird/SystemRoot"),
                                      QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"));
}

bool IsUsableRoot(const QString& root) {
    return !root.isEmpty() && QFileInfo::exists(QDir(root).filePath(QStringLiteral("firebird.conf"))) &&
           QFileInfo::exists(QDir(root).filePath(QStringLiteral("plugins")));
}

QString QuotedLiteral(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

} // namespace

// The resource lives in a static library: without this reference the linker drops it.
static void InitFirebirdResource() {
    Q_INIT_RESOURCE(framework);
}

namespace FirebirdEnvironment {

void BuildRoot(const QString& root) {
    InitFirebirdResource();
    QDir dir(root);
    if (!dir.mkpath(QStringLiteral(".")))
        throw Exception(QStringLiteral("Cannot create the Firebird folder %1").arg(root));
    // A root built by an earlier version gets this version's settings.
    const QString conf = dir.filePath(QStringLiteral("firebird.conf"));
    QFile source(QStringLiteral(":/firebird/firebird.conf"));
    if (!source.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The program's firebird.conf is missing"));
    const QByteArray settings = source.readAll();
    QFile current(conf);
    if (!current.open(QIODevice::ReadOnly) || current.readAll() != settings) {
        current.close();
        QSaveFile target(conf);
        if (!target.open(QIODevice::WriteOnly) || target.write(settings) < 0 || !target.commit())
            throw Exception(QStringLiteral("Cannot write %1").arg(conf));
    }
    for (const char* entry : RootEntries) {
        const QString link = dir.filePath(QString::fromLatin1(entry));
        const QString target = QDir(SystemRoot()).filePath(QString::fromLatin1(entry));
        if (!QFileInfo(link).exists() && QFileInfo::exists(target)) {
            QFile::remove(link); // a dangling link
            QFile::link(target, link);
        }
    }
}

QString Prepare(const QString& programFolder) {
    QStringList candidates;
    const QString fromEnvironment = qEnvironmentVariable("FIREBIRD");
    if (!fromEnvironment.isEmpty()) candidates << fromEnvironment;
    candidates << QDir(programFolder).filePath(QStringLiteral("firebird"))
               << QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../firebird")));
    QString root;
    for (const QString& candidate : candidates)
        if (IsUsableRoot(candidate)) {
            root = candidate;
            break;
        }
    if (root.isEmpty()) {
        root = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                   .filePath(QStringLiteral("Corvelan/firebird"));
        BuildRoot(root);
    }
    root = QFileInfo(root).absoluteFilePath();
    qputenv("FIREBIRD", QFile::encodeName(root));
    if (!RobustSharedMutexes::Active())
        qWarning("The Firebird engine's lock table is not protected: a program killed while using a "
                 "database can stop the others. The program is not linked as it should be.");
    return root;
}

} // namespace FirebirdEnvironment

namespace {

bool Failed(const ISC_STATUS* status) {
    return status[0] == 1 && status[1] != 0;
}

// The engine's text of a failure, or the fallback when it has none.
[[noreturn]] void ThrowStatus(const ISC_STATUS* status, const QString& fallback) {
    QString message;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
        if (!message.isEmpty()) message += QStringLiteral(" - ");
        message += QString::fromLocal8Bit(buffer);
    }
    throw Exception(message.isEmpty() ? fallback : message);
}

// Runs CREATE DATABASE and leaves the new database attached to `db`.
void CreateAttached(isc_db_handle& db, const QString& path, const QString& user, const QString& plainPassword,
                    int pageSize, const QString& characterSet = QStringLiteral("UTF8")) {
    static const QRegularExpression CharacterSetName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!CharacterSetName.match(characterSet).hasMatch())
        throw Exception(QStringLiteral("Unknown character set %1").arg(characterSet));
    QString statement =
        QStringLiteral("CREATE DATABASE %1 USER %2").arg(QuotedLiteral(path), QuotedLiteral(user));
    if (!plainPassword.isEmpty())
        statement += QStringLiteral(" PASSWORD %1").arg(QuotedLiteral(plainPassword));
    statement += QStringLiteral(" PAGE_SIZE %1 DEFAULT CHARACTER SET %2").arg(pageSize).arg(characterSet);

    const QByteArray sql = statement.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_tr_handle transaction = 0;
    isc_dsql_execute_immediate(status, &db, &transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
    if (Failed(status)) ThrowStatus(status, QStringLiteral("CREATE DATABASE failed for %1").arg(path));
}

} // namespace

void CreateFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword,
                            int pageSize, const QString& characterSet) {
    isc_db_handle db = 0;
    CreateAttached(db, path, user, plainPassword, pageSize, characterSet);
    ISC_STATUS_ARRAY status{};
    isc_detach_database(status, &db);
}

void CreateAndDropFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword,
                                   int pageSize) {
    isc_db_handle db = 0;
    CreateAttached(db, path, user, plainPassword, pageSize);
    ISC_STATUS_ARRAY status{};
    isc_drop_database(status, &db);
    if (Failed(status)) {
        ISC_STATUS_ARRAY detachStatus{};
        if (db) isc_detach_database(detachStatus, &db);
        ThrowStatus(status, QStringLiteral("DROP DATABASE failed for %1").arg(path));
    }
}
