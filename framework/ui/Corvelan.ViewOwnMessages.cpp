#include "Corvelan.ViewOwnMessages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int ImageLeft = 6;
constexpr int ImageTop = 20;
constexpr int ImageSize = 50;
constexpr int PictureSize = 32;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 23;
const char* const ModalResultProperty = "modalResult";

} // namespace

TOwnMessagesView::TOwnMessagesView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("OwnMessagesView"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    SetPosition(TFormPosition::poOwnerFormCenter);
    StatusBar()->hide();

    LayoutLeft = new QWidget(Body());
    LayoutLeft->setObjectName(QStringLiteral("LayoutLeft"));
    LayoutLeft->setFixedWidth(LayoutLeftWidth);
    ImageError = NewImage(QStyle::SP_MessageBoxCritical, QStringLiteral("ImageError"));
    ImageAttention = NewImage(QStyle::SP_MessageBoxWarning, QStringLiteral("ImageAttention"));
    ImageInformation = NewImage(QStyle::SP_MessageBoxInformation, QStringLiteral("ImageInformation"));
    ImageUser = NewImage(QStyle::SP_FileDialogInfoView, QStringLiteral("ImageUser"));
    ImageConfirmation = NewImage(QStyle::SP_MessageBoxQuestion, QStringLiteral("ImageConfirmation"));

    FMessage = new QLabel(Body());
    FMessage->setObjectName(QStringLiteral("Message"));
    FMessage->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    FMessage->setWordWrap(true);
    FMessage->setTextFormat(Qt::PlainText);

    LayoutBottom = new QWidget(Body());
    LayoutBottom->setObjectName(QStringLiteral("LayoutBottom"));
    LayoutBottom->setFixedHeight(LayoutBottomHeight);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(LayoutLeft);
    top->addWidget(FMessage, 1);
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top, 1);
    layout->addWidget(LayoutBottom);
}

QLabel* TOwnMessagesView::NewImage(QStyle::StandardPixmap APicture, const QString& AName) {
    auto* image = new QLabel(LayoutLeft);
    image->setObjectName(AName);
    image->setGeometry(ImageLeft, ImageTop, ImageSize, ImageSize);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(style()->standardIcon(APicture).pixmap(PictureSize, PictureSize));
    image->hide();
    return image;
}

void TOwnMessagesView::SetText(const QString& AText) {
    FMessage->setText(AText);
}

QString TOwnMessagesView::MessageText() const {
    return FMessage->text();
}

int TOwnMessagesView::ResultOf(const QPushButton* AButton) {
    return AButton->property(ModalResultProperty).toInt();
}

QPushButton* TOwnMessagesView::AddButton(const QString& ACaption, const QString& AName, int AModalResult) {
    auto* button = new QPushButton(ACaption, LayoutBottom);
    button->setObjectName(AName);
    button->setGeometry(0, 0, ButtonWidth, ButtonHeight);
    button->setAutoDefault(true);
    button->setProperty(ModalResultProperty, AModalResult);
    connect(button, &QPushButton::clicked, this, [this, AModalResult] {
        if (AModalResult != 0) SetModalResult(AModalResult);
    });
    FButtons.push_back(button);
    return button;
}

void TOwnMessagesView::keyPressEvent(QKeyEvent* event) {
    QPushButton* target = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        target = FDefaultButton;
    else if (event->key() == Qt::Key_Escape)
        target = FCancelButton;
    if (!target) {
        TFormCustomView::keyPressEvent(event);
        return;
    }
    target->click();
}

void TOwnMessagesView::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !FWidened) {
        FWidened = true;
        setFixedSize(width() + 2, height() + 2);
    }
    TFormCustomView::showEvent(event);
}
