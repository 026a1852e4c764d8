#include "ControllerImportData.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlImportData.h"
#include "ModelImportData.h"
#include "ViewImportData.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>

TImportDataController::TImportDataController(TSetup& ASetup)
    : TBasicDataController(ASetup, TAppModule::amImportData),
      FModel(std::make_unique<TImportDataModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FIntlImportData(std::make_unique<TIntlImportData>(ASetup.Language())) {}

TImportDataController::~TImportDataController() = default;

TImportDataView* TImportDataController::ImportDataView() const {
    return static_cast<TImportDataView*>(View());
}

TBasicDataView* TImportDataController::CreateView() {
    return new TImportDataView;
}

TBasicDataController::TScreenTexts TImportDataController::ScreenTexts() {
    FIntlImportData->ChangeLanguage(Setup().Language());
    return TextsOf<TIntlImportData>(TIntlCommon(Setup().Language()).CaptionImportData);
}

QStringList TImportDataController::AuxTableNames() const {
    return {"TAXES",       "PRICE_SCHEMA",   "WORKFLOWS", "WF_CONSTRAINTS", "WF_NEXT_STATES",
            "FREE_FIELDS", "MOVEMENT_TYPES", "COUNTERS",  "SERIES"};
}

QString TImportDataController::RunFolder() {
    const QString folder = BasicDataView()->EditPATH_NAME->text();
    if (!QFileInfo(folder).isDir()) throw Exception(TIntlImportData::TextFolderDoesNotExist);
    return folder;
}

void TImportDataController::BeforeRun() {
    TImportDataView* view = ImportDataView();
    view->MemoMessages->clear();
    FMessages.clear();
    FModel->FMessages = &FMessages;
    FModel->FOnMessage = [memo = QPointer<QPlainTextEdit>(view->MemoMessages)](const QString& AText) {
        if (memo) memo->appendPlainText(AText);
    };
    FModel->FUpdateOn = view->RBtnUpdate->isChecked();
    FModel->Language = Setup().Language();
}

void TImportDataController::RunEntries(const QStringList& AEntries, const QString& AFolder,
                                       TProgressMonitor& AProgress) {
    QStringList entries;
    for (const QString& entry : AEntries)
        entries << entry.trimmed();
    FModel->FProgress = &AProgress;
    const auto detach = qScopeGuard([this] { FModel->FProgress = nullptr; });
    try {
        FModel->ImportItemsTables(entries, AFolder);
    } catch (const EBasicDataFile& refused) {
        FModel->TransmitMessage(refused.Message());
        TMessage::Error(View(), refused.Message());
    }
}

// Each table after the tables its rows name, whatever the list's order.
QStringList TImportDataController::RunOrder(const QStringList& ATicked) const {
    QStringList ordered;
    for (const QString& entry : TImportDataModel::ItemsTablesInImportOrder())
        for (const QString& ticked : ATicked)
            if (ticked.trimmed() == entry) ordered << ticked;
    for (const QString& ticked : ATicked)
        if (!ordered.contains(ticked)) ordered << ticked;
    return ordered;
}
