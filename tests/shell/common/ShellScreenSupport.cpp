#include "ShellScreenSupport.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "MainMenus.h"

#include <QCoreApplication>
#include <QEvent>

TStubScreen::TStubScreen(TSetup& ASetup) : TViewController(ASetup) {}

void TStubScreen::Run() {
    auto* view = new TFormCustomView;
    view->setObjectName(ClassName());
    AttachView(view);
    view->show();
}

void TStubScreen::MessageListener(int ASenderID, int AMessageID) {
    Messages.emplace_back(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgLanguageChanged)
        View()->setWindowTitle(LanguageLocationToText(Setup().Language()));
}

void TStubScreen::BringToFront() {
    ++BringToFrontCalls;
    TViewController::BringToFront();
}

void RegisterStubScreen(const QString& AClassName) {
    TControllerClass::Register<TStubScreen>(AClassName);
}

namespace {

std::unique_ptr<TOptionOrm> OptionRow(const QString& ACode, const QString& AEnabled, const QString& AVisible,
                                      int ADisposition) {
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->New();
    option->FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
    option->FCD_PROFILE->SetAsString(QStringLiteral("TEST"));
    option->FCD_PARENT->SetAsString(QStringLiteral("B13599C21516"));
    option->FCD_OPTION->SetAsString(ACode);
    option->FDISPOSITION->SetAsString(QString::number(ADisposition));
    option->FDS_OPTION->SetAsString(ACode);
    option->FIS_ENABLED->SetAsString(AEnabled);
    option->FIS_VISIBLE->SetAsString(AVisible);
    option->Post();
    return option;
}

} // namespace

TOptionList ProfileOf(std::initializer_list<TOptionRow> ARows) {
    TOptionList options;
    for (const TOptionRow& row : ARows)
        options.push_back(OptionRow(QString::fromLatin1(row.Code), QString::fromLatin1(row.Enabled),
                                    QString::fromLatin1(row.Visible), static_cast<int>(options.size()) + 1));
    return options;
}

TOptionList FullProfile() {
    TOptionList options;
    for (const TMenuItemDef& item : WorkingMenuItems()) {
        const QString option = MenuOptionName(QString::fromLatin1(item.Name));
        if (!option.isEmpty())
            options.push_back(OptionRow(option, QStringLiteral("Y"), QStringLiteral("Y"),
                                        static_cast<int>(options.size()) + 1));
    }
    return options;
}

TShellDatabase::TShellDatabase()
    : FTables({QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"), QStringLiteral("USERS"),
               QStringLiteral("LAYOUTS"), QStringLiteral("CONFIG_USER")}) {
    FTables.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('USER')"));
    FTables.Exec(
        QStringLiteral("INSERT INTO CONFIG_USER (CD_CONFIG_USER, CD_USER, ID_LANGUAGE, SMTP_CHECKED) VALUES "
                       "(1, 'USER', 'es_ES', 'N')"));
}

QString TShellDatabase::UserLanguage() {
    return FTables.Column(QStringLiteral("SELECT ID_LANGUAGE FROM CONFIG_USER WHERE CD_USER = 'USER'"))
        .value(0);
}

std::unique_ptr<TShellDatabase> PrepareShellScreens() {
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterShellControllers();
    return std::make_unique<TShellDatabase>();
}

std::unique_ptr<TSetup> WorkingSetup(const TShellDatabase& ADatabase, TOptionList AOptions) {
    auto setup = std::make_unique<TSetup>();
    setup->SetApplication(QStringLiteral("INVOICING"));
    setup->SetCD_ENTERPRISE(QStringLiteral("ENT_01"));
    setup->SetCD_PROFILE(QStringLiteral("TEST"));
    setup->SetLanguage(TLanguageLocation::en_GB);
    setup->SetDBController(ADatabase.Connect());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("USER"));
    user->FDS_USER->SetAsString(QStringLiteral("Basic User for Enterprises"));
    user->FTHE_PASSWORD->SetAsString(QStringLiteral("x"));
    user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    user->Post();
    setup->SetUserLogged(std::move(user));
    setup->SetProfileOptions(std::move(AOptions));
    return setup;
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
