// Opening the user configuration screen among 1,000 history rows of its user, and
// opening and accepting each free-field label screen. Prints its timings.

#include "AdminTestSupport.h"
#include "ControllerProfilesScreen.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DBController.h"
#include "Milliseconds.h"
#include "ModelParameters.h"
#include "OptionTrees.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterAdminControllers();
    EnterpriseWithoutRowsCopy enterprise;
    TSetup setup;
    setup.SetLanguage(TLanguageLocation::en_GB);
    Connect(setup, enterprise, QStringLiteral("ANA"));
    AddEnterpriseUser(enterprise.DB(), QStringLiteral("ANA"), true);
    setup.SetProfileOptions(
        FlatProfile({"Agents", "Workers", "Customers", "Suppliers", "Items", "BudgetsSls", "OrdersSls",
                     "DeliveryNSls", "InvoicesSls", "SettleCommissions", "OrdersMnf", "BudgetsPrs",
                     "OrdersPrs", "DeliveryNPrs", "InvoicesPrs"}));
    {
        TTransaction transaction(enterprise.DB());
        for (int row = 0; row < 1000; ++row)
            InsertRow(enterprise.DB(), QStringLiteral("CONFIG_USER"),
                      {{QStringLiteral("CD_CONFIG_USER"), QVariant()},
                       {QStringLiteral("CD_USER"), QStringLiteral("ANA")},
                       {QStringLiteral("SMTP_CHECKED"), QStringLiteral("N")},
                       {QStringLiteral("MAIL_FROM"), QStringLiteral("ana@example.com")}});
        InsertRow(enterprise.DB(), QStringLiteral("FREE_FIELDS"),
                  {{QStringLiteral("CD_FREE_FIELDS"), QVariant()},
                   {QStringLiteral("CD_USER"), QStringLiteral("ANA")}});
        transaction.Commit();
    }

    TControllersManager manager;
    const auto open = [&](const char* AClassName) {
        return static_cast<TViewController&>(
                   manager.Controllers(manager.Instantiate(
                       TControllerClass::Named(QString::fromLatin1(AClassName)), setup, false)))
            .View();
    };
    const double configUser = Milliseconds([&] { open("TConfigUserController"); });
    std::printf("%-52s %9.1f ms (goal < 200)\n", "user configuration, 1,000 rows of the user", configUser);

    for (const char* screen :
         {"TFreeFieldsSheetController", "TFreeFieldsDocSlsController", "TFreeFieldsDocPrsController"}) {
        TFormCustomView* view = nullptr;
        const double opening = Milliseconds([&] { view = open(screen); });
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("BtnModify")), Qt::LeftButton);
        if (view->Mode() != TMode::fmEdit) std::printf("Modify failed\n");
        auto* accept = view->findChild<QPushButton*>(QStringLiteral("BtnAccept"));
        const double accepting = Milliseconds([&] { QTest::mouseClick(accept, Qt::LeftButton); });
        std::printf("%-52s %9.1f ms (goal < 200)\n",
                    QStringLiteral("%1 opens").arg(QString::fromLatin1(screen)).toUtf8().constData(),
                    opening);
        std::printf("%-52s %9.1f ms (goal < 50)\n",
                    QStringLiteral("%1 accepts").arg(QString::fromLatin1(screen)).toUtf8().constData(),
                    accepting);
    }
    return 0;
}
