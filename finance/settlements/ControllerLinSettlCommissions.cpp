#include "ControllerLinSettlCommissions.h"

#include "Corvelan.Exceptions.h"
#include "IntlSettlCommissions.h"
#include "ModelSettlCommissions.h"
#include "ViewLinesSettlCommissions.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

TLinSettlCommissionsController::TLinSettlCommissionsController(
    TDocumentLinesHost AHost, TSettlCommissionsModel& AModel, THeaderOrm& ADocument,
    std::unique_ptr<TDocumentLinesEditing> AEditing, TLanguageLocation ALanguage, bool ADocumentEditing,
    TCustomerPicker APicker)
    : TDocumentLinesController(std::move(AHost), ADocument, std::move(AEditing), ALanguage, ADocumentEditing),
      FModel(AModel), FDocument(ADocument), FPicker(std::move(APicker)) {}

TLinSettlCommissionsController::~TLinSettlCommissionsController() = default;

TLinSettlCommissionsView* TLinSettlCommissionsController::LineView() const {
    return static_cast<TLinSettlCommissionsView*>(View());
}

TDocumentLinesView* TLinSettlCommissionsController::CreateView(QWidget* AOwner) {
    return new TLinSettlCommissionsView(AOwner);
}

void TLinSettlCommissionsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(TIntlSettlCommissions::LineTexts(Language()));
    AView.setWindowTitle(TIntlSettlCommissions::LineCaption);
}

void TLinSettlCommissionsController::PrepareView(TDocumentLinesView& AView) {
    auto& view = static_cast<TLinSettlCommissionsView&>(AView);
    TExceptionGuard::Connect(view.BtnListClientes, &QToolButton::clicked, this, view.objectName(),
                             [this] { OnClick_ListClientes(); });
}

void TLinSettlCommissionsController::FocusDescription() {
    TLinSettlCommissionsView* view = LineView();
    if (!view) return;
    view->PageControl->setCurrentWidget(view->TabLine);
    view->EditDESCRIPTION->setFocus();
    view->EditDESCRIPTION->selectAll();
}

void TLinSettlCommissionsController::StartNewLine() {
    FocusDescription();
    OnClick_ListClientes();
}

void TLinSettlCommissionsController::OnClick_ListClientes() {
    if (!FPicker || !Line() || !View() || View()->Mode() != TMode::fmEdit) return;
    FPicker(Line()->Field(QStringLiteral("CD_CUSTOMER")).AsString());
}

bool TLinSettlCommissionsController::TakesCustomer() const {
    return Line() && View() && View()->Mode() == TMode::fmEdit;
}

void TLinSettlCommissionsController::SetCliente(const TCustomOrm& ACustomer) {
    TCustomOrm* line = Line();
    const TOrmField* code = ACustomer.FindField(QStringLiteral("CD_CUSTOMER"));
    if (!code || !TakesCustomer()) return;
    const TOrmField* name = ACustomer.FindField(QStringLiteral("DS_CUSTOMER"));
    const TFixed percentage =
        FModel.GetPRC_COMMISSION(FDocument.Field(QStringLiteral("CD_AGENT")).AsString(), code->AsString());
    line->DisableCalcs();
    {
        const auto enable = qScopeGuard([line] { line->EnableCalcs(); });
        line->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(code->AsString());
        if (name && !name->IsNull())
            line->Field(QStringLiteral("DS_CUSTOMER")).SetAsString(name->AsString());
        else
            line->Field(QStringLiteral("DS_CUSTOMER")).Clear();
        line->Field(QStringLiteral("PRC_COMMISSION")).SetAsFixed(percentage);
    }
    Editing().FieldChanged();
    LineCalculate();
    View()->raise();
    View()->activateWindow();
    RefreshView();
    FocusDescription();
}
