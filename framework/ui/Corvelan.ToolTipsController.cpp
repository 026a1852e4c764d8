#include "Corvelan.ToolTipsController.h"

#include "Corvelan.AppModules.h"
#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr quint32 ShowAtTick = 3;  // the mouse has rested about a second
constexpr quint32 HideAtTick = 11; // about four seconds later
constexpr int TopBelowMouse = 8;
constexpr int TopBelowControl = 10;

// The control itself or its nearest named container below the form: the inner
// parts of a control (a table's viewport, a combo box's edit) carry no name.
QWidget* NamedControlAt(QWidget& AForm, const QPoint& APoint) {
    for (QWidget* control = AForm.childAt(APoint); control && control != &AForm;
         control = control->parentWidget())
        if (!control->objectName().trimmed().isEmpty()) return control;
    return nullptr;
}

// Style-sheet selectors use the class name where a control has no name.
QString StyleName(const QWidget& AControl) {
    return QString::fromLatin1(AControl.metaObject()->className());
}

} // namespace

TToolTipPanel::TToolTipPanel(QWidget* AOwner) : QFrame(AOwner) {
    setObjectName(QStringLiteral("tooltippanel"));
    setStyleSheet(QStringLiteral("#tooltippanel { background: #ffffe1; border: 1px solid #767676; "
                                 "border-radius: 4px; }"));
    FLabel = new QLabel(this);
    FLabel->setObjectName(QStringLiteral("tooltiplabel"));
    FLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FLabel);
    hide();
    FTimer = TClock::Current().CreateTimer();
    FTimer->SetInterval(TimerInterval);
    FTimer->SetOnTimeout([this] { OnTimer(); });
    FTimer->Start();
}

TToolTipPanel::~TToolTipPanel() = default;

QString TToolTipPanel::ToolTipText() const {
    return FLabel->text();
}

void TToolTipPanel::SetToolTipText(const QString& AText) {
    FLabel->setText(AText);
}

void TToolTipPanel::OnTimer() {
    const QPoint mouse = QCursor::pos();
    if (mouse != FMousePoint) {
        FMousePoint = mouse;
        FCounter = 0;
        hide();
    }
    ++FCounter;
    if (FCounter < ShowAtTick) {
        hide();
    } else if (FCounter == ShowAtTick) {
        LookUpToolTip();
    } else if (FCounter >= HideAtTick) {
        FCounter = IdleCounter;
        hide();
    }
}

void TToolTipPanel::LookUpToolTip() {
    SetToolTipText(QString());
    QWidget* form = parentWidget();
    if (!form) return;
    const QString name = NameToLookUp(*form);
    const QString text = FAssignToolTip ? FAssignToolTip(name) : QString();
    if (text.isEmpty()) return;
    SetToolTipText(text);
    const QPoint point = form->mapFromGlobal(FMousePoint);
    ShowToolTip(point.x(), point.y());
}

QString TToolTipPanel::NameToLookUp(QWidget& AForm) {
    FCurrentObject = NamedControlAt(AForm, AForm.mapFromGlobal(FMousePoint));
    return FCurrentObject ? FCurrentObject->objectName() : FocusedControlName(AForm);
}

QString TToolTipPanel::FocusedControlName(QWidget& AForm) {
    QWidget* focused = AForm.focusWidget();
    if (focused != FActiveControl) {
        hide();
        FActiveControl = focused;
        if (qobject_cast<QLineEdit*>(focused)) FCounter = 0;
    }
    FCurrentObject = focused;
    if (!focused) return QString();
    return focused->objectName().trimmed().isEmpty() ? StyleName(*focused) : focused->objectName();
}

void TToolTipPanel::SizeToText() {
    const QSize text = QFontMetrics(FLabel->font()).size(0, FLabel->text());
    resize(text.width() + 2 * BorderWidth, text.height() + 2 * BorderWidth);
}

void TToolTipPanel::ShowToolTip(int X, int Y) {
    SizeToText();
    move(X - width() / 2, Y + TopBelowMouse);
    raise();
    show();
}

void TToolTipPanel::ShowToolTip(int X, int Y, const QWidget* AControl) {
    SizeToText();
    move(AControl ? X - AControl->width() / 2 : X + 1, Y + TopBelowControl);
    raise();
    show();
}

TToolTipsController::TToolTipsController(TSetup& ASetup)
    : TCustomController(ASetup), FModuleMng(std::make_unique<TModuleMng>(ASetup)) {
    FModuleMng->SetAppModule(TAppModule::amToolTips);
}

TToolTipsController::~TToolTipsController() {
    if (FToolTipPanel) FToolTipPanel->SetAssignToolTip({});
}

void TToolTipsController::SetModule(const QString& Value) {
    if (Value == FModule) return;
    FModule = Value;
    TToolTipsModel::LoadToolTips(FToolTips, FModule);
}

void TToolTipsController::SetOwner(QWidget* Value) {
    if (Value == FOwner) return;
    FOwner = Value;
    if (FToolTipPanel) FToolTipPanel->SetAssignToolTip({});
    if (!FOwner) return;
    FToolTipPanel = new TToolTipPanel(FOwner);
    FToolTipPanel->SetAssignToolTip([this](const QString& AName) { return AssignToolTip(AName); });
}

QString TToolTipsController::AssignToolTip(const QString& AName) {
    if (FBeforeToolTip) FBeforeToolTip(FToolTipPanel ? FToolTipPanel->CurrentObject() : nullptr);
    return FToolTips.value(AName);
}

void TToolTipsController::AddToolTip(const QString& AComponentName, const QString& AToolTip) {
    if (FToolTips.contains(AComponentName)) throw Exception(QStringLiteral("Duplicates not allowed"));
    FToolTips.insert(AComponentName, AToolTip);
}

void TToolTipsController::DeleteToolTip(const QString& AComponentName) {
    FToolTips.remove(AComponentName);
}
