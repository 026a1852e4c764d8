#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class TCustomOrm;

// The columns of a table of attached files: a number the database gives, the file
// name without folder, the day of insertion and the bytes.
struct TAttachmentTable {
    QString Table;
    QString IdColumn;
    QString NameColumn;
    QString DateColumn = QStringLiteral("DTE_INSERT");
    QString BlobColumn = QStringLiteral("BLOB_FILE");
    int NameWidth = 100;
    // The column naming the row's owner (CD_CUSTOMER); empty when the files have none.
    QString OwnerColumn = QString();
};

// The stored files of one table. A name read from data becomes a path
// only as its base name; a file to store is read whole before anything is written.
//
// An owner's screen walks the owner's files with Refresh, Next and GetCurrent; while
// such a list is open, deleting and exporting take only numbers of the listed owner.
class TAttachedFiles {
public:
    // The model's texts (English only).
    static constexpr const char* TextFileNotFoundToDelete = "It was impossible find the file to delete";
    static constexpr const char* TextDocumentNotFound = "Document not found!";

    TAttachedFiles(TDBController& ADB, TAttachmentTable ATable);
    ~TAttachedFiles();
    TAttachedFiles(TAttachedFiles&&) noexcept;

    // The owner whose files are stored and looked up by name from now on.
    void SetOwner(const QVariant& AOwner) { FOwner = AOwner; }

    // The file's bytes; a file that cannot be read fails with a clear message.
    static QByteArray ReadFile(const QString& APath);
    // The last part of a stored or given path ("/x/y/doc.pdf" and "C:\x\doc.pdf"
    // give "doc.pdf"); empty, "." and ".." fail.
    static QString BaseName(const QString& AName);

    // Opens the list of the owner's files (number, name, date; the bytes are read when a
    // file is exported) and sets the owner.
    void Refresh(const QVariant& AOwner);
    void Next();
    // True also before the first Refresh.
    bool Eof() const;
    // Copies the current row into the record by field name.
    void GetCurrent(TCustomOrm& ARecord) const;
    // A column of the current row (number, owner, name or date).
    QVariant CurrentValue(const QString& AColumn) const;

    // Stores the file under its base name with today's date.
    void Import(const QString& APath);
    // The same, replacing the first stored file of that name, in one transaction.
    void Replace(const QString& APath);
    // False when no row has that number (or, with a list open, none of the listed owner).
    bool Delete(qint64 AId);
    // The same, failing with TextFileNotFoundToDelete.
    void DeleteFile(qint64 AId);
    // Deletes the owner's first file of that name; none fails as above.
    void DeleteFile(const QString& AName);
    // The number of the first row with that name; 0 when none.
    qint64 IdOfName(const QString& AName) const;
    bool Exists(const QString& AName) const { return IdOfName(AName) != 0; }
    bool ExistsPreviously(const QString& AName) const { return Exists(AName); }

    // Writes the stored file into the folder under its stored name; a file of that name
    // stays, and the export gets the first free " (n)" suffix before the extension. The
    // path written, or empty when no row has that number.
    QString Export(const QString& AFolder, qint64 AId) const;
    // Writes it under a new random name, with the stored extension when that is at most ten
    // letters or digits, readable by the user alone; the path, or empty when no row has it.
    QString ExportTemp(const QString& AFolder, qint64 AId) const;

private:
    struct TStored {
        QString Name;
        QByteArray Bytes;
    };
    bool Read(qint64 AId, TStored& AStored) const;
    void Insert(const QString& AName, const QByteArray& ABytes);
    QString CheckedName(const QString& APath) const;
    bool Listed(qint64 AId) const;

    TDBController& FDB;
    TAttachmentTable FTable;
    QVariant FOwner;
    std::unique_ptr<TQuery> FList;
    QVariant FListOwner;
};
