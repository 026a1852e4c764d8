#include "Corvelan.CustomView.h"

#include <QEventLoop>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>
#include <functional>

// The placement of a form on the screen and beside other forms, and the animations of its layout.

namespace {

constexpr int FlipMsec = 500;
constexpr int FadeMsec = 500;
constexpr int LiftMsec = 200;

QPointer<QWidget>& MainFormSlot() {
    static QPointer<QWidget> mainForm;
    return mainForm;
}

int HalfRoundedToEven(int value) {
    return static_cast<int>(std::nearbyint(value / 2.0));
}

double& AnimationTimeScale() {
    static double scale = 1.0;
    return scale;
}

// The picture of a layout that turns and moves while the real layout is hidden.
class TFlipLayer final : public QWidget {
public:
    TFlipLayer(QWidget* form, QWidget* layoutRoot)
        : QWidget(form), FPicture(layoutRoot->grab()),
          FArea(layoutRoot->mapTo(form, QPoint(0, 0)), layoutRoot->size()) {
        setObjectName(QStringLiteral("Viewport"));
        setGeometry(form->rect());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        raise();
        show();
    }

    void SetRotationY(qreal value) { Change(FRotationY, value); }
    void SetPositionZ(qreal value) { Change(FPositionZ, value); }
    void SetOpacity(qreal value) { Change(FOpacity, value); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(FOpacity);
        const qreal depth = 1000.0 / (1000.0 + FPositionZ);
        QTransform transform;
        transform.translate(FArea.center().x(), FArea.center().y());
        transform.rotate(FRotationY, Qt::YAxis);
        transform.scale(depth, depth);
        transform.translate(-FArea.width() / 2.0, -FArea.height() / 2.0);
        painter.setTransform(transform);
        painter.drawPixmap(0, 0, FPicture);
    }

private:
    void Change(qreal& field, qreal value) {
        field = value;
        update();
    }

    QPixmap FPicture;
    QRect FArea;
    qreal FRotationY = 0;
    qreal FPositionZ = 0;
    qreal FOpacity = 1;
};

QVariantAnimation* NewAnimation(QObject* owner, qreal from, qreal to, int msec, QEasingCurve::Type curve,
                                std::function<void(qreal)> setter) {
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(static_cast<int>(msec * AnimationTimeScale()));
    animation->setEasingCurve(curve);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [setter = std::move(setter)](const QVariant& value) { setter(value.toReal()); });
    return animation;
}

// Runs the animation and waits for its end; false when `form` went away meanwhile.
bool RunAndWait(QAbstractAnimation* animation, QWidget* form) {
    QPointer<QWidget> alive(form);
    QEventLoop loop;
    QObject::connect(animation, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    QObject::connect(animation, &QObject::destroyed, &loop, &QEventLoop::quit);
    animation->start();
    if (animation->state() == QAbstractAnimation::Running) loop.exec();
    return !alive.isNull();
}

// Fades the layout in; the effect goes away at the end.
void FadeIn(QWidget* layoutRoot) {
    if (layoutRoot->graphicsEffect()) return;
    auto* effect = new QGraphicsOpacityEffect(layoutRoot);
    effect->setOpacity(0);
    layoutRoot->setGraphicsEffect(effect);
    QPointer<QGraphicsOpacityEffect> fading(effect);
    auto* animation = NewAnimation(layoutRoot, 0, 1, FadeMsec, QEasingCurve::Linear, [fading](qreal value) {
        if (fading) fading->setOpacity(value);
    });
    QObject::connect(animation, &QAbstractAnimation::finished, layoutRoot, [layoutRoot, fading] {
        if (fading && layoutRoot->graphicsEffect() == fading) layoutRoot->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Placement

void TFormCustomView::SetMainForm(QWidget* AForm) {
    MainFormSlot() = AForm;
}

QWidget* TFormCustomView::MainForm() {
    return MainFormSlot();
}

void TFormCustomView::CenterOn(const QRect& AReference) {
    move(AReference.x() + HalfRoundedToEven(AReference.width() - width()),
         AReference.y() + HalfRoundedToEven(AReference.height() - height()));
}

void TFormCustomView::UpdateFormPosition() {
    if (FPlaceKept) return;
    QWidget* reference = nullptr;
    if (FPosition == TFormPosition::poMainFormCenter)
        reference = MainForm();
    else if (FPosition == TFormPosition::poOwnerFormCenter && parentWidget() && parentWidget()->isWindow())
        reference = parentWidget();
    if (!reference) return;
    // A form larger than the window it centres on would reach past the screen's edge.
    CenterOn(QRect(reference->pos(), reference->size()));
    KeepOnScreen();
}

void TFormCustomView::PlaceOnFirstShow() {
    if (FPosition == TFormPosition::poScreenCenter && screen())
        CenterOn(screen()->availableGeometry());
    else
        UpdateFormPosition();
}

namespace {

// The size of AForm with its window frame; a form not shown yet has none, and will get one
// like AReference's.
QSize OuterSize(const QWidget& AForm, const QWidget& AReference) {
    return AForm.isVisible() ? AForm.frameGeometry().size().expandedTo(AForm.size())
                             : AForm.size() + (AReference.frameGeometry().size() - AReference.size());
}

} // namespace

// AForm one pixel to the right of this form at its top, or against the right edge of the
// screen's free area when it does not fit there. Frames, not insides, stand side by side:
// a window manager's borders take no part of either window.
void TFormCustomView::SnapToRight(QWidget* AForm) const {
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size());
    const QRect frame = frameGeometry();
    const QSize outer = OuterSize(*AForm, *this);
    const int beside = frame.x() + frame.width() + 1;
    const int left = beside + outer.width() > area.right() + 1 ? area.right() + 1 - outer.width() : beside;
    const int top = qMin(frame.y(), area.bottom() + 1 - outer.height());
    AForm->move(qMax(area.left(), left), qMax(area.top(), top));
}

void TFormCustomView::CenterOnForm(QWidget* AForm) const {
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size());
    const QRect frame = frameGeometry();
    const QSize outer = OuterSize(*AForm, *this);
    int left = frame.x() + HalfRoundedToEven(frame.width() - outer.width());
    int top = frame.y() + HalfRoundedToEven(frame.height() - outer.height());
    left = qMax(area.left(), qMin(left, area.right() + 1 - outer.width()));
    top = qMax(area.top(), qMin(top, area.bottom() + 1 - outer.height()));
    AForm->move(left, top);
}

void TFormCustomView::KeepOnScreen() {
    if (!screen()) return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int left = qMax(area.left(), qMin(frame.x(), area.right() + 1 - frame.width()));
    const int top = qMax(area.top(), qMin(frame.y(), area.bottom() + 1 - frame.height()));
    if (left != frame.x() || top != frame.y()) move(left, top);
}

void TFormCustomView::KeepPlace() {
    FPlaceKept = true;
}

void TFormCustomView::KeepInsideOnceFramed() {
    if (FFramedChecked || !isVisible() || frameGeometry() == geometry()) return;
    FFramedChecked = true;
    // Some platforms put the inside of the window, not its frame, at the place it was given
    // before it showed.
    if (testAttribute(Qt::WA_Moved) && geometry().topLeft() == FAskedPlace &&
        frameGeometry().topLeft() != FAskedPlace)
        move(FAskedPlace);
    // Placed by the program or by the window manager, it is kept whole on the screen.
    KeepOnScreen();
}

void TFormCustomView::SnapToDownRight(QWidget* AForm) const {
    SnapToRight(AForm);
    AForm->move(AForm->x(), y() + height() - AForm->height());
}

void TFormCustomView::SnapToLeft(QWidget* AForm) const {
    const int left = x() >= AForm->width() ? x() - AForm->width() - 1 : 0;
    AForm->move(left, y());
}

void TFormCustomView::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    // Asked of the window itself: activateWindow() does nothing for a window over another
    // (a line window over its document) while that other one is active.
    if (QWindow* handle = windowHandle())
        handle->requestActivate();
    else
        activateWindow();
}

// Animations

void TFormCustomView::SetAnimationTimeScale(double Value) {
    AnimationTimeScale() = Value;
}

double TFormCustomView::GetAnimationTimeScale() {
    return AnimationTimeScale();
}

void TFormCustomView::SwitchTo3D(QWidget* LayoutRoot) {
    if (AnimationTimeScale() <= 0 || !LayoutRoot) return;
    SwitchTo2D();
    FSavedSize = LayoutRoot->size();
    auto* layer = new TFlipLayer(this, LayoutRoot);
    FViewport = layer;
    LayoutRoot->hide();
    QPointer<QWidget> root(LayoutRoot);
    auto* flip = NewAnimation(layer, 0, 180, FlipMsec, QEasingCurve::InOutBack,
                              [layer](qreal value) { layer->SetRotationY(value); });
    if (!RunAndWait(flip, this) || !root) return;
    FadeIn(root);
    root->show();
    if (FViewport)
        NewAnimation(layer, 1, 0, FadeMsec, QEasingCurve::Linear, [layer](qreal value) {
            layer->SetOpacity(value);
        })->start(QAbstractAnimation::DeleteWhenStopped);
    root->resize(FSavedSize);
}

void TFormCustomView::SwitchTo2D() {
    delete FViewport.data();
}

void TFormCustomView::AnimationActivate(QWidget* LayoutRoot) {
    if (AnimationTimeScale() <= 0 || !LayoutRoot) return;
    SwitchTo2D();
    auto* layer = new TFlipLayer(this, LayoutRoot);
    FViewport = layer;
    LayoutRoot->hide();
    QPointer<QWidget> root(LayoutRoot);
    const auto depth = [layer](qreal value) { layer->SetPositionZ(value); };
    auto* lift = new QSequentialAnimationGroup(layer);
    lift->addAnimation(NewAnimation(layer, 0, 200, LiftMsec, QEasingCurve::Linear, depth));
    lift->addAnimation(NewAnimation(layer, 200, -5, LiftMsec, QEasingCurve::InOutBack, depth));
    if (!RunAndWait(lift, this)) return;
    if (root) root->show();
    SwitchTo2D();
}
