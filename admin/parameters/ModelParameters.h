#pragma once

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.DBCustomModel.h"
#include "DMParameters.h"
#include "ORMEnterpriseFiles.h"
#include "ORMParameters.h"

#include <memory>

// The enterprise parameters, kept as a history (each save adds a row, the newest is
// in force), the enterprise's files and pictures, and the pick lists of the screens
// that edit them. Works on the enterprise database.
class TParametersModel : public TDBCustomModel {
public:
    TParametersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TParametersModel() override;

    // Opens the files, pictures, pick lists and parameters.
    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }
    bool IntegrityValidate() const { return true; }
    TDataModuleParameters& DataModule() { return FDM; }

    // The parameters in force; without a row CD_PARAMETERS is -1, every other value
    // null, and the record stays in edit state. The caller owns it.
    std::unique_ptr<TParametersOrm> GetCurrent() const;
    void GetCurrent(TParametersOrm& AParameters) const;
    bool TableIsEmpty() const { return FDM.QParameters.IsEmpty(); }
    // Stores the record as a new row stamped with the moment and the user; a null
    // value stays null. The new row is in force at once.
    void Save(const TParametersOrm& AParameters, const QString& AUser);
    // A new row with AOwnColumns from the record and the rest from the row in force
    // at this moment (see TSettingsHistory::AppendOnNewest).
    void SaveOwnColumns(const TParametersOrm& AParameters, const QStringList& AOwnColumns,
                        const QString& AUser);
    // Fails with "There isn't configuration information on Database" when PARAMETERS has no row.
    void CheckParameterRowExist() const;
    // Adds the user to the enterprise's USERS unless some code equals his, ignoring case.
    void CheckUserInDB(const QString& AUser);
    // A user without workflow constraints (any case of his code) gets a copy of
    // those of "DEFAULT", in one transaction.
    void CheckUserInDocStatesConstraints(const QString& AUser);

    void Refresh();
    void RefreshCurrencies();
    void RefreshAddressTypes_BDG();
    void RefreshAddressTypes_ORD();
    void RefreshAddressTypes_DLN();
    void RefreshAddressTypes_INV();
    void RefreshReportGroups();

    // The files: a cursor over FILES_ENTERPRISE, and the stored files by number or name.
    void RefreshFiles();
    void NextFile();
    bool FilesEOF() const { return FFiles.Eof; }
    std::unique_ptr<TFileEnterpriseOrm> GetCurrentFile() const;
    // Stores the file under its name without folder; an unreadable file stores nothing.
    void ImportFile(const QString& APath);
    // Stores it in place of the stored file of the same name, in one transaction.
    void ReplaceFile(const QString& APath);
    // "Ha sido imposible localizar el archivo a eliminar" when no row has it.
    void DeleteFile(qint64 AId);
    void DeleteFile(const QString& AName);
    // The path written; empty, after telling "Document not found in Database", without the row.
    QString ExportFile(const QString& AFolder, qint64 AId);
    // Under a random name with the stored extension, for viewing; the folder should
    // be the user's private temporary folder.
    QString ExportFileTemp(const QString& AFolder, qint64 AId);
    bool FileExistsPreviously(const QString& AName) const;

    // The same for IMAGES_ENTERPRISE.
    void RefreshImages();
    void NextImage();
    bool ImagesEOF() const { return FImages.Eof; }
    std::unique_ptr<TImageEnterpriseOrm> GetCurrentImage() const;
    void ImportImage(const QString& APath);
    void ReplaceImage(const QString& APath);
    void DeleteImage(qint64 AId);
    void DeleteImage(const QString& AName);
    QString ExportImage(const QString& AFolder, qint64 AId);
    QString ExportImageTemp(const QString& AFolder, qint64 AId);
    bool ImageExistsPreviously(const QString& AName) const;

    // Widths PARAMETERS holds on every engine where the engines differ.
    static void CheckNarrowColumns(const TParametersOrm& AParameters);

private:
    // One table of enterprise attachments with its list and its messages.
    struct TAttachments {
        TAttachedFiles Store;
        TQuery* List = nullptr;
        QString NotFoundOnDelete;
        QString NotFoundOnExport;
        QString NotFoundOnView;
        bool Eof = true;
    };
    void Reopen(TQuery& AQuery);
    void RefreshAttachments(TAttachments& AFiles);
    void NextAttachment(TAttachments& AFiles);
    void DeleteAttachment(TAttachments& AFiles, qint64 AId);
    QString Exported(const QString& APath, const QString& ANotFound) const;

    TDataModuleParameters FDM;
    TAttachments FFiles;
    TAttachments FImages;
};

// Runs AInsert unless AFind returns a row; both take the user as :prmCD_USER.
void InsertUnlessFound(TDBController& ADB, const QStringList& AFind, const QStringList& AInsert,
                       const QString& AUser);
// Adds the user to the enterprise's USERS unless his code is there (ignoring case
// when asked, on Firebird and InterBase).
void AddEnterpriseUser(TDBController& ADB, const QString& AUser, bool AIgnoreCase);
