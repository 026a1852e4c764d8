#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelCleanupData.h"

#include <memory>

class TCleanupDataView;

// The data cleanup screen of the administrator: copies the sales delivery notes of one
// series and the sales invoices of one series into the external database file, deletes
// from the enterprise what that file holds, and brings it back. Opened by the name
// "TCleanupDataController".
class TCleanupDataController : public TViewController {
    Q_OBJECT

public:
    static const QString ExternalDBFileName;

    explicit TCleanupDataController(TSetup& ASetup);
    ~TCleanupDataController() override;

    void Run() override;
    TCleanupDataView* CleanupDataView() const;
    TCleanupDataModel& Model() const { return *FModel; }

    void OnClick_CheckSeries();
    void OnClick_ShowData();
    void OnClick_ExportData();
    void OnClick_CleanExtractedData();
    void OnClick_ImportData();
    void OnClick_Accept();

private:
    void InitializeView();
    // Both series given, else the message box; the codes are handed on as typed.
    bool BothSeriesGiven() const;
    QString DlnSeries() const;
    QString InvSeries() const;
    std::unique_ptr<TCancellableProgress> Progress(const QString& ATitle);

    std::unique_ptr<TCleanupDataModel> FModel;
};
