#pragma once

#include "ControllerBasicData.h"

#include <QStringList>

#include <memory>

class TImportDataModel;
class TImportDataView;
class TIntlImportData;

// The import screen: reads the ticked items tables from an existing folder into the
// current enterprise, updating or keeping the rows that exist already as the user
// chooses, with the import's messages in the memo as they are written. The ticked tables
// go in together or not at all: a file or row refused stops the run, says why in the memo
// and in a message box, and leaves the enterprise as it was. Opened by the name
// "TImportDataController".
class TImportDataController : public TBasicDataController {
    Q_OBJECT

public:
    explicit TImportDataController(TSetup& ASetup);
    ~TImportDataController() override;

    TImportDataView* ImportDataView() const;
    TImportDataModel& Model() const { return *FModel; }

protected:
    TBasicDataView* CreateView() override;
    TScreenTexts ScreenTexts() override;
    QStringList AuxTableNames() const override;
    QString RunFolder() override;
    void BeforeRun() override;
    void RunEntries(const QStringList& AEntries, const QString& AFolder,
                    TProgressMonitor& AProgress) override;
    QStringList RunOrder(const QStringList& ATicked) const override;

private:
    std::unique_ptr<TImportDataModel> FModel;
    std::unique_ptr<TIntlImportData> FIntlImportData;
    QStringList FMessages;
};
