#pragma once

#include "ModelMasterTable.h"
#include "ORMMnfStation.h"

#include <functional>

// The manufacturing stations: searched over code and name, ordered by code; a station
// that item types, configurations or manufacturing orders name keeps its code and is
// not deleted. Without a screen, the basic-data import and export walk every station
// (GetCurrent, Update of the current row, Next).
class TMnfStationsModel : public TMasterTableModel {
public:
    TMnfStationsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TMnfStationOrm> GetCurrent() const;
    void GetCurrent(TMnfStationOrm& ARecord) const { CopyRow(MainQuery(), ARecord); }

    // Every station whose code names a picture "<code>.PNG" in the folder (in any case)
    // takes that file's bytes as they are; the others are written back unchanged.
    // AOnRow hears of each station before it. The number of photos taken.
    int ImportPhotos(const QString& AFolder, const std::function<void(const TMnfStationOrm&)>& AOnRow = {});
    // Each photo written as "<code>.PNG" into the folder, replacing the file there; the
    // number written.
    int ExportPhotos(const QString& AFolder);
};

// The file of a station's photo in the folder, "<code>.PNG" or the file of that name in
// another case; empty for a code that is no file name.
QString StationPhotoFile(const QString& AFolder, const QString& ACode);
