#include "ControllerListMissingProperties.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewListMissingProperties.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int RowHeight = 22;
const QString RowStyle = QStringLiteral("MissingItemPropertyStyle");

} // namespace

TListMissingPropertiesController::TListMissingPropertiesController(TSetup& ASetup)
    : TViewController(ASetup), FModel(std::make_unique<TListMissingPropertiesModel>(
                                   *ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    CreateModuleMng(TAppModule::amMissingProperties, TAppGroup::agAdministration);
}

TListMissingPropertiesController::~TListMissingPropertiesController() = default;

TListMissingPropertiesView* TListMissingPropertiesController::MissingView() const {
    return static_cast<TListMissingPropertiesView*>(View());
}

void TListMissingPropertiesController::SetIncludeHook(QObject* ACaller, TIncludeEvent AInclude) {
    FIncludeCaller = ACaller;
    FInclude = std::move(AInclude);
}

void TListMissingPropertiesController::Run() {
    FListItemProperties.clear();
    auto* view = new TListMissingPropertiesView;
    AttachView(view);
    view->ModeListAdd(view->TreeViewProperties, TMode::fmView);
    GuardedConnect(view->BtnInclude, &QPushButton::clicked, [this] { OnClickInclude(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->TreeViewProperties, &QTreeWidget::itemDoubleClicked, [this] { OnClickInclude(); });
    view->installEventFilter(this);
    view->TreeViewProperties->installEventFilter(this);
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Select the properties to inherit"));
    view->show();
    view->UpdateFormPosition();
    view->TreeViewProperties->setFocus();
    RefreshTreeView();
}

void TListMissingPropertiesController::RefreshTreeView() {
    QTreeWidget* tree = MissingView()->TreeViewProperties;
    FModel->FCD_ITEM = FCD_ITEM;
    FModel->FCD_PARENT = FCD_PARENT;
    tree->clear();
    FListItemProperties.clear();
    FModel->Refresh();
    for (; !FModel->Eof(); FModel->Next()) {
        auto property = FModel->GetCurrent();
        auto* node =
            new QTreeWidgetItem(tree, {property->FCD_PROPERTY_TYPE->AsString(),
                                       property->Field(QStringLiteral("DS_PROPERTY_TYPE")).AsString(),
                                       property->FPROPERTY_VALUE->AsString()});
        node->setData(0, Qt::UserRole, int(FListItemProperties.size()));
        node->setData(0, TListMissingPropertiesView::StyleRole, RowStyle);
        node->setCheckState(0, Qt::Unchecked);
        node->setSizeHint(0, QSize(0, RowHeight));
        property->InViewIndex = tree->indexOfTopLevelItem(node);
        FListItemProperties.push_back(std::move(property));
    }
}

// The ticked rows, in list order; without any, the selected row.
QList<std::size_t> TListMissingPropertiesController::RowsToInclude() const {
    QTreeWidget* tree = MissingView()->TreeViewProperties;
    QList<std::size_t> rows;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        if (tree->topLevelItem(row)->checkState(0) == Qt::Checked)
            rows << std::size_t(tree->topLevelItem(row)->data(0, Qt::UserRole).toInt());
    QTreeWidgetItem* node = tree->currentItem();
    if (rows.isEmpty() && node && node->isSelected())
        rows << std::size_t(node->data(0, Qt::UserRole).toInt());
    rows.removeIf([this](std::size_t AIndex) { return AIndex >= FListItemProperties.size(); });
    return rows;
}

void TListMissingPropertiesController::OnClickInclude() {
    const QList<std::size_t> rows = RowsToInclude();
    if (!FInclude || rows.isEmpty()) return;
    if (FIncludeCaller.isNull()) {
        FInclude = nullptr;
        MissingView()->TreeViewProperties->setFocus();
        MissingView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists);
        return;
    }
    // The rows are read again only after all were handed over: each is a record of the list.
    for (std::size_t index : rows)
        FInclude(*this, *FListItemProperties[index]);
    RefreshTreeView();
}

bool TListMissingPropertiesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(AEvent)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    QPushButton* include = MissingView() ? MissingView()->BtnInclude : nullptr;
    if (!include || !include->isEnabled()) return false;
    include->setFocus();
    include->click();
    return AWatched != nullptr;
}

// The result comes once the closing is over, so the caller may free this controller in it.
void TListMissingPropertiesController::ViewClosing() {
    FListItemProperties.clear();
    if (!FOnResult) return;
    QTimer::singleShot(0, this, [this, result = FOnResult] { result(this, 1); });
}
