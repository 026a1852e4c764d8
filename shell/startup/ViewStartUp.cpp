#include "ViewStartUp.h"

#include "Corvelan.FormControls.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

TFormStartUpView::TFormStartUpView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TFormStartUpView"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetPosition(TFormPosition::poScreenCenter);
    StatusBar()->hide();
    TextTitle = NamedChild<QLabel>(Body(), QStringLiteral("TextTitle"));
    TextTitle->setText(QStringLiteral("Manufacturing the Future"));
    TextTitle->setFont(QFont(QStringLiteral("Arial"), 16));
    TextTitle->setAlignment(Qt::AlignCenter);
    ImageLogo = NamedChild<QLabel>(Body(), QStringLiteral("ImageLogo"));
    ImageLogo->setText(QStringLiteral("Corvelan"));
    ImageLogo->setFont(QFont(QStringLiteral("Arial"), 36, QFont::Bold));
    ImageLogo->setAlignment(Qt::AlignCenter);
    TextPoweredBy = NamedChild<QLabel>(Body(), QStringLiteral("TextPoweredBy"));
    TextPoweredBy->setText(QStringLiteral("Powered by  OpenSCAD"));
    TextPoweredBy->setFont(QFont(QStringLiteral("Segoe UI Black"), 9, QFont::Black));
    TextPoweredBy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextMessage = NamedChild<QLabel>(Body(), QStringLiteral("TextMessage"));
    TextMessage->setStyleSheet(QStringLiteral("color: crimson"));
    TextMessage->setWordWrap(true);
    TextMessage->setMinimumHeight(2 * TextMessage->fontMetrics().height());
    ProgressBar = NamedChild<QProgressBar>(Body(), QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(TextTitle);
    layout->addWidget(ImageLogo, 1);
    layout->addWidget(TextPoweredBy);
    layout->addWidget(TextMessage);
    layout->addWidget(ProgressBar);
    setFixedSize(468, 321);
}
