#pragma once

#include "ControllerPricedLines.h"
#include "Corvelan.Setup.h"
#include "ModelItemProperties.h"
#include "ModelOrdersMnf.h"

#include <QPointer>

class TComponentOrdMnfController;
class TDocumentLinesEditing;
class TReportingController;
class TWindowLayout;
class TComponentOrm;
class TLineOrdMnfView;

// An order's line editing: a new line takes the order line's defaults (its flags and
// drawing), and a stored line opened for a change has its tree read first and put back
// with its property values when the change is cancelled.
void PrepareOrderLinesEditing(TDocumentLinesEditing& AEditing, TOrdersMnfModel& AModel, THeaderOrm& AOrder);

// The line window of a manufacturing order, for the order screen:
//
//   TLineOrdMnfController lines(host, screenModel, orders, order, editing, &setup, manager);
//   lines.NewLine();           // the new-line button
//   lines.ModifyLine(index);   // a line's modify button or a double click
//
// A configurable item (picked, typed, which deploys at once, or dropped) fills the line
// with its price, tax and property values. Deploying expands the line into its
// component tree and locks the line data (quantity, measures, colour, texts, property
// values) until "Allow Changes" is confirmed; a change of a locked-out field while
// unlocked deploys again, discarding the changes made to the tree by hand. The tree's
// components are added from the item picker or by dropping an item, changed in the
// component window (on a copy, taken back on Accept) and deleted. "Calculated Price"
// keeps the unit price at the sum of the tree's prices. Cancel puts the line, its tree
// and its property values back as they were. The window opens where and as large as the
// user left it, with the drawing switch as it was; while it is open the program's report
// design command designs the order reports from here, and the order screen takes the
// command back when the window closes.
class TLineOrdMnfController : public TPricedLinesController {
    Q_OBJECT

public:
    TLineOrdMnfController(TDocumentLinesHost AHost, TPricedDocumentsModel& AScreenModel,
                          TOrdersMnfModel& AModel, TOrderMnfOrm& AOrder, bool ADocumentEditing,
                          TSetup* ASetup = nullptr, TControllersManager* AManager = nullptr);
    ~TLineOrdMnfController() override;

    TLineOrdMnfView* LineView() const;
    TLinOrdMnfOrm* OrderLine() const;
    // The component window while it is open.
    TComponentOrdMnfController* ComponentController() const;
    // The component of the selected node of the tree; null when none.
    TCmpOrdMnfOrm* SelectedComponent() const { return FComponent; }
    bool HasConfiguration() const { return FHasConfiguration; }
    // Whether the line data is locked (the tree shown, "Allow Changes" offered).
    bool LineLocked() const { return FLocked; }

    // The item picker's choice: the item into the line, not deployed.
    void OnClick_OK_ListItems(const QString& AItemCode);
    void OnClick_Deploy();
    void OnClick_AllowChanges();
    void SetAvoidEditingLine(bool AValue);
    void SyncComposition();
    void OnChange_ComponentSelected();
    void OnClick_NewComponent();
    // A new component of that item under the top of the tree, or beside the selected one.
    void SetNewComponent(const QString& AItemCode);
    void OnClick_ModifyComponent();
    void OnClick_DeleteComponent();
    void OnClick_CloneComponent();
    void OnClick_DrawOpenSCAD();
    void OnClick_GetLineItemImage();
    void OnChange_CalculatedPrice(bool AChecked);
    void OnClick_SetPriceList();
    // The designer of the order reports over the order's datasets, under the profile right
    // of the order screen's design button; the window is disabled until it closes.
    void ReportsDesign();
    TReportingController* ReportDesigner() const { return FReportDesign.get(); }

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
    std::pair<QString, QString> ItemPickerReferences() const override;
    void PrepareView(TDocumentLinesView& AView) override;
    void PlaceView(TDocumentLinesView& AView) override;
    void LineOpened(bool AIsNew) override;
    void LineReleased(TCustomOrm& ALine) override;
    bool MayStartNewLine() override;
    bool MayAccept() override;
    // Enter takes the value where it was typed; only Accept (F9) accepts the line.
    bool EnterTaken() override;
    // Every Accept closes the window: a new line is started from the order's button.
    bool NewLineFollows(bool) const override { return false; }
    void ViewClosing(TDocumentLinesView& AView) override;
    void ViewClosed() override;
    bool Duplicate(const TCustomOrm& ALine) override;
    bool TakeItem(const QString& ACode, TItemSource ASource) override;
    void TakeGivenItem(const TItemForLine& AItem) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetItem(const TItemOrm& AItem);
    void DeployComposition();
    void AssignValidations(TLinOrdMnfOrm& ALine);
    void UnassignValidations(TLinOrdMnfOrm& ALine);
    void OnValidateField();
    void DoCalcPriceAndRedraw();
    void RefreshPropertiesTreeView();
    void FillListOfColorsWithSelectedOnes();
    void OnViewCD_COLORChange();
    void SetDimensionCaptions();
    void ResultOfComponentController(bool AAccepted);
    void CloseComponentController();
    void ShowOwnMessage(const QString& AText);
    // The drawing record of the line with its tree below (the selected part in the
    // selection colour when the parameters ask for it).
    std::unique_ptr<TComponentOrm> DrawingOfLine() const;
    // A line changed since its deployment is not drawn from its earlier pieces: true, and
    // the user is told what changed.
    bool RefusedAsChanged();
    std::unique_ptr<TItemOrm> ReadItem(const QString& ACode) const;
    // A new window takes the saved layout and the report design command.
    void WindowShown(TLineOrdMnfView& AView);
    void SaveLayout(const TLineOrdMnfView& AView);
    void ReleaseDesignCommand();

    TOrdersMnfModel& FModel;
    TOrderMnfOrm& FOrder;
    TItemProperties FProperties;
    TCmpOrdMnfOrm* FComponent = nullptr;
    QPointer<TComponentOrdMnfController> FComponentController;
    std::unique_ptr<TWindowLayout> FLayout;
    std::unique_ptr<TReportingController> FReportDesign;
    // The order screen's design command, given back when the window closes.
    TSetupNotifyEvent FScreenDesignCommand;
    bool FWindowNew = false;
    bool FTookDesignCommand = false;
    bool FHasConfiguration = false;
    bool FLocked = false;
    bool FValidationFenceRaised = false;
    bool FRedeploying = false;
};
