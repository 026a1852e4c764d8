#include "Corvelan.ShuttleFiles.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IniFile.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.IntlShuttleRequest.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

const std::array<const char*, 14> AuxiliaryFlagKeys{
    "CURRENCIES",       "ACTIVITIES",   "ADDRESS_TYPES", "SUPPLIER_TYPES", "CUSTOMER_TYPES", "PAYMENT_FORMS",
    "DISCOUNTS",        "ZONES",        "ROUTES",        "CATEGORIES",     "CONTRACT_TYPES", "EVENT_TYPES",
    "BANKS_ENTERPRISE", "PRICE_SCHEMAS"};
const std::array<const char*, 7> SheetFlagKeys{"CUSTOMERS",  "SUPPLIERS",  "AGENTS", "WORKERS",
                                               "TRANSPORTS", "WAREHOUSES", "SERIES"};
const std::array<const char*, 7> SheetCountKeys{"QTY_CUSTOMERS", "QTY_SUPPLIERS",  "QTY_AGENTS",
                                                "QTY_WORKERS",   "QTY_TRANSPORTS", "QTY_WAREHOUSES",
                                                "QTY_SERIES"};
const std::array<const char*, 9> DocumentFlagKeys{"BDG_SLS", "BDG_PRS", "ORD_SLS", "ORD_PRS", "ORD_MNF",
                                                  "DLN_SLS", "DLN_PRS", "INV_SLS", "INV_PRS"};
const std::array<const char*, 9> DocumentCountKeys{"QTY_BDG_SLS", "QTY_BDG_PRS", "QTY_ORD_SLS",
                                                   "QTY_ORD_PRS", "QTY_ORD_MNF", "QTY_DLN_SLS",
                                                   "QTY_DLN_PRS", "QTY_INV_SLS", "QTY_INV_PRS"};

namespace {

const QString Shuttle = QStringLiteral("SHUTTLE");
const QString RequestPrefix = QStringLiteral("Shuttle");
const QString AnswerPrefix = QStringLiteral("CHECK_FILE");
const QString Check = QStringLiteral("CHECK");
const QString Version = QStringLiteral("VERSION");
constexpr int ExitGraceMs = 10000;

QString Key(const char* name) {
    return QString::fromLatin1(name);
}

QList<QPair<QString, QString>> KeyValues(const TShuttleRequestKeys& keys) {
    const QString password = keys.Password.isEmpty() ? QString() : EncodePassword(keys.Password);
    return {{"Password", password},      {"Operation", keys.Operation}, {"HostName", keys.HostName},
            {"Database", keys.Database}, {"UserName", keys.UserName},   {"DataFolder", keys.DataFolder},
            {"EntCode", keys.EntCode},   {"EntName", keys.EntName},     {"Language", keys.Language},
            {"DBType", keys.DBType},     {"DBSubType", keys.DBSubType}};
}

void WriteKeys(TIniFile& ini, const TShuttleRequestKeys& keys) {
    for (const auto& [name, value] : KeyValues(keys))
        ini.WriteString(Shuttle, name, value);
}

template <std::size_t N>
void WriteTexts(TIniFile& ini, const std::array<const char*, N>& keys, const std::array<QString, N>& texts) {
    for (std::size_t i = 0; i < N; ++i)
        ini.WriteString(Shuttle, Key(keys[i]), texts[i]);
}

template <std::size_t N>
void WriteFlags(TIniFile& ini, const std::array<const char*, N>& keys, const std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i)
        ini.WriteString(Shuttle, Key(keys[i]), flags[i] ? QStringLiteral("Y") : QStringLiteral("N"));
}

template <std::size_t N>
void WriteCounts(TIniFile& ini, const std::array<const char*, N>& keys, const std::array<int, N>& counts) {
    for (std::size_t i = 0; i < N; ++i)
        ini.WriteString(Shuttle, Key(keys[i]), QString::number(counts[i]));
}

template <std::size_t N>
void ReadFlags(const TIniFile& ini, const std::array<const char*, N>& keys, std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = ini.ReadString(Shuttle, Key(keys[i]), QStringLiteral("N")) == QLatin1String("Y");
}

template <std::size_t N>
void ReadCounts(const TIniFile& ini, const std::array<const char*, N>& keys, std::array<int, N>& counts) {
    for (std::size_t i = 0; i < N; ++i)
        counts[i] = ini.ReadInteger(Shuttle, Key(keys[i]), -1);
}

bool ProcessRuns(qint64 AProcess) {
    return AProcess > 0 && (::kill(static_cast<pid_t>(AProcess), 0) == 0 || errno == EPERM);
}

int SettingMs(const char* name, int defaultSeconds) {
    return 1000 * InstallationSettings::Integer(QString::fromLatin1(name), defaultSeconds);
}

QString ProcessOutput(QProcess& process) {
    return QString::fromUtf8(process.readAllStandardError()).trimmed();
}

TShuttleRunResult Failed(TShuttleRunEnd end, const QString& error, int exitCode = -1,
                         const QString& output = QString()) {
    return TShuttleRunResult{false, exitCode, error, end, output};
}

// What the program said itself (its lines begin with its name, which goes), without the
// notes of the libraries it uses; the whole output when it said nothing itself.
QString WithoutProgramName(const QString& output) {
    static const QString prefix = QStringLiteral("CorvelanDBShuttle: ");
    QStringList own;
    bool inOwn = false;
    for (const QString& line : output.split(u'\n')) {
        // A message of several lines: what follows its first line goes with it.
        if (line.startsWith(prefix)) {
            own << line.mid(prefix.size());
            inOwn = true;
        } else if (inOwn) {
            own << line;
        }
    }
    return own.isEmpty() ? output.trimmed() : own.join(u'\n').trimmed();
}

constexpr int RepaintSliceMs = 100;

// Up to `msec` or until the program ends. No event loop runs meanwhile: with
// KeepWindowsAlive only the program's own repaints and layouts are delivered, so
// none of the caller's timers, queued slots or input handlers runs in the middle
// of its operation; they run when the caller is back in its event loop.
void WaitAWhile(QProcess& process, int msec, const TShuttleWait& wait) {
    if (!wait.KeepWindowsAlive || !QCoreApplication::instance()) {
        process.waitForFinished(msec);
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    for (qint64 left = msec; left > 0 && process.state() != QProcess::NotRunning;
         left = msec - elapsed.elapsed()) {
        process.waitForFinished(static_cast<int>(qMin<qint64>(RepaintSliceMs, left)));
        for (const QEvent::Type type : {QEvent::LayoutRequest, QEvent::UpdateLater, QEvent::UpdateRequest})
            QCoreApplication::sendPostedEvents(nullptr, type);
    }
}

// Why the wait for the request ended early, if it did.
enum class TWaitEnd { weDone, weTimedOut, weCancelled };

// Waits while the request file exists and the program runs.
TWaitEnd WaitForRequest(QProcess& process, const QString& requestFileName, const TShuttleWait& wait) {
    const int timeout = wait.TimeoutMs > 0
                            ? wait.TimeoutMs
                            : SettingMs("Shuttle/RequestTimeoutSeconds", DefaultRequestTimeoutS);
    QElapsedTimer elapsed;
    elapsed.start();
    while (QFileInfo::exists(requestFileName) && process.state() != QProcess::NotRunning) {
        if (wait.Cancelled && wait.Cancelled()) return TWaitEnd::weCancelled;
        const qint64 left = timeout - elapsed.elapsed();
        if (left <= 0) return TWaitEnd::weTimedOut;
        WaitAWhile(process, static_cast<int>(qMin<qint64>(wait.PollMs, left)), wait);
    }
    return TWaitEnd::weDone;
}

// The names of the list, without its last `dropped` ones.
template <std::size_t N>
QStringList KeyNames(const std::array<const char*, N>& names, std::size_t dropped = 0) {
    QStringList list;
    for (std::size_t i = 0; i + dropped < N; ++i)
        list << Key(names[i]);
    return list;
}

// Every request ends with "END=<number of keys above>", written last: a file cut
// anywhere lacks it or counts fewer keys.
void SaveWhole(TIniFile& ini) {
    ini.DeleteKey(Shuttle, Key(ShuttleEndKey));
    ini.WriteString(Shuttle, Key(ShuttleEndKey), QString::number(ini.KeyCount(Shuttle)));
    ini.UpdateFile();
}

[[noreturn]] void RefuseRequest(const TIntlShuttleRequest& texts, const QString& fileName,
                                const QString& reason) {
    throw Exception(texts.TextRefused.arg(QDir::toNativeSeparators(fileName), reason));
}

// The request exactly as its writers make it: UTF-8, "[SHUTTLE]", one key=value line
// per key, each key once, and the end line last; anything else is refused whole, in the
// language the request names.
TIniFile ReadWholeRequest(const QString& fileName) {
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        const TIntlShuttleRequest texts(TLanguageLocation::en_GB);
        RefuseRequest(
            texts, fileName,
            texts.TextCannotBeRead.arg(fileName.isEmpty() ? texts.TextNoFileNamed : file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    const TIntlShuttleRequest texts(RequestLanguage(text));
    if (utf8.hasError() || text.contains(QChar(0))) RefuseRequest(texts, fileName, texts.TextNotUtf8);
    if (!text.endsWith(u'\n')) RefuseRequest(texts, fileName, texts.TextLastLineCut);
    QStringList lines = text.split(u'\n');
    lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (lines.isEmpty() ||
        lines.first().trimmed().compare(QLatin1String("[SHUTTLE]"), Qt::CaseInsensitive) != 0)
        RefuseRequest(texts, fileName, texts.TextNoSection);
    static const QRegularExpression keyValue(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=.*$"));
    QStringList seen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = keyValue.match(lines[i]);
        if (!match.hasMatch()) RefuseRequest(texts, fileName, texts.TextNotKeyValue.arg(i + 1));
        const QString name = match.captured(1).toUpper();
        if (seen.contains(name))
            RefuseRequest(texts, fileName, texts.TextRepeatedKey.arg(i + 1).arg(match.captured(1)));
        seen << name;
    }
    TIniFile ini;
    ini.LoadFromText(text);
    const QString end = Key(ShuttleEndKey);
    const bool ended = !seen.isEmpty() && seen.last() == end;
    const qsizetype keys = ended ? seen.size() - 1 : seen.size();
    if (!ended || ini.ReadString(Shuttle, end, QString()) != QString::number(keys))
        RefuseRequest(texts, fileName, texts.TextEndMissing.arg(end).arg(keys));
    return ini;
}

} // namespace

void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys) {
    TIniFile ini(FileName);
    WriteKeys(ini, Keys);
    SaveWhole(ini);
}

void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys, const QString& CD_PROFILE) {
    TIniFile ini(FileName);
    WriteKeys(ini, Keys);
    ini.WriteString(Shuttle, QStringLiteral("CD_PROFILE"), CD_PROFILE);
    SaveWhole(ini);
}

void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys,
                       const TShuttleDataChoices& Choices) {
    TIniFile ini(FileName);
    WriteKeys(ini, Keys);
    WriteFlags(ini, AuxiliaryFlagKeys, Choices.Auxiliary);
    WriteFlags(ini, SheetFlagKeys, Choices.Sheets);
    WriteCounts(ini, SheetCountKeys, Choices.SheetCounts);
    WriteFlags(ini, DocumentFlagKeys, Choices.Documents);
    WriteCounts(ini, DocumentCountKeys, Choices.DocumentCounts);
    SaveWhole(ini);
}

TShuttleDataTexts::TShuttleDataTexts() {
    Auxiliary.fill(QStringLiteral("F"));
    Sheets.fill(QStringLiteral("F"));
    Documents.fill(QStringLiteral("F"));
    SheetCounts.fill(QStringLiteral("-1"));
    DocumentCounts.fill(QStringLiteral("-1"));
}

void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys,
                       const TShuttleDataTexts& Data) {
    TIniFile ini(FileName);
    // The password after the data folder, as the data wizards order the keys.
    QList<QPair<QString, QString>> values = KeyValues(Keys);
    values.move(0, 5);
    for (const auto& [name, value] : values)
        ini.WriteString(Shuttle, name, value);
    WriteTexts(ini, AuxiliaryFlagKeys, Data.Auxiliary);
    WriteTexts(ini, SheetFlagKeys, Data.Sheets);
    WriteTexts(ini, SheetCountKeys, Data.SheetCounts);
    WriteTexts(ini, DocumentFlagKeys, Data.Documents);
    WriteTexts(ini, DocumentCountKeys, Data.DocumentCounts);
    SaveWhole(ini);
}

void DeleteShuttleFile(const QString& FileName) {
    if (QFileInfo::exists(FileName)) QFile::remove(FileName);
}

TShuttleRequest ReadShuttleRequest(const QString& FileName) {
    TShuttleRequest request;
    const TIniFile ini = ReadWholeRequest(FileName);
    const auto text = [&](const char* name) { return ini.ReadString(Shuttle, Key(name), QString()); };
    request.Password = text("Password");
    request.Operation = text("Operation");
    request.HostName = text("HostName");
    request.Database = text("Database");
    request.UserName = text("UserName");
    request.DataFolder = text("DataFolder");
    request.EntCode = text("EntCode");
    request.EntName = text("EntName");
    request.Language = text("Language");
    request.DBType = text("DBType");
    request.DBSubType = text("DBSubType");
    ReadFlags(ini, AuxiliaryFlagKeys, request.Data.Auxiliary);
    ReadFlags(ini, SheetFlagKeys, request.Data.Sheets);
    ReadCounts(ini, SheetCountKeys, request.Data.SheetCounts);
    ReadFlags(ini, DocumentFlagKeys, request.Data.Documents);
    ReadCounts(ini, DocumentCountKeys, request.Data.DocumentCounts);
    request.CD_PROFILE = ini.ReadString(Shuttle, QStringLiteral("CD_PROFILE"), QStringLiteral("ERROR"));
    const TIntlShuttleRequest texts(
        LanguageLocationFromText(request.Language).value_or(TLanguageLocation::en_GB));
    for (const QString& needed : RequiredShuttleKeys(request.Operation))
        if (!ini.ValueExists(Shuttle, needed))
            RefuseRequest(texts, FileName, texts.TextKeyMissing.arg(needed, request.Operation));
    return request;
}

QString PeekShuttleOperation(const QString& FileName) {
    try {
        return ReadShuttleRequest(FileName).Operation;
    } catch (const Exception&) {
        return QString();
    }
}

QStringList RequiredShuttleKeys(const QString& Operation) {
    const QStringList connection{"HostName", "Database", "UserName", "DataFolder",
                                 "Password", "Language", "DBType",   "DBSubType"};
    QStringList needed{QStringLiteral("Operation")};
    if (Operation == QLatin1String("CREATE_CORVELAN") || Operation == QLatin1String("CREATE_REPORTS") ||
        Operation == QLatin1String("INSERT_MNF_DATA"))
        needed << connection;
    else if (Operation == QLatin1String("CREATE_ENTERPRISE"))
        needed << connection << QStringLiteral("EntCode") << QStringLiteral("EntName");
    else if (Operation == QLatin1String("INSERT_AUX_DATA"))
        needed << connection << KeyNames(AuxiliaryFlagKeys);
    // "SERIES" and "QTY_SERIES", the last of each, serve no operation.
    else if (Operation == QLatin1String("INSERT_SHEET_DATA"))
        needed << connection << KeyNames(SheetFlagKeys, 1) << KeyNames(SheetCountKeys, 1);
    else if (Operation == QLatin1String("INSERT_DOCUMS_DATA"))
        needed << connection << KeyNames(DocumentFlagKeys) << KeyNames(DocumentCountKeys);
    else if (Operation.startsWith(QLatin1String("INSERT_INV_PROFILE_")))
        needed << connection << QStringLiteral("CD_PROFILE");
    return needed;
}

QString NewShuttleFileName(const QString& Folder) {
    static QAtomicInt runs;
    return QDir(Folder).filePath(QStringLiteral("%1_%2_%3.INI")
                                     .arg(RequestPrefix)
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++runs));
}

void RemoveLeftoverShuttleFiles(const QString& Folder) {
    static const QRegularExpression ownName(
        QStringLiteral("^(?:Shuttle|CHECK_FILE)(?:_(\\d+)_\\d+)?\\.INI$"));
    const QDir folder(Folder);
    for (const QString& name : folder.entryList({QStringLiteral("*.INI")}, QDir::Files)) {
        const QRegularExpressionMatch match = ownName.match(name);
        if (!match.hasMatch()) continue;
        const QString process = match.captured(1);
        if (!process.isEmpty() && ProcessRuns(process.toLongLong())) continue;
        QFile::remove(folder.filePath(name));
    }
}

QString AnswerFileName(const QString& RequestFileName) {
    const QFileInfo request(RequestFileName);
    const QString base = request.completeBaseName();
    const QString run = base.startsWith(RequestPrefix) ? base.mid(RequestPrefix.size()) : QString();
    return QDir(request.absolutePath()).filePath(AnswerPrefix + run + QStringLiteral(".INI"));
}

void SaveCheckVersionFile(const QString& RequestFileName) {
    TIniFile ini(AnswerFileName(RequestFileName));
    ini.WriteString(Check, Version, QString::fromLatin1(ShuttleEditionMark));
    ini.UpdateFile();
}

QString ReadCheckVersionFile(const QString& RequestFileName) {
    const QString answer = AnswerFileName(RequestFileName);
    const QString version = TIniFile(answer).ReadString(Check, Version, QStringLiteral("NOT FOUND"));
    DeleteShuttleFile(answer);
    return version;
}

TShuttleRunResult RunDBShuttle(const QString& Program, const QString& RequestFileName,
                               const TShuttleWait& Wait) {
    QProcess process;
    process.setProgram(Program);
    process.setArguments({RequestFileName});
    process.setStandardOutputFile(QProcess::nullDevice());
    // A caller that dies takes the program with it: left running, it would end the
    // request of the caller's next start as its own.
    process.setChildProcessModifier([caller = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != caller) ::_exit(1);
    });
    process.start();
    if (!process.waitForStarted())
        return Failed(TShuttleRunEnd::reNotStarted,
                      QStringLiteral("The database program \"%1\" could not be started: %2")
                          .arg(QDir::toNativeSeparators(Program), process.errorString()));
    if (const TWaitEnd end = WaitForRequest(process, RequestFileName, Wait); end != TWaitEnd::weDone) {
        process.kill();
        process.waitForFinished();
        return end == TWaitEnd::weCancelled
                   ? Failed(TShuttleRunEnd::reCancelled,
                            QStringLiteral("The database program was stopped on request."))
                   : Failed(TShuttleRunEnd::reTimedOut,
                            QStringLiteral("The database program did not finish its request in time and was "
                                           "stopped."));
    }
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(ExitGraceMs)) {
        process.kill();
        process.waitForFinished();
        return Failed(TShuttleRunEnd::reNotEnded,
                      QStringLiteral("The database program did not end after its request and was stopped."));
    }
    const QString output = ProcessOutput(process);
    if (process.exitStatus() == QProcess::CrashExit)
        return Failed(TShuttleRunEnd::reCrashed,
                      QStringLiteral("The database program stopped abnormally.\n%1").arg(output).trimmed(),
                      -1, WithoutProgramName(output));
    const int code = process.exitCode();
    if (code != 0)
        return Failed(
            TShuttleRunEnd::reFailed,
            QStringLiteral("The database program failed (exit code %1).\n%2").arg(code).arg(output).trimmed(),
            code, WithoutProgramName(output));
    if (QFileInfo::exists(RequestFileName))
        return Failed(TShuttleRunEnd::reUnfinished,
                      QStringLiteral("The database program ended without finishing the request \"%1\".")
                          .arg(QDir::toNativeSeparators(RequestFileName)),
                      code);
    return TShuttleRunResult{true, code, QString(), TShuttleRunEnd::reDone, WithoutProgramName(output)};
}

QString TShuttleVersionCheck::MismatchMessage() const {
    return QStringLiteral("DLLVersion = ") + Version + QStringLiteral("and must be ") +
           QString::fromLatin1(ShuttleEditionMark);
}

TShuttleVersionCheck CheckCorrectShuttleVersion(const QString& Program, const QString& RequestFileName) {
    TShuttleRequestKeys keys;
    keys.Operation = QStringLiteral("CHECK_VERSION");
    CreateShuttleFile(RequestFileName, keys);
    TShuttleVersionCheck check;
    check.Run = RunDBShuttle(Program, RequestFileName,
                             {VersionCheckPollMs, SettingMs("Shuttle/VersionCheckTimeoutSeconds", 60)});
    check.Version = ReadCheckVersionFile(RequestFileName);
    return check;
}

void RequireCorrectShuttleVersion(const QString& Program, const QString& RequestFileName) {
    const TShuttleVersionCheck check = CheckCorrectShuttleVersion(Program, RequestFileName);
    if (!check.Matches()) throw EShuttleVersionMismatch(check);
}
