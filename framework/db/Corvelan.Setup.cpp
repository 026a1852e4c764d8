#include "Corvelan.Setup.h"
#include "Corvelan.SetupOfConnection.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.ShuttleFiles.h"
#include "Corvelan.UserLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace {

const QString UsbDeployMarker = QStringLiteral("is_usb_deploy.txt");
const QString ReadmeFileName = QStringLiteral("readme.txt");
constexpr int ReadmeWidth = 70;

constexpr std::array<std::pair<TTypeOfApplication, const char*>, 9> ApplicationTexts{{
    {TTypeOfApplication::taInvoicing, "INVOICING"},
    {TTypeOfApplication::taAccounting, "ACCOUNTING"},
    {TTypeOfApplication::taAdministration, "ADMINISTRATION"},
    {TTypeOfApplication::taMaintenance, "MAINTENANCE"},
    {TTypeOfApplication::taSupervision, "SUPERVISION"},
    {TTypeOfApplication::taManufacturing, "MANUFACTURING"},
    {TTypeOfApplication::taTIApplication, "TIAPPLICATION"},
    {TTypeOfApplication::taStub, "STUB"},
    {TTypeOfApplication::taTessarine, "TESSARINE"},
}};

struct TSetupTexts {
    const char* OpenReportWindow;
    const char* SelectReportWindow;
    const char* OpenDocumentWindow;
    const char* SelectDocumentWindow;
    const char* FolderNotCreated;
    const char* FileNotWritten;
    const char* UnknownDBType;
    const char* UnknownDBSubtype;
    const char* NoDataRoot;
};

const TSetupTexts EnglishTexts{
    "You should open the window for what design the reports.",
    "You should select the window for what design the reports.",
    "You should open the window for what design the documents.",
    "You should select the window for what design the documents.",
    "The data folder \"%1\" cannot be created.",
    "The file \"%1\" cannot be written.",
    "Unknown database type \"%1\" in the configuration.",
    "Unknown database variant \"%1\" in the configuration.",
    "The user's data folder is unknown (no home folder).",
};

const TSetupTexts SpanishTexts{
    "Debe abrir la ventana de la cual diseñar los informes",
    "Debe seleccionar la ventana de la cual diseñar los informes",
    "Debe abrir la ventana de la cual diseñar los documentos",
    "Debe seleccionar la ventana de la cual diseñar los documentos",
    "No se puede crear la carpeta de datos \"%1\".",
    "No se puede escribir el archivo \"%1\".",
    "Tipo de base de datos \"%1\" desconocido en la configuración.",
    "Variante de base de datos \"%1\" desconocida en la configuración.",
    "Se desconoce la carpeta de datos del usuario (no hay carpeta personal).",
};

// "=" is the rule under the title, "-" underlines the line before it, "%1" is the web root.
const char* const ReadmeEnglish[] = {
    "Content of the folder [database]",
    "=",
    "",
    "Read this before modify the content of this folder.",
    "-",
    "This folder holds the database files of the application. The",
    "application creates and manages them itself: do not move, rename or",
    "delete any of them, and do not open them with other programs while",
    "the application is running.",
    "",
    "Nothing in this folder is meant to be edited by hand. A file changed",
    "or removed outside the application may leave an enterprise without",
    "its data or make the application refuse to start.",
    "",
    "The backup copies of these files.",
    "-",
    "Include the whole folder in the backup strategy of this computer.",
    "Every file holds the data of one enterprise. The most important one",
    "is Corvelan.ib, because it refers to all the others: without it the",
    "application cannot find the data of any enterprise.",
    "",
    "Copy the files while the application is closed; a copy taken while",
    "it is working may be incomplete.",
    "",
    "  * Make backup copies of this folder regularly, and keep some of them",
    "    in another place than this computer.",
    "  * To restore one, follow the help of the application.",
    "  * For any other doubt, ask for help before touching the files.",
    "",
    "Moving to another computer.",
    "-",
    "Install the application on the new computer, close it, and copy the",
    "whole content of this folder into the same folder there. The",
    "configuration of the connection lies in the folder above this one.",
    "",
    "Contact",
    "-",
    "Help pages, news and the ways to reach us are on the web site:",
    "%1",
};

const char* const ReadmeSpanish[] = {
    "Contenido del directorio [database]",
    "=",
    "",
    "Lea esto antes de modificar el contenido de este directorio.",
    "-",
    "Este directorio contiene los archivos de base de datos de la",
    "aplicación, que los crea y gestiona ella misma: no mueva, renombre",
    "ni elimine ninguno de ellos, y no los abra con otros programas",
    "mientras la aplicación esté en marcha.",
    "",
    "Nada de este directorio debe editarse a mano. Un archivo cambiado o",
    "eliminado fuera de la aplicación puede dejar una empresa sin sus",
    "datos o impedir que la aplicación arranque.",
    "",
    "Las copias de seguridad de estos archivos.",
    "-",
    "Incluya todo el directorio en las copias de seguridad del equipo.",
    "Cada archivo contiene los datos de una empresa. El más importante es",
    "Corvelan.ib, porque hace referencia a todos los demás: sin él la",
    "aplicación no encuentra los datos de ninguna empresa.",
    "",
    "Copie los archivos con la aplicación cerrada; una copia hecha",
    "mientras trabaja puede quedar incompleta.",
    "",
    "  * Haga copias de seguridad de este directorio con regularidad, y",
    "    guarde alguna de ellas fuera de este equipo.",
    "  * Para restaurar una copia, siga la ayuda de la aplicación.",
    "  * Ante cualquier otra duda, pida ayuda antes de tocar los archivos.",
    "",
    "Cambio de equipo.",
    "-",
    "Instale la aplicación en el equipo nuevo, ciérrela y copie todo el",
    "contenido de este directorio en el mismo directorio de aquel. La",
    "configuración de la conexión está en el directorio superior a este.",
    "",
    "Contacto",
    "-",
    "Las páginas de ayuda, las novedades y cómo contactarnos están en la",
    "web:",
    "%1",
};

const TSetupTexts& TextsFor(TLanguageLocation language) {
    return IsSpanishLanguage(language) ? SpanishTexts : EnglishTexts;
}

QString Tr(const char* text, const QString& value = QString()) {
    const QString result = QString::fromUtf8(text);
    return value.isNull() ? result : result.arg(value);
}

template <typename Lines> QString ReadmeText(const Lines& lines, const QString& webRoot) {
    QString text;
    QString previous;
    for (const char* entry : lines) {
        QString line = QString::fromUtf8(entry);
        if (line == u"=")
            line = QString(ReadmeWidth, u'-');
        else if (line == u"-")
            line = QString(previous.size(), u'-');
        else
            line.replace(QStringLiteral("%1"), webRoot);
        previous = line;
        text += line.leftJustified(ReadmeWidth) + u'\n';
    }
    return text;
}

void WriteTextFile(const QString& fileName, const QString& text, const QString& error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Exception(error);
}

void MakeOwnerWritable(const QString& folder) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadOwner |
                                      QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The English and the Spanish setting of a web root, with their defaults.
struct TRootSetting {
    const char* Key;
    const char* Default;
};
constexpr std::array<TRootSetting, 2> HelpRoots{{{"ROOT_EN_HELP_PATH", "https://help.corvelan.com/"},
                                                 {"ROOT_ES_HELP_PATH", "https://help.corvelan.com/"}}};
constexpr std::array<TRootSetting, 2> WebRoots{{{"ROOT_EN_WEB_PATH", "https://www.corvelan.com/en/"},
                                                {"ROOT_ES_WEB_PATH", "https://www.corvelan.com/es/"}}};

QString RootAddress(const std::array<TRootSetting, 2>& roots, TLanguageLocation language) {
    const TRootSetting& root = roots[IsSpanishLanguage(language) ? 1 : 0];
    QString address =
        InstallationSettings::Text(QString::fromLatin1(root.Key), QString::fromLatin1(root.Default));
    if (!address.endsWith(u'/')) address += u'/';
    return address;
}

// Every live TSetup, for OfConnection.
std::mutex LiveSetupsLock;
std::vector<TSetup*>& LiveSetups() {
    static std::vector<TSetup*> setups;
    return setups;
}

} // namespace

TSetup::TSetup() {
    const std::scoped_lock lock(LiveSetupsLock);
    LiveSetups().push_back(this);
}

TSetup* SetupOfConnection(const TDBController& ADB) {
    const std::scoped_lock lock(LiveSetupsLock);
    for (TSetup* setup : LiveSetups())
        if (setup->DBController() == &ADB) return setup;
    return nullptr;
}

// The documented order of release: users list, logged user, system connection,
// enterprise connection, texts.
TSetup::~TSetup() {
    {
        const std::scoped_lock lock(LiveSetupsLock);
        std::erase(LiveSetups(), this);
    }
    FEntUserList.clear();
    FUserLogged.reset();
    FMainDBController.reset();
    FDBController.reset();
    FIntl.reset();
}

void TSetup::SetApplication(const QString& AApplication) {
    const QString wanted = AApplication.toUpper();
    for (const auto& [type, text] : ApplicationTexts) {
        if (wanted == QLatin1String(text)) {
            FAPPLICATION = type;
            return;
        }
    }
    throw Exception(QStringLiteral("Tipo de aplicación desconocido"));
}

void TSetup::SetLanguage(TLanguageLocation Value) {
    FLanguage = Value;
    ApplyUserLocale(Value);
    SetMessagesLanguage(Value);
}

QString TSetup::GetApplicationText() const {
    for (const auto& [type, text] : ApplicationTexts)
        if (type == FAPPLICATION) return QString::fromLatin1(text);
    throw Exception(QStringLiteral("GetApplicationText: Application type unknown"));
}

void TSetup::SetDBConfiguration(const QString& ALang, const QString& ADBType, const QString& ADBSubType,
                                const QString& AHostName, const QString& ADatabase, const QString& AUserName,
                                const QString& APassword, const QString& ADataFolder) {
    const TDBType dbType = DBTypeFromText(ADBType);
    if (DBTypeToText(dbType) != ADBType) throw Exception(Tr(TextsFor(FLanguage).UnknownDBType, ADBType));
    const TDBSubtype dbSubtype = DBSubtypeFromText(ADBSubType);
    if (DBSubtypeToText(dbSubtype) != ADBSubType)
        throw Exception(Tr(TextsFor(FLanguage).UnknownDBSubtype, ADBSubType));
    const QString plainPassword = DecodePassword(APassword);
    // A damaged language name is not worth refusing the start: English then.
    SetLanguage(LanguageLocationFromText(ALang).value_or(TLanguageLocation::en_GB));
    FDBType = dbType;
    FDBSubtype = dbSubtype;
    FHostName = AHostName;
    FDatabase = ADatabase;
    FUserName = AUserName;
    FPassword = plainPassword;
    const QString folder = ADataFolder.trimmed();
    // A server's folder lies on the server, not here.
    FServerDataFolder = dbSubtype == TDBSubtype::dbstFBServer ? folder : QString();
    if (!FServerDataFolder.isEmpty())
        GetDataFolder();
    else if (!folder.isEmpty() && QFileInfo(folder).isDir())
        SetDataFolder(folder);
    else
        ForceDataFolder();
}

QString TSetup::DatabaseFolder() {
    return FServerDataFolder.isEmpty() ? GetDataFolder() : FServerDataFolder;
}

void TSetup::SetPassword(const QString& Value) {
    FPassword = DecodePassword(Value);
}

QString TSetup::GetPassword() const {
    return EncodePassword(FPassword);
}

QString TSetup::GetDataFolder() {
    if (FDataFolder.isEmpty()) ForceDataFolder();
    return FDataFolder;
}

void TSetup::ForceDataFolder() {
    if (IsUsbDeploy()) {
        SetDataFolder(QDir(GetAppFolder()).filePath(QStringLiteral("database")));
        return;
    }
    const QString applicationText = GetApplicationText();
    const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataRoot.isEmpty()) throw Exception(Tr(TextsFor(FLanguage).NoDataRoot));
    const QDir corvelan(QDir(dataRoot).filePath(QStringLiteral("Corvelan")));
    SetDataFolder(QDir(corvelan.filePath(applicationText)).filePath(QStringLiteral("database")));
}

void TSetup::SetDataFolder(const QString& Value) {
    const QString folder = QDir::cleanPath(Value);
    if (Value.trimmed().isEmpty() || !QDir().mkpath(folder))
        throw Exception(Tr(TextsFor(FLanguage).FolderNotCreated, QDir::toNativeSeparators(Value)));
    MakeOwnerWritable(folder);
    FDataFolder = folder;
    const QString readme = QDir(folder).filePath(ReadmeFileName);
    if (QFileInfo::exists(readme)) return;
    const QString text = IsSpanishLanguage(FLanguage) ? ReadmeText(ReadmeSpanish, GetRootWebPath())
                                                      : ReadmeText(ReadmeEnglish, GetRootWebPath());
    WriteTextFile(readme, text, Tr(TextsFor(FLanguage).FileNotWritten, QDir::toNativeSeparators(readme)));
}

bool TSetup::IsUsbDeploy() const {
    return QFileInfo::exists(QDir(GetAppFolder()).filePath(UsbDeployMarker));
}

QString TSetup::FileBesideDataFolder(const QString& AFileName) {
    if (IsUsbDeploy()) return QDir(GetAppFolder()).filePath(AFileName);
    return QDir(QFileInfo(GetDataFolder()).absolutePath()).filePath(AFileName);
}

QString TSetup::ProgramBaseName() const {
    const QString program = FProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : FProgramFile;
    return QFileInfo(program).completeBaseName();
}

QString TSetup::GetConfigFileName() {
    return FileBesideDataFolder(ProgramBaseName() + QStringLiteral(".CFG"));
}

QString TSetup::GetShuttleFileName() {
    FLastShuttleFileName = NewShuttleFileName(GetShuttleFolder());
    return FLastShuttleFileName;
}

QString TSetup::GetShuttleFolder() {
    return QFileInfo(FileBesideDataFolder(QStringLiteral("Shuttle.INI"))).absolutePath();
}

QString TSetup::GetINIFileName() {
    return FileBesideDataFolder(ProgramBaseName() + QStringLiteral(".INI"));
}

QString TSetup::GetAnswerFileName() {
    return AnswerFileName(FLastShuttleFileName.isEmpty() ? GetShuttleFileName() : FLastShuttleFileName);
}

QString TSetup::GetAppFolder() const {
    if (FProgramFile.isEmpty()) return QCoreApplication::applicationDirPath();
    return QFileInfo(FProgramFile).absolutePath();
}

QString TSetup::GetDocumentFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PrivateTemporaryFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder =
        QDir(QDir(cache).filePath(QStringLiteral("Corvelan"))).filePath(QStringLiteral("temp"));
    if (cache.isEmpty() || !QDir().mkpath(folder)) return QString();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString TSetup::GetTemporalFolder() const {
    const QString folder = PrivateTemporaryFolder();
    if (folder.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        throw Exception(Tr(TextsFor(FLanguage).FolderNotCreated,
                           QDir::toNativeSeparators(QDir(cache).filePath(QStringLiteral("Corvelan/temp")))));
    }
    return folder;
}

QString TSetup::GetTemporalFileName() const {
    QTemporaryFile file(QDir(GetTemporalFolder()).filePath(QStringLiteral("XXXXXX.tmp")));
    file.setAutoRemove(false);
    if (!file.open())
        throw Exception(
            Tr(TextsFor(FLanguage).FileNotWritten, QDir::toNativeSeparators(file.fileTemplate())));
    return file.fileName();
}

void TSetup::CleanTemporalFolder() const {
    QDir folder(GetTemporalFolder());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            folder.remove(entry.fileName());
    }
}

QString TSetup::GetDataDefLibrary() const {
    return QDir(GetAppFolder()).filePath(FDataDefLibrary);
}

bool TSetup::ExistDataDefLibrary() const {
    return !FDataDefLibrary.isEmpty() && QFileInfo(GetDataDefLibrary()).isFile();
}

QString TSetup::GetDataDBSuttle() const {
    return QDir(GetAppFolder()).filePath(FDataDBShuttle);
}

bool TSetup::ExistDataDBSuttle() const {
    return !FDataDBShuttle.isEmpty() && QFileInfo(GetDataDBSuttle()).isFile();
}

void TSetup::SetSMTPConfiguration(const QString& AHost, const QString& APort, const QString& AUser,
                                  const QString& APassword) {
    FSMTP_Host = AHost;
    FSMTP_Port = APort;
    FSMTP_User = AUser;
    FSMTP_Pass = APassword;
}

QString TSetup::GetRootHelpPath() const {
    return RootAddress(HelpRoots, FLanguage);
}

QString TSetup::GetRootWebPath() const {
    return RootAddress(WebRoots, FLanguage);
}

void TSetup::RenewIntl() {
    FIntl.reset();
    FIntl = std::make_unique<TIntlCommon>(FLanguage);
}

void TSetup::DoOnInvReportDesign() {
    DispatchDesign(FOnInvReportDesign, TDesignKind::Reports);
}

void TSetup::DoOnInvDocumentDesign() {
    DispatchDesign(FOnInvDocumentDesign, TDesignKind::Documents);
}

void TSetup::DoOnAccReportDesign() {
    DispatchDesign(FOnAccReportDesign, TDesignKind::Reports);
}

void TSetup::DispatchDesign(const TSetupNotifyEvent& AHandler, TDesignKind AKind) {
    const TSetupTexts& texts = TextsFor(FLanguage);
    const bool reports = AKind == TDesignKind::Reports;
    if (!AHandler) {
        NotifyError(Tr(reports ? texts.OpenReportWindow : texts.OpenDocumentWindow));
        return;
    }
    try {
        AHandler(*this);
        return;
    } catch (const ESilentAbort&) {
        return;
    } catch (...) {
        // The handler's own failure is replaced by the advice to pick the window.
    }
    NotifyError(Tr(reports ? texts.SelectReportWindow : texts.SelectDocumentWindow));
}

void TSetup::NotifyError(const QString& AMessage) const {
    if (!FErrorNotifier) throw Exception(AMessage);
    FErrorNotifier(AMessage);
}
