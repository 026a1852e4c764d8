#include "ViewAboutInvoicing.h"

#include "Corvelan.FormControls.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr int TurnMsec = 4000;

// A link shown as blue text with a hand cursor.
QPushButton* NewLink(const QString& AName, QWidget* AParent) {
    auto* link = new QPushButton(AParent);
    link->setObjectName(AName);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: blue; text-align: left; border: none; }"));
    return link;
}

} // namespace

TAboutEmblem::TAboutEmblem(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("Viewport3D"));
    setMinimumSize(200, 150);
    setMouseTracking(true);
    FRotation = new QVariantAnimation(this);
    FRotation->setStartValue(0.0);
    FRotation->setKeyValueAt(0.5, 360.0);
    FRotation->setEndValue(0.0);
    FRotation->setDuration(2 * TurnMsec);
    FRotation->setLoopCount(-1);
    connect(FRotation, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void TAboutEmblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double angle = FRotation->currentValue().toDouble() * M_PI / 180.0;
    const QRectF area = rect().adjusted(10, 10, -10, -40);
    const double halfWidth = area.width() / 2 * std::abs(std::cos(angle));
    const QRectF block(area.center().x() - halfWidth, area.top(), 2 * halfWidth, area.height() / 4);
    const QColor face = FHovered ? QColor(200, 30, 30) : QColor(212, 175, 55);
    painter.setPen(QPen(face.lighter(130), 2));
    painter.setBrush(face);
    painter.drawRect(block);
    QFont font = painter.font();
    font.setPointSize(26);
    font.setBold(true);
    painter.setFont(font);
    const QRectF word = rect().adjusted(0, static_cast<int>(area.height() / 3), 0, 0);
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(word.translated(2, 2), Qt::AlignCenter, QStringLiteral("Corvelan"));
    painter.setPen(face.darker(120));
    painter.drawText(word, Qt::AlignCenter, QStringLiteral("Corvelan"));
}

void TAboutEmblem::enterEvent(QEnterEvent*) {
    FHovered = true;
    update();
}

void TAboutEmblem::leaveEvent(QEvent*) {
    FHovered = false;
    update();
}

void TAboutEmblem::showEvent(QShowEvent*) {
    FRotation->start();
}

void TAboutEmblem::hideEvent(QHideEvent*) {
    FRotation->stop();
}

TAboutInvoicingView::TAboutInvoicingView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("AboutInvoicingView"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Box"));
    setFixedSize(402, 429);
    SetPosition(TFormPosition::poScreenCenter);
    auto* outer = new QVBoxLayout(Body());
    auto* frame = new QFrame(Body());
    frame->setObjectName(QStringLiteral("RoundRect"));
    frame->setStyleSheet(QStringLiteral("#RoundRect { border: 3px solid white; border-radius: 9px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(12);
    frame->setGraphicsEffect(shadow);
    outer->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    LabelTitle = NamedChild<QLabel>(frame, QStringLiteral("LabelTitle"));
    LabelTitle->setText(QStringLiteral("Manufacturing Software"));
    QFont titleFont = LabelTitle->font();
    titleFont.setPointSize(33);
    LabelTitle->setFont(titleFont);
    LabelTitle->setStyleSheet(QStringLiteral("color: lightgray;"));
    LabelTitle->setWordWrap(true);
    top->addWidget(LabelTitle, 1);
    ImageHelp = NewHelpIcon(frame);
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    layout->addLayout(top);

    Emblem = new TAboutEmblem(frame);
    layout->addWidget(Emblem, 1);

    auto* address = new QVBoxLayout;
    LabelAddress = NamedChild<QLabel>(frame, QStringLiteral("LabelAddress"));
    LabelCity = NamedChild<QLabel>(frame, QStringLiteral("LabelCity"));
    LabelPhone = NamedChild<QLabel>(frame, QStringLiteral("LabelPhone"));
    LabelCountry = NamedChild<QLabel>(frame, QStringLiteral("LabelCountry"));
    LabelWeb = NewLink(QStringLiteral("LabelWeb"), frame);
    LabelSupport = NewLink(QStringLiteral("LabelSupport"), frame);
    const QList<QWidget*> lines{LabelAddress, LabelCity, LabelPhone, LabelCountry, LabelWeb, LabelSupport};
    for (QWidget* line : lines)
        address->addWidget(line);
    layout->addLayout(address);

    BtnClose = new QPushButton(frame);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    layout->addWidget(BtnClose, 0, Qt::AlignRight);
}
