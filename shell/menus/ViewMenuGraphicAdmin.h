#pragma once

#include "ViewMenuGraphic.h"

#include <QList>

class QGroupBox;
class QToolButton;

// The administration graphic menu: one titled box, ExpanderConfiguration, with its
// 74 x 82 picture buttons side by side (named as in AdministrationGraphicMenu()).
class TMenuGraphicAdminView : public TMenuGraphicView {
    Q_OBJECT

public:
    explicit TMenuGraphicAdminView(QWidget* AOwner = nullptr);

    QGroupBox* ExpanderConfiguration = nullptr;
    // In table order.
    QList<QToolButton*> Buttons;

    QToolButton* Button(const QString& AName) const;
};
