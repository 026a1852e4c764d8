#include "Corvelan.CustomView.h"

#include "Corvelan.BindDataSet.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.IntlFramework.h"
#include "Corvelan.WheelGuard.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QEventLoop>
#include <QGraphicsEffect>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int StatusBarHeight = 22;
const char* const DesignFocusPolicy = "corvelanDesignFocusPolicy";

// What a per-component operation does to a control, by kind of control.
enum class TSwitch : quint8 { Keep, Off, On };
struct TControlState {
    TSwitch Enabled, Visible, Focusable, Glow, Writable;
    qreal Opacity; // < 0: untouched
};
enum class TControlKind { Plain, Button, Edit, Picture, DropTarget, Link, Other };
enum class TOperation { Activate, Deactivate, Hide };

using S = TSwitch;
// Rows: Plain, Button, Edit, Picture, DropTarget; columns: activate, deactivate, hide.
constexpr TControlState ControlStates[5][3] = {
    {{S::On, S::Keep, S::On, S::On, S::Keep, -1},
     {S::Off, S::Keep, S::Off, S::Off, S::Keep, -1},
     {S::Keep, S::Off, S::Off, S::Off, S::Keep, -1}},
    {{S::On, S::Keep, S::On, S::On, S::Keep, 1.0},
     {S::Off, S::Keep, S::Off, S::Off, S::Keep, 0.5},
     {S::Off, S::Off, S::Off, S::Off, S::Keep, 0.5}},
    {{S::On, S::Keep, S::On, S::On, S::On, -1},
     {S::Off, S::Keep, S::Off, S::Off, S::Off, -1},
     {S::Keep, S::Off, S::Off, S::Off, S::Off, -1}},
    {{S::On, S::Keep, S::On, S::Keep, S::Keep, -1},
     {S::Off, S::Keep, S::Off, S::Keep, S::Keep, -1},
     {S::Keep, S::Off, S::Off, S::Keep, S::Keep, -1}},
    {{S::Keep, S::On, S::Keep, S::On, S::Keep, -1},
     {S::Keep, S::Off, S::Keep, S::Off, S::Keep, -1},
     {S::Keep, S::Off, S::Keep, S::Off, S::Keep, -1}},
};

bool IsPlainControl(const QObject* c) {
    return qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QTextEdit*>(c) ||
           qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QCheckBox*>(c) ||
           qobject_cast<const QRadioButton*>(c) || qobject_cast<const QAbstractSlider*>(c) ||
           qobject_cast<const QComboBox*>(c);
}

TControlKind KindOf(const QObject* c) {
    if (IsPlainControl(c)) return TControlKind::Plain;
    if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c))
        return TControlKind::Button;
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c))
        return TControlKind::Edit;
    if (qobject_cast<const QLabel*>(c) || qobject_cast<const QGroupBox*>(c)) return TControlKind::Picture;
    if (qobject_cast<const TDropTarget*>(c)) return TControlKind::DropTarget;
    if (qobject_cast<const TLinkPropertyToField*>(c)) return TControlKind::Link;
    return TControlKind::Other;
}

void SetFocusable(QWidget* w, bool focusable) {
    if (!focusable) {
        if (w->focusPolicy() != Qt::NoFocus && !w->property(DesignFocusPolicy).isValid())
            w->setProperty(DesignFocusPolicy, static_cast<int>(w->focusPolicy()));
        w->setFocusPolicy(Qt::NoFocus);
        return;
    }
    const QVariant design = w->property(DesignFocusPolicy);
    if (design.isValid()) w->setFocusPolicy(static_cast<Qt::FocusPolicy>(design.toInt()));
}

void SetWritable(QWidget* w, bool writable) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setReadOnly(!writable);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        spin->setReadOnly(!writable);
}

// A control drawn fainter: drawn as it is, then what lay under it drawn back over it at
// the rest of the opacity, which gives the pixels Qt's opacity effect gives. That effect
// draws the control into a picture of its own first, and each such picture makes Qt look
// over every widget of the window for moves and resizes not sent yet: on a document screen
// with its line rows, thousands at each paint of each dimmed button. On a device whose
// pixels cannot be read back, it is drawn as that effect draws it.
class TDimEffect final : public QGraphicsEffect {
public:
    explicit TDimEffect(QObject* AParent) : QGraphicsEffect(AParent) {}
    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal AOpacity) {
        if (qFuzzyCompare(FOpacity, AOpacity)) return;
        FOpacity = AOpacity;
        update();
    }

protected:
    void draw(QPainter* APainter) override {
        const QRect area = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
        const QPixmap under = Under(*APainter->device(), area);
        if (under.isNull()) {
            QPoint offset;
            const QPixmap drawn = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
            DrawOnDevice(*APainter, offset, drawn, FOpacity);
            return;
        }
        drawSource(APainter);
        DrawOnDevice(*APainter, area.topLeft(), under, 1.0 - FOpacity);
    }

private:
    static QPixmap Under(QPaintDevice& ADevice, const QRect& AArea) {
        if (ADevice.devicePixelRatioF() != 1.0) return {};
        if (ADevice.devType() == QInternal::Image)
            return QPixmap::fromImage(static_cast<QImage&>(ADevice).copy(AArea));
        if (ADevice.devType() == QInternal::Pixmap) return static_cast<QPixmap&>(ADevice).copy(AArea);
        return {};
    }
    static void DrawOnDevice(QPainter& APainter, QPoint AAt, const QPixmap& APixmap, qreal AOpacity) {
        APainter.save();
        APainter.setWorldTransform(QTransform());
        APainter.setOpacity(AOpacity);
        APainter.drawPixmap(AAt, APixmap);
        APainter.restore();
    }

    qreal FOpacity = 1.0;
};

void SetGlow(QWidget* w, bool on) {
    QGraphicsEffect* effect = w->graphicsEffect();
    if (effect && !dynamic_cast<TDimEffect*>(effect)) effect->setEnabled(on);
}

void SetOpacity(QWidget* w, qreal opacity) {
    auto* effect = dynamic_cast<TDimEffect*>(w->graphicsEffect());
    if (!effect) {
        if (w->graphicsEffect() || opacity >= 1.0) return;
        effect = new TDimEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->SetOpacity(opacity);
    effect->setEnabled(opacity < 1.0);
}

void Apply(QWidget* w, const TControlState& state) {
    if (state.Writable != S::Keep) SetWritable(w, state.Writable == S::On);
    if (state.Enabled != S::Keep) w->setEnabled(state.Enabled == S::On);
    if (state.Visible != S::Keep) w->setVisible(state.Visible == S::On);
    if (state.Focusable != S::Keep) SetFocusable(w, state.Focusable == S::On);
    if (state.Glow != S::Keep) SetGlow(w, state.Glow == S::On);
    if (state.Opacity >= 0) SetOpacity(w, state.Opacity);
}

void Operate(QObject* component, TOperation operation) {
    if (!component) return;
    const TControlKind kind = KindOf(component);
    if (kind == TControlKind::Link) {
        // A binding link works while browsing and rests while its control is edited.
        static_cast<TLinkPropertyToField*>(component)->SetActive(operation != TOperation::Activate);
        return;
    }
    if (kind == TControlKind::Other) return;
    Apply(static_cast<QWidget*>(component),
          ControlStates[static_cast<int>(kind)][static_cast<int>(operation)]);
}

int DisplayWidthOf(const TOrmField& field) {
    if (field.DisplayWidth() > 0) return field.DisplayWidth();
    return field.Kind() == ftString || field.Kind() == ftWideString ? field.Size() : 0;
}

QString TextOrDefault(const QString& text, const char* builtIn) {
    return text.trimmed().isEmpty() ? QString::fromUtf8(builtIn) : text;
}

} // namespace

// TComponentModeList

int TComponentModeList::Add(std::unique_ptr<TComponentMode> Obj) {
    auto* control = qobject_cast<QWidget*>(Obj->Component());
    FItems.push_back(std::move(Obj));
    if (control) {
        if (FLastTabControl && FLastTabControl->window() == control->window())
            QWidget::setTabOrder(FLastTabControl, control);
        FLastTabControl = control;
    }
    return Count() - 1;
}

int TComponentModeList::Add(std::unique_ptr<TComponentMode> Obj, TValidations prmValidations) {
    Obj->SetValidations(prmValidations);
    return Add(std::move(Obj));
}

void TComponentModeList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

TComponentMode& TComponentModeList::GetObject(int Index) const {
    CheckIndex(Index);
    return *FItems[static_cast<size_t>(Index)];
}

void TComponentModeList::SetObject(int Index, std::unique_ptr<TComponentMode> Item) {
    CheckIndex(Index);
    FItems[static_cast<size_t>(Index)] = std::move(Item);
}

void TComponentModeList::Insert(int Index, std::unique_ptr<TComponentMode> Obj) {
    if (Index < 0 || Index > Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    FItems.insert(FItems.begin() + Index, std::move(Obj));
}

int TComponentModeList::ComponentIndex(const QObject* AComponent) const {
    if (!AComponent) return -1;
    const QString name = AComponent->objectName();
    for (int i = 0; i < Count(); ++i) {
        const QObject* registered = FItems[static_cast<size_t>(i)]->Component();
        if (registered == AComponent || (registered && !name.isEmpty() && registered->objectName() == name))
            return i;
    }
    return -1;
}

void TComponentModeList::ChangeCurrentMode(const QObject* AComponent, TMode AMode) {
    GetObject(ComponentIndex(AComponent)).SetMode(AMode);
}

// TFormCustomView

TFormCustomView::TFormCustomView(QWidget* AOwner)
    : QWidget(AOwner, Qt::Window), FComponentModeList(std::make_unique<TComponentModeList>()) {
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("Body"));
    BuildStatusBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FBody, 1);
    layout->addWidget(FStatusBar);
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    TWheelGuard::Install();
}

TFormCustomView::~TFormCustomView() {
    if (FModalLoop) FModalLoop->quit();
}

void TFormCustomView::BuildStatusBar() {
    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("StatusBar"));
    FStatusBar->setFixedHeight(StatusBarHeight);
    FStatusBar->setSizeGripEnabled(true);
    FTextMessages = new QLabel(FStatusBar);
    FTextMessages->setObjectName(QStringLiteral("TextMessages"));
    QFont font = FTextMessages->font();
    font.setPixelSize(13);
    font.setBold(true);
    FTextMessages->setFont(font);
    QPalette palette = FTextMessages->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    FTextMessages->setPalette(palette);
    FTextMessages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A message longer than the window is wide goes on in more lines; none is cut.
    FTextMessages->setWordWrap(true);
    FTextMessages->setAttribute(Qt::WA_TransparentForMouseEvents);
    FStatusBar->addWidget(FTextMessages, 1);
}

void TFormCustomView::FitStatusLine() {
    int width = FTextMessages->width();
    if (width < StatusBarHeight) width = qMax(StatusBarHeight, this->width() - 2 * StatusBarHeight);
    // The status line's own room around the text, as it lays it out.
    const int around = FTextMessages->height() > 0 && FStatusBar->height() > FTextMessages->height()
                           ? FStatusBar->height() - FTextMessages->height()
                           : 6;
    const int needed = FTextMessages->text().isEmpty() ? 0 : FTextMessages->heightForWidth(width) + around;
    const int height = qMax(StatusBarHeight, needed);
    if (FStatusBar->height() != height || FStatusBar->minimumHeight() != height)
        FStatusBar->setFixedHeight(height);
}

// Modes

void TFormCustomView::SetFormMode(TMode Value) {
    FFormMode = Value;
    DoBeforeChangeMode(Value);
    ChangeMode(Value);
    DoAfterChangeMode(Value);
}

void TFormCustomView::DoBeforeChangeMode(TMode Value) {
    if (FBeforeChangeMode) FBeforeChangeMode(Value);
}

void TFormCustomView::DoAfterChangeMode(TMode Value) {
    if (FAfterChangeMode) FAfterChangeMode(Value);
}

// The window paints once the event loop runs again; its updates stay on, since turning
// them on again would mark every widget of the window for painting.
void TFormCustomView::ChangeMode(TMode) {
    if (!FComponentModeList) return;
    if (FFormMode != TMode::fmView && FFormMode != TMode::fmEdit) return;
    for (int i = 0; i < FComponentModeList->Count(); ++i)
        ApplyRegistration(FComponentModeList->GetObject(i));
}

void TFormCustomView::ApplyRegistration(const TComponentMode& AEntry) {
    const bool viewing = FFormMode == TMode::fmView;
    switch (AEntry.Mode()) {
    case TMode::fmView:
        Operate(AEntry.Component(), viewing ? TOperation::Activate : TOperation::Deactivate);
        break;
    case TMode::fmEdit:
        Operate(AEntry.Component(), viewing ? TOperation::Deactivate : TOperation::Activate);
        break;
    case TMode::fmFixed:
        break;
    case TMode::fmReadOnly:
    case TMode::fmDisabled:
        Operate(AEntry.Component(), TOperation::Deactivate);
        break;
    case TMode::fmHidden:
        Operate(AEntry.Component(), TOperation::Hide);
        break;
    }
}

int TFormCustomView::ModeListAdd(QObject* AComponent, TMode AMode) {
    return FComponentModeList->Add(std::make_unique<TComponentMode>(AComponent, AMode));
}

int TFormCustomView::ModeListAdd(QObject* AComponent, TMode AMode, TValidations AValidations) {
    return FComponentModeList->Add(std::make_unique<TComponentMode>(AComponent, AMode, AValidations));
}

void TFormCustomView::ActivateComponent(QObject* aComponent) {
    Operate(aComponent, TOperation::Activate);
}

void TFormCustomView::DeactivateComponent(QObject* aComponent) {
    Operate(aComponent, TOperation::Deactivate);
}

void TFormCustomView::SetCodeEditable(QObject* ACode, bool AEditable) {
    ModeList().ChangeCurrentMode(ACode, AEditable ? TMode::fmEdit : TMode::fmFixed);
    if (!AEditable) DeactivateComponent(ACode);
}

void TFormCustomView::HideComponent(QObject* aComponent) {
    Operate(aComponent, TOperation::Hide);
}

void TFormCustomView::ActivateGlowEffect(QWidget* AControl) {
    SetGlow(AControl, true);
}

void TFormCustomView::DeactivateGlowEffect(QWidget* AControl) {
    SetGlow(AControl, false);
}

qreal TFormCustomView::ControlOpacity(const QWidget* AControl) {
    auto* effect = dynamic_cast<const TDimEffect*>(AControl->graphicsEffect());
    return effect && effect->isEnabled() ? effect->Opacity() : 1.0;
}

// Validation and messages

bool TFormCustomView::Validate() {
    FFirstErroneous = nullptr;
    if (!FComponentModeList) return true;
    for (int i = 0; i < FComponentModeList->Count(); ++i) {
        const TComponentMode& entry = FComponentModeList->GetObject(i);
        QObject* component = entry.Component();
        if (!component) continue;
        QString failure;
        if (entry.Validations().Contains(TValidationType::vtNotEmpty) &&
            TValidationFunctions::IsEmpty(component))
            failure = GetTextMandatoryField();
        else if (entry.Validations().Contains(TValidationType::vtMinLength) &&
                 TValidationFunctions::MinLength(component, entry.MinLength()))
            failure =
                GetTextAtLessOfThisLength().replace(QStringLiteral("%s"), QString::number(entry.MinLength()));
        if (failure.isEmpty()) continue;
        auto* control = qobject_cast<QWidget*>(component);
        SetErroneous(control);
        if (control) control->setFocus(Qt::OtherFocusReason);
        ShowMessage(failure);
        return false;
    }
    return true;
}

void TFormCustomView::SetErroneous(QWidget* Value) {
    if (!FFirstErroneous) FFirstErroneous = Value;
}

void TFormCustomView::RefuseTypedValue(QWidget* AEditor, const QString& AText, bool ADate, int AMaxDecimals) {
    ShowMessage(TextNotReadableValue(FLanguage, AText, CaptionOf(AEditor), ADate, AMaxDecimals));
    if (AEditor && AEditor->isVisible()) AEditor->setFocus(Qt::OtherFocusReason);
}

void TFormCustomView::ShowMessage(const QString& AErrorMessage) {
    FTextMessages->setText(AErrorMessage);
    FitStatusLine();
    FMessageAction = FUserActions;
}

QString TFormCustomView::StatusText() const {
    return FTextMessages->text();
}

void TFormCustomView::ClearStatusMessage() {
    FTextMessages->clear();
    FitStatusLine();
}

void TFormCustomView::NoteUserAction(QObject* AWatched, const QEvent& AEvent) {
    const QEvent::Type type = AEvent.type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
        return;
    // Any window's: a refusal this form repeats for another window goes with the answer there.
    if (!AWatched->isWidgetType()) return;
    if (type == QEvent::KeyRelease) {
        FPressedKey = nullptr;
        return;
    }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(AEvent).key();
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
            key == Qt::Key_AltGr || &AEvent == FPressedKey)
            return;
        FPressedKey = &AEvent;
    } else {
        // A parent is handed a copy of the click with the same time.
        const quint64 time = static_cast<const QInputEvent&>(AEvent).timestamp();
        if (int(type) == FLastClick && time == FLastClickTime && time != 0) return;
        FLastClick = int(type);
        FLastClickTime = time;
    }
    ++FUserActions;
    if (FMessageAction < FUserActions) ClearStatusMessage();
}

QString TFormCustomView::GetTextMandatoryField() const {
    return TextOrDefault(FTextMandatoryField, "Mandatory field.");
}

QString TFormCustomView::GetTextAtLessOfThisLength() const {
    return TextOrDefault(FTextAtLessOfThisLength, "At less of %s characters long.");
}

QString TFormCustomView::GetTextEditWindowCantClose() const {
    return TextOrDefault(FTextEditWindowCantClose, "Window can't be closed while is in edition mode.");
}

void TFormCustomView::SetMaxLengthToFields(const TBindDataSet& ADataSet) {
    const auto* model = static_cast<const QAbstractItemModel*>(&ADataSet);
    for (const QDataWidgetMapper* mapper : findChildren<QDataWidgetMapper*>()) {
        if (mapper->model() != model) continue;
        for (int column = 0; column < ADataSet.FieldCount(); ++column) {
            auto* edit = qobject_cast<QLineEdit*>(mapper->mappedWidgetAt(column));
            const TOrmField& field = ADataSet.Field(column);
            if (edit && !field.FieldName().isEmpty() && DisplayWidthOf(field) > 0)
                edit->setMaxLength(DisplayWidthOf(field));
        }
    }
}

void TFormCustomView::SetTabChain(std::initializer_list<QWidget*> AControls) {
    QWidget* previous = nullptr;
    for (QWidget* control : AControls) {
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// Keys

void TFormCustomView::BindKey(TFormKey AKey, QAbstractButton* AButton) {
    const auto bound = std::find_if(FKeyBindings.begin(), FKeyBindings.end(),
                                    [AKey](const TKeyBinding& ABinding) { return ABinding.Key == AKey; });
    if (bound != FKeyBindings.end())
        bound->Button = AButton;
    else
        FKeyBindings.push_back({AKey, AButton});
    if (AButton) AButton->setToolTip(KeyToolTip(AButton));
}

const TFormCustomView::TKeyBinding* TFormCustomView::BindingOf(const QAbstractButton* AButton) const {
    for (const TKeyBinding& binding : FKeyBindings)
        if (AButton && binding.Button == AButton) return &binding;
    return nullptr;
}

void TFormCustomView::RefreshKeyToolTips() {
    for (const TKeyBinding& binding : FKeyBindings)
        if (binding.Button) binding.Button->setToolTip(KeyToolTip(binding.Button));
}

QString TFormCustomView::KeyToolTip(const QAbstractButton* AButton) const {
    const TKeyBinding* binding = BindingOf(AButton);
    if (!binding) return {};
    static const char* const keys[] = {"F2", "F3", "F4", "F8", "F9", "Esc", "Enter"};
    QString key = QLatin1String(keys[static_cast<int>(binding->Key)]);
    if (binding->Key == TFormKey::fkAccept && FEnterKeyAction) key += QStringLiteral(", Enter");
    const QString caption = AButton->text().remove(u'&').trimmed();
    return caption.isEmpty() ? key : QStringLiteral("%1 (%2)").arg(caption, key);
}

void TFormCustomView::CloseWithEscAndEnter(QAbstractButton* AClose) {
    BindKey(TFormKey::fkCancel, AClose);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, AClose,
                &QAbstractButton::click);
}

void TFormCustomView::SetPages(QStackedWidget* APages, QWidget* ASearchPage, QWidget* AEditPage) {
    FPages = APages;
    FSearchPage = ASearchPage;
    FEditPage = AEditPage;
}

bool TFormCustomView::IsOnEditPage() const {
    return !FPages || FPages->currentWidget() == FEditPage;
}

bool TFormCustomView::IsOnSearchPage() const {
    return FPages && FPages->currentWidget() == FSearchPage;
}

bool TFormCustomView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FTextMessages && event->type() == QEvent::Resize) FitStatusLine();
    NoteUserAction(watched, *event);
    // The caption may have changed with the language since the key was bound.
    if (event->type() == QEvent::ToolTip)
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && BindingOf(button))
            button->setToolTip(KeyToolTip(button));
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return HandleFormKey(key->key());
}

bool TFormCustomView::HandleFormKey(int AKey) {
    switch (AKey) {
    case Qt::Key_F1:
        if (!isSignalConnected(QMetaMethod::fromSignal(&TFormCustomView::HelpRequested))) return false;
        TExceptionGuard::Run(objectName(), [this] { emit HelpRequested(); });
        return true;
    case Qt::Key_F2:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkDelete);
    case Qt::Key_F3:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkModify);
    case Qt::Key_F4:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkNew);
    case Qt::Key_F8:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkReport);
    case Qt::Key_F9:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkAccept);
    case Qt::Key_Escape:
        return IsOnEditPage() && ClickBoundButton(TFormKey::fkCancel);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (IsOnSearchPage()) return ClickBoundButton(TFormKey::fkConfirm);
        if (!FEnterKeyAction) return false;
        {
            bool taken = true; // a failed action has had the key
            TExceptionGuard::Run(objectName(), [this, &taken] { taken = FEnterKeyAction(); });
            return taken;
        }
    default:
        return false;
    }
}

bool TFormCustomView::ClickBoundButton(TFormKey AKey) {
    for (const TKeyBinding& binding : FKeyBindings) {
        if (binding.Key != AKey) continue;
        QAbstractButton* button = binding.Button;
        if (!button || !button->isEnabled() || button->isHidden()) return false;
        // The focus leaves the editor first, so that its value is taken.
        button->setFocus(Qt::ShortcutFocusReason);
        TExceptionGuard::Run(objectName(), [button] { button->click(); });
        return true;
    }
    return false;
}

// Closing and modal use

bool TFormCustomView::FormCloseQuery() {
    if (FFormMode != TMode::fmEdit || FIsLineView) return true;
    ShowMessage(GetTextEditWindowCantClose());
    return false;
}

void TFormCustomView::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery() || (!FCloseHandledByOwner && FModalResult == 0)) {
        event->ignore();
        return;
    }
    event->accept();
    if (FModalLoop) FModalLoop->quit();
    if (FCloseHandledByOwner) TExceptionGuard::Run(objectName(), [this] { emit Closing(); });
}

void TFormCustomView::setVisible(bool AVisible) {
    if (AVisible && !FAnnounced && isWindow() && !isVisible()) {
        FAnnounced = true;
        emit AboutToShow();
    }
    QWidget::setVisible(AVisible);
}

void TFormCustomView::NativeWindowDestroyed() {
    // Qt's handle of the window that is gone goes first; showing makes a new one.
    destroy(true, true);
    hide();
    if (!close()) show();
}

void TFormCustomView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || FPlaced) return;
    FPlaced = true;
    if (!FPlaceKept) PlaceOnFirstShow();
    FAskedPlace = pos();
    KeepInsideOnceFramed();
    if (FActiveControl) FActiveControl->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormCustomView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepInsideOnceFramed();
}

int TFormCustomView::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QPointer<TFormCustomView> alive(this);
    QEventLoop loop;
    FModalLoop = &loop;
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    if (!alive) return 0;
    FModalLoop = nullptr;
    hide();
    return FModalResult;
}

void TFormCustomView::SetModalResult(int Value) {
    FModalResult = Value;
    if (Value != 0 && FModalLoop) close();
}
