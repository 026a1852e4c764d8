#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class TDBController;
struct TAttachmentTable;
class QListWidget;
class QPushButton;
class TDropTarget;

// What an attachment panel does with the stored files of one owner.
struct TAttachmentStore {
    struct TEntry {
        qint64 Id = 0;
        QString Name;
        QDate Inserted;
    };
    std::function<QList<TEntry>()> List;
    std::function<bool(const QString& AName)> Exists;
    std::function<void(const QString& APath)> Import;
    // Stores the file in place of the stored one of its name, in one step.
    std::function<void(const QString& APath)> Replace;
    // Fails when the row is gone.
    std::function<void(qint64 AId)> Delete;
    // The path written; empty when the row is gone.
    std::function<QString(const QString& AFolder, qint64 AId)> Export;
    std::function<QString(const QString& AFolder, qint64 AId)> ExportTemp;
};

// The files of one table that belong to the owner AOwner gives at each use; an owner that
// is null makes every change end silently (nothing to attach to).
TAttachmentStore AttachedFilesStore(TDBController& ADB, const TAttachmentTable& ATable,
                                    std::function<QVariant()> AOwner);

// The texts of a panel; %s stands for the numbers and names.
struct TAttachmentTexts {
    QString DialogTitle;
    QString DropHint;
    QString AskReplace;
    QString AFileImported;
    QString ImportCanceled;
    QString AskDelete;
    QString DeleteFailed; // raised as a database error
    QString SelectAFile;
    QString SelectAFileToExport;
    QString Exported;
    QString AllDropped;    // the count
    QString PartlyDropped; // the imported count and the total
    // A file whose name matches none of the filter's masks is never opened.
    QString OnlyExported = QString();
    QString FolderNotMade = QStringLiteral("The folder \"%s\" cannot be created.");

    // The common texts in the language, with the drop area's hint.
    static TAttachmentTexts Common(TLanguageLocation ALang, const QString& ADropHint);
};

// The files attached to a record: an import button, a drop area for files of the
// desktop and the list of stored files, each entry with its name, its date and the
// buttons delete, view and export (named BtnDelete, BtnView, BtnExport). Every
// change is stored at once; the list is read again after each. A file whose name is
// stored already replaces it when the user agrees. Viewing writes the file into the
// private temporary folder and opens it, but only a file whose name matches one of
// the filter's masks; exporting writes it into the document folder (made when
// missing) under its name, beside a file of that name with a " (n)" suffix, and opens
// the folder.
class TAttachmentsPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int EntryHeight = 42;

    explicit TAttachmentsPanel(QWidget* AParent = nullptr);

    QPushButton* BtnImport = nullptr;
    TDropTarget* DropArea = nullptr;
    QListWidget* List = nullptr;

    void SetStore(TAttachmentStore AStore) { FStore = std::move(AStore); }
    void SetTexts(const TAttachmentTexts& ATexts);
    // "Description|mask|…": the masks dropped files must match, and the import dialog's filter.
    void SetFilter(const QString& AFilter) { FFilter = AFilter; }
    void SetFolders(const QString& ADocuments, const QString& ATemporary);
    // Where the panel tells its outcomes (the form's status line).
    void SetShowStatus(std::function<void(const QString&)> AShow) { FShowStatus = std::move(AShow); }
    // Files only viewed and exported: no import, no drop area, no delete.
    void SetReadOnly(bool AReadOnly);
    bool IsReadOnly() const { return FReadOnly; }

    void Reload();
    int Count() const;
    qint64 IdAt(int ARow) const;
    QString NameAt(int ARow) const;

    void ImportByDialog();
    void ImportDropped(const QStringList& APaths);
    void DeleteEntry(int ARow);
    void ViewEntry(int ARow);
    void ExportEntry(int ARow);

private:
    // Stores the file, replacing the stored one of its name when the user agrees;
    // false when he does not.
    bool Store(const QString& APath);
    void AddEntry(const TAttachmentStore::TEntry& AEntry);
    int RowOf(QWidget* AButton) const;
    // True when the name matches one of the filter's masks (not its descriptions).
    bool Viewable(const QString& AName) const;
    void Status(const QString& AText) const;

    TAttachmentStore FStore;
    TAttachmentTexts FTexts;
    QString FFilter;
    QString FDocumentFolder;
    QString FTemporaryFolder;
    std::function<void(const QString&)> FShowStatus;
    QLabel* FDropHint = nullptr;
    bool FReadOnly = false;
};
