#include "ControllerWizardStubData.h"

#include "BasicDataFolders.h"
#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "DataRequests.h"
#include "IntlFirstRun.h"
#include "ModelImportData.h"
#include "ModelMnfReporting.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString AuxiliaryOperation = QStringLiteral("INSERT_AUX_DATA");
const QString SheetOperation = QStringLiteral("INSERT_SHEET_DATA");
const QString DocumentOperation = QStringLiteral("INSERT_DOCUMS_DATA");
const QString CatalogueStep = QStringLiteral("BasicData");

// The tables of the six master-data kinds, in the order of their flags.
const std::array<const char*, 6> SheetTables{"CUSTOMERS", "SUPPLIERS",  "AGENTS",
                                             "WORKERS",   "TRANSPORTS", "WAREHOUSES"};

TShuttleWait FirstDataWait() {
    TShuttleWait wait;
    wait.KeepWindowsAlive = true;
    return wait;
}

// INIT_STUB for each number of phases done.
QString ProgressMark(int APhasesDone) {
    if (APhasesDone <= 0) return QStringLiteral("Y");
    if (APhasesDone >= TWizardStubDataController::Phases) return QStringLiteral("N");
    return QString::number(APhasesDone);
}

QString PhaseOperation(int APhase) {
    switch (APhase) {
    case 1:
        return AuxiliaryOperation;
    case 2:
        return SheetOperation;
    case 3:
        return CatalogueStep;
    default:
        return DocumentOperation;
    }
}

} // namespace

TWizardStubDataController::TWizardStubDataController(TSetup& ASetup)
    : TCustomController(ASetup), FLanguage(ASetup.Language()) {}

int TWizardStubDataController::PhasesDone(TSetup& ASetup) {
    auto query = ASetup.MainDBController()->GetQuery({QStringLiteral(
        "SELECT INIT_STUB FROM CONTROL WHERE DTT_UPDATE = (SELECT MAX(DTT_UPDATE) FROM CONTROL)")});
    query->Open();
    const QString mark = query->Eof() || query->Value(0).isNull() ? QString() : query->Value(0).toString();
    if (mark == QLatin1String("Y")) return 0;
    for (int done = 1; done < Phases; ++done)
        if (mark == ProgressMark(done)) return done;
    return Phases;
}

bool TWizardStubDataController::NeedStubGeneration(TSetup& ASetup) {
    return PhasesDone(ASetup) < Phases;
}

void TWizardStubDataController::MarkPhaseDone(TSetup& ASetup, int APhase) {
    auto query =
        ASetup.MainDBController()->GetQuery({QStringLiteral("UPDATE CONTROL SET INIT_STUB = :prmMARK")});
    query->SetParam(QStringLiteral("prmMARK"), ProgressMark(APhase));
    query->ExecSQL();
}

void TWizardStubDataController::MarkAsGenerated(TSetup& ASetup) {
    MarkPhaseDone(ASetup, Phases);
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

bool TWizardStubDataController::SheetRequestForEmptyKinds(TShuttleDataTexts& ARequest) {
    ARequest = SheetRequest();
    const auto database = OpenSettingsDatabase(Setup(), EnterpriseCode());
    bool any = false;
    for (std::size_t i = 0; i < SheetTables.size(); ++i) {
        auto query =
            database->GetQuery({QStringLiteral("SELECT FIRST 1 1 FROM ") + QLatin1String(SheetTables[i])});
        query->Open();
        if (!query->Eof()) ARequest.Sheets[i] = QStringLiteral("N");
        any = any || query->Eof();
    }
    return any;
}

QString TWizardStubDataController::BasicDataFolder() const {
    return QDir(Setup().GetAppFolder()).filePath(BasicDataFolderName(FLanguage));
}

void TWizardStubDataController::Run() {
    FImportProblems.clear();
    for (int phase = PhasesDone(Setup()) + 1; phase <= Phases; ++phase) {
        try {
            RunPhase(phase);
            MarkPhaseDone(Setup(), phase);
        } catch (const ESilentAbort&) {
            throw;
        } catch (const std::exception& failure) {
            const TIntlFirstRun texts(FLanguage);
            const auto* request = dynamic_cast<const EDataRequestFailed*>(&failure);
            const QString reason = request ? ShuttleFailureText(FLanguage, request->Run, Setup().HostName())
                                           : DatabaseFailureText(FLanguage, QString::fromUtf8(failure.what()),
                                                                 Setup().HostName());
            throw EFirstDataFailed(phase, texts.TextFirstDataFailed.arg(EnterpriseCode(), texts.Phase(phase),
                                                                        PhaseOperation(phase), reason));
        }
        PhaseDone(phase);
    }
}

void TWizardStubDataController::RunPhase(int APhase) {
    switch (APhase) {
    case 1:
        RunDataRequest(Setup(), AuxiliaryOperation, EnterpriseCode(), AuxiliaryRequest(), FirstDataWait());
        break;
    case 2: {
        TShuttleDataTexts sheets;
        if (SheetRequestForEmptyKinds(sheets))
            RunDataRequest(Setup(), SheetOperation, EnterpriseCode(), sheets, FirstDataWait());
        break;
    }
    case 3:
        ImportBasicData();
        break;
    default:
        RunDataRequest(Setup(), DocumentOperation, EnterpriseCode(), DocumentRequest(), FirstDataWait());
        break;
    }
}

void TWizardStubDataController::PhaseDone(int APhase) const {
    if (FOnPhaseDone) FOnPhaseDone(APhase);
}

void TWizardStubDataController::ImportBasicData() {
    const QString folder = BasicDataFolder();
    if (!QFileInfo(folder).isDir())
        throw Exception(QStringLiteral("Folder with data sample, doesn't exists: ") +
                        QDir::toNativeSeparators(folder));
    const auto database = OpenSettingsDatabase(Setup(), EnterpriseCode());
    TImportDataModel import(*database, Setup().DisplayFormats(), true);
    import.Language = FLanguage;
    import.FUpdateOn = true;
    import.FMessages = &FImportProblems;
    const auto progress = TShowProgressController::CreatePlain(
        IsSpanishLanguage(FLanguage) ? QStringLiteral("Cargando el catálogo básico")
                                     : QStringLiteral("Loading the basic catalogue"));
    import.FProgress = progress.get();
    import.ImportAll(folder);
    TMnfReportingModel::GiveStationsTheShippedForms(*database);
}
