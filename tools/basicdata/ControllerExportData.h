#pragma once

#include "ControllerBasicData.h"

#include <memory>

class TExportDataModel;
class TExportDataView;
class TIntlExportData;

// The export screen: writes the ticked items tables of the current enterprise into a
// folder, the user's documents' EXPORT_DATA when the edit names no existing folder.
// Opened by the name "TExportDataController".
class TExportDataController : public TBasicDataController {
    Q_OBJECT

public:
    explicit TExportDataController(TSetup& ASetup);
    ~TExportDataController() override;

    TExportDataView* ExportDataView() const;
    TExportDataModel& Model() const { return *FModel; }

protected:
    TBasicDataView* CreateView() override;
    TScreenTexts ScreenTexts() override;
    QStringList AuxTableNames() const override;
    QString RunFolder() override;
    void RunEntries(const QStringList& AEntries, const QString& AFolder,
                    TProgressMonitor& AProgress) override;

private:
    std::unique_ptr<TExportDataModel> FModel;
    std::unique_ptr<TIntlExportData> FIntlExportData;
};
