#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMOption.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TOptionOrm> Option(const QString& code, const QString& parent, int disposition) {
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->New();
    option->FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
    option->FCD_PROFILE->SetAsString(QStringLiteral("VENTAS"));
    option->FCD_OPTION->SetAsString(code);
    option->FCD_PARENT->SetAsString(parent);
    option->FDISPOSITION->SetAsInteger(disposition);
    option->FDS_OPTION->SetAsString(code + QStringLiteral(" caption"));
    option->FIS_ENABLED->SetAsString(QStringLiteral("N"));
    option->FIS_VISIBLE->SetAsString(QStringLiteral("Y"));
    option->Post();
    return option;
}

} // namespace

TEST(OptionOrm, DeclaresTheRequiredColumnsOfOptions) {
    const TOptionOrm option{TDisplayFormats()};
    const QStringList names{"APPLICATION", "CD_PROFILE", "CD_OPTION",  "CD_PARENT",
                            "DISPOSITION", "DS_OPTION",  "IS_ENABLED", "IS_VISIBLE"};
    const QList<int> sizes{15, 15, 52, 52, 0, 100, 1, 1};
    ASSERT_EQ(option.DataSet().FieldCount(), 8);
    for (int i = 0; i < names.size(); ++i) {
        const TOrmField& field = option.Field(names[i]);
        EXPECT_TRUE(field.Required()) << names[i].toStdString();
        EXPECT_EQ(field.Size(), sizes[i]) << names[i].toStdString();
    }
    EXPECT_EQ(option.FDISPOSITION->Kind(), ftInteger);

    TOptionOrm empty{TDisplayFormats()};
    empty.New();
    EXPECT_THROW(empty.Post(), Exception);
}

TEST(OptionOrm, CloneIsADeepCopyInOrder) {
    auto menu = Option(QStringLiteral("MenuSales"), QStringLiteral("B13599C21516"), 7);
    menu->Options.push_back(Option(QStringLiteral("Customers"), QStringLiteral("MenuSales"), 1));
    menu->Options.push_back(Option(QStringLiteral("MenuBudgetsSls"), QStringLiteral("MenuSales"), 2));
    menu->Options.back()->Options.push_back(
        Option(QStringLiteral("BudgetsSls"), QStringLiteral("MenuBudgetsSls"), 1));

    const auto clone = menu->Clone();
    menu->Edit();
    menu->FDS_OPTION->SetAsString(QStringLiteral("changed"));
    menu->Post();
    menu->Options.back()->Options.clear();

    EXPECT_EQ(clone->FDS_OPTION->AsString(), QStringLiteral("MenuSales caption"));
    EXPECT_EQ(clone->FDISPOSITION->AsInteger(), 7);
    EXPECT_EQ(clone->State(), dsBrowse);
    ASSERT_EQ(clone->Options.size(), 2u);
    EXPECT_EQ(clone->Options[0]->FCD_OPTION->AsString(), QStringLiteral("Customers"));
    EXPECT_EQ(clone->Options[1]->FCD_OPTION->AsString(), QStringLiteral("MenuBudgetsSls"));
    ASSERT_EQ(clone->Options[1]->Options.size(), 1u);
    EXPECT_EQ(clone->Options[1]->Options[0]->FCD_PARENT->AsString(), QStringLiteral("MenuBudgetsSls"));
}
