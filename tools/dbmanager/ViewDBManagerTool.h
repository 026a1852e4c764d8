#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

// The query manager's workspace: the tables' tree on the left, the query tabs on the
// right under their toolbar, the system messages at the bottom.
class TDBManagerToolView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TDBManagerToolView(QWidget* AOwner = nullptr);

    QLabel* ToolBarLabel = nullptr;
    QPushButton* BtnNewQuery = nullptr;
    QPushButton* BtnRefreshTreeView = nullptr;
    QTreeWidget* TreeViewDBStructure = nullptr;
    QPushButton* BtnPreviousQuery = nullptr;
    QPushButton* BtnNextQuery = nullptr;
    QPushButton* BtnExecute = nullptr;
    QPushButton* BtnClearResults = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnSearch = nullptr;
    QPushButton* BtnSaveAs = nullptr;
    QTabWidget* TabControlQueries = nullptr;
    QPlainTextEdit* MemoMessages = nullptr;
    QToolButton* ImageHelp = nullptr;
};
