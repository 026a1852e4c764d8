#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
struct TIdDocument;

// The documents just created by conversions, one row each with where it came from and
// a button that opens it. Texts in Spanish only.
class TShowTargetDocumentView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int RowHeight = 52;

    explicit TShowTargetDocumentView(QWidget* AOwner = nullptr);

    // A row at the end, its elements named as the row template's; the row's button
    // selects the row and emits ShowDocumentClicked.
    QTreeWidgetItem* AddRow(const TIdDocument& ADocument);

    QLabel* TextTitle = nullptr;
    QToolButton* ImageHelp = nullptr;
    QTreeWidget* TreeViewShow = nullptr;
    QPushButton* BtnAccept = nullptr;

signals:
    void ShowDocumentClicked();
};
