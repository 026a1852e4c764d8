#include "ControllerDBManagerTool.h"

#include "Corvelan.Setup.h"
#include "ViewDBManagerTool.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDBManagerToolController::TDBManagerToolController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amDBManagerTool, TAppGroup::agAdministration);
    FModel = std::make_unique<TDBManagerToolModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TDBManagerToolController::~TDBManagerToolController() = default;

TDBManagerToolView* TDBManagerToolController::DBManagerToolView() const {
    return static_cast<TDBManagerToolView*>(View());
}

void TDBManagerToolController::Run() {
    auto* view = new TDBManagerToolView;
    AttachView(view);
    InitializeView();
    CreateToolTips();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("DB Manager Tool"));
    view->show();
    LoadViewLayout();
}

// The queries' toolbar is not wired: nothing here runs a statement.
void TDBManagerToolController::InitializeView() {
    TDBManagerToolView* view = DBManagerToolView();
    FModel->FeedTableNames(FTables);
    RefreshTreeView();
    view->ModeListAdd(view->BtnRefreshTreeView, TMode::fmView);
    view->ModeListAdd(view->BtnNewQuery, TMode::fmView);
    connect(view->BtnRefreshTreeView, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_RefreshTreeView(); }); });
    connect(view->BtnNewQuery, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_NewQuery(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    view->SetFormMode(TMode::fmView);
}

void TDBManagerToolController::RefreshTreeView() {
    QTreeWidget* tree = DBManagerToolView()->TreeViewDBStructure;
    for (std::size_t t = 0; t < FTables.size(); ++t) {
        auto* table = new QTreeWidgetItem(tree, {FTables[t]->FName});
        table->setData(0, Qt::UserRole, static_cast<int>(t));
        const auto& fields = FTables[t]->FFields;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            auto* field = new QTreeWidgetItem(
                table, {(fields[f]->FKey ? QStringLiteral("*.") : QString()) + fields[f]->FName});
            field->setData(0, Qt::UserRole, static_cast<int>(f));
        }
    }
}

void TDBManagerToolController::OnClick_RefreshTreeView() {
    DBManagerToolView()->TreeViewDBStructure->clear();
    RefreshTreeView();
}

void TDBManagerToolController::OnClick_NewQuery() {
    QTabWidget* tabs = DBManagerToolView()->TabControlQueries;
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* editor = new QPlainTextEdit(page);
    editor->setObjectName(QStringLiteral("MemoQuery"));
    layout->addWidget(editor);
    tabs->setCurrentIndex(tabs->addTab(page, QStringLiteral("Query%1").arg(tabs->count())));
    editor->setFocus();
}
