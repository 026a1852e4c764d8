#pragma once

#include "ModelMasterData.h"
#include "ORMWarning.h"

#include <QList>

// The warnings item types can carry (table WARNINGS), with a colour and an MP3 sound.
class TWarningsModel : public TMasterDataModel {
public:
    TWarningsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // The colour 0.
    void SetDefaultValues(TCustomOrm& ARecord) override;

    // The file's bytes become the warning's sound. The file is read first (a failure
    // passes on and nothing is written); a warning no longer stored shows "Not found!"
    // and gives false.
    bool ImportSound(const TCustomOrm& AWarning, const QString& APath);
    // The warning's sound cleared; false, with "Not found!", when it is no longer stored.
    bool DeleteSound(const TCustomOrm& AWarning);
    // The colours the rows hold.
    QList<qint32> StoredColors() const;

protected:
    TMasterFailureTexts FailureTexts() const override;

private:
    bool WriteSound(const TCustomOrm& AWarning, const QVariant& ASound);
};
