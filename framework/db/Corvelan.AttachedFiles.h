#pragma once

#include "Corvelan.DBController.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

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
class TAttachedFiles {
public:
    TAttachedFiles(TDBController& ADB, TAttachmentTable ATable);

    // The owner whose files are stored and looked up by name from now on.
    void SetOwner(const QVariant& AOwner) { FOwner = AOwner; }

    // The file's bytes; a file that cannot be read fails with a clear message.
    static QByteArray ReadFile(const QString& APath);
    // The last part of a stored or given path ("/x/y/doc.pdf" and "C:\x\doc.pdf"
    // give "doc.pdf"); empty, "." and ".." fail.
    static QString BaseName(const QString& AName);

    // Stores the file under its base name with today's date.
    void Import(const QString& APath);
    // The same, replacing the first stored file of that name, in one transaction.
    void Replace(const QString& APath);
    // False when no row has that number.
    bool Delete(qint64 AId);
    // The number of the first row with that name; 0 when none.
    qint64 IdOfName(const QString& AName) const;
    bool Exists(const QString& AName) const { return IdOfName(AName) != 0; }

    // Writes the stored file into the folder under its stored name, replacing a file
    // of that name; the path written, or empty when no row has that number.
    QString Export(const QString& AFolder, qint64 AId) const;
    // Writes it under a new random name with the stored name's extension, readable
    // by the user alone; the path written, or empty when no row has that number.
    QString ExportTemp(const QString& AFolder, qint64 AId) const;

private:
    struct TStored {
        QString Name;
        QByteArray Bytes;
    };
    bool Read(qint64 AId, TStored& AStored) const;
    void Insert(const QString& AName, const QByteArray& ABytes);
    QString CheckedName(const QString& APath) const;

    TDBController& FDB;
    TAttachmentTable FTable;
    QVariant FOwner;
};
