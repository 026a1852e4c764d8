#include "ControllerPricedLines.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsController.h"
#include "ViewDocumentLines.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

TPricedLinesController::TPricedLinesController(TDocumentLinesHost AHost, TPricedDocumentsModel& AModel,
                                               THeaderOrm& ADocument, bool ADocumentEditing,
                                               TAppModule AModule, TSetup* ASetup,
                                               TControllersManager* AManager)
    : TDocumentLinesController(std::move(AHost), ADocument, AModel.NewLinesEditing(ADocument),
                               AModel.Language, ADocumentEditing),
      FModel(AModel), FDocument(ADocument), FModule(AModule), FSetup(ASetup), FManager(AManager) {}

TPricedLinesController::~TPricedLinesController() = default;

bool TPricedLinesController::ItemPickerAvailable() const {
    return FSetup && FManager && TControllerClass::IsRegistered(ItemsPicker);
}

void TPricedLinesController::PrepareView(TDocumentLinesView& AView) {
    AView.setWindowTitle(WindowCaption());
    AView.SetTaxChoices(FModel.TaxChoices());
    // The document screen's tooltips over the line window, for as long as it is open.
    if (FSetup && (FSetup->DBController() || FSetup->MainDBController())) {
        FToolTipsLine = std::make_unique<TToolTipsController>(*FSetup);
        FToolTipsLine->SetModule(AppModuleToText(FModule).mid(2));
        FToolTipsLine->SetOwner(&AView);
    }
    if (!ItemPickerAvailable()) AView.ModeList().ChangeCurrentMode(AView.BtnListItems, TMode::fmDisabled);
    const QString sender = AView.objectName();
    TExceptionGuard::Connect(AView.BtnListItems, &QToolButton::clicked, this, sender,
                             [this] { OpenItemPicker(); });
    AView.TabLine->setAcceptDrops(true);
    AView.TabLine->installEventFilter(this);
    // A code typed by hand fills the line as the picker would.
    connect(AView.EditCD_ITEM, &QLineEdit::textEdited, this, [this] { FItemCodeTyped = true; });
    TExceptionGuard::Connect(AView.EditCD_ITEM, &QLineEdit::editingFinished, this, sender,
                             [this] { ItemCodeEntered(); });
}

void TPricedLinesController::ViewClosed() {
    FToolTipsLine.reset();
}

void TPricedLinesController::StartNewLine() {
    if (!FItemGiven && FModel.ShowItemListAuto() && OpenItemPicker()) return;
    View()->EditCD_ITEM->setFocus();
}

bool TPricedLinesController::OpenItemPicker() {
    if (!ItemPickerAvailable() || !View()) return false;
    const TConfirmSearchEvent chosen(this, [this](TCustomController&, TCustomOrm* AItem) {
        if (!AItem || !AItem->FindField(QStringLiteral("CD_ITEM"))) return;
        TakeItem(AItem->Field(QStringLiteral("CD_ITEM")).AsString(), TItemSource::isPicker);
    });
    const auto [referenceA, referenceB] = ItemPickerReferences();
    if (referenceA.isEmpty() && referenceB.isEmpty())
        FManager->Instantiate(TControllerClass::Named(ItemsPicker), chosen, *FSetup, false);
    else
        FManager->Instantiate(TControllerClass::Named(ItemsPicker), chosen, referenceA, referenceB, *FSetup,
                              false);
    return true;
}

bool TPricedLinesController::EnterTaken() {
    if (!View() || QApplication::focusWidget() != View()->EditCD_ITEM || !FItemCodeTyped) return false;
    ItemCodeEntered();
    return true;
}

void TPricedLinesController::BeforeAccept() {
    ItemCodeEntered();
}

void TPricedLinesController::ItemCodeEntered() {
    if (!FItemCodeTyped || !View() || !Line()) return;
    FItemCodeTyped = false;
    if (!View()->Submit()) return;
    const QString code = Line()->Field(QStringLiteral("CD_ITEM")).AsString().trimmed();
    if (code.isEmpty()) return;
    TakeItem(code, TItemSource::isTyped);
}

bool TPricedLinesController::TakeItem(const QString& ACode, TItemSource) {
    const auto item = FModel.ReadItemForLine(ACode);
    if (item) SetItem(*item);
    return item.has_value();
}

void TPricedLinesController::SetItem(const TItemForLine& AItem) {
    TDocumentLinesView* view = View();
    TCustomOrm* line = Line();
    if (!view || !line || view->Mode() != TMode::fmEdit) return;
    line->DisableCalcs();
    try {
        FModel.SetDataToLine(FDocument, AItem, *line);
    } catch (...) {
        // The line is calculated whatever the copy left in it.
        line->EnableCalcs();
        LineCalculate();
        RefreshView();
        throw;
    }
    line->EnableCalcs();
    Editing().FieldChanged();
    LineCalculate();
    RefreshView();
    view->BringToFront();
    view->PageControl->setCurrentWidget(view->TabLine);
    view->EditQTY_QUANTITY->setFocus();
    view->EditQTY_QUANTITY->selectAll();
}

void TPricedLinesController::NewLineOfItem(const TItemForLine& AItem) {
    {
        const QScopedValueRollback<bool> given(FItemGiven, true);
        NewLine();
    }
    TakeGivenItem(AItem);
}

void TPricedLinesController::TakeGivenItem(const TItemForLine& AItem) {
    SetItem(AItem);
}

bool TPricedLinesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (!View() || AWatched != View()->TabLine)
        return TDocumentLinesController::eventFilter(AWatched, AEvent);
    return RecordMime::FilterDrop(
        AEvent,
        [this](const QString& AClass, const QString&, const QPoint&) {
            return AClass == QLatin1String("TItemOrm") && Line() && View()->Mode() == TMode::fmEdit;
        },
        [this](const QString&, const QString& AKey) {
            TExceptionGuard::Run(View()->objectName(), [this, AKey] {
                if (!TakeItem(AKey, TItemSource::isDropped))
                    ShowMessage(Text("The Item indicated not is in the database",
                                     "El artículo indicado no está en la base de datos"));
            });
        });
}
