#include "ViewLargeProcessMonitor.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void SetBold(QWidget* AWidget) {
    QFont font = AWidget->font();
    font.setBold(true);
    AWidget->setFont(font);
}

} // namespace

TLargeProcessMonitorView::TLargeProcessMonitorView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("LargeProcessMonitorView"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetPosition(TFormPosition::poScreenCenter);
    StatusBar()->hide();
    QWidget* body = Body();

    Text = NamedChild<QLabel>(body, QStringLiteral("Text"));
    SetBold(Text);
    Text->setStyleSheet(QStringLiteral("color: #404040;"));
    ImageHelp = NewHelpIcon(body);
    ProgressBar = NamedChild<QProgressBar>(body, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    TextPercent = NamedChild<QLabel>(ProgressBar, QStringLiteral("TextPercent"));
    TextPercent->setAlignment(Qt::AlignCenter);
    SetBold(TextPercent);
    auto* overBar = new QHBoxLayout(ProgressBar);
    overBar->setContentsMargins(0, 0, 0, 0);
    overBar->addWidget(TextPercent);
    BtnCancel = NamedChild<QPushButton>(body, QStringLiteral("BtnCancel"));
    BtnCancel->setText(QStringLiteral("Cancelar"));

    auto* top = new QHBoxLayout;
    top->addWidget(Text, 1);
    top->addWidget(ImageHelp, 0, Qt::AlignTop | Qt::AlignRight);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(top);
    layout->addWidget(ProgressBar, 1);
    layout->addLayout(bottom);
    resize(693, 104);
}
