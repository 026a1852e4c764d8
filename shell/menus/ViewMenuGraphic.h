#pragma once

#include "Corvelan.CustomView.h"

class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The frame both graphic menus share: a scroll box on the left for the picture
// buttons and a panel on the right, 132 wide, with the exit button and the help icon.
class TMenuGraphicView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TMenuGraphicView(QWidget* AOwner = nullptr);

    QScrollArea* ScrollBox = nullptr;
    QWidget* ScrollContent = nullptr;
    QPushButton* BtnExitApplication = nullptr;
    QToolButton* ImageHelp = nullptr;

    // A picture button of that size: the picture above its centred label.
    QToolButton* NewPictureButton(const QString& AName, const QSize& ASize, QWidget* AParent);
};
