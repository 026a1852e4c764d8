#include "ControllerWizardStubData.h"

#include "BasicDataFolders.h"
#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "DataRequests.h"
#include "ModelImportData.h"
#include "ModelMnfReporting.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString AuxiliaryOperation = QStringLiteral("INSERT_AUX_DATA");
const QString SheetOperation = QStringLiteral("INSERT_SHEET_DATA");
const QString DocumentOperation = QStringLiteral("INSERT_DOCUMS_DATA");

TShuttleWait FirstDataWait() {
    TShuttleWait wait;
    wait.KeepWindowsAlive = true;
    return wait;
}

} // namespace

TWizardStubDataController::TWizardStubDataController(TSetup& ASetup)
    : TCustomController(ASetup), FLanguage(ASetup.Language()) {}

bool TWizardStubDataController::NeedStubGeneration(TSetup& ASetup) {
    auto query = ASetup.MainDBController()->GetQuery({QStringLiteral(
        "SELECT INIT_STUB FROM CONTROL WHERE DTT_UPDATE = (SELECT MAX(DTT_UPDATE) FROM CONTROL)")});
    query->Open();
    return !query->Eof() && !query->Value(0).isNull() && query->Value(0).toString() == QLatin1String("Y");
}

void TWizardStubDataController::MarkAsGenerated(TSetup& ASetup) {
    ASetup.MainDBController()->GetQuery({QStringLiteral("UPDATE CONTROL SET INIT_STUB = 'N' ")})->ExecSQL();
}

TShuttleDataTexts TWizardStubDataController::AuxiliaryRequest() {
    TShuttleDataTexts data;
    data.Auxiliary.fill(QStringLiteral("Y"));
    return data;
}

TShuttleDataTexts TWizardStubDataController::SheetRequest() {
    TShuttleDataTexts data;
    data.Sheets.fill(QStringLiteral("Y"));
    data.SheetCounts = {QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("100"),
                        QStringLiteral("100"),  QStringLiteral("25"),  QStringLiteral("3"),
                        QStringLiteral("3")};
    return data;
}

TShuttleDataTexts TWizardStubDataController::DocumentRequest() {
    TShuttleDataTexts data;
    data.Documents.fill(QStringLiteral("N"));
    data.DocumentCounts.fill(QStringLiteral("12"));
    return data;
}

QString TWizardStubDataController::BasicDataFolder() const {
    return QDir(Setup().GetAppFolder()).filePath(BasicDataFolderName(FLanguage));
}

void TWizardStubDataController::Run() {
    FImportProblems.clear();
    RunDataRequest(Setup(), AuxiliaryOperation, EnterpriseCode(), AuxiliaryRequest(), FirstDataWait());
    PhaseDone(1);
    RunDataRequest(Setup(), SheetOperation, EnterpriseCode(), SheetRequest(), FirstDataWait());
    PhaseDone(2);
    ImportBasicData();
    PhaseDone(3);
    RunDataRequest(Setup(), DocumentOperation, EnterpriseCode(), DocumentRequest(), FirstDataWait());
    PhaseDone(4);
}

void TWizardStubDataController::PhaseDone(int APhase) const {
    if (FOnPhaseDone) FOnPhaseDone(APhase);
}

void TWizardStubDataController::ImportBasicData() {
    const QString folder = BasicDataFolder();
    if (!QFileInfo(folder).isDir())
        throw Exception(QStringLiteral("Folder with data sample, doesn't exists: ") +
                        QDir::toNativeSeparators(folder));
    TDBController database(Setup().DBType(), Setup().DBSubtype());
    database.SetDatabase(EnterpriseCode());
    database.SetUserName(Setup().UserName());
    database.SetPlainPassword(DecodePassword(Setup().GetPassword()));
    database.SetDataFolder(Setup().GetDataFolder());
    database.OpenConnection();
    TImportDataModel import(database, Setup().DisplayFormats(), true);
    import.Language = FLanguage;
    import.FUpdateOn = true;
    import.FMessages = &FImportProblems;
    const auto progress = TShowProgressController::CreatePlain(
        IsSpanishLanguage(FLanguage) ? QStringLiteral("Cargando el catálogo básico")
                                     : QStringLiteral("Loading the basic catalogue"));
    import.FProgress = progress.get();
    import.ImportAll(folder);
    TMnfReportingModel::GiveStationsTheShippedForms(database);
}
