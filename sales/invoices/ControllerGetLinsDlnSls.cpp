#include "ControllerGetLinsDlnSls.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "DocumentLinesEditing.h"
#include "DocumentVATRegime.h"
#include "ORMDeliveryNSls.h"
#include "ORMInvoiceSls.h"
#include "ViewGetLinsDlnSls.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Selected = QStringLiteral("SELECTED");
const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// The filter's flags, in the order of the view's check boxes.
const QStringList Flags = {QStringLiteral("USE_SERIES"),       QStringLiteral("USE_PAYMENT_FORM"),
                           QStringLiteral("USE_HIS_DOCUMENT"), QStringLiteral("USE_AGENT"),
                           QStringLiteral("USE_DTE_BEFORE"),   QStringLiteral("USE_ADDRESS")};
// The filter's columns, in the order of the view's edits.
const QStringList Shown = {
    QStringLiteral("CD_CUSTOMER"),  QStringLiteral("DS_CUSTOMER"),     QStringLiteral("CD_SERIES"),
    QStringLiteral("DS_SERIES"),    QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("DS_PAYMENT_FORM"),
    QStringLiteral("HIS_DOCUMENT"), QStringLiteral("CD_AGENT"),        QStringLiteral("DS_AGENT"),
    QStringLiteral("DTE_BEFORE"),   QStringLiteral("ADDRESS")};

const QString InvoiceId = QStringLiteral("ID_INV_SLS");

} // namespace

TGetLinsDlnSlsController::TGetLinsDlnSlsController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amGetLinsDlnSls, TAppGroup::agInvoicing);
    FModel = std::make_unique<TGetLinsDlnSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TGetLinsDlnSlsController::~TGetLinsDlnSlsController() = default;

TGetLinsDlnSlsView* TGetLinsDlnSlsController::LinesView() const {
    return static_cast<TGetLinsDlnSlsView*>(View());
}

void TGetLinsDlnSlsController::Run() {
    auto* view = new TGetLinsDlnSlsView;
    AttachView(view);
    view->HideComponent(view->BtnImport);
    for (QWidget* control :
         {static_cast<QWidget*>(view->BtnSelectAll), static_cast<QWidget*>(view->BtnUnselectAll),
          static_cast<QWidget*>(view->BtnSwapSelection), static_cast<QWidget*>(view->ListLines),
          static_cast<QWidget*>(view->BtnImport)})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmFixed);
    for (QLineEdit* edit : view->FilterEdits())
        view->ModeListAdd(edit, TMode::fmReadOnly);
    for (QCheckBox* check : view->CheckBoxes()) {
        view->ModeListAdd(check, TMode::fmFixed);
        connect(check, &QCheckBox::toggled, this, [this] { Guard([this] { OnChange_AnyCheckBox(); }); });
    }
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { AHandler(); }); });
    };
    wire(view->ImageHelp, [this] { ShowHelp(); });
    wire(view->BtnSelectAll, [this] { OnClick_SelectAll(); });
    wire(view->BtnUnselectAll, [this] { OnClick_UnselectAll(); });
    wire(view->BtnSwapSelection, [this] { OnClick_SwapSelection(); });
    wire(view->BtnImport, [this] { OnClick_Import(); });
    wire(view->BtnCancel, [this] { CloseView(); });
    connect(view->ListLines, &QTreeWidget::itemDoubleClicked, this, [this, view](QTreeWidgetItem* AItem) {
        Guard([this, view, AItem] { ToggleLine(view->ListLines->indexOfTopLevelItem(AItem)); });
    });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(Caption);
    view->show();
    LoadViewLayout();
    // The import is offered only to a caller waiting for the lines.
    view->BtnImport->setVisible(HookMethod().IsAssigned());
    view->ListLines->setFocus();
}

void TGetLinsDlnSlsController::BringToFront() {
    TViewController::BringToFront();
    if (LinesView()) {
        LinesView()->BtnImport->setVisible(HookMethod().IsAssigned());
        LinesView()->ListLines->setFocus();
    }
}

void TGetLinsDlnSlsController::ViewClosing() {
    FLines.clear();
}

void TGetLinsDlnSlsController::SetCurrentDocument(TEditedLines AEdited) {
    FEdited = std::move(AEdited);
    TDocumentLinesEditing* editing = FEdited ? FEdited() : nullptr;
    FDocumentId = editing ? editing->Header().Field(InvoiceId).AsString() : QString();
}

THeaderOrm* TGetLinsDlnSlsController::CurrentDocument() const {
    TDocumentLinesEditing* editing = FEdited ? FEdited() : nullptr;
    if (!editing || editing->Header().Field(InvoiceId).AsString() != FDocumentId) return nullptr;
    return &editing->Header();
}

void TGetLinsDlnSlsController::SetFilter(std::unique_ptr<TFilterDlnSlsOrm> AFilter) {
    FFilter = std::move(AFilter);
    ShowFilter();
    LoadLines();
}

void TGetLinsDlnSlsController::ShowFilter() {
    TGetLinsDlnSlsView* view = LinesView();
    if (!view || !FFilter) return;
    FFilling = true;
    view->setUpdatesEnabled(false);
    const auto done = qScopeGuard([this, view] {
        view->setUpdatesEnabled(true);
        FFilling = false;
    });
    const QList<QLineEdit*> edits = view->FilterEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(FFilter->Field(Shown.at(i)).DisplayText());
    const QList<QCheckBox*> checks = view->CheckBoxes();
    for (int i = 0; i < checks.size(); ++i)
        checks.at(i)->setChecked(FFilter->Uses(Flags.at(i)));
    view->update();
}

void TGetLinsDlnSlsController::OnChange_AnyCheckBox() {
    if (FFilling || !FFilter || !LinesView()) return;
    std::unique_ptr<TFilterDlnSlsOrm> filter = FFilter->Clone();
    filter->Edit();
    const auto install = qScopeGuard([this, &filter] {
        filter->Post();
        SetFilter(std::move(filter));
    });
    const QList<QCheckBox*> checks = LinesView()->CheckBoxes();
    for (int i = 0; i < checks.size(); ++i)
        filter->Field(Flags.at(i)).SetAsString(checks.at(i)->isChecked() ? Yes : No);
}

bool TGetLinsDlnSlsController::InDocument(const TGetLinDlnSlsOrm& ALine) const {
    const THeaderOrm* document = CurrentDocument();
    if (!document) return false;
    const QString id = ALine.Field(QStringLiteral("ID_DLN_SLS")).AsString();
    const qint64 number = ALine.Field(QStringLiteral("LN_DLN_SLS")).AsInteger();
    for (qsizetype i = 0; i < document->LineCount(); ++i) {
        const TCustomOrm& line = document->LineAt(i);
        if (line.LineState != rsDeleted && line.Field(QStringLiteral("ID_DLN_SLS")).AsString() == id &&
            line.Field(QStringLiteral("LN_DLN_SLS")).AsInteger() == number)
            return true;
    }
    return false;
}

void TGetLinsDlnSlsController::LoadLines() {
    FLines.clear();
    if (FFilter && CallerManager()) {
        FLines = FModel->GetPendingLines(*FFilter, Setup(), *CallerManager());
        std::erase_if(FLines, [this](const std::unique_ptr<TGetLinDlnSlsOrm>& ALine) {
            return InDocument(*ALine) || ALine->Rest() <= TFixed();
        });
    }
    if (LinesView()) LinesView()->ShowLines(FLines);
}

void TGetLinsDlnSlsController::SetMarks(const std::function<bool(bool)>& AMark) {
    for (size_t i = 0; i < FLines.size(); ++i) {
        TGetLinDlnSlsOrm& line = *FLines.at(i);
        line.Edit();
        line.Field(Selected).SetAsString(AMark(line.Selected()) ? Yes : No);
        line.Post();
        if (LinesView()) LinesView()->ShowMark(static_cast<int>(i), line);
    }
}

void TGetLinsDlnSlsController::OnClick_SelectAll() {
    SetMarks([](bool) { return true; });
}

void TGetLinsDlnSlsController::OnClick_UnselectAll() {
    SetMarks([](bool) { return false; });
}

void TGetLinsDlnSlsController::OnClick_SwapSelection() {
    SetMarks([](bool AMarked) { return !AMarked; });
}

void TGetLinsDlnSlsController::ToggleLine(int ARow) {
    if (ARow < 0 || ARow >= static_cast<int>(FLines.size())) return;
    TGetLinDlnSlsOrm& line = *FLines.at(static_cast<size_t>(ARow));
    line.Edit();
    line.Field(Selected).SetAsString(line.Selected() ? No : Yes);
    line.Post();
    if (LinesView()) LinesView()->ShowMark(ARow, line);
}

void TGetLinsDlnSlsController::ImportLine(const TGetLinDlnSlsOrm& APending) {
    const QString regime = CurrentDocument()->Field(QStringLiteral("VAT_REGIME")).AsString();
    const std::unique_ptr<TCustomOrm> note =
        FModel->ReadNoteLine(APending.Field(QStringLiteral("ID_DLN_SLS")).AsString(),
                             APending.Field(QStringLiteral("LN_DLN_SLS")).AsInteger());
    // A note line deleted since it was listed.
    if (!note) return;
    FEdited()->AddLine([&](TCustomOrm& ALine) {
        const auto copy = [&ALine](const TCustomOrm& AFrom, const QString& AColumn, const QString& ATo = {}) {
            const TOrmField& from = AFrom.Field(AColumn);
            if (!from.IsNull()) ALine.Field(ATo.isEmpty() ? AColumn : ATo).Assign(from);
        };
        for (const char* column : {"CD_ITEM", "DESCRIPTION", "PRC_DISC", "PRI_UNIT"})
            copy(*note, QLatin1String(column));
        for (const QString& code : InvoiceOriginCodes())
            if (code != QLatin1String("DLN_SLS"))
                for (const QString& column : {QStringLiteral("ID_") + code, QStringLiteral("LN_") + code})
                    copy(*note, column);
        copy(APending, QStringLiteral("ID_DLN_SLS"));
        copy(APending, QStringLiteral("LN_DLN_SLS"));
        copy(APending, QStringLiteral("CD_SERIES"), QStringLiteral("DLN_CD_SERIES"));
        copy(APending, QStringLiteral("NM_DLN_SLS"));
        copy(APending, QStringLiteral("HIS_DOCUMENT"));
        copy(APending, QStringLiteral("DTE_DLN_SLS"));
        ALine.Field(QStringLiteral("QTY_QUANTITY")).SetAsFixed(APending.Rest());
        DocumentVATRegime::TakeLineTaxes(*note, ALine, regime);
    });
}

void TGetLinsDlnSlsController::OnClick_Import() {
    if (!CurrentDocument()) {
        View()->ShowMessage(QStringLiteral("El documento debe estar en modo edición."));
        return;
    }
    bool added = false;
    // Whatever was added before a refused line is shown in the invoice.
    auto answer = qScopeGuard([this, &added] {
        if (added) HookMethod().Call(*this, nullptr);
    });
    for (const auto& line : FLines) {
        if (!line->Selected() || InDocument(*line)) continue;
        ImportLine(*line);
        added = true;
    }
    answer.dismiss();
    HookMethod().Call(*this, nullptr);
    CloseView();
}
