#include "Corvelan.PopOverPanel.h"

#include "Corvelan.FormControls.h"

#include <QPushButton>
#include <QVBoxLayout>

TPopOverPanel::TPopOverPanel(QWidget* AParent, const QString& AName, const QString& ACloseName)
    : QFrame(AParent, Qt::Popup) {
    setObjectName(AName);
    setFrameShape(QFrame::StyledPanel);
    BtnClose = NamedChild<QPushButton>(this, ACloseName);
    BtnClose->setText(QStringLiteral("^"));
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    layout->addWidget(BtnClose, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::hide);
}

void TPopOverPanel::PopUnder(const QWidget* AButton) {
    move(AButton->mapToGlobal(QPoint(0, AButton->height())));
    show();
}

void TPopOverPanel::hideEvent(QHideEvent* AEvent) {
    QFrame::hideEvent(AEvent);
    emit Hidden();
}
