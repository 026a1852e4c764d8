// The shipped profiles reach every screen the program has: each menu entry and graphic-menu
// button of a registered screen, with every menu above it, is granted by the profile the
// database program builds, and the start-up registers the sales conversions.
#include "Corvelan.CustomController.h"
#include "Corvelan.ProfileOptions.h"
#include "DocumentConversions.h"
#include "GraphicMenuItems.h"
#include "MainMenus.h"
#include "MenuItems.h"
#include "ModelProfiles.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ProfileReach, EveryBuiltScreenIsReachedByTheBuiltProfiles) {
    RegisterShellControllers();
    SystemCopy system;
    TProfilesModel model(system.DB(), TDisplayFormats(), true);
    TOptionList profile;
    model.LoadProfile(QStringLiteral("INVOICING"), QStringLiteral("ADMINISTRADOR"),
                      QString::fromLatin1(OptionsRootCode), profile);
    ASSERT_FALSE(profile.empty());
    const auto granted = [&profile](const QString& AOption) {
        return OptionRight(profile, AOption) == TOptionRight::orEnabled;
    };
    std::vector<const TMenuItemDef*> path;
    int screens = 0;
    for (const TMenuItemDef& item : WorkingMenuItems()) {
        path.resize(static_cast<size_t>(item.Level));
        path.push_back(&item);
        if (!item.Controller || !TControllerClass::IsRegistered(QLatin1String(item.Controller))) continue;
        ++screens;
        for (const TMenuItemDef* entry : path) {
            const QString option = MenuOptionName(QLatin1String(entry->Name));
            if (!option.isEmpty()) {
                EXPECT_TRUE(granted(option)) << item.Name << " needs " << option.toStdString();
            }
        }
    }
    EXPECT_GT(screens, 40);
    for (const TGraphicGroupDef& group : WorkingGraphicMenu())
        for (const TGraphicButtonDef& button : group.Buttons)
            if (button.Controller && TControllerClass::IsRegistered(QLatin1String(button.Controller))) {
                EXPECT_TRUE(granted(QLatin1String(button.Option))) << button.Name;
            }
}

// After the start-up registration the quote's convert menu finds the conversions into the
// sales documents and the manufacturing order; the purchase chain's are there too.
TEST(ProfileReach, TheStartUpRegistersTheSalesConversions) {
    RegisterShellControllers();
    for (const char* name : {"BudgetSlsToOrderSls", "BudgetSlsToDeliveryNSls", "BudgetSlsToInvoiceSls",
                             "OrderSlsToDeliveryNSls", "OrderSlsToInvoiceSls", "DeliveryNSlsToInvoiceSls"})
        EXPECT_NE(DocumentConversions::Find(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(DocumentConversions::Find(QStringLiteral("BudgetSlsToOrderMnf")), nullptr);
    for (const char* name : {"OrderMnfToDeliveryNSls", "OrderMnfToInvoiceSls", "BudgetPrsToOrderPrs",
                             "BudgetPrsToDeliveryNPrs", "BudgetPrsToInvoicePrs", "OrderPrsToDeliveryNPrs",
                             "OrderPrsToInvoicePrs", "DeliveryNPrsToInvoicePrs"})
        EXPECT_NE(DocumentConversions::Find(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(DocumentConversions::FindLines(QStringLiteral("DeliveryNSlsAddLinesToInvoiceSls")), nullptr);
}
