#pragma once

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.CustomModel.h"
#include "Corvelan.Exceptions.h"

#include <memory>

// The attached files of a document model: one owner's files walked as a list, and the
// imports, lookups, deletes and exports of a model's file operations. An export that
// finds no file tells the model's message callback "Document not found!".
class TDocumentAttachments {
public:
    TDocumentAttachments(TDBController& ADB, TAttachmentTable ATable, const TCustomModel& AModel)
        : FFiles(ADB, std::move(ATable)), FModel(AModel) {}

    void Refresh(const QVariant& AOwner) {
        FFiles.Refresh(AOwner);
        FEof = FFiles.Eof();
    }
    void Next() {
        if (FEof) return;
        FFiles.Next();
        FEof = FFiles.Eof();
    }
    bool Eof() const { return FEof; }
    // A new record of the current file.
    template <class TRecord> std::unique_ptr<TRecord> Current() const {
        if (FEof) throw Exception(QStringLiteral("There is no row to read"));
        auto file = std::make_unique<TRecord>(FModel.DisplayFormats());
        FFiles.GetCurrent(*file);
        return file;
    }

    void Import(const QVariant& AOwner, const QString& APath) {
        FFiles.SetOwner(AOwner);
        FFiles.Import(APath);
    }
    void Replace(const QVariant& AOwner, const QString& APath) {
        FFiles.SetOwner(AOwner);
        FFiles.Replace(APath);
    }
    bool Exists(const QVariant& AOwner, const QString& AName) {
        FFiles.SetOwner(AOwner);
        return FFiles.ExistsPreviously(AName);
    }
    void Delete(qint64 AId) { FFiles.DeleteFile(AId); }
    // The owner's files are listed before and after.
    void Delete(const QVariant& AOwner, const QString& AName) {
        Refresh(AOwner);
        FFiles.DeleteFile(AName);
        Refresh(AOwner);
    }
    QString Export(const QString& AFolder, qint64 AId) const { return Shown(FFiles.Export(AFolder, AId)); }
    QString ExportTemp(const QString& AFolder, qint64 AId) const {
        return Shown(FFiles.ExportTemp(AFolder, AId));
    }

private:
    QString Shown(const QString& APath) const {
        if (APath.isEmpty()) FModel.ShowMessage(QLatin1String(TAttachedFiles::TextDocumentNotFound));
        return APath;
    }

    TAttachedFiles FFiles;
    const TCustomModel& FModel;
    bool FEof = true;
};
