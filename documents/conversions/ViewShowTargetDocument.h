#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
struct TIdDocument;

// The documents just created by conversions, one row each with where it came from and
// a button that opens it. Its texts are Spanish only; the tooltips of its buttons follow
// the user's language. Return and Esc press Aceptar. A long party name is cut before the
// document's number, whole in its tooltip.
class TShowTargetDocumentView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int RowHeight = 52;

    explicit TShowTargetDocumentView(QWidget* AOwner = nullptr);

    // A row at the end, its elements named as the row template's; the row's button
    // selects the row and emits ShowDocumentClicked.
    QTreeWidgetItem* AddRow(const TIdDocument& ADocument);
    // The tooltips of the help image and of every row's button, in that language.
    void SetToolTipsLanguage(TLanguageLocation ALanguage);

    QLabel* TextTitle = nullptr;
    QToolButton* ImageHelp = nullptr;
    QTreeWidget* TreeViewShow = nullptr;
    QPushButton* BtnAccept = nullptr;

signals:
    void ShowDocumentClicked();
};
