#include "Corvelan.AttachmentsPanel.h"

#include "Corvelan.AttachedFiles.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.XPlatformTools.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int IdRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;

QString Filled(QString AText, const QStringList& AValues) {
    for (const QString& value : AValues)
        AText.replace(AText.indexOf(QLatin1String("%s")), 2, value);
    return AText;
}

} // namespace

TAttachmentTexts TAttachmentTexts::Common(TLanguageLocation ALang, const QString& ADropHint) {
    const TIntlCommon texts(ALang);
    const bool spanish = IsSpanishLanguage(ALang);
    TAttachmentTexts common{texts.CaptionImportOfFiles,
                            ADropHint,
                            texts.TextTheFileExistsPreviously,
                            texts.TextAFileImported,
                            texts.TextImportCanceled,
                            texts.TextReallyDeleteTheFile,
                            texts.TextWasImposibleDeleteIt,
                            texts.TextSelectAFileFromTheList,
                            texts.TextSelectAFileFromTheList,
                            texts.TextFileExportedToUserFolder,
                            texts.TextFileImported,
                            texts.TextFilesImported};
    common.OnlyExported = spanish ? QString::fromUtf8("Este tipo de archivo sólo se puede exportar.")
                                  : QStringLiteral("This kind of file can only be exported.");
    if (spanish) common.FolderNotMade = QString::fromUtf8("No se puede crear la carpeta \"%s\".");
    return common;
}

TAttachmentsPanel::TAttachmentsPanel(QWidget* AParent) : QWidget(AParent) {
    BtnImport = NamedChild<QPushButton>(this, QStringLiteral("BtnImport"));
    DropArea = NamedChild<TDropTarget>(this, QStringLiteral("DropArea"));
    FDropHint = new QLabel(DropArea);
    FDropHint->setAlignment(Qt::AlignCenter);
    FDropHint->setWordWrap(true);
    (new QVBoxLayout(DropArea))->addWidget(FDropHint);
    DropArea->setMinimumHeight(60);
    List = NamedChild<QListWidget>(this, QStringLiteral("List"));
    auto* top = new QHBoxLayout;
    top->addWidget(BtnImport);
    top->addWidget(DropArea, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(List, 1);
    connect(BtnImport, &QPushButton::clicked, this,
            [this] { TExceptionGuard::Run(objectName(), [this] { ImportByDialog(); }); });
    connect(DropArea, &TDropTarget::FilesDropped, this, [this](const QStringList& APaths) {
        TExceptionGuard::Run(objectName(), [this, APaths] { ImportDropped(APaths); });
    });
    connect(List, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* AItem) {
        TExceptionGuard::Run(objectName(), [this, AItem] { ViewEntry(List->row(AItem)); });
    });
}

void TAttachmentsPanel::SetTexts(const TAttachmentTexts& ATexts) {
    FTexts = ATexts;
    BtnImport->setText(ATexts.DialogTitle);
    FDropHint->setText(ATexts.DropHint);
}

void TAttachmentsPanel::SetReadOnly(bool AReadOnly) {
    FReadOnly = AReadOnly;
    BtnImport->setVisible(!AReadOnly);
    DropArea->setVisible(!AReadOnly);
}

void TAttachmentsPanel::SetFolders(const QString& ADocuments, const QString& ATemporary) {
    FDocumentFolder = ADocuments;
    FTemporaryFolder = ATemporary;
}

void TAttachmentsPanel::Status(const QString& AText) const {
    if (FShowStatus) FShowStatus(AText);
}

int TAttachmentsPanel::Count() const {
    return List->count();
}

qint64 TAttachmentsPanel::IdAt(int ARow) const {
    const QListWidgetItem* item = List->item(ARow);
    return item ? item->data(IdRole).toLongLong() : -1;
}

QString TAttachmentsPanel::NameAt(int ARow) const {
    const QListWidgetItem* item = List->item(ARow);
    return item ? item->data(NameRole).toString() : QString();
}

void TAttachmentsPanel::Reload() {
    List->clear();
    for (const TAttachmentStore::TEntry& entry : FStore.List())
        AddEntry(entry);
}

void TAttachmentsPanel::AddEntry(const TAttachmentStore::TEntry& AEntry) {
    auto* item = new QListWidgetItem(List);
    item->setData(IdRole, AEntry.Id);
    item->setData(NameRole, AEntry.Name);
    item->setSizeHint(QSize(0, EntryHeight));
    auto* row = new QWidget(List);
    auto* name = NamedChild<QLabel>(row, QStringLiteral("LabelName"));
    name->setText(AEntry.Name);
    auto* date = NamedChild<QLabel>(row, QStringLiteral("LabelDate"));
    date->setText(AEntry.Inserted.toString(QStringLiteral("dd/MM/yyyy")));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(name, 1);
    layout->addWidget(date);
    const QList<QPair<QString, void (TAttachmentsPanel::*)(int)>> buttons{
        {QStringLiteral("BtnDelete"), &TAttachmentsPanel::DeleteEntry},
        {QStringLiteral("BtnView"), &TAttachmentsPanel::ViewEntry},
        {QStringLiteral("BtnExport"), &TAttachmentsPanel::ExportEntry}};
    for (const auto& [buttonName, action] : buttons) {
        if (FReadOnly && action == &TAttachmentsPanel::DeleteEntry) continue;
        auto* button = NamedChild<QPushButton>(row, buttonName);
        button->setText(buttonName.mid(3));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button, action = action] {
            TExceptionGuard::Run(objectName(), [this, button, action] { (this->*action)(RowOf(button)); });
        });
    }
    List->setItemWidget(item, row);
}

int TAttachmentsPanel::RowOf(QWidget* AButton) const {
    for (int row = 0; row < List->count(); ++row)
        if (List->itemWidget(List->item(row)) == AButton->parentWidget()) return row;
    return -1;
}

bool TAttachmentsPanel::Store(const QString& APath) {
    const QString name = QFileInfo(APath).fileName();
    if (!FStore.Exists(name)) {
        FStore.Import(APath);
        return true;
    }
    if (TMessage::Confirmation(this, Filled(FTexts.AskReplace, {name}), TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return false;
    FStore.Replace(APath);
    return true;
}

void TAttachmentsPanel::ImportByDialog() {
    if (FReadOnly) return;
    const QString path = TInputDialogs::Current().OpenFileName(this, FTexts.DialogTitle, FDocumentFolder,
                                                               TfwTools::QtFileFilter(FFilter));
    if (path.isEmpty()) return;
    Status(Store(path) ? FTexts.AFileImported : FTexts.ImportCanceled);
    Reload();
}

void TAttachmentsPanel::ImportDropped(const QStringList& APaths) {
    if (FReadOnly) return;
    int imported = 0;
    for (const QString& path : APaths)
        if (TfwTools::ccMatchesMask(path, FFilter) && Store(path)) ++imported;
    Reload();
    const QString done = QString::number(imported);
    if (imported == APaths.size())
        Status(Filled(FTexts.AllDropped, {done}));
    else
        TMessage::Information(this, Filled(FTexts.PartlyDropped, {done, QString::number(APaths.size())}));
}

void TAttachmentsPanel::DeleteEntry(int ARow) {
    if (FReadOnly) return;
    if (ARow < 0) {
        Status(FTexts.SelectAFile);
        return;
    }
    if (TMessage::Confirmation(this, FTexts.AskDelete, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    const int next = qMax(ARow - 1, 0);
    const bool many = List->count() > 1;
    try {
        FStore.Delete(IdAt(ARow));
    } catch (const Exception&) {
        throw EDatabaseError(FTexts.DeleteFailed, QString());
    }
    Reload();
    if (many) List->setCurrentRow(next);
}

void TAttachmentsPanel::ViewEntry(int ARow) {
    if (ARow < 0) {
        Status(FTexts.SelectAFile);
        return;
    }
    if (!Viewable(NameAt(ARow))) {
        Status(FTexts.OnlyExported);
        return;
    }
    const QString path = FStore.ExportTemp(FTemporaryFolder, IdAt(ARow));
    if (!path.isEmpty()) TXPlatform::OpenURL(path);
}

// "Description|mask|…": the masks are the even parts; a filter of masks alone is all masks.
bool TAttachmentsPanel::Viewable(const QString& AName) const {
    const QStringList parts = FFilter.split(u'|');
    const bool paired = parts.size() > 1 && parts.size() % 2 == 0;
    for (qsizetype index = paired ? 1 : 0; index < parts.size(); index += paired ? 2 : 1)
        if (!parts[index].trimmed().isEmpty() && TfwTools::ccMatchesMask(AName, parts[index])) return true;
    return false;
}

void TAttachmentsPanel::ExportEntry(int ARow) {
    if (ARow < 0) {
        Status(FTexts.SelectAFileToExport);
        return;
    }
    if (!QDir().mkpath(FDocumentFolder))
        throw Exception(Filled(FTexts.FolderNotMade, {QDir::toNativeSeparators(FDocumentFolder)}));
    if (FStore.Export(FDocumentFolder, IdAt(ARow)).isEmpty()) return;
    Status(FTexts.Exported);
    TXPlatform::OpenURL(FDocumentFolder);
}

TAttachmentStore AttachedFilesStore(TDBController& ADB, const TAttachmentTable& ATable,
                                    std::function<QVariant()> AOwner) {
    const auto files = [&ADB, ATable, AOwner] {
        const QVariant owner = AOwner();
        if (owner.isNull()) throw ESilentAbort();
        TAttachedFiles stored(ADB, ATable);
        stored.SetOwner(owner);
        return stored;
    };
    TAttachmentStore store;
    store.List = [&ADB, ATable, AOwner] {
        QList<TAttachmentStore::TEntry> entries;
        const QVariant owner = AOwner();
        if (owner.isNull()) return entries;
        TAttachedFiles stored(ADB, ATable);
        for (stored.Refresh(owner); !stored.Eof(); stored.Next())
            entries.append({stored.CurrentValue(ATable.IdColumn).toLongLong(),
                            stored.CurrentValue(ATable.NameColumn).toString(),
                            stored.CurrentValue(ATable.DateColumn).toDate()});
        return entries;
    };
    store.Exists = [files](const QString& AName) { return files().Exists(AName); };
    store.Import = [files](const QString& APath) { files().Import(APath); };
    store.Replace = [files](const QString& APath) { files().Replace(APath); };
    store.Delete = [files](qint64 AId) { files().DeleteFile(AId); };
    store.Export = [files](const QString& AFolder, qint64 AId) { return files().Export(AFolder, AId); };
    store.ExportTemp = [files](const QString& AFolder, qint64 AId) {
        return files().ExportTemp(AFolder, AId);
    };
    return store;
}
