#include "ControllerLineOrdMnf.h"

#include "ConfigEditBracket.h"
#include "ControllerComponentOrdMnf.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerMasterData.h"
#include "ControllerOrdersMnf.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "Corvelan.SmartCursor.h"
#include "Corvelan.Tools.h"
#include "Corvelan.WindowLayout.h"
#include "IntlItems.h"
#include "IntlLineOrdMnf.h"
#include "ModelConfigurations.h"
#include "ModelParamsMnf.h"
#include "ModelPriceSchema.h"
#include "ORMComponent.h"
#include "ORMItems.h"
#include "OrderLineDeployment.h"
#include "OrderPieceMeasures.h"
#include "ViewComponentOrdMnf.h"
#include "ViewItemProperties.h"
#include "ViewLineOrdMnf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// The line fields whose change deploys the line again.
const char* const DeployedFields[] = {"DESCRIPTION", "DIM_X",        "DIM_Y",      "DIM_Z",
                                      "CD_COLOR",    "QTY_QUANTITY", "EXPLANATION"};

TLinOrdMnfOrm& OrderLineOf(TCustomOrm& ALine) {
    return static_cast<TLinOrdMnfOrm&>(ALine);
}

void AssignOwnerList(TCmpOrdMnfList& AList) {
    for (const auto& component : AList) {
        component->SetOwnerList(&AList);
        AssignOwnerList(component->Composition());
    }
}

// Every component below gets -1 as its numbers: the tree's save numbers them again.
void ClearNumbers(TCmpOrdMnfList& AList) {
    for (const auto& component : AList) {
        component->Edit();
        for (const char* column : {"LN_PARENT", "LN_COMPOSITION", "LN_ORD_MNF"})
            component->Field(QLatin1String(column)).SetAsInteger(-1);
        component->Post();
        component->LineState = rsNew;
        ClearNumbers(component->Composition());
    }
}

void ClearSelection(TCmpOrdMnfList& AList) {
    for (const auto& component : AList) {
        component->TagFloat = 0;
        ClearSelection(component->Composition());
    }
}

} // namespace

void PrepareOrderLinesEditing(TDocumentLinesEditing& AEditing, TOrdersMnfModel& AModel, THeaderOrm& AOrder) {
    AEditing.SetLineDefaults([&AOrder](TCustomOrm& ALine) {
        TOrdersMnfModel::SetDefaultLineValues(OrderLineOf(ALine),
                                              AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString());
    });
    AEditing.SetLineSnapshot([&AModel](TCustomOrm& ALine) -> std::function<void()> {
        TLinOrdMnfOrm& line = OrderLineOf(ALine);
        if (!line.CompositionLoaded() && line.LineState != rsNew) {
            const TOrmStatus state = line.LineState;
            AModel.LoadComposition(line);
            line.LineState = state;
        }
        std::shared_ptr<const TLinOrdMnfOrm> saved = line.Clone();
        const bool saveDeploy = line.SaveDeploy();
        return [&line, saved, saveDeploy] { line.RestorePartsFrom(*saved, saveDeploy); };
    });
}

TLineOrdMnfController::TLineOrdMnfController(TDocumentLinesHost AHost, TPricedDocumentsModel& AScreenModel,
                                             TOrdersMnfModel& AModel, TOrderMnfOrm& AOrder,
                                             bool ADocumentEditing, TSetup* ASetup,
                                             TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AScreenModel, AOrder, ADocumentEditing,
                             TAppModule::amLineOrdMnf, ASetup, AManager),
      FModel(AModel), FOrder(AOrder) {
    // A size past its limits is set to the limit where it is typed, so that no deployment,
    // drawing or price sees it.
    FProperties.SetLimits(TItemProperties::TLimits::ltSetToLimit);
    PrepareOrderLinesEditing(Editing(), FModel, FOrder);
    if (ASetup)
        FLayout = std::make_unique<TWindowLayout>(*ASetup, TAppModule::amLineOrdMnf, TAppGroup::agInvoicing);
}

TLineOrdMnfController::~TLineOrdMnfController() {
    ReleaseDesignCommand();
    if (FReportDesign) {
        FReportDesign->CloseView();
        FModel.FinalizeReports();
    }
    if (TLineOrdMnfView* view = LineView()) SaveLayout(*view);
    CloseComponentController();
    if (TLinOrdMnfOrm* line = OrderLine()) LineReleased(*line);
    FModel.SetShowMessage({});
}

TLineOrdMnfView* TLineOrdMnfController::LineView() const {
    return static_cast<TLineOrdMnfView*>(View());
}

TComponentOrdMnfController* TLineOrdMnfController::ComponentController() const {
    return FComponentController;
}

TLinOrdMnfOrm* TLineOrdMnfController::OrderLine() const {
    return static_cast<TLinOrdMnfOrm*>(Line());
}

TDocumentLinesView* TLineOrdMnfController::CreateView(QWidget* AOwner) {
    return new TLineOrdMnfView(AOwner);
}

void TLineOrdMnfController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLineOrdMnf::LineTexts(Language()));
    AView.setWindowTitle(WindowCaption());
    auto& view = static_cast<TLineOrdMnfView&>(AView);
    view.MenuItemSetPriceList->setText(
        IntlLineOrdMnf::Text(Language(), "Assign Price List", "Asigna Precio Tarifa"));
    // The property rows and their checks speak the item screen's texts.
    TIntlItems::ChangeLanguage(Language());
    view.TreeViewProperties->ApplyTexts();
    view.SetCompositionHeaders(IntlLineOrdMnf::CompositionHeaders(Language()), FModel.DisplayFormats(),
                               Language());
    SetDimensionCaptions();
}

QString TLineOrdMnfController::WindowCaption() const {
    return IntlLineOrdMnf::LineCaption(Language());
}

std::pair<QString, QString> TLineOrdMnfController::ItemPickerReferences() const {
    return {FOrder.Field(QStringLiteral("CD_SCHEMA")).AsString(), QString()};
}

void TLineOrdMnfController::SetDimensionCaptions() {
    TLineOrdMnfView* view = LineView();
    if (view && Setup())
        ShowDimensionCaptions(*Setup(), {view->LabelDIM_X, view->LabelDIM_Y, view->LabelDIM_Z});
}

void TLineOrdMnfController::PrepareView(TDocumentLinesView& AView) {
    TPricedLinesController::PrepareView(AView);
    auto& view = static_cast<TLineOrdMnfView&>(AView);
    const QString sender = view.objectName();
    const auto wire = [this, &sender](QAbstractButton* AButton, void (TLineOrdMnfController::*AHandler)()) {
        TExceptionGuard::Connect(AButton, &QAbstractButton::clicked, this, sender,
                                 [this, AHandler] { (this->*AHandler)(); });
    };
    wire(view.BtnDeploy, &TLineOrdMnfController::OnClick_Deploy);
    wire(view.BtnAllowChanges, &TLineOrdMnfController::OnClick_AllowChanges);
    wire(view.BtnNewComponent, &TLineOrdMnfController::OnClick_NewComponent);
    wire(view.BtnModifyLine, &TLineOrdMnfController::OnClick_ModifyComponent);
    wire(view.BtnDeleteLine, &TLineOrdMnfController::OnClick_DeleteComponent);
    wire(view.BtnCloneLine, &TLineOrdMnfController::OnClick_CloneComponent);
    wire(view.BtnDrawOpenSCAD, &TLineOrdMnfController::OnClick_DrawOpenSCAD);
    wire(view.BtnGetLineItemImage, &TLineOrdMnfController::OnClick_GetLineItemImage);
    connect(view.ImageExpandAll, &QToolButton::clicked, view.TreeViewComposition, &QTreeWidget::expandAll);
    connect(view.ImageColapseAll, &QToolButton::clicked, view.TreeViewComposition, &QTreeWidget::collapseAll);
    TExceptionGuard::Connect(view.CheckBoxCalculatedPrice, &QCheckBox::clicked, this, sender,
                             [this](bool AChecked) { OnChange_CalculatedPrice(AChecked); });
    TExceptionGuard::Connect(view.MenuItemSetPriceList, &QAction::triggered, this, sender,
                             [this] { OnClick_SetPriceList(); });
    TExceptionGuard::Connect(view.TreeViewComposition, &QTreeWidget::currentItemChanged, this, sender,
                             [this] { OnChange_ComponentSelected(); });
    TExceptionGuard::Connect(view.TreeViewComposition, &QTreeWidget::itemDoubleClicked, this, sender,
                             [this] { OnClick_ModifyComponent(); });
    TExceptionGuard::Connect(&view, &TLineOrdMnfView::ColorChosen, this, sender,
                             [this] { OnViewCD_COLORChange(); });
    connect(view.TreeViewProperties, &TItemPropertiesTree::MessageShown, this,
            [this](const QString& AText) { ShowOwnMessage(AText); });
    view.DropTargetComponent->installEventFilter(this);
    FModel.SetShowMessage([this](const QString& AText) { ShowOwnMessage(AText); });
    FillListOfColorsWithSelectedOnes();
    FWindowNew = true;
}

// Where the user left it; beside the order the first time.
void TLineOrdMnfController::PlaceView(TDocumentLinesView& AView) {
    auto& view = static_cast<TLineOrdMnfView&>(AView);
    bool restored = false;
    if (FLayout)
        TExceptionGuard::Run(view.objectName(),
                             [&] { restored = FLayout->Restore(view, view.SwitchAutoDrawing); });
    if (!restored) TPricedLinesController::PlaceView(AView);
}

void TLineOrdMnfController::WindowShown(TLineOrdMnfView&) {
    FWindowNew = false;
    if (!Setup()) return;
    FScreenDesignCommand = Setup()->OnInvReportDesign();
    Setup()->SetOnInvReportDesign([this](TSetup&) {
        if (LineView()) TExceptionGuard::Run(LineView()->objectName(), [this] { ReportsDesign(); });
    });
    FTookDesignCommand = true;
}

void TLineOrdMnfController::SaveLayout(const TLineOrdMnfView& AView) {
    if (FLayout)
        TExceptionGuard::Run(AView.objectName(), [&] { FLayout->Save(AView, AView.SwitchAutoDrawing); });
}

void TLineOrdMnfController::ReleaseDesignCommand() {
    if (FTookDesignCommand && Setup()) Setup()->SetOnInvReportDesign(std::move(FScreenDesignCommand));
    FScreenDesignCommand = {};
    FTookDesignCommand = false;
}

void TLineOrdMnfController::ReportsDesign() {
    TLineOrdMnfView* view = LineView();
    if (!view || !Setup()) return;
    if (Manager() &&
        Manager()->OptionStatus(QStringLiteral("AllowReportDesign"), TMode::fmView) != TMode::fmView) {
        ShowMessage(Text("Your profile does not allow this design.", "Su perfil no permite este diseño."));
        return;
    }
    OpenModuleReports(*Setup(), FModel, OrdMnfKind().Code() + QStringLiteral("_REPORTS"), *view, *view,
                      FReportDesign, true, TIntlCommon(Language()).CaptionOrdersMnf, 0,
                      [this] { FModel.FinalizeReports(); });
}

void TLineOrdMnfController::ShowOwnMessage(const QString& AText) {
    if (FComponentController && FComponentController->View())
        FComponentController->View()->ShowMessage(AText);
    else
        ShowMessage(AText);
}

// The colour boxes offer the order's colours only, when it has some.
void TLineOrdMnfController::FillListOfColorsWithSelectedOnes() {
    QStringList codes;
    for (const auto& color : FOrder.Colors)
        codes << color->Field(QStringLiteral("CD_COLOR")).AsString();
    if (codes.isEmpty())
        FModel.RefreshColor();
    else
        FModel.ResctrictColors(codes);
    if (TLineOrdMnfView* view = LineView()) view->SetColors(FModel.OfferedColors());
}

void TLineOrdMnfController::LineOpened(bool AIsNew) {
    TLinOrdMnfOrm* line = OrderLine();
    TLineOrdMnfView* view = LineView();
    if (!line || !view) return;
    if (FWindowNew) WindowShown(*view);
    // The field the window started on (the code, the quantity) keeps the focus: the modes
    // applied below would pass it on.
    const QPointer<QWidget> focus = view->focusWidget();
    const auto refocus = qScopeGuard([view, focus] {
        if (focus && focus->isEnabled() && focus->isVisibleTo(view) && focus->focusPolicy() != Qt::NoFocus)
            focus->setFocus();
    });
    FComponent = nullptr;
    // A stored line's values and tree are read when it is first opened.
    if (!line->CompositionLoaded() && line->LineState != rsNew) {
        const TOrmStatus state = line->LineState;
        FModel.LoadComposition(*line);
        line->LineState = state;
    }
    const QString item = line->Field(QStringLiteral("CD_ITEM")).AsString();
    if (!item.trimmed().isEmpty()) {
        const std::unique_ptr<TItemOrm> stored = ReadItem(item);
        const TOrmField* configured =
            stored ? stored->FindField(QStringLiteral("HAS_CONFIGURATION")) : nullptr;
        FHasConfiguration = configured && configured->AsString() == QLatin1String("Y");
    } else {
        FHasConfiguration = false;
    }
    view->CheckBoxCalculatedPrice->setChecked(false);
    view->DeactivateGlowEffect(view->CheckBoxCalculatedPrice);
    RefreshPropertiesTreeView();
    const bool editing = view->Mode() == TMode::fmEdit;
    if (editing) AssignValidations(*line);
    SyncComposition();
    if (editing) {
        SetAvoidEditingLine(!AIsNew);
    } else {
        // Only looked at: the tree shown, nothing to change.
        FLocked = true;
        view->PanelCompositions->show();
        view->HideComponent(view->BtnAllowChanges);
        view->HideComponent(view->BtnDeploy);
    }
    if (view->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TLineOrdMnfController::LineReleased(TCustomOrm& ALine) {
    CloseComponentController();
    UnassignValidations(OrderLineOf(ALine));
    FProperties.UseRows(nullptr);
    FComponent = nullptr;
    if (TLineOrdMnfView* view = LineView()) {
        view->TreeViewProperties->clear();
        view->TreeViewComposition->clear();
    }
}

void TLineOrdMnfController::ViewClosing(TDocumentLinesView& AView) {
    ReleaseDesignCommand();
    SaveLayout(static_cast<TLineOrdMnfView&>(AView));
}

void TLineOrdMnfController::ViewClosed() {
    TPricedLinesController::ViewClosed();
    FModel.SetShowMessage({});
}

void TLineOrdMnfController::AssignValidations(TLinOrdMnfOrm& ALine) {
    for (const char* column : DeployedFields)
        ALine.Field(QLatin1String(column)).SetOnValidate([this](TOrmField&) { OnValidateField(); });
}

void TLineOrdMnfController::UnassignValidations(TLinOrdMnfOrm& ALine) {
    for (const char* column : DeployedFields)
        ALine.Field(QLatin1String(column)).SetOnValidate({});
}

// A locked-out field changed: the tree is made again from the line, which discards
// what was changed in it by hand. A property value changes nothing until deployed.
void TLineOrdMnfController::OnValidateField() {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line || FValidationFenceRaised || FRedeploying || !FHasConfiguration || !LineView() ||
        LineView()->Mode() != TMode::fmEdit)
        return;
    const QScopedValueRollback<bool> fence(FRedeploying, true);
    DeployComposition();
    DoCalcPriceAndRedraw();
}

void TLineOrdMnfController::RefreshPropertiesTreeView() {
    TLinOrdMnfOrm* line = OrderLine();
    TLineOrdMnfView* view = LineView();
    if (!line || !view) return;
    FProperties.UseRows(&line->Properties());
    view->TreeViewProperties->SetItemCode(line->Field(QStringLiteral("CD_ITEM")).AsString());
    view->TreeViewProperties->SetEditing(view->Mode() == TMode::fmEdit && !FLocked);
    view->TreeViewProperties->Show(FProperties);
}

std::unique_ptr<TItemOrm> TLineOrdMnfController::ReadItem(const QString& ACode) const {
    if (ACode.trimmed().isEmpty()) return nullptr;
    auto item =
        TItemsModel(FModel.DBController(), FModel.DisplayFormats(), false).GetCurrent(ACode.trimmed());
    if (!item || item->Field(QStringLiteral("CD_ITEM")).IsNull()) return nullptr;
    return item;
}

bool TLineOrdMnfController::TakeItem(const QString& ACode, TItemSource ASource) {
    const std::unique_ptr<TItemOrm> item = ReadItem(ACode);
    if (!item) {
        if (ASource == TItemSource::isTyped) {
            ShowMessage(IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::ItemNotFound[0],
                                             IntlLineOrdMnf::ItemNotFound[1]));
            if (View()) View()->EditCD_ITEM->setFocus();
        }
        return ASource == TItemSource::isTyped;
    }
    SetItem(*item);
    // A code typed deploys at once; a picked or dropped item waits for Deploy. Either way
    // the line stays open for its quantity, measures and property values, typed in turn.
    if (ASource == TItemSource::isTyped && FHasConfiguration) {
        DeployComposition();
        DoCalcPriceAndRedraw();
        if (TLineOrdMnfView* view = LineView()) {
            view->ActivateComponent(view->BtnAcceptLine);
            view->EditQTY_QUANTITY->setFocus();
            view->EditQTY_QUANTITY->selectAll();
        }
    }
    return true;
}

void TLineOrdMnfController::OnClick_OK_ListItems(const QString& AItemCode) {
    TakeItem(AItemCode, TItemSource::isPicker);
}

void TLineOrdMnfController::TakeGivenItem(const TItemForLine& AItem) {
    if (!TakeItem(AItem.Code, TItemSource::isDropped))
        ShowMessage(IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::ItemNotFound[0],
                                         IntlLineOrdMnf::ItemNotFound[1]));
}

void TLineOrdMnfController::SetItem(const TItemOrm& AItem) {
    TLinOrdMnfOrm* line = OrderLine();
    TLineOrdMnfView* view = LineView();
    if (!line || !view || view->Mode() != TMode::fmEdit) return;
    {
        const QScopedValueRollback<bool> fence(FValidationFenceRaised, true);
        UnassignValidations(*line);
        line->DisableCalcs();
        const auto restore = qScopeGuard([this, line] {
            line->EnableCalcs();
            LineCalculate();
            AssignValidations(*line);
        });
        FModel.SetDataToLine(FOrder, AItem, *line);
        const TOrmField* configured = AItem.FindField(QStringLiteral("HAS_CONFIGURATION"));
        FHasConfiguration = configured && configured->AsString() == QLatin1String("Y");
        const QString code = AItem.Field(QStringLiteral("CD_ITEM")).AsString();
        if (!FOrder.Colors.empty() && FModel.ColorRequired(code))
            WriteInEdit(*line, [&] {
                line->Field(QStringLiteral("CD_COLOR"))
                    .SetAsString(FOrder.Colors.front()->Field(QStringLiteral("CD_COLOR")).AsString());
            });
        // The item's tree is deployed again when asked for.
        line->Composition().clear();
        FComponent = nullptr;
        SetAvoidEditingLine(false);
    }
    Editing().FieldChanged();
    RefreshView();
    RefreshPropertiesTreeView();
    SyncComposition();
    if (FHasConfiguration && line->Composition().empty()) view->DeactivateComponent(view->BtnAcceptLine);
    view->BringToFront();
    view->PageControl->setCurrentWidget(view->TabLine);
    view->EditQTY_QUANTITY->setFocus();
    view->EditQTY_QUANTITY->selectAll();
}

void TLineOrdMnfController::DeployComposition() {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line) return;
    const auto cursor = TSmartCursor::HourGlass();
    FComponent = nullptr;
    line->Composition().clear();
    FModel.DeployComposition(*line);
    SyncComposition();
}

void TLineOrdMnfController::OnClick_Deploy() {
    TLinOrdMnfOrm* line = OrderLine();
    TLineOrdMnfView* view = LineView();
    if (!line || !view || view->Mode() != TMode::fmEdit) return;
    if (!view->Submit()) return;
    const QString code = line->Field(QStringLiteral("CD_ITEM")).AsString();
    if (line->Field(QStringLiteral("CD_ITEM")).IsNull() || !FModel.ExistsCD_ITEM(code)) {
        ShowMessage(IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::ItemCodeNotFound[0],
                                         IntlLineOrdMnf::ItemCodeNotFound[1]));
        view->EditCD_ITEM->setFocus();
        return;
    }
    DeployComposition();
    DoCalcPriceAndRedraw();
    SetAvoidEditingLine(true);
    view->ActivateComponent(view->BtnAcceptLine);
}

void TLineOrdMnfController::OnClick_AllowChanges() {
    TLineOrdMnfView* view = LineView();
    if (!view || view->Mode() != TMode::fmEdit) return;
    const QString question = IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::AnyChangeWillDeployAgain[0],
                                                  IntlLineOrdMnf::AnyChangeWillDeployAgain[1]);
    if (TMessage::MessageFormRef(question, TMessageType::mtConfirmation, mbAceptarCancelar,
                                 TDefaultBtn::dbSecond, view) != TModalResult::mrOk)
        return;
    SetAvoidEditingLine(false);
}

// Locked: the line data read-only, the tree shown; unlocked: the other way round.
void TLineOrdMnfController::SetAvoidEditingLine(bool AValue) {
    TLineOrdMnfView* view = LineView();
    if (!view) return;
    FLocked = AValue;
    const TMode mode = AValue ? TMode::fmReadOnly : TMode::fmEdit;
    std::vector<QWidget*> group{view->EditCD_ITEM,      view->EditDESCRIPTION, view->EditDIM_X,
                                view->EditDIM_Y,        view->EditDIM_Z,       view->ComboBoxCD_COLOR,
                                view->ComboBoxDS_COLOR, view->EditEXPLANATION, view->EditQTY_QUANTITY};
    if (ItemPickerAvailable()) group.push_back(view->BtnListItems);
    for (QWidget* control : group)
        view->ModeList().ChangeCurrentMode(control, mode);
    view->BtnAllowChanges->setVisible(AValue);
    view->BtnDeploy->setVisible(!AValue);
    view->PanelCompositions->setVisible(AValue);
    if (view->Mode() == TMode::fmEdit) view->SetFormMode(TMode::fmEdit);
    view->TreeViewProperties->SetEditing(view->Mode() == TMode::fmEdit && !AValue);
}

// The tree of the line again, the selected node kept where it was.
void TLineOrdMnfController::SyncComposition() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view) return;
    if (line) {
        AssignOwnerList(line->Composition());
        view->ImageHasBeenModified->setVisible(line->SaveDeploy());
    }
    view->ShowComposition(line ? &line->Composition() : nullptr, Language());
    FComponent = TLineOrdMnfView::ComponentOf(view->TreeViewComposition->currentItem());
}

void TLineOrdMnfController::OnChange_ComponentSelected() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line || view->TreeViewComposition->topLevelItemCount() == 0) return;
    // The selected part is drawn in the selection colour: only it carries tag 1.
    ClearSelection(line->Composition());
    FComponent = TLineOrdMnfView::ComponentOf(view->TreeViewComposition->currentItem());
    if (FComponent) FComponent->TagFloat = 1;
    if (view->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TLineOrdMnfController::DoCalcPriceAndRedraw() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line) return;
    if (view->CheckBoxCalculatedPrice->isChecked()) {
        view->ActivateGlowEffect(view->CheckBoxCalculatedPrice);
        WriteInEdit(*line,
                    [&] { line->Field(QStringLiteral("PRI_UNIT")).SetAsFixed(line->GetSUM_PRICES()); });
        LineCalculate();
        RefreshView();
    } else {
        view->DeactivateGlowEffect(view->CheckBoxCalculatedPrice);
    }
    if (view->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TLineOrdMnfController::OnChange_CalculatedPrice(bool AChecked) {
    TLineOrdMnfView* view = LineView();
    if (!view || view->Mode() != TMode::fmEdit) return;
    const QSignalBlocker quiet(view->CheckBoxCalculatedPrice);
    if (AChecked)
        DoCalcPriceAndRedraw();
    else
        view->DeactivateGlowEffect(view->CheckBoxCalculatedPrice);
}

void TLineOrdMnfController::OnClick_SetPriceList() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line || view->Mode() != TMode::fmEdit) return;
    WriteInEdit(*line, [&] {
        TPriceSchemaModel(FModel.DBController(), FModel.DisplayFormats(), false)
            .GetRawPrice(line->Field(QStringLiteral("PRI_UNIT")),
                         FOrder.Field(QStringLiteral("CD_SCHEMA")).AsString(),
                         line->Field(QStringLiteral("CD_ITEM")).AsString());
    });
    view->CheckBoxCalculatedPrice->setChecked(false);
    view->DeactivateGlowEffect(view->CheckBoxCalculatedPrice);
    Editing().FieldChanged();
    LineCalculate();
    RefreshView();
}

void TLineOrdMnfController::OnViewCD_COLORChange() {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line || !LineView()) return;
    const QString alpha = FModel.GetCurrentALPHA_COLOR(line->Field(QStringLiteral("CD_COLOR")).AsString());
    WriteInEdit(*line, [&] { line->Field(QStringLiteral("ALPHA_COLOR")).SetAsString(alpha); });
    ShowAlphaColor(*LineView()->ColorBoxALPHA_COLOR, alpha);
}

bool TLineOrdMnfController::EnterTaken() {
    if (TPricedLinesController::EnterTaken()) return true;
    TLineOrdMnfView* view = LineView();
    QWidget* focus = view ? view->focusWidget() : nullptr;
    if (!focus || qobject_cast<QAbstractButton*>(focus)) return false;
    // A property value waits for Deploy, as one left by Tab does.
    if (view->TreeViewProperties->isAncestorOf(focus))
        view->TreeViewProperties->TakeTypedValue();
    else
        view->Submit();
    return true;
}

// The colours come first: the line's colour is chosen among them.
bool TLineOrdMnfController::MayStartNewLine() {
    if (!FOrder.Colors.empty()) return true;
    TMessage::Information(
        HostWindow(),
        IntlLineOrdMnf::Text(Language(),
                             "Sould assign first the colors to the Order. This simplifies data entry.",
                             "Debe asignar previamente los colores al Pedido. Facilitará la "
                             "entrada de datos."));
    return false;
}

bool TLineOrdMnfController::MayAccept() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line) return false;
    if (FHasConfiguration && line->Composition().empty()) {
        ShowMessage(
            IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::FirstDeploy[0], IntlLineOrdMnf::FirstDeploy[1]));
        return false;
    }
    if (!view->Validate()) {
        if (QWidget* wrong = view->Erroneous())
            view->PageControl->setCurrentWidget(view->TabOtherData->isAncestorOf(wrong) ? view->TabOtherData
                                                                                        : view->TabLine);
        return false;
    }
    if (!FModel.LineBusinessRulesValidate(*line)) return false;
    line->SetSaveDeploy(true);
    return true;
}

// The copy carries the line's values, property values and tree; it and its components
// are numbered -1 until the order is stored.
bool TLineOrdMnfController::Duplicate(const TCustomOrm& ALine) {
    auto& source = const_cast<TLinOrdMnfOrm&>(static_cast<const TLinOrdMnfOrm&>(ALine));
    if (!source.CompositionLoaded() && source.LineState != rsNew) {
        const TOrmStatus state = source.LineState;
        FModel.LoadComposition(source);
        source.LineState = state;
    }
    const std::unique_ptr<TLinOrdMnfOrm> copy = source.Clone();
    const TDocumentKind& kind = OrdMnfKind();
    TCustomOrm& added = Editing().AddLine([&copy, &kind](TCustomOrm& ANew) {
        for (int i = 0; i < copy->DataSet().FieldCount(); ++i) {
            const TOrmField& from = copy->DataSet().Field(i);
            if (from.FieldName() == kind.LineNumberColumn || from.FieldName() == kind.IdColumn()) continue;
            if (TOrmField* to = ANew.FindField(from.FieldName()); to && !TTools::NoAssign(*to))
                to->Assign(from);
        }
    });
    auto& line = OrderLineOf(added);
    line.Composition() = std::move(copy->Composition());
    line.Properties() = std::move(copy->Properties());
    for (const auto& property : line.Properties())
        property->LineState = rsNew;
    ClearNumbers(line.Composition());
    AssignOwnerList(line.Composition());
    line.SetCompositionLoaded(true);
    line.SetSaveDeploy(true);
    return true;
}

// Components

void TLineOrdMnfController::OnClick_NewComponent() {
    if (!OrderLine() || !LineView() || LineView()->Mode() != TMode::fmEdit || !ItemPickerAvailable()) return;
    const TConfirmSearchEvent chosen(this, [this](TCustomController&, TCustomOrm* AItem) {
        if (!AItem || !AItem->FindField(QStringLiteral("CD_ITEM")) || !LineView() ||
            LineView()->Mode() != TMode::fmEdit)
            return;
        SetNewComponent(AItem->Field(QStringLiteral("CD_ITEM")).AsString());
    });
    const bool forceNew = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    Manager()->Instantiate(TControllerClass::Named(ItemsPicker), chosen, ItemPickerReferences().first,
                           QString(), *Setup(), forceNew);
}

void TLineOrdMnfController::SetNewComponent(const QString& AItemCode) {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line || !LineView() || LineView()->Mode() != TMode::fmEdit) return;
    const std::unique_ptr<TItemOrm> item = ReadItem(AItemCode);
    if (!item) {
        ShowMessage(IntlLineOrdMnf::Text(Language(), IntlLineOrdMnf::ItemNotFound[0],
                                         IntlLineOrdMnf::ItemNotFound[1]));
        return;
    }
    {
        TConfigurationsModel configurations(FModel.DBController(), FModel.DisplayFormats(), true);
        const QString station = item->Field(QStringLiteral("CD_MNF_STATION")).AsString();
        const TOrmField* stationName = item->FindField(QStringLiteral("DS_MNF_STATION"));
        configurations.LoadConfiguration(*item, item->Configuration(), station,
                                         stationName ? stationName->AsString() : QString(), station);
    }
    std::unique_ptr<TCmpOrdMnfOrm> component = FModel.GetComponentFromItemData(FOrder, *line, *item);
    FModel.DeployComposition(FModel.DisplayFormats(), *line, *component);
    component->LineState = rsNew;
    // Beside the selected component, or at the top of the tree.
    TCmpOrdMnfList* list = &line->Composition();
    if (component->Field(QStringLiteral("LN_PARENT")).AsInteger() != -1 && FComponent &&
        FComponent->OwnerList())
        list = FComponent->OwnerList();
    component->SetOwnerList(list);
    list->push_back(std::move(component));
    line->SetSaveDeploy(true);
    if (line->LineState != rsNew) line->LineState = rsModified;
    SetAvoidEditingLine(true);
    SyncComposition();
    DoCalcPriceAndRedraw();
}

void TLineOrdMnfController::OnClick_ModifyComponent() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line || !FComponent || FComponentController || !Setup()) return;
    if (FComponent->LineState != rsNew) FComponent->LineState = rsModified;
    auto* editor =
        new TComponentOrdMnfController(*Setup(), Manager(), FModel, FOrder, *line, FComponent->Clone(), view);
    FComponentController = editor;
    const QPointer<TLineOrdMnfController> self(this);
    editor->SetOnResult([self](bool AAccepted) {
        // A result after this window closed is dropped.
        if (self) self->ResultOfComponentController(AAccepted);
    });
    view->Body()->setEnabled(false);
    editor->ParticularRun(view->Mode() != TMode::fmEdit);
}

void TLineOrdMnfController::ResultOfComponentController(bool AAccepted) {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (view) view->Body()->setEnabled(true);
    if (!FComponentController) return;
    QString unmeasurable;
    if (AAccepted && FComponent && line && FComponent->OwnerList()) {
        TCmpOrdMnfList& list = *FComponent->OwnerList();
        const auto at = std::find_if(list.begin(), list.end(), [this](const auto& AComponent) {
            return AComponent.get() == FComponent;
        });
        if (at != list.end()) {
            std::unique_ptr<TCmpOrdMnfOrm> edited = FComponentController->TakeComponent();
            edited->LineState = line->LineState == rsNew ? rsNew : rsModified;
            edited->SetOwnerList(&list);
            edited->TagFloat = 1;
            FComponent = edited.get();
            *at = std::move(edited);
            AssignOwnerList(FComponent->Composition());
        }
        line->SetSaveDeploy(true);
        if (line->LineState != rsNew) line->LineState = rsModified;
        // A size typed in the component window is told as a deployment's is.
        PieceMeasures::MarkTree(Language(), line->Composition());
        SyncComposition();
        LineCalculate();
        RefreshView();
        SetAvoidEditingLine(true);
        DoCalcPriceAndRedraw();
        unmeasurable = PieceMeasures::LineWarning(Language(), line->Composition());
    } else if (!AAccepted) {
        ShowMessage(QString::fromLatin1(IntlLineOrdMnf::LineChangesCanceled));
    }
    CloseComponentController();
    // Told here, once the component window is gone.
    if (!unmeasurable.isEmpty()) ShowMessage(unmeasurable);
}

void TLineOrdMnfController::CloseComponentController() {
    if (!FComponentController) return;
    TComponentOrdMnfController* editor = FComponentController;
    FComponentController = nullptr;
    editor->CloseView();
    editor->deleteLater();
    if (TLineOrdMnfView* view = LineView()) view->Body()->setEnabled(true);
}

void TLineOrdMnfController::OnClick_DeleteComponent() {
    TLineOrdMnfView* view = LineView();
    TLinOrdMnfOrm* line = OrderLine();
    if (!view || !line || view->Mode() != TMode::fmEdit) return;
    OnChange_ComponentSelected();
    if (!FComponent || !FComponent->OwnerList()) return;
    TCmpOrdMnfList& list = *FComponent->OwnerList();
    const TCmpOrdMnfOrm* gone = FComponent;
    FComponent = nullptr;
    std::erase_if(list, [gone](const auto& AComponent) { return AComponent.get() == gone; });
    line->SetSaveDeploy(true);
    if (line->LineState != rsNew) line->LineState = rsModified;
    SyncComposition();
    SetAvoidEditingLine(true);
    DoCalcPriceAndRedraw();
}

void TLineOrdMnfController::OnClick_CloneComponent() {
    if (FComponent) ShowMessage(QString::fromLatin1(IntlLineOrdMnf::CloneNotDeveloped));
}

// Drawing

std::unique_ptr<TComponentOrm> TLineOrdMnfController::DrawingOfLine() const {
    TLinOrdMnfOrm* line = OrderLine();
    auto root = std::make_unique<TComponentOrm>(FModel.DisplayFormats());
    root->New();
    root->AssignDataFrom(*line);
    root->Field(QStringLiteral("CD_COMPONENT"))
        .SetAsString(line->Field(QStringLiteral("CD_ITEM")).AsString());
    PostAllowingMissingValues(*root);
    TConfigurationsModel configurations(FModel.DBController(), FModel.DisplayFormats(), false);
    QString selection = QStringLiteral("©©©");
    const std::unique_ptr<TParamsMnfOrm> parameters =
        TParamsMnfModel(FModel.DBController(), FModel.DisplayFormats(), true).GetCurrent();
    configurations.SetShowSelected(parameters->Field(QStringLiteral("SHOW_SELECTED_ONE")).AsString() ==
                                   QLatin1String("Y"));
    if (const TOrmField& color = parameters->Field(QStringLiteral("CD_COLOR_SELECTED")); !color.IsNull())
        selection = color.AsString();
    configurations.CompositionToDeploy(FModel.DisplayFormats(), *root, line->Composition(), selection, false);
    return root;
}

bool TLineOrdMnfController::RefusedAsChanged() {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line) return true;
    std::vector<TDeploymentChange> changes = LineDeployment::ChangesOf(*line);
    if (changes.empty()) return false;
    ShowOwnMessage(LineDeployment::Warning(
        Language(),
        {{FOrder.Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + u'-' +
              FOrder.Field(QStringLiteral("NM_ORD_MNF")).AsString(),
          line->Field(QStringLiteral("LN_ORD_MNF")).AsInteger(),
          line->Field(QStringLiteral("CD_ITEM")).AsString().trimmed(), std::move(changes)}},
        LineDeployment::TRefused::rDrawing));
    return true;
}

void TLineOrdMnfController::OnClick_DrawOpenSCAD() {
    if (!OrderLine() || !Setup() || !Manager() || !TControllerClass::IsRegistered(TOpenSCADViewer::ClassName))
        return;
    if (RefusedAsChanged()) return;
    const auto cursor = TSmartCursor::HourGlass();
    const QString unmeasurable = PieceMeasures::LineWarning(Language(), OrderLine()->Composition());
    if (!unmeasurable.isEmpty()) ShowOwnMessage(unmeasurable);
    const std::unique_ptr<TComponentOrm> root = DrawingOfLine();
    TCustomController& screen = Manager()->Controllers(
        Manager()->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), *Setup(), false));
    if (auto* embedded = dynamic_cast<TEmbedOpenSCADController*>(&screen)) embedded->OptionsLineOrders();
    if (auto* viewer = dynamic_cast<TOpenSCADViewer*>(&screen)) viewer->ShowDraw(std::as_const(*root));
}

// The line's picture, rendered from its tree into IMG_PHOTO.
void TLineOrdMnfController::OnClick_GetLineItemImage() {
    TLinOrdMnfOrm* line = OrderLine();
    if (!line || !Setup() || !LineView() || LineView()->Mode() != TMode::fmEdit || RefusedAsChanged()) return;
    const auto cursor = TSmartCursor::HourGlass();
    const std::unique_ptr<TComponentOrm> root = DrawingOfLine();
    TEmbedOpenSCADController renderer(*Setup());
    WriteInEdit(*line, [&] { renderer.SetImageTo(*root, line->Field(QStringLiteral("IMG_PHOTO"))); });
    RefreshView();
}

// Items dropped on the drop target become components.
bool TLineOrdMnfController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TLineOrdMnfView* view = LineView();
    if (!view || AWatched != view->DropTargetComponent)
        return TPricedLinesController::eventFilter(AWatched, AEvent);
    return RecordMime::FilterDrop(
        AEvent,
        [this](const QString& AClass, const QString&, const QPoint&) {
            return AClass == QLatin1String("TItemOrm") && OrderLine() && LineView()->Mode() == TMode::fmEdit;
        },
        [this](const QString&, const QString& AKey) {
            TExceptionGuard::Run(LineView()->objectName(), [this, AKey] { SetNewComponent(AKey); });
        });
}
