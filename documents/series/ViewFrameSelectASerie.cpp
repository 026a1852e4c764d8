#include "ViewFrameSelectASerie.h"

#include "Corvelan.CustomView.h"

#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>

namespace {

QPushButton* FrameButton(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft) {
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setGeometry(ALeft, 172, 103, 25);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

TFrameSelectASerieView::TFrameSelectASerieView(QWidget* AParent) : QFrame(AParent) {
    setObjectName(QStringLiteral("FrameSelectASerieView"));
    resize(DesignWidth, DesignHeight);
    auto* opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(0.8);
    setGraphicsEffect(opacity);
    Rectangle = new QFrame(this);
    Rectangle->setObjectName(QStringLiteral("Rectangle"));
    Rectangle->setGeometry(0, 0, DesignWidth, DesignHeight);
    Rectangle->setStyleSheet(QStringLiteral("background-color: cornsilk"));
    Text1 = new QLabel(QStringLiteral("Seleccione una serie para el documento actual"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 0, DesignWidth, 50);
    Text1->setAlignment(Qt::AlignCenter);
    QFont title = Text1->font();
    title.setPointSize(15);
    Text1->setFont(title);
    TreeView = new QTableView(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setGeometry(24, 56, 337, 97);
    TreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->horizontalHeader()->hide();
    TreeView->verticalHeader()->hide();
    TreeView->verticalHeader()->setDefaultSectionSize(24);
    TreeView->setShowGrid(false);
    BtnCancelSerie = FrameButton(this, QStringLiteral("BtnCancelSerie"), QStringLiteral("&Cancelar"), 135);
    BtnAcceptSerie = FrameButton(this, QStringLiteral("BtnAcceptSerie"), QStringLiteral("Ac&eptar"), 247);
    FloatAnimationVisibleTrue = new QPropertyAnimation(this, "maximumWidth", this);
    FloatAnimationVisibleTrue->setObjectName(QStringLiteral("FloatAnimationVisibleTrue"));
    FloatAnimationVisibleTrue->setStartValue(0);
    FloatAnimationVisibleTrue->setEndValue(DesignWidth);
    FloatAnimationVisibleTrue->setEasingCurve(QEasingCurve::OutExpo);
    hide();
}

void TFrameSelectASerieView::showEvent(QShowEvent* AEvent) {
    QFrame::showEvent(AEvent);
    const int msec = static_cast<int>(1000 * TFormCustomView::GetAnimationTimeScale());
    if (msec <= 0) return;
    FloatAnimationVisibleTrue->stop();
    FloatAnimationVisibleTrue->setDuration(msec);
    FloatAnimationVisibleTrue->start();
}
