#include "ModelListItems.h"

#include "ConfigEditBracket.h"

namespace {

const QString HasConfiguration =
    QStringLiteral("EXISTS (SELECT 1 FROM CONFIGURATIONS CFG WHERE CFG.CD_PARENT = ITM.CD_ITEM)");

} // namespace

TListItemsModel::TListItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TItemsModel(ADBController, ADisplayFormats, false) {
    SetOpenListOnInitialize(false);
    if (AInitialize) DoInitialize();
}

bool TListItemsModel::ExecuteSearch(const QString& AText, int AChoice) {
    FChoice = AChoice;
    // The items model writes the filter's conditions only while it has a filter.
    if (!Filter()) {
        auto none = std::make_unique<TFilterItemsOrm>(DisplayFormats());
        none->New();
        none->Post();
        SetFilter(std::move(none));
    }
    return TItemsModel::ExecuteSearch(AText);
}

QString TListItemsModel::GetFilterText() const {
    QString text = TItemsModel::GetFilterText();
    const auto add = [&text](const QString& ACondition) {
        if (!text.isEmpty()) text += u'\n';
        text += QStringLiteral("AND ( ") + ACondition + QStringLiteral(" )");
    };
    if (FChoice == WithoutConfiguration)
        add(QStringLiteral("NOT ") + HasConfiguration);
    else if (FChoice == WithConfiguration)
        add(HasConfiguration);
    return text;
}

std::unique_ptr<TItemOrm> TListItemsModel::GetCurrent() {
    auto item = std::make_unique<TItemOrm>(DisplayFormats());
    TItemsModel::GetCurrent(*item);
    if (Eof()) return item;
    const QString quantity = QStringLiteral("QTY_QUANTITY");
    item->Edit();
    item->Field(quantity).SetAsVariant(List().Value(CurrentRow(), quantity));
    PostAllowingMissingValues(*item);
    return item;
}
