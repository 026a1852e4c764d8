#pragma once

#include <QFrame>
#include <QPoint>
#include <QStringList>

class QMenu;

// A row of the previous-states tree: the state left, when and by whom, each text named
// as the style "PtoVtaStateStyle" names it.
class TDocumentStateRow : public QFrame {
    Q_OBJECT

public:
    static constexpr int Height = 17;
    static const QStringList TextNames; // "textDS_STATE", "textDTT_CHANGE", "textCD_USER"

    explicit TDocumentStateRow(QWidget* AParent);
    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;
};

// Where a button's popup menu of AItems entries (20 units each) opens, relative to the
// button at AButtonY in its parent, on a window AWindowHeight high: beside its middle,
// below its middle when the button is near the top, above it when the menu would pass
// the window's bottom.
QPoint ButtonMenuOffset(int AButtonY, int AButtonHeight, int AItems, int AWindowHeight);
// Opens the menu beside the button by that rule.
void PopupBesideButton(QMenu& AMenu, QWidget& AButton);
