#pragma once

#include "BulkPriceOperations.h"
#include "Corvelan.BulkScreenController.h"
#include "IntlBulkPrices.h"
#include "ModelBulkPrices.h"

#include <memory>
#include <optional>

class TBulkPricesView;
class TMemTableModel;

// The bulk price editor: choose a price schema and some criteria, list the matching
// active items with their prices (edit mode), change the prices in the grid or all at
// once through the operation menus, drop marked rows, and save the changed prices.
// Nothing reaches the database until the save; closing is refused while a list is
// loaded. Opened by the name "TBulkPricesController".
class TBulkPricesController : public TBulkScreenController {
    Q_OBJECT

public:
    explicit TBulkPricesController(TSetup& ASetup);
    ~TBulkPricesController() override;

    void Run() override;

    TBulkPricesView* BulkPricesView() const;
    TBulkPricesModel& Model() const { return *FModel; }
    const QString& OrderBy() const { return FOrderBy; }

    void SetIntlViewTexts() override;
    void ApplyColumnsPresentation() override;
    // Both checks always run, each with its message.
    bool SelectionCriteriaIsCorrect() override;

    void OnClick_SaveToDatabase() override;
    void OnClick_MenuItemIncrementPercentage();
    void OnClick_MenuItemDecrementPercentage();
    void OnClick_MenuItemAssignTheNextValue();
    void OnClick_MenuItemClearCurrentValue();
    void OnClick_MenuItemIncrementCurrenValue();
    void OnClick_MenuItemDecrementCurrentValue();
    void OnClick_MenuItemGenerateRandomValues();
    void OnClick_MenuItemRoundToInteger();
    void OnClick_MenuItemApplyTheFormula();

private:
    void InitializeView() override;
    std::optional<int> SearchList() override;
    void EmptyList() override { FModel->ClearResults(); }
    QString CancelQuestion() const override;
    void WireView();
    void FillSchemas();
    std::unique_ptr<TBulkPriceSearchOrm> CriteriaRecord() const;
    // The value typed for an operation; none when cancelled or unreadable (with its message).
    std::optional<TFixed> AskValue(const QString& ACaption);
    bool ConfirmWithOk(const QString& AText);
    void ApplyOperation(TPriceOperation AOperation, TFixed AValue = {});
    // An operation on the value the user types, titled with its menu item.
    void AskAndApply(const QString& ACaption, TPriceOperation AOperation);

    std::unique_ptr<TBulkPricesModel> FModel;
    std::unique_ptr<TMemTableModel> FGridModel;
    TIntlBulkPrices FIntl;
};
