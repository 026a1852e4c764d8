#include "ViewDBManagerTool.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDBManagerToolView::TDBManagerToolView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("DBManagerToolView"));
    resize(1000, 640);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    auto* top = new QHBoxLayout;
    ToolBarLabel = NamedChild<QLabel>(Body(), QStringLiteral("ToolBarLabel"));
    ToolBarLabel->setText(QStringLiteral("Consultas"));
    BtnNewQuery = NamedChild<QPushButton>(Body(), QStringLiteral("BtnNewQuery"));
    BtnNewQuery->setText(QStringLiteral("Nueva Consulta"));
    ImageHelp = NewHelpIcon(Body());
    top->addWidget(ToolBarLabel);
    top->addWidget(BtnNewQuery);
    top->addStretch(1);
    top->addWidget(ImageHelp);
    layout->addLayout(top);

    auto* vertical = NamedChild<QSplitter>(Body(), QStringLiteral("SplitterMessages"));
    vertical->setOrientation(Qt::Vertical);
    auto* horizontal = NamedChild<QSplitter>(vertical, QStringLiteral("SplitterTree"));
    auto* left = new QWidget(horizontal);
    auto* leftLayout = new QVBoxLayout(left);
    BtnRefreshTreeView = NamedChild<QPushButton>(left, QStringLiteral("BtnRefreshTreeView"));
    BtnRefreshTreeView->setText(QStringLiteral("Actualizar"));
    TreeViewDBStructure = NamedChild<QTreeWidget>(left, QStringLiteral("TreeViewDBStructure"));
    TreeViewDBStructure->header()->hide();
    leftLayout->addWidget(BtnRefreshTreeView);
    leftLayout->addWidget(TreeViewDBStructure, 1);

    auto* right = new QWidget(horizontal);
    auto* rightLayout = new QVBoxLayout(right);
    auto* toolBar = new QHBoxLayout;
    const auto button = [&](QPushButton*& AButton, const char* AName, const QString& AText) {
        AButton = NamedChild<QPushButton>(right, QString::fromLatin1(AName));
        AButton->setText(AText);
        toolBar->addWidget(AButton);
    };
    button(BtnPreviousQuery, "BtnPreviousQuery", QStringLiteral("<"));
    button(BtnNextQuery, "BtnNextQuery", QStringLiteral(">"));
    button(BtnExecute, "BtnExecute", QStringLiteral("Ejecutar"));
    button(BtnClearResults, "BtnClearResults", QStringLiteral("Borrar Resultado"));
    button(BtnExport, "BtnExport", QStringLiteral("Exportar"));
    button(BtnSearch, "BtnSearch", QStringLiteral("Buscar..."));
    button(BtnSaveAs, "BtnSaveAs", QStringLiteral("Guardar Como..."));
    toolBar->addStretch(1);
    rightLayout->addLayout(toolBar);
    TabControlQueries = NamedChild<QTabWidget>(right, QStringLiteral("TabControlQueries"));
    rightLayout->addWidget(TabControlQueries, 1);
    horizontal->addWidget(left);
    horizontal->addWidget(right);
    horizontal->setStretchFactor(1, 3);

    auto* bottom = new QWidget(vertical);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->addWidget(new QLabel(QStringLiteral("Mensajes del sistema"), bottom));
    MemoMessages = NamedChild<QPlainTextEdit>(bottom, QStringLiteral("MemoMessages"));
    MemoMessages->setReadOnly(true);
    bottomLayout->addWidget(MemoMessages);
    vertical->addWidget(horizontal);
    vertical->addWidget(bottom);
    vertical->setStretchFactor(0, 4);
    layout->addWidget(vertical, 1);
    setWindowTitle(QStringLiteral("DB Manager Tool"));
}
