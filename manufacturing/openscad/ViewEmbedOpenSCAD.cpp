#include "ViewEmbedOpenSCAD.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

const std::array<const char*, 8>& TEmbedOpenSCADView::CheckBoxNames() {
    static const std::array<const char*, 8> names{"CheckBoxShowBigMeasures",  "CheckBoxShowGrainDirection",
                                                  "CheckBoxShowIdPart",       "CheckBoxShowPartMeasures",
                                                  "CheckBoxShowMeasurements", "CheckBoxShowDescription",
                                                  "CheckBoxSolidOperations",  "CheckBoxShowAuxiliaryParts"};
    return names;
}

TEmbedOpenSCADView::TEmbedOpenSCADView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("EmbedOpenSCADView"));
    setWindowFlags(Qt::Tool);
    resize(190, 615);
    QWidget* body = Body();
    PanelOpenSCAD = NamedChild<QWidget>(body, QStringLiteral("PanelOpenSCAD"));
    ImageRefreshRow = NamedChild<QLabel>(PanelOpenSCAD, QStringLiteral("ImageRefreshRow"));
    PnlBtn = NamedChild<QWidget>(body, QStringLiteral("PnlBtn"));
    ImageHelp = NamedChild<QPushButton>(PnlBtn, QStringLiteral("ImageHelp"));
    ImageHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ImageHelp->setFlat(true);
    const auto button = [this](const char* AName) {
        return NamedChild<QPushButton>(PnlBtn, QString::fromLatin1(AName));
    };
    BtnWindowSize = button("BtnWindowSize");
    BtnResetView = button("BtnResetView");
    BtnNarrow = button("BtnNarrow");
    BtnWide = button("BtnWide");
    BtnExplodedView = button("BtnExplodedView");
    BtnClose = button("BtnClose");
    GroupBoxOpacity = NamedChild<QGroupBox>(PnlBtn, QStringLiteral("GroupBoxOpacity"));
    BtnDeclineOpacity = NamedChild<QPushButton>(GroupBoxOpacity, QStringLiteral("BtnDeclineOpacity"));
    BtnDeclineOpacity->setText(QStringLiteral("-"));
    BtnRaiseOpacity = NamedChild<QPushButton>(GroupBoxOpacity, QStringLiteral("BtnRaiseOpacity"));
    BtnRaiseOpacity->setText(QStringLiteral("+"));
    LabelAlpha = NamedChild<QLabel>(GroupBoxOpacity, QStringLiteral("LabelAlpha"));
    LabelAlpha->setAlignment(Qt::AlignCenter);
    for (size_t i = 0; i < CheckBoxes.size(); ++i)
        CheckBoxes[i] = NamedChild<QCheckBox>(PnlBtn, QString::fromLatin1(CheckBoxNames()[i]));

    auto* opacity = new QHBoxLayout(GroupBoxOpacity);
    opacity->addWidget(BtnDeclineOpacity);
    opacity->addWidget(LabelAlpha, 1);
    opacity->addWidget(BtnRaiseOpacity);
    auto* widths = new QHBoxLayout;
    widths->addWidget(BtnNarrow);
    widths->addWidget(BtnWide);
    auto* buttons = new QVBoxLayout(PnlBtn);
    buttons->addWidget(BtnWindowSize);
    buttons->addWidget(BtnResetView);
    buttons->addLayout(widths);
    buttons->addWidget(BtnExplodedView);
    buttons->addWidget(GroupBoxOpacity);
    for (QCheckBox* box : CheckBoxes)
        buttons->addWidget(box);
    buttons->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ImageHelp);
    bottom->addStretch(1);
    bottom->addWidget(BtnClose);
    buttons->addLayout(bottom);
    auto* panel = new QVBoxLayout(PanelOpenSCAD);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(ImageRefreshRow);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(PanelOpenSCAD);
    layout->addWidget(PnlBtn, 1);
}

void TEmbedOpenSCADView::moveEvent(QMoveEvent* AEvent) {
    TFormCustomView::moveEvent(AEvent);
    emit Placed();
}

void TEmbedOpenSCADView::resizeEvent(QResizeEvent* AEvent) {
    TFormCustomView::resizeEvent(AEvent);
    emit Placed();
}

void TEmbedOpenSCADView::showEvent(QShowEvent* AEvent) {
    TFormCustomView::showEvent(AEvent);
    emit Placed();
}
