#include "ModelMnfStations.h"

#include "Corvelan.FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

TMasterTable StationsTable() {
    const QString key = QStringLiteral("CD_MNF_STATION");
    const QString name = QStringLiteral("DS_MNF_STATION");
    TMasterTable table;
    table.Table = QStringLiteral("MNF_STATIONS");
    table.Columns = {key, name, QStringLiteral("ACTIVE"), QStringLiteral("IMG_PHOTO")};
    table.References = {QStringLiteral("ITEM_TYPES"), QStringLiteral("CONFIGURATIONS"),
                        QStringLiteral("LIN_ORD_MNF"), QStringLiteral("CMP_ORD_MNF")};
    table.Searched = {{key, TSearchedColumn::Text}, {name, TSearchedColumn::Text}};
    table.SearchEndsWithSeparator = false;
    table.ReportName = table.Table;
    table.Failures = {QStringLiteral("Insert impossible"), QStringLiteral("Update Impossible"),
                      QStringLiteral("Delete Impossible"), QStringLiteral("Record not found")};
    return table;
}

} // namespace

QString StationPhotoFile(const QString& AFolder, const QString& ACode) {
    const QString name = ACode.trimmed();
    if (!IsPlainFileName(name)) return QString();
    const QString file = name + QStringLiteral(".PNG");
    const QString found = FindFileNoCase(AFolder, file);
    return found.isEmpty() ? QDir(AFolder).filePath(file) : found;
}

TMnfStationsModel::TMnfStationsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     bool AInitialize)
    : TMasterTableModel(StationsTable(), ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TMnfStationsModel::NewRecord() const {
    return std::make_unique<TMnfStationOrm>(DisplayFormats());
}

std::unique_ptr<TMnfStationOrm> TMnfStationsModel::GetCurrent() const {
    auto record = std::make_unique<TMnfStationOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

int TMnfStationsModel::ImportPhotos(const QString& AFolder,
                                    const std::function<void(const TMnfStationOrm&)>& AOnRow) {
    int taken = 0;
    for (Refresh(); !Eof(); Next()) {
        const auto current = GetCurrent();
        if (AOnRow) AOnRow(*current);
        const auto old = current->Clone();
        QFile picture(StationPhotoFile(AFolder, current->FCD_MNF_STATION->AsString()));
        if (!picture.fileName().isEmpty() && picture.open(QIODevice::ReadOnly)) {
            current->Edit();
            current->FIMG_PHOTO->SetAsBytes(picture.readAll());
            try {
                current->Post();
                ++taken;
            } catch (const Exception&) {
                current->Cancel();
            }
        }
        // Update leaves the list on this row, so Next goes on with the following one.
        Update(*current, *old);
    }
    return taken;
}

int TMnfStationsModel::ExportPhotos(const QString& AFolder) {
    int written = 0;
    for (Refresh(); !Eof(); Next()) {
        const auto current = GetCurrent();
        const QString path = StationPhotoFile(AFolder, current->FCD_MNF_STATION->AsString());
        if (current->FIMG_PHOTO->IsNull() || path.isEmpty()) continue;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(current->FIMG_PHOTO->AsBytes()) < 0 ||
            !file.commit())
            throw Exception(QStringLiteral("The photo could not be written: ") + path);
        ++written;
    }
    return written;
}
