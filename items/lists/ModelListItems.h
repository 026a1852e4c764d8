#pragma once

#include "ModelItems.h"

// The model of the item list window: the item master's list, searched and filtered
// as on the item screen, narrowed further to the items with or without a configuration.
class TListItemsModel : public TItemsModel {
public:
    // The track bar's values.
    static constexpr int AllItems = 1;
    static constexpr int WithoutConfiguration = 2;
    static constexpr int WithConfiguration = 3;

    // The list stays closed until the first search.
    TListItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    // AChoice 2 keeps the items that are no configuration's parent, 3 those that are;
    // any other value keeps all. Always true.
    bool ExecuteSearch(const QString& AText, int AChoice);
    // The filter's conditions and then the configuration condition of the last search.
    QString GetFilterText() const override;

    using TItemsModel::GetCurrent;
    // The current row as a new item the caller owns: no property fields, the stored quantity.
    std::unique_ptr<TItemOrm> GetCurrent();

private:
    int FChoice = AllItems;
};
