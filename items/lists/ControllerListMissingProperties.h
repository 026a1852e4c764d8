#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelListMissingProperties.h"

#include <QList>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TListMissingPropertiesView;

// The window that offers the properties of a parent item that an item lacks, each with
// the parent's value. Its caller creates it (not the controllers manager), sets the
// two codes, the include callback and the result method, and runs it. Include hands
// the selected row to the callback, which copies what it needs, and reads the rows
// again; closing the window calls the result method once with 1.
class TListMissingPropertiesController : public TViewController {
    Q_OBJECT

public:
    using TIncludeEvent =
        std::function<void(TListMissingPropertiesController& ASender, const TItemPropertyOrm& AProperty)>;

    explicit TListMissingPropertiesController(TSetup& ASetup);
    ~TListMissingPropertiesController() override;

    QString FCD_ITEM;
    QString FCD_PARENT;
    // Called, after the window has closed, with this controller and 1; the caller may
    // free the controller there.
    TResultModalEvent FOnResult;

    // Dropped, with a message, once ACaller no longer exists.
    void SetIncludeHook(QObject* ACaller, TIncludeEvent AInclude);
    void Run() override;
    void RefreshTreeView();
    TListMissingPropertiesView* MissingView() const;
    TListMissingPropertiesModel& Model() const { return *FModel; }
    const std::vector<std::unique_ptr<TItemPropertyOrm>>& Rows() const { return FListItemProperties; }

protected:
    bool SavesViewLayout() const override { return false; }
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void OnClickInclude();
    QList<std::size_t> RowsToInclude() const;

    std::unique_ptr<TListMissingPropertiesModel> FModel;
    std::vector<std::unique_ptr<TItemPropertyOrm>> FListItemProperties;
    QPointer<QObject> FIncludeCaller;
    TIncludeEvent FInclude;
};
