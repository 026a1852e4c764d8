#include "ControllerExportData.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlExportData.h"
#include "ModelExportData.h"
#include "ViewExportData.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

TExportDataController::TExportDataController(TSetup& ASetup)
    : TBasicDataController(ASetup, TAppModule::amExportData),
      FModel(std::make_unique<TExportDataModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FIntlExportData(std::make_unique<TIntlExportData>(ASetup.Language())) {}

TExportDataController::~TExportDataController() = default;

TExportDataView* TExportDataController::ExportDataView() const {
    return static_cast<TExportDataView*>(View());
}

TBasicDataView* TExportDataController::CreateView() {
    return new TExportDataView;
}

TBasicDataController::TScreenTexts TExportDataController::ScreenTexts() {
    FIntlExportData->ChangeLanguage(Setup().Language());
    return TextsOf<TIntlExportData>(TIntlCommon(Setup().Language()).CaptionExportData);
}

QStringList TExportDataController::AuxTableNames() const {
    return {"TAXES",       "WORKFLOWS",      "WF_CONSTRAINTS", "WF_NEXT_STATES",
            "FREE_FIELDS", "MOVEMENT_TYPES", "COUNTERS",       "SERIES"};
}

QString TExportDataController::RunFolder() {
    QLineEdit* edit = BasicDataView()->EditPATH_NAME;
    if (QFileInfo(edit->text()).isDir()) return edit->text();
    // The model creates the folder.
    const QString folder = QDir(Setup().GetDocumentFolder()).filePath(QStringLiteral("EXPORT_DATA"));
    edit->setText(QDir::toNativeSeparators(folder));
    return folder;
}

void TExportDataController::RunEntries(const QStringList& AEntries, const QString& AFolder,
                                       TProgressMonitor& AProgress) {
    for (const QString& entry : AEntries)
        RunWithProgress(*FModel, &TExportDataModel::ExportItemsTable, entry.trimmed(), AFolder, AProgress);
}
