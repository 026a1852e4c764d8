#include "ViewMenuGraphic.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int RightPanelWidth = 132;
constexpr int PictureHeight = 65;
constexpr int LabelHeight = 17;

QWidget* BuildRightPanel(TMenuGraphicView& AView) {
    auto* panel = new QWidget(AView.Body());
    panel->setObjectName(QStringLiteral("LayoutRight"));
    panel->setFixedWidth(RightPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    AView.ImageHelp = NewHelpIcon(panel);
    AView.ImageHelp->setFixedSize(24, 24);
    layout->addWidget(AView.ImageHelp, 0, Qt::AlignRight);
    AView.BtnExitApplication = new QPushButton(panel);
    AView.BtnExitApplication->setObjectName(QStringLiteral("BtnExitApplication"));
    AView.BtnExitApplication->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont font = AView.BtnExitApplication->font();
    font.setPointSize(22);
    AView.BtnExitApplication->setFont(font);
    AView.BtnExitApplication->setIcon(AView.style()->standardIcon(QStyle::SP_DialogCloseButton));
    layout->addWidget(AView.BtnExitApplication, 1);
    return panel;
}

} // namespace

TMenuGraphicView::TMenuGraphicView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    auto* layout = new QHBoxLayout(Body());
    layout->setContentsMargins(2, 2, 2, 2);
    ScrollBox = new QScrollArea(Body());
    ScrollBox->setObjectName(QStringLiteral("VertScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollContent = new QWidget;
    ScrollContent->setObjectName(QStringLiteral("ScrollContent"));
    ScrollBox->setWidget(ScrollContent);
    layout->addWidget(ScrollBox, 1);
    layout->addWidget(BuildRightPanel(*this));
}

QToolButton* TMenuGraphicView::NewPictureButton(const QString& AName, const QSize& ASize, QWidget* AParent) {
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    button->setFixedSize(ASize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(PictureHeight - LabelHeight, PictureHeight - LabelHeight));
    button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setAutoRaise(true);
    return button;
}
