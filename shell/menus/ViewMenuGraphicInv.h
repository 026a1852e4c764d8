#pragma once

#include "ViewMenuGraphic.h"

#include <QList>

class QLabel;
class QToolButton;

// The working graphic menu: the five groups in a flow, each a full-width heading
// followed by its 82 x 82 picture buttons (named as in WorkingGraphicMenu()).
class TMenuGraphicInvView : public TMenuGraphicView {
    Q_OBJECT

public:
    explicit TMenuGraphicInvView(QWidget* AOwner = nullptr);

    // In group order.
    QList<QLabel*> Headings;
    // Every button, in table order.
    QList<QToolButton*> Buttons;

    QLabel* Heading(const QString& AName) const;
    QToolButton* Button(const QString& AName) const;
};
