#include "ViewLogin.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int SlideWidth = 40;
constexpr int SlideMsec = 3000;
const char* const SlideProperty = "corvelanSlide";

} // namespace

TFormLoginView::TFormLoginView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("LoginView"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetPosition(TFormPosition::poScreenCenter);
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    LabelMissionTitle = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelMissionTitle"));
    LabelMissionTitle->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    LabelUser = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelUser"));
    LabelPassword = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelPassword"));
    EditUser = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("EditUser"));
    EditPassword = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("EditPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    LabelUserPasswordWarn = NewWarning(QStringLiteral("LabelUserPasswordWarn"), QStringLiteral("blue"));
    LabelMasterPasswordWarn = NewWarning(QStringLiteral("LabelMasterPasswordWarn"), QStringLiteral("red"));
    BtnAccept = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnAccept"));
    BtnAccept->setDefault(true);
    BtnCancel = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnCancel"));
    ImageHelp = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("ImageHelp"));
    ImageHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ImageHelp->setFlat(true);
    BtnToEnglish = NewFlag(QStringLiteral("BtnToEnglish"), QStringLiteral("EN"));
    BtnToSpanish = NewFlag(QStringLiteral("BtnToSpanish"), QStringLiteral("ES"));
    LabelPoweredBy = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelPoweredBy"));
    LabelPoweredBy->setText(QStringLiteral("Powered by  OpenSCAD"));

    auto* fields = new QGridLayout;
    fields->addWidget(LabelUser, 0, 0);
    fields->addWidget(EditUser, 0, 1);
    fields->addWidget(LabelPassword, 1, 0);
    fields->addWidget(EditPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addWidget(BtnToEnglish);
    buttons->addWidget(BtnToSpanish);
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* root = new QVBoxLayout(LayoutRoot);
    root->addWidget(LabelMissionTitle);
    root->addLayout(fields);
    root->addWidget(LabelMasterPasswordWarn);
    root->addWidget(LabelUserPasswordWarn);
    root->addLayout(buttons);
    root->addWidget(LabelPoweredBy, 0, Qt::AlignRight);
    auto* body = new QVBoxLayout(Body());
    body->addWidget(LayoutRoot);
    SetTabChain({EditUser, EditPassword, ImageHelp, BtnToEnglish, BtnToSpanish, BtnAccept, BtnCancel});
    resize(520, 300);
}

QLabel* TFormLoginView::NewWarning(const QString& AName, const QString& AColour) {
    QLabel* warning = NamedChild<QLabel>(LayoutRoot, AName);
    warning->setStyleSheet(QStringLiteral("color: %1;").arg(AColour));
    warning->setVisible(false);
    auto* slide = new QVariantAnimation(warning);
    slide->setStartValue(0);
    slide->setKeyValueAt(0.5, SlideWidth);
    slide->setEndValue(0);
    slide->setLoopCount(-1);
    connect(slide, &QVariantAnimation::valueChanged, warning,
            [warning](const QVariant& AValue) { warning->setIndent(AValue.toInt()); });
    warning->setProperty(SlideProperty, QVariant::fromValue(static_cast<QObject*>(slide)));
    return warning;
}

QPushButton* TFormLoginView::NewFlag(const QString& AName, const QString& ACaption) {
    QPushButton* flag = NamedChild<QPushButton>(LayoutRoot, AName);
    flag->setText(ACaption);
    flag->setFlat(true);
    return flag;
}

void TFormLoginView::ShowWarning(QLabel* AWarning, bool AVisible) {
    AWarning->setVisible(AVisible);
    auto* slide = qobject_cast<QVariantAnimation*>(AWarning->property(SlideProperty).value<QObject*>());
    if (!slide) return;
    const double scale = GetAnimationTimeScale();
    if (AVisible && scale > 0) {
        slide->setDuration(static_cast<int>(SlideMsec * scale));
        slide->start();
    } else {
        slide->stop();
        AWarning->setIndent(-1);
    }
}
