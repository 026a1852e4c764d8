#pragma once

#include "ControllerDocumentLines.h"
#include "Corvelan.AppModules.h"
#include "ModelPricedDocuments.h"

#include <utility>

class TControllersManager;
class TSetup;
class TToolTipsController;

// The line window of a priced document: lines taxed by the document's date and
// surcharge, an item from the item picker ("TItemsController", opened at once on a new
// line when the enterprise asks for it), from a code typed into the line or from an
// item record dropped on the line tab. A kind gives its window, its texts and the
// module whose tooltips the window shows.
class TPricedLinesController : public TDocumentLinesController {
    Q_OBJECT

public:
    static inline const QString ItemsPicker = QStringLiteral("TItemsController");

    TPricedLinesController(TDocumentLinesHost AHost, TPricedDocumentsModel& AModel, THeaderOrm& ADocument,
                           bool ADocumentEditing, TAppModule AModule, TSetup* ASetup = nullptr,
                           TControllersManager* AManager = nullptr);
    ~TPricedLinesController() override;

    // The item into the open line, priced and calculated; nothing without a line window.
    void SetItem(const TItemForLine& AItem);
    // A new line with the item already in it (no item picker opened for it).
    void NewLineOfItem(const TItemForLine& AItem);
    // Opens the item picker; false (nothing opened) while it is not available.
    bool OpenItemPicker();
    bool ItemPickerAvailable() const;
    // The tooltips of the open line window (the document screen's module); nullptr without one.
    TToolTipsController* ToolTips() const { return FToolTipsLine.get(); }

protected:
    // Where an item reached the line from.
    enum class TItemSource { isPicker, isTyped, isDropped };
    // The item of that code into the open line; false when no item has it. A kind whose
    // lines take more of the item (property values, a tree) takes it its own way.
    virtual bool TakeItem(const QString& ACode, TItemSource ASource);
    // An item handed over whole (a drop on the document's lines) into a new line.
    virtual void TakeGivenItem(const TItemForLine& AItem);
    TPricedDocumentsModel& PricedModel() const { return FModel; }
    TSetup* Setup() const { return FSetup; }
    TControllersManager* Manager() const { return FManager; }
    // The window's caption, the same in every language.
    virtual QString WindowCaption() const = 0;
    // The references handed to the item picker, (sales schema, purchase schema); none by default.
    virtual std::pair<QString, QString> ItemPickerReferences() const { return {}; }
    void PrepareView(TDocumentLinesView& AView) override;
    // Enter after an item code typed brings the item in and goes on to the quantity.
    bool EnterTaken() override;
    void BeforeAccept() override;
    void StartNewLine() override;
    void ViewClosed() override;

    // Items dropped on the line tab go into the edited line.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ItemCodeEntered();

    TPricedDocumentsModel& FModel;
    THeaderOrm& FDocument;
    TAppModule FModule;
    TSetup* FSetup;
    TControllersManager* FManager;
    bool FItemCodeTyped = false;
    bool FItemGiven = false;
    std::unique_ptr<TToolTipsController> FToolTipsLine;
};
