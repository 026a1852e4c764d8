#include "ControllerMain.h"

#include "ConfigFileModule.h"
#include "Corvelan.Exceptions.h"
#include "ProgramEnd.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int PrefixLength = 5;

} // namespace

TCustomMainController::TCustomMainController(const QString& AProgramFile)
    : FProgramFile(AProgramFile), FSetup(std::make_unique<TSetup>()),
      FControllers(std::make_unique<TControllersManager>()) {
    FSetup->SetProgramFile(AProgramFile);
    DecideApplicationType(BaseTable());
}

TCustomMainController::~TCustomMainController() {
    FControllers.reset();
    FSetup.reset();
}

const TCustomMainController::TPrefixTable& TCustomMainController::BaseTable() {
    static const TPrefixTable table{{"Corve", "INVOICING"},     {"cvAcc", "ACCOUNTING"},
                                    {"cvTur", "MANUFACTURING"}, {"cvTIA", "TIAPPLICATION"},
                                    {"cvTes", "INVOICING"},     {"cvStu", "STUB"},
                                    {"Tessa", "TESSARINE"}};
    return table;
}

QString TCustomMainController::ApplicationTypeOf(const QString& AProgramFile, const TPrefixTable& ATable) {
    const QString name = QFileInfo(AProgramFile).completeBaseName();
    if (name.size() < PrefixLength)
        throw Exception(
            QStringLiteral("Application file name too short. Impossible determine the type of Application"));
    const QString prefix = name.left(PrefixLength);
    for (const auto& [start, type] : ATable)
        if (prefix == start) return type;
    throw Exception(
        QStringLiteral("Application file name wrong. Impossible determine the type of Application"));
}

void TCustomMainController::DecideApplicationType(const TPrefixTable& ATable) {
    FSetup->SetApplication(ApplicationTypeOf(FProgramFile, ATable));
}

bool TCustomMainController::ConnectToDatabase(QString* AReason) {
    TDBController* db = FSetup->MainDBController();
    if (!db) return false;
    try {
        db->OpenConnection();
    } catch (const EDatabaseDamaged&) {
        throw;
    } catch (const Exception& failure) {
        if (AReason) *AReason = failure.Message();
        return false;
    } catch (const std::exception& failure) {
        if (AReason) *AReason = QString::fromLocal8Bit(failure.what());
        return false;
    }
    return db->IsConnected();
}

TMainController::TMainController(const QString& AProgramFile) : TCustomMainController(AProgramFile) {
    DecideApplicationType(MainTable());
}

const TCustomMainController::TPrefixTable& TMainController::MainTable() {
    static const TPrefixTable table = [] {
        TPrefixTable withoutTessarine = BaseTable();
        std::erase_if(withoutTessarine, [](const auto& row) { return row.first == QLatin1String("Tessa"); });
        return withoutTessarine;
    }();
    return table;
}

void TMainController::ConfigureConnection() {
    TSetup& setup = Setup();
    TConfigFileModule(setup.GetConfigFileName()).LoadValuesFromConfigFile(setup);
    auto db = std::make_unique<TDBController>(setup.DBType(), setup.DBSubtype());
    db->SetDataFolder(setup.DatabaseFolder());
    db->SetHostName(setup.HostName());
    db->SetDatabase(setup.Database());
    db->SetUserName(setup.UserName());
    db->SetPassword(setup.GetPassword());
    if (setup.DBType() == TDBType::dbtInterbase &&
        (setup.DBSubtype() == TDBSubtype::dbstIBLite || setup.DBSubtype() == TDBSubtype::dbstIBTogo))
        db->SetSandboxedValues();
    setup.SetMainDBController(std::move(db));
}

QString TMainController::LockedFolder() {
    TSetup& setup = Setup();
    const QString config = setup.GetConfigFileName();
    // The first run builds its databases in the default data folder.
    if (!QFileInfo::exists(config)) return setup.GetDataFolder();
    TConfigFileValues values;
    try {
        values = TConfigFileModule(config).ReadValues();
        FLockLanguage = LanguageLocationFromText(values.Language).value_or(FLockLanguage);
    } catch (const Exception&) {
        // The login says what is wrong with the file; there is no data to guard yet.
        return QString();
    }
    // A server keeps its own data and serves several programs at once.
    if (values.DBSubtype == DBSubtypeToText(TDBSubtype::dbstFBServer) ||
        values.DBType == DBTypeToText(TDBType::dbtMSSQL))
        return QString();
    const QString folder = values.DataFolder.trimmed();
    return folder.isEmpty() ? setup.GetDataFolder() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void TMainController::LockDataFolder() {
    LockDataFolder(LockedFolder());
}

void TMainController::LockDataFolder(const QString& AFolder) {
    if (!AFolder.isEmpty() && (!FLock || FLock->Folder() != AFolder)) {
        auto lock = std::make_unique<TInstanceLock>(AFolder);
        if (!lock->TryLock()) throw EProgramEnd(1, lock->RefusalMessage(FLockLanguage));
        FLock = std::move(lock);
    }
    if (FTemporalLock) return;
    // The private folder of viewed copies belongs to the user: the first program of the
    // user to run cleans the copies an earlier run left. A folder that cannot be made is
    // reported when a copy is first needed, not here.
    try {
        auto temporal =
            std::make_unique<TInstanceLock>(QFileInfo(Setup().GetTemporalFolder()).absolutePath());
        if (!temporal->TryLock()) return;
        FTemporalLock = std::move(temporal);
        Setup().CleanTemporalFolder();
    } catch (const Exception&) {
    }
}
