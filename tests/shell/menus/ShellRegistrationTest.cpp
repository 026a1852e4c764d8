// What the program registers at start-up beside its screens: the receivables of the sales
// invoices and the receivable list.
#include "Corvelan.ListQueries.h"
#include "InvoiceReceivables.h"
#include "MainMenus.h"

#include <gtest/gtest.h>

TEST(ShellRegistration, TheInvoicesHaveTheirReceivablesAndTheReceivableListItsSearch) {
    EXPECT_FALSE(HasReceivables());
    RegisterShellControllers();
    EXPECT_TRUE(HasReceivables());
    EXPECT_TRUE(ListQueries().Contains(QStringLiteral("EVENTS_COLLECTION")));
}
