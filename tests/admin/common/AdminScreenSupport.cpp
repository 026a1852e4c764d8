#include "AdminScreenSupport.h"

#include "ViewStyledRows.h"

#include "Corvelan.ORMUser.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTreeWidget>

TAdminScreenFixture::TAdminScreenFixture() : FSystem(std::make_unique<SystemCopy>()) {
    FSystem->Exec(QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES"));
    FSystem->Exec(QStringLiteral("DELETE FROM ENTERPRISES"));
    for (const char* code : {"ENT_01", "ENT_02"})
        FSystem->Exec(QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                                     "CLOSED, BLOCKED) VALUES (:prmCODE, 'INVOICING', 'Test', 'N', 'N')"),
                      {{QStringLiteral("prmCODE"), QString::fromLatin1(code)}});
    FSystem->Exec(QStringLiteral("DELETE FROM OPTIONS"));
    FSystem->Exec(QStringLiteral("DELETE FROM PROFILES"));
    for (const char* code : {"P1", "P2"})
        FSystem->Exec(
            QStringLiteral("INSERT INTO PROFILES VALUES (:prmCODE, 'Profile', 'INVOICING', 'USER', 'Y')"),
            {{QStringLiteral("prmCODE"), QString::fromLatin1(code)}});
    FSystem->Exec(QStringLiteral("INSERT INTO USERS VALUES ('BEA', 'Beatriz', :prmP, 0, 'N', 'N')"),
                  {{QStringLiteral("prmP"), QString(40, u'A')}});

    FSetup = std::make_unique<TSetup>();
    FSetup->SetApplication(QStringLiteral("ADMINISTRATION"));
    FSetup->SetLanguage(TLanguageLocation::en_GB);
    FSetup->SetDataFolder(FSystem->Folder());
    FSetup->SetMainDBController(FSystem->OpenController());
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("MASTER"));
    FSetup->SetUserLogged(std::move(user));
    FManager = std::make_unique<TControllersManager>();
}

TAdminScreenFixture::~TAdminScreenFixture() {
    FManager.reset();
    // A picker may outlive its screen; it goes when its window closes.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    FlushDeletes();
    FSetup.reset();
    FlushDeletes();
}

TCustomController& TAdminScreenFixture::Open(const QString& AClassName) {
    return FManager->Controllers(FManager->Instantiate(TControllerClass::Named(AClassName), *FSetup, false));
}

void TAdminScreenFixture::Assign(const QString& AUser, const QString& AEnterprise, const QString& AProfile) {
    FSystem->Exec(
        QStringLiteral("INSERT INTO USER_ENTERPRISES_PROFILES (APPLICATION, CD_USER, CD_ENTERPRISE, "
                       "CD_PROFILE) VALUES ('INVOICING', :prmU, :prmE, :prmP)"),
        {{QStringLiteral("prmU"), AUser},
         {QStringLiteral("prmE"), AEnterprise},
         {QStringLiteral("prmP"), AProfile}});
}

QStringList TAdminScreenFixture::Assignments(const QString& AUser) {
    return FSystem->Column(QStringLiteral("SELECT CD_ENTERPRISE || '/' || CD_PROFILE FROM "
                                          "USER_ENTERPRISES_PROFILES WHERE CD_USER = :prmU ORDER BY 1"),
                           {{QStringLiteral("prmU"), AUser}});
}

QStringList TreeRows(const QTreeWidget& ATree) {
    QStringList rows;
    for (int i = 0; i < ATree.topLevelItemCount(); ++i) {
        QStringList texts;
        if (const TStyledRow* row = TStyledRow::Of(ATree, ATree.topLevelItem(i)))
            for (const QLabel* element : row->findChildren<QLabel*>())
                texts << element->text();
        rows << texts.join(u'/');
    }
    return rows;
}

QString StyledRowText(const QWidget* ARow) {
    if (!ARow) return {};
    QStringList elements;
    for (const QLabel* element : ARow->findChildren<QLabel*>())
        elements << element->objectName() + u'=' + element->text();
    return ARow->objectName() + u' ' + elements.join(u'|');
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
