#include "Corvelan.ViewShowProgress.h"

#include "Corvelan.FormControls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags BaseFlags =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void SetFontSize(QWidget* widget, int pointSize) {
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
}

} // namespace

TShowProgressView::TShowProgressView(QWidget* parent) : QWidget(parent, BaseFlags) {
    setObjectName(QStringLiteral("ShowProgressView"));
    setWindowTitle(QStringLiteral("Large Process Monitoring Window"));
    setFixedSize(693, 118);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    AniIndicator = NamedChild<QProgressBar>(this, QStringLiteral("AniIndicator"));
    AniIndicator->setRange(0, 0); // a bar without range is the busy animation
    AniIndicator->setTextVisible(false);
    AniIndicator->setFixedWidth(65 - 20);
    auto* animationBox = new QVBoxLayout;
    animationBox->setContentsMargins(10, 40, 10, 40);
    animationBox->addWidget(AniIndicator);
    main->addLayout(animationBox);

    LayoutRoot = NamedChild<QWidget>(this, QStringLiteral("LayoutRoot"));
    main->addWidget(LayoutRoot, 1);
    BuildRoot();
}

void TShowProgressView::BuildRoot() {
    auto* root = new QVBoxLayout(LayoutRoot);
    root->setContentsMargins(0, 0, 24, 0);

    auto* top = new QHBoxLayout;
    TextTaskDescription = NamedChild<QLabel>(LayoutRoot, QStringLiteral("TextTaskDescription"));
    TextTaskDescription->setFixedHeight(49);
    SetFontSize(TextTaskDescription, 18);
    TextTaskDescription->setStyleSheet(QStringLiteral("color: #404040;"));
    top->addWidget(TextTaskDescription, 1);
    ImageHelp = NewHelpIcon(LayoutRoot);
    ImageHelp->setFixedSize(24, 24);
    top->addWidget(ImageHelp, 0, Qt::AlignTop | Qt::AlignRight);
    root->addLayout(top);

    ProgressBar = NamedChild<QProgressBar>(LayoutRoot, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    TextPercent = NamedChild<QLabel>(ProgressBar, QStringLiteral("TextPercent"));
    TextPercent->setAlignment(Qt::AlignCenter);
    SetFontSize(TextPercent, 16);
    auto* overBar = new QHBoxLayout(ProgressBar);
    overBar->setContentsMargins(0, 0, 0, 0);
    overBar->addWidget(TextPercent);
    root->addWidget(ProgressBar, 1);

    LayoutBottom = NamedChild<QWidget>(LayoutRoot, QStringLiteral("LayoutBottom"));
    LayoutBottom->setFixedHeight(47);
    auto* bottom = new QHBoxLayout(LayoutBottom);
    bottom->setContentsMargins(0, 0, 0, 20);
    TextCurrentSubtask = NamedChild<QLabel>(LayoutBottom, QStringLiteral("TextCurrentSubtask"));
    TextCurrentSubtask->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    bottom->addWidget(TextCurrentSubtask, 1);
    BtnCancel = NamedChild<QPushButton>(LayoutBottom, QStringLiteral("BtnCancel"));
    BtnCancel->setText(QStringLiteral("Cancelar"));
    bottom->addWidget(BtnCancel, 0, Qt::AlignRight | Qt::AlignBottom);
    root->addWidget(LayoutBottom);
}

void TShowProgressView::SetContentLeftMargin(int margin) {
    QMargins margins = LayoutRoot->layout()->contentsMargins();
    margins.setLeft(margin);
    LayoutRoot->layout()->setContentsMargins(margins);
}

void TShowProgressView::SetUserClose(bool allowed) {
    FUserClose = allowed;
    const Qt::WindowFlags flags =
        allowed ? BaseFlags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint : BaseFlags;
    if (windowFlags() == flags) return;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) show();
}

void TShowProgressView::closeEvent(QCloseEvent* event) {
    // Without the close icon only the program closes the window.
    if (event->spontaneous() && !FUserClose) {
        event->ignore();
        return;
    }
    emit FormClose();
    event->accept();
}

void TShowProgressView::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
