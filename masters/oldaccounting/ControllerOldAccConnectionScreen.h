#pragma once

#include "ControllerOldAccConnection.h"
#include "Corvelan.SettingsController.h"

#include <memory>

class TOldAccConnectionView;

// The accounting connection screen: the link's settings row, modified and saved, and
// per accounting database a button that pushes every customer of the enterprise into
// the first one. A row naming an INI file still opens here, so that Modify can empty
// it. Opened by the name "TOldAccConnectionController".
class TOldAccConnectionScreenController : public TSettingsController {
    Q_OBJECT

public:
    explicit TOldAccConnectionScreenController(TSetup& ASetup);
    ~TOldAccConnectionScreenController() override;

    TOldAccConnectionView* OldAccConnectionView() const;
    TOldAccConnectionModel& Model() const { return *FModel; }
    // Pushes every customer through the database of the settings' ACCT_DB_<ADatabase>_NAME
    // being reachable; the texts go to the status line.
    void SyncronizeCustomers(int ADatabase);

protected:
    TFormSettingsView* CreateSettingsView() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;
    bool AcceptAllowed() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    void OnClick_SelectFile();
    void ShowMessage(const QString& AText) const;
    // The three database names of the record reduced to file names; blank stays empty.
    void CheckDatabaseNames(const TCustomOrm& ARecord) const;

    // Reads the row without refusing a set INI_ADDRESS.
    std::unique_ptr<TOldAccConnectionModel> FModel;
};
