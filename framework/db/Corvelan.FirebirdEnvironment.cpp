#include "Corvelan.FirebirdEnvironment.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.RobustSharedMutexes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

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
    const QString message = FirebirdErrorText(status);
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

void DropFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword) {
    const QByteArray name = user.toUtf8();
    const QByteArray password = plainPassword.toUtf8();
    if (name.size() > 255 || password.size() > 255)
        throw Exception(QStringLiteral("The user or password is too long"));
    QByteArray dpb(1, static_cast<char>(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag).append(static_cast<char>(value.size())).append(value);
    };
    add(isc_dpb_user_name, name);
    add(isc_dpb_password, password);
    const QByteArray file = path.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_attach_database(status, 0, file.constData(), &db, static_cast<short>(dpb.size()), dpb.constData());
    if (Failed(status)) ThrowStatus(status, QStringLiteral("Cannot open %1").arg(path));
    isc_drop_database(status, &db);
    if (Failed(status)) {
        ISC_STATUS_ARRAY detachStatus{};
        if (db) isc_detach_database(detachStatus, &db);
        ThrowStatus(status, QStringLiteral("DROP DATABASE failed for %1").arg(path));
    }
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

namespace {

// An attachment of the client API to the file, detached when it goes.
class TRawAttachment {
public:
    TRawAttachment(const QString& path, const QString& user, const QString& plainPassword,
                   const QByteArray& options = QByteArray()) {
        QByteArray dpb(1, char(isc_dpb_version1));
        AddText(dpb, isc_dpb_user_name, user.toUtf8());
        if (!plainPassword.isEmpty()) AddText(dpb, isc_dpb_password, plainPassword.toUtf8());
        dpb += options;
        const QByteArray file = QFile::encodeName(path);
        ISC_STATUS_ARRAY status{};
        isc_attach_database(status, 0, file.constData(), &FHandle, static_cast<short>(dpb.size()),
                            dpb.constData());
        if (Failed(status)) ThrowStatus(status, QStringLiteral("Cannot attach to %1").arg(path));
    }
    ~TRawAttachment() {
        ISC_STATUS_ARRAY status{};
        if (FHandle) isc_detach_database(status, &FHandle);
    }
    TRawAttachment(const TRawAttachment&) = delete;
    TRawAttachment& operator=(const TRawAttachment&) = delete;

    isc_db_handle& Handle() { return FHandle; }

    static void AddText(QByteArray& dpb, char item, const QByteArray& text) {
        dpb.append(item).append(char(text.size())).append(text);
    }

private:
    isc_db_handle FHandle = 0;
};

} // namespace

bool FirebirdForcedWrites(const QString& path, const QString& user, const QString& plainPassword) {
    TRawAttachment attachment(path, user, plainPassword);
    const char items[] = {isc_info_forced_writes, isc_info_end};
    char answer[16]{};
    ISC_STATUS_ARRAY status{};
    isc_database_info(status, &attachment.Handle(), sizeof items, items, sizeof answer, answer);
    if (Failed(status)) ThrowStatus(status, QStringLiteral("Cannot read the write mode of %1").arg(path));
    if (answer[0] != isc_info_forced_writes)
        throw Exception(QStringLiteral("The engine did not tell the write mode of %1").arg(path));
    const short length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    return isc_vax_integer(answer + 3, length) != 0;
}

void SetFirebirdForcedWrites(const QString& path, bool on, const QString& user,
                             const QString& plainPassword) {
    QByteArray option;
    option.append(char(isc_dpb_force_write)).append(char(1)).append(char(on ? 1 : 0));
    TRawAttachment attachment(path, user, plainPassword, option);
}

void FlushFileToDisk(const QString& path) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw Exception(QStringLiteral("Cannot open %1").arg(path));
    const bool flushed = ::fsync(file) == 0;
    ::close(file);
    if (!flushed) throw Exception(QStringLiteral("Cannot write %1 to the disk").arg(path));
}
