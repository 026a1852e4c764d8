#pragma once

#include "Corvelan.AttachedFiles.h"
#include "ModelMasterData.h"
#include "ORMWorker.h"

// The workers of the enterprise (WORKERS) with their category and contract type, the
// two catalogue lists of the screen and the attached files of one worker.
class TWorkersModel : public TMasterDataModel {
public:
    TWorkersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TWorkersModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // ACTIVE "Y", WHATSAPP "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    std::unique_ptr<TWorkerOrm> GetCurrent() const;
    // The password as stored, which the list leaves out.
    void CompleteRecord(TCustomOrm& ARecord) const override;
    // A password read from the worker's own row, or a digest read from any row (a copied
    // worker), is written as it is; any other is written as its SaltedPasswordDigest.
    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    // Whether the password gives the worker's stored one; a digest of an earlier version
    // that matches is stored anew in the current form.
    bool CheckPassword(const QString& ACode, const QString& APassword);
    // The worker with its files in one transaction: a failure leaves both.
    void Delete(TCustomOrm& ARecord) override;

    TQuery& Categories() const { return *FCategories; }
    TQuery& ContractTypes() const { return *FContractTypes; }
    // Reopened at the first row, with the rows added meanwhile.
    void RefreshCategories() { Reopen(*FCategories); }
    void RefreshContractTypes() { Reopen(*FContractTypes); }

    // The attached files of one worker, walked with NextFile.
    void RefreshFiles(const QString& ACode);
    void NextFile() { FFiles->Next(); }
    bool FilesEof() const { return FFiles->Eof(); }
    std::unique_ptr<TFileWorkerOrm> GetCurrentFile() const;
    bool FileExistsPreviously(const QString& ACode, const QString& AName) const;
    // Stores the file under its base name with today's date; an unreadable file stores
    // nothing and fails naming the file.
    void ImportFile(const QString& ACode, const QString& APath);
    // Swaps the stored file of that name for the one read, in one transaction.
    void ReplaceFile(const QString& ACode, const QString& APath);
    // A file of the worker last refreshed; any other raises "It was impossible find the file to delete".
    void DeleteFile(qint64 AId);
    void DeleteFile(const QString& ACode, const QString& AName);
    // Writes a file of the worker last refreshed into the folder under its stored name.
    QString ExportFile(const QString& AFolder, qint64 AId);
    // The same under a random private name ending in the stored name's extension.
    QString ExportFileTemp(const QString& AFolder, qint64 AId);

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }

private:
    static void Reopen(TQuery& AQuery);
    QVariantMap PasswordParam(const TCustomOrm& ARecord, const QString& AOwnCode) const;
    bool PasswordStored(const QString& APassword, const QString& AOwnCode) const;
    TAttachedFiles FilesOf(const QString& ACode) const;
    bool FileOfLoadedWorker(qint64 AId) const;

    std::unique_ptr<TQuery> FCategories;
    std::unique_ptr<TQuery> FContractTypes;
    std::unique_ptr<TQuery> FFiles;
    QString FFilesOwner;
};

// Hands the workers' list query to the registry of list queries.
void RegisterWorkersListQuery();
