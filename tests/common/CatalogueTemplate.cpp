#include "CatalogueTemplate.h"

#include "BasicDataFolders.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "ModelImportData.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString MessagesFile = QStringLiteral("messages.txt");

// Every file of the folder, names and bytes: a change of the folder builds anew.
QByteArray FolderDigest(const QString& AFolder) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList paths;
    for (QDirIterator it(AFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot read %1").arg(path));
        hash.addData(QDir(AFolder).relativeFilePath(path).toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result().toHex();
}

TCatalogueBuild LoadCatalogue(bool ASpanish) {
    const QString folder = ShippedCatalogueFolder(ASpanish);
    const QString base = EnterpriseFile(ASpanish);
    const QString name = ASpanish ? QStringLiteral("catalogue-es") : QStringLiteral("catalogue-en");
    // The import is linked into the preparing program: its stamp follows the import's code.
    const QByteArray key = name.toUtf8() + ' ' + base.toUtf8() + ' ' + FolderDigest(folder) + ' ' +
                           ProgramStamp(QStringLiteral(CATALOGUE_BUILDER_PROGRAM));
    const QString file = SharedTemplateFile(name, key, [&](TDBController& db, const QDir& side) {
        const QString path = db.DatabasePath();
        db.Disconnect();
        if (!QFile::remove(path) || !QFile::copy(base, path) ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            throw Exception(QStringLiteral("Cannot copy %1 to %2").arg(base, path));
        db.OpenConnection();
        QStringList messages;
        ImportCatalogue(db, folder, messages);
        QFile out(side.filePath(MessagesFile));
        if (!out.open(QIODevice::WriteOnly) || out.write(messages.join(u'\n').toUtf8()) < 0)
            throw Exception(QStringLiteral("Cannot write %1").arg(out.fileName()));
    });
    QFile in(QFileInfo(file).dir().filePath(MessagesFile));
    if (!in.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot read %1").arg(in.fileName()));
    const QString text = QString::fromUtf8(in.readAll());
    return {file, text.isEmpty() ? QStringList() : text.split(u'\n')};
}

} // namespace

QString EnterpriseFile(bool ASpanish) {
    return ASpanish ? EnterpriseTemplate().File : EnglishEnterpriseTemplateFile();
}

QString ShippedCatalogueFolder(bool ASpanish) {
    return QDir(QStringLiteral(CORVELAN_DATA_DIR))
        .filePath(BasicDataFolderName(ASpanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB));
}

void ImportCatalogue(TDBController& ADB, const QString& AFolder, QStringList& AMessages) {
    TImportDataModel model(ADB, TDisplayFormats(), true);
    model.FMessages = &AMessages;
    model.ImportAll(AFolder);
}

const TCatalogueBuild& CatalogueTemplate(bool ASpanish) {
    if (ASpanish) {
        static const TCatalogueBuild spanish = LoadCatalogue(true);
        return spanish;
    }
    static const TCatalogueBuild english = LoadCatalogue(false);
    return english;
}

CatalogueCopy::CatalogueCopy(bool ASpanish)
    : TemplateCopy(CatalogueTemplate(ASpanish).File, QStringLiteral("ENT_01")) {}
