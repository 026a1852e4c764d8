#pragma once

#include "Corvelan.SettingsController.h"

#include <memory>

class TParametersModel;

// A settings screen of the enterprise parameters: it shows the PARAMETERS row in
// force and saves the screen's own columns onto the newest row, so that two such
// screens (or two users) never undo each other's changes.
class TParamsSettingsController : public TSettingsController {
    Q_OBJECT

public:
    // AOpenLists: the model opens its pick lists, files and pictures too.
    TParamsSettingsController(TSetup& ASetup, bool AOpenLists);
    ~TParamsSettingsController() override;

    TParametersModel& Model() const { return *FModel; }

protected:
    // The columns the screen writes.
    virtual QStringList OwnColumns() const = 0;
    // Centred on the screen, with the model's messages on its status line.
    TFormSettingsView* Prepared(TFormSettingsView* AView);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;

private:
    std::unique_ptr<TParametersModel> FModel;
};
