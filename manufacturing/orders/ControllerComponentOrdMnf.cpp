#include "ControllerComponentOrdMnf.h"

#include "ConfigEditBracket.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerOrdersMnf.h"
#include "ControllerPricedLines.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.SmartCursor.h"
#include "Corvelan.WindowLayout.h"
#include "IntlLineOrdMnf.h"
#include "ModelConfigurations.h"
#include "ModelOrdersMnf.h"
#include "ORMComponent.h"
#include "ViewComponentOrdMnf.h"
#include "ViewLineOrdMnf.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The component fields whose change expands the sub-tree again.
const char* const ValidatedFields[] = {"CD_COMPONENT", "DIM_X",   "DIM_Y",   "DIM_Z",   "QTY_QUANTITY",
                                       "CD_COLOR",     "LAYOUT",  "ROT_X_1", "ROT_Y_1", "ROT_Z_1",
                                       "POS_X_1",      "POS_Y_1", "POS_Z_1", "PRICE",   "PACKAGE"};

} // namespace

TComponentOrdMnfController::TComponentOrdMnfController(TSetup& ASetup, TControllersManager* AManager,
                                                       TOrdersMnfModel& AModel, const TOrderMnfOrm& AOrder,
                                                       TLinOrdMnfOrm& ALine,
                                                       std::unique_ptr<TCmpOrdMnfOrm> AComponent,
                                                       QWidget* AOwner)
    : FSetup(ASetup), FManager(AManager), FModel(AModel), FOrder(AOrder), FLine(ALine),
      FComponent(std::move(AComponent)), FLayout(std::make_unique<TWindowLayout>(
                                             ASetup, TAppModule::amComponentOrdMnf, TAppGroup::agInvoicing)) {
    FView = new TComponentOrdMnfView(AOwner);
    FView->setAttribute(Qt::WA_DeleteOnClose, false);
    FView->DefineFields(*FComponent);
    FView->SetLanguage(FSetup.Language());
    SetTexts();
    FView->SetColors(FModel.OfferedColors());
    const QString sender = FView->objectName();
    TExceptionGuard::Connect(FView->BtnAcceptLine, &QPushButton::clicked, this, sender,
                             [this] { OnClick_Accept(); });
    TExceptionGuard::Connect(FView->BtnCancelLine, &QPushButton::clicked, this, sender,
                             [this] { OnClick_Cancel(); });
    TExceptionGuard::Connect(FView->BtnListItems, &QToolButton::clicked, this, sender,
                             [this] { OnClick_ListItems(); });
    TExceptionGuard::Connect(FView->BtnDrawOpenSCAD, &QPushButton::clicked, this, sender,
                             [this] { OnClick_DrawOpenSCAD(); });
    TExceptionGuard::Connect(FView.data(), &TComponentOrdMnfView::LayoutClicked, this, sender,
                             [this](const QString& ALetter) { OnClickRadioButtonLAYOUT(ALetter); });
    TExceptionGuard::Connect(FView.data(), &TComponentOrdMnfView::OrientationClicked, this, sender,
                             [this](const QString& ALetter) { OnClickRadioButtonORIENTATION(ALetter); });
    TExceptionGuard::Connect(FView.data(), &TComponentOrdMnfView::ColorChosen, this, sender, [this] {
        const QString alpha = FModel.GetCurrentALPHA_COLOR(FView->Value(QStringLiteral("CD_COLOR")));
        FView->WriteValue(QStringLiteral("ALPHA_COLOR"), alpha);
        ShowAlphaColor(*FView->ColorBoxALPHA_COLOR, alpha);
    });
    TExceptionGuard::Connect(FView.data(), &TComponentOrdMnfView::ColorDeleted, this, sender,
                             [this] { FView->WriteValue(QStringLiteral("CD_COLOR"), QString()); });
    TExceptionGuard::Connect(FView.data(), &TFormCustomView::Closing, this, sender,
                             [this] { OnClick_Cancel(); });
    FView->OrderTabAsLaidOut();
}

TComponentOrdMnfController::~TComponentOrdMnfController() {
    UnassignValidations();
    if (FComponent) FComponent->SetBindDataSet(nullptr);
    if (FView) {
        SaveLayout();
        FView->disconnect(this);
        delete FView.data();
    }
}

QString TComponentOrdMnfController::Text(const char* AEnglish, const char* ASpanish) const {
    return IntlLineOrdMnf::Text(FSetup.Language(), AEnglish, ASpanish);
}

void TComponentOrdMnfController::SetTexts() {
    FView->ApplyTexts(IntlLineOrdMnf::ComponentTexts(FSetup.Language()));
    FView->setWindowTitle(IntlLineOrdMnf::ComponentCaption(FSetup.Language()));
    ShowDimensionCaptions(FSetup, {FView->LabelDIM_AX, FView->LabelDIM_AY, FView->LabelDIM_AZ});
}

void TComponentOrdMnfController::ParticularRun(bool AOnlyShowing) {
    FOnlyShowingData = AOnlyShowing;
    FView->PageControl->setCurrentWidget(FView->TabValues);
    ApplyPriceMode();
    FView->SetFormMode(AOnlyShowing ? TMode::fmView : TMode::fmEdit);
    if (!AOnlyShowing) FComponent->Edit();
    FComponent->SetBindDataSet(&FView->DataSet());
    FView->Refresh();
    if (!AOnlyShowing) AssignValidations();
    // Where the user left it; centred on the line window the first time. Placed before it
    // shows, so that the window manager keeps the place exactly.
    bool restored = false;
    TExceptionGuard::Run(FView->objectName(), [this, &restored] {
        restored = FLayout->Restore(*FView, FView->SwitchAutoDrawing);
    });
    if (auto* owner = qobject_cast<TFormCustomView*>(FView->parentWidget()); owner && !restored) {
        // At the size it shows with, so that the whole of it is placed inside the screen.
        FView->adjustSize();
        owner->CenterOnForm(FView);
    }
    FView->show();
    FView->raise();
    FView->activateWindow();
    FView->EditCD_COMPONENT->setFocus();
    if (FView->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

// The price of a component with sub-components follows from them.
void TComponentOrdMnfController::ApplyPriceMode() {
    FView->ModeList().ChangeCurrentMode(
        FView->EditPRICE, FComponent->Composition().empty() ? TMode::fmEdit : TMode::fmReadOnly);
    if (FView->Mode() == TMode::fmEdit) FView->SetFormMode(TMode::fmEdit);
}

void TComponentOrdMnfController::SaveLayout() {
    TExceptionGuard::Run(FView->objectName(), [this] { FLayout->Save(*FView, FView->SwitchAutoDrawing); });
}

void TComponentOrdMnfController::CloseView() {
    UnassignValidations();
    if (FComponent) FComponent->SetBindDataSet(nullptr);
    if (FView) {
        SaveLayout();
        FView->disconnect(this);
        FView->hide();
        FView->deleteLater();
        FView = nullptr;
    }
}

std::unique_ptr<TCmpOrdMnfOrm> TComponentOrdMnfController::TakeComponent() {
    UnassignValidations();
    if (FComponent) FComponent->SetBindDataSet(nullptr);
    return std::move(FComponent);
}

void TComponentOrdMnfController::AssignValidations() {
    if (!FComponent) return;
    for (const char* column : ValidatedFields)
        FComponent->Field(QLatin1String(column)).SetOnValidate([this](TOrmField& AField) {
            OnValidateField(AField);
        });
}

void TComponentOrdMnfController::UnassignValidations() {
    if (!FComponent) return;
    for (const char* column : ValidatedFields)
        FComponent->Field(QLatin1String(column)).SetOnValidate({});
}

bool TComponentOrdMnfController::ItemExists(const QString& ACode) const {
    return !ACode.trimmed().isEmpty() && FModel.ItemExists(ACode.trimmed());
}

void TComponentOrdMnfController::OnValidateField(const TOrmField& AField) {
    if (FBusy || !FView || FView->Mode() != TMode::fmEdit) return;
    if (AField.FieldName() == QLatin1String("CD_COMPONENT") && !ItemExists(AField.AsString())) {
        FView->ShowMessage(Text(IntlLineOrdMnf::ItemNotFound[0], IntlLineOrdMnf::ItemNotFound[1]));
        FView->EditCD_COMPONENT->selectAll();
        FView->EditCD_COMPONENT->setFocus();
        return;
    }
    Redeploy();
    if (FView->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TComponentOrdMnfController::Redeploy() {
    const QScopedValueRollback<bool> busy(FBusy, true);
    FModel.DeployComposition(FSetup.DisplayFormats(), FLine, *FComponent);
    ApplyPriceMode();
}

void TComponentOrdMnfController::OnClick_ListItems() {
    if (!FView || FView->Mode() != TMode::fmEdit || !FManager ||
        !TControllerClass::IsRegistered(TPricedLinesController::ItemsPicker))
        return;
    const QPointer<TComponentOrdMnfController> self(this);
    const TConfirmSearchEvent chosen(this, [self](TCustomController&, TCustomOrm* AItem) {
        if (!self || !AItem || !AItem->FindField(QStringLiteral("CD_ITEM"))) return;
        self->SetItem(AItem->Field(QStringLiteral("CD_ITEM")).AsString());
    });
    FManager->Instantiate(TControllerClass::Named(TPricedLinesController::ItemsPicker), chosen,
                          FOrder.Field(QStringLiteral("CD_SCHEMA")).AsString(), QString(), FSetup,
                          QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
}

void TComponentOrdMnfController::SetItem(const QString& ACode) {
    if (!FView || FView->Mode() != TMode::fmEdit || !ItemExists(ACode)) return;
    {
        const QScopedValueRollback<bool> busy(FBusy, true);
        UnassignValidations();
        const auto restore = qScopeGuard([this] { AssignValidations(); });
        WriteInEdit(*FComponent, [&] {
            FComponent->Field(QStringLiteral("CD_COMPONENT")).SetAsString(ACode.trimmed());
            TOrmField& quantity = FComponent->Field(QStringLiteral("QTY_QUANTITY"));
            if (quantity.IsNull() || quantity.AsFixed() == TFixed()) quantity.SetAsInteger(1);
            if (!FOrder.Colors.empty() && FModel.ColorRequired(ACode.trimmed()))
                FComponent->Field(QStringLiteral("CD_COLOR"))
                    .SetAsString(FOrder.Colors.front()->Field(QStringLiteral("CD_COLOR")).AsString());
        });
        FModel.DeployComposition(FSetup.DisplayFormats(), FLine, *FComponent);
        ApplyPriceMode();
    }
    FComponent->SendUpdates();
    FView->Refresh();
    FView->BringToFront();
    FView->PageControl->setCurrentWidget(FView->TabValues);
    FView->EditQTY_QUANTITY->setFocus();
    FView->EditQTY_QUANTITY->selectAll();
    FView->ShowMessage(QString::number(FComponent->Composition().size()));
}

void TComponentOrdMnfController::OnClickRadioButtonLAYOUT(const QString& ALetter) {
    if (!FView || FView->Mode() != TMode::fmEdit) return;
    // None clears the orientation too.
    if (ALetter.isEmpty()) FView->WriteValue(QStringLiteral("ORIENTATION"), QString());
    FView->WriteValue(QStringLiteral("LAYOUT"), ALetter);
}

void TComponentOrdMnfController::OnClickRadioButtonORIENTATION(const QString& ALetter) {
    if (!FView || FView->Mode() != TMode::fmEdit) return;
    FView->WriteValue(QStringLiteral("ORIENTATION"), ALetter);
}

void TComponentOrdMnfController::OnClick_Accept() {
    if (!FView) return;
    if (FOnlyShowingData) return OnClick_Cancel();
    if (!FView->Submit()) return;
    if (!FView->Validate()) return;
    if (!ItemExists(FComponent->Field(QStringLiteral("CD_COMPONENT")).AsString())) {
        FView->ShowMessage(Text(IntlLineOrdMnf::ItemNotFound[0], IntlLineOrdMnf::ItemNotFound[1]));
        FView->EditCD_COMPONENT->selectAll();
        FView->EditCD_COMPONENT->setFocus();
        return;
    }
    const auto cursor = TSmartCursor::HourGlass();
    UnassignValidations();
    FModel.DeployComposition(FSetup.DisplayFormats(), FLine, *FComponent);
    if (FComponent->LineState != rsUnchanged && FComponent->LineState != rsNew)
        FComponent->LineState = rsModified;
    FComponent->SetBindDataSet(nullptr);
    if (FComponent->State() == dsEdit || FComponent->State() == dsInsert) FComponent->Post();
    FView->SetFormMode(TMode::fmView);
    Finish(true);
}

void TComponentOrdMnfController::OnClick_Cancel() {
    if (!FView) return;
    FView->SetFormMode(TMode::fmView);
    Finish(false);
}

void TComponentOrdMnfController::Finish(bool AAccepted) {
    if (FOnResult) FOnResult(AAccepted);
}

void TComponentOrdMnfController::OnClick_DrawOpenSCAD() {
    if (!FComponent || !FManager || !TControllerClass::IsRegistered(TOpenSCADViewer::ClassName)) {
        if (FView && !FComponent)
            FView->ShowMessage(
                Text(IntlLineOrdMnf::DeployBeforeDraw[0], IntlLineOrdMnf::DeployBeforeDraw[1]));
        return;
    }
    auto root = std::make_unique<TComponentOrm>(FSetup.DisplayFormats());
    root->New();
    root->Field(QStringLiteral("CD_COMPONENT")).Assign(FComponent->Field(QStringLiteral("CD_COMPONENT")));
    root->AssignDataFrom(*FComponent);
    PostAllowingMissingValues(*root);
    TConfigurationsModel(FModel.DBController(), FSetup.DisplayFormats(), false)
        .CompositionToDeploy(FSetup.DisplayFormats(), *root, FComponent->Composition());
    TCustomController& screen = FManager->Controllers(
        FManager->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), FSetup, false));
    if (auto* embedded = dynamic_cast<TEmbedOpenSCADController*>(&screen)) embedded->OptionsComponentOrders();
    if (auto* viewer = dynamic_cast<TOpenSCADViewer*>(&screen)) viewer->ShowDraw(std::as_const(*root));
}
