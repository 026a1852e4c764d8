#include "Corvelan.AttachedFiles.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

[[noreturn]] void CannotWrite(const QFileDevice& file) {
    throw Exception(QStringLiteral("The file \"%1\" could not be written: %2")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

void WriteBytes(QFileDevice& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size()) CannotWrite(file);
}

// The stored name's extension when it is letters and digits only, at most ten of them;
// any other is dropped, so a viewed copy is never named by what the data holds.
QString SafeSuffix(const QString& AName) {
    const QString suffix = QFileInfo(AName).suffix();
    if (suffix.size() > 10) return QString();
    const bool safe = std::all_of(suffix.cbegin(), suffix.cend(),
                                  [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    return safe ? suffix : QString();
}

// Creates the first free name of "name.ext", "name (1).ext", "name (2).ext"... in the
// folder, empty, so that no other export takes it; a user's file is never replaced, and
// anything else in the way (a folder) is an error.
QString ReserveFreeName(const QDir& AFolder, const QString& AName) {
    const QFileInfo info(AName);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = info.suffix().isEmpty() ? AName : info.completeBaseName();
    for (int n = 0; n < 10000; ++n) {
        const QString name = n == 0 ? AName : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        QFile file(AFolder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.fileName();
        if (!QFileInfo(file.fileName()).isFile()) CannotWrite(file);
    }
    throw Exception(QStringLiteral("No free name for \"%1\" in \"%2\"")
                        .arg(AName, QDir::toNativeSeparators(AFolder.path())));
}

} // namespace

TAttachedFiles::TAttachedFiles(TDBController& ADB, TAttachmentTable ATable)
    : FDB(ADB), FTable(std::move(ATable)) {}

TAttachedFiles::~TAttachedFiles() = default;
TAttachedFiles::TAttachedFiles(TAttachedFiles&&) noexcept = default;

void TAttachedFiles::Refresh(const QVariant& AOwner) {
    SetOwner(AOwner);
    const bool owned = !FTable.OwnerColumn.isEmpty();
    QStringList columns{FTable.IdColumn, FTable.NameColumn, FTable.DateColumn};
    if (owned) columns.insert(1, FTable.OwnerColumn);
    auto list = FDB.GetQuery(
        {QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), FTable.Table),
         owned ? QStringLiteral("WHERE %1 = :prmOWNER").arg(FTable.OwnerColumn) : QString(),
         QStringLiteral("ORDER BY %1").arg(FTable.IdColumn)});
    if (owned) list->SetParam(QStringLiteral("prmOWNER"), AOwner);
    list->Open();
    FList = std::move(list);
    FListOwner = AOwner;
}

void TAttachedFiles::Next() {
    if (FList && !FList->Eof()) FList->Next();
}

bool TAttachedFiles::Eof() const {
    return !FList || FList->Eof();
}

void TAttachedFiles::GetCurrent(TCustomOrm& ARecord) const {
    if (Eof()) throw Exception(QStringLiteral("There is no current file in the list."));
    TDBCustomModel::CopyRow(*FList, ARecord);
}

QVariant TAttachedFiles::CurrentValue(const QString& AColumn) const {
    if (Eof()) throw Exception(QStringLiteral("There is no current file in the list."));
    return FList->Value(AColumn);
}

bool TAttachedFiles::Listed(qint64 AId) const {
    if (!FList) return true;
    const bool owned = !FTable.OwnerColumn.isEmpty();
    auto query =
        FDB.GetQuery({QStringLiteral("SELECT 1 FROM %1").arg(FTable.Table),
                      QStringLiteral("WHERE %1 = :prmID").arg(FTable.IdColumn),
                      owned ? QStringLiteral("AND %1 = :prmOWNER").arg(FTable.OwnerColumn) : QString()});
    query->SetParam(QStringLiteral("prmID"), AId);
    if (owned) query->SetParam(QStringLiteral("prmOWNER"), FListOwner);
    query->Open();
    return !query->Eof();
}

QByteArray TAttachedFiles::ReadFile(const QString& APath) {
    QFile file(APath);
    if (!QFileInfo(APath).isFile() || !file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The file \"%1\" could not be read: %2")
                            .arg(QDir::toNativeSeparators(APath), QFileInfo::exists(APath)
                                                                      ? file.errorString()
                                                                      : QStringLiteral("it does not exist")));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("The file \"%1\" could not be read: %2")
                            .arg(QDir::toNativeSeparators(APath), file.errorString()));
    return bytes;
}

QString TAttachedFiles::BaseName(const QString& AName) {
    const qsizetype separator = std::max(AName.lastIndexOf(u'/'), AName.lastIndexOf(u'\\'));
    const QString name = AName.mid(separator + 1);
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        throw Exception(QStringLiteral("\"%1\" is not a file name.").arg(AName));
    return name;
}

QString TAttachedFiles::CheckedName(const QString& APath) const {
    const QString name = BaseName(APath);
    if (name.size() > FTable.NameWidth)
        throw Exception(
            QStringLiteral("The file name \"%1\" is longer than %2 characters; rename the file first.")
                .arg(name)
                .arg(FTable.NameWidth));
    return name;
}

void TAttachedFiles::Insert(const QString& AName, const QByteArray& ABytes) {
    const bool owned = !FTable.OwnerColumn.isEmpty();
    auto query = FDB.GetQuery({QStringLiteral("INSERT INTO %1 (%2, %3, %4%5)")
                                   .arg(FTable.Table, FTable.NameColumn, FTable.DateColumn, FTable.BlobColumn,
                                        owned ? QStringLiteral(", ") + FTable.OwnerColumn : QString()),
                               QStringLiteral("VALUES (:prmNAME, :prmDATE, :prmBYTES%1)")
                                   .arg(owned ? QStringLiteral(", :prmOWNER") : QString())});
    query->SetParam(QStringLiteral("prmNAME"), AName);
    query->SetParam(QStringLiteral("prmDATE"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    query->SetParam(QStringLiteral("prmBYTES"), ABytes);
    if (owned) query->SetParam(QStringLiteral("prmOWNER"), FOwner);
    query->ExecSQL();
}

void TAttachedFiles::Import(const QString& APath) {
    const QString name = CheckedName(APath);
    Insert(name, ReadFile(APath));
}

void TAttachedFiles::Replace(const QString& APath) {
    const QString name = CheckedName(APath);
    const QByteArray bytes = ReadFile(APath);
    TTransaction transaction(FDB);
    if (const qint64 id = IdOfName(name)) Delete(id);
    Insert(name, bytes);
    transaction.Commit();
}

bool TAttachedFiles::Delete(qint64 AId) {
    if (!Listed(AId)) return false;
    auto query = FDB.GetQuery({QStringLiteral("DELETE FROM %1").arg(FTable.Table),
                               QStringLiteral("WHERE %1 = :prmID").arg(FTable.IdColumn)});
    query->SetParam(QStringLiteral("prmID"), AId);
    query->ExecSQL();
    return query->RowsAffected() > 0;
}

void TAttachedFiles::DeleteFile(qint64 AId) {
    if (!Delete(AId)) throw Exception(QString::fromLatin1(TextFileNotFoundToDelete));
}

void TAttachedFiles::DeleteFile(const QString& AName) {
    DeleteFile(IdOfName(AName));
}

qint64 TAttachedFiles::IdOfName(const QString& AName) const {
    const bool owned = !FTable.OwnerColumn.isEmpty();
    auto query =
        FDB.GetQuery({QStringLiteral("SELECT %1 FROM %2").arg(FTable.IdColumn, FTable.Table),
                      QStringLiteral("WHERE %1 = :prmNAME").arg(FTable.NameColumn),
                      owned ? QStringLiteral("AND %1 = :prmOWNER").arg(FTable.OwnerColumn) : QString(),
                      QStringLiteral("ORDER BY %1").arg(FTable.IdColumn)});
    query->SetParam(QStringLiteral("prmNAME"), AName);
    if (owned) query->SetParam(QStringLiteral("prmOWNER"), FOwner);
    query->Open();
    return query->Eof() ? 0 : query->Value(0).toLongLong();
}

bool TAttachedFiles::Read(qint64 AId, TStored& AStored) const {
    if (!Listed(AId)) return false;
    auto query = FDB.GetQuery(
        {QStringLiteral("SELECT %1, %2 FROM %3").arg(FTable.NameColumn, FTable.BlobColumn, FTable.Table),
         QStringLiteral("WHERE %1 = :prmID").arg(FTable.IdColumn)});
    query->SetParam(QStringLiteral("prmID"), AId);
    query->Open();
    if (query->Eof()) return false;
    AStored.Name = BaseName(query->Value(0).toString());
    AStored.Bytes = query->Value(1).toByteArray();
    return true;
}

QString TAttachedFiles::Export(const QString& AFolder, qint64 AId) const {
    TStored stored;
    if (!Read(AId, stored)) return QString();
    const QString path = ReserveFreeName(QDir(AFolder), stored.Name);
    QSaveFile file(path);
    try {
        if (!file.open(QIODevice::WriteOnly)) CannotWrite(file);
        WriteBytes(file, stored.Bytes);
        if (!file.commit()) CannotWrite(file);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return path;
}

QString TAttachedFiles::ExportTemp(const QString& AFolder, qint64 AId) const {
    TStored stored;
    if (!Read(AId, stored)) return QString();
    const QString suffix = SafeSuffix(stored.Name);
    QTemporaryFile file(
        QDir(AFolder).filePath(QStringLiteral("XXXXXXXX") + (suffix.isEmpty() ? QString() : u'.' + suffix)));
    file.setAutoRemove(false);
    if (!file.open())
        throw Exception(QStringLiteral("No file can be created in \"%1\": %2")
                            .arg(QDir::toNativeSeparators(AFolder), file.errorString()));
    WriteBytes(file, stored.Bytes);
    file.close();
    return file.fileName();
}
