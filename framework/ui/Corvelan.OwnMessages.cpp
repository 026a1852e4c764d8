#include "Corvelan.OwnMessages.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.TitleBar.h"
#include "Corvelan.ViewOwnMessages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <array>
#include <cmath>

namespace {

constexpr int MsgDlgMinWidth = 200;
constexpr int MsgDlgMinHeight = 80;
constexpr int MsgDlgBtnSize = 80;
constexpr int MsgDlgBtnHeight = 23;
constexpr int mgBtnLRMargin = 25;
constexpr int mgButtonSpacing = 8;
constexpr int ExtraWidth = 50;
constexpr int ButtonsBottomGap = 20;
constexpr int TextHeightRoom = 70;
// Room kept between a box as wide as the screen allows and the screen's edges.
constexpr int ScreenMargin = 20;
constexpr int ButtonCount = 11;

struct TButtonInfo {
    const char* Spanish;
    const char* English;
    const char* Name;
    int Result;
};

// By TBtnMessage.
constexpr std::array<TButtonInfo, ButtonCount> ButtonTable{{
    {"&Si", "&Yes", "btnYes", TModalResult::mrYes},
    {"&No", "&No", "btnNo", TModalResult::mrNo},
    {"&Aceptar", "&OK", "btnOK", TModalResult::mrOk},
    {"A&bortar", "A&bort", "btnAbort", TModalResult::mrAbort},
    {"&Reintentar", "&Retry", "btnRetry", TModalResult::mrRetry},
    {"&Ignorar", "&Ignore", "btnIgnore", TModalResult::mrIgnore},
    {"&Todos", "A&ll", "btnAll", TModalResult::mrAll},
    {"&Cancelar", "&Cancel", "btnCancel", TModalResult::mrCancel},
    {"A&yuda", "&Help", "btnHelp", TModalResult::mrNone},
    {"No a t&odos", "N&o to All", "btnNoToAll", TModalResult::mrNoToAll},
    {"Sí a to&dos", "Yes to &All", "btnYesToAll", TModalResult::mrYesToAll},
}};

// The box speaks the program's language.
bool Spanish() {
    return IsSpanishLanguage(MessagesLanguage());
}

using TButtons = std::array<QPushButton*, ButtonCount>;

QPushButton* Present(const TButtons& buttons, TBtnMessage which) {
    return buttons[static_cast<size_t>(which)];
}

class TSystemPresenter final : public TMessagePresenter {
public:
    int Present(TOwnMessagesView& Box) override { return Box.ShowModal(); }
};

struct TKindInfo {
    const char* Spanish;
    const char* English;
    QLabel* TOwnMessagesView::*Image;
};

// By TMessageType.
const std::array<TKindInfo, 5> KindTable{{
    {"¡ A T E N C I Ó N !", "A T T E N T I O N !", &TOwnMessagesView::ImageAttention},
    {"¡ E R R O R !", "E R R O R !", &TOwnMessagesView::ImageError},
    {"I N F O R M A C I Ó N", "I N F O R M A T I O N", &TOwnMessagesView::ImageInformation},
    {"Solicitud de Confirmación", "Confirmation Request", &TOwnMessagesView::ImageConfirmation},
    {"Mensaje", "Message", &TOwnMessagesView::ImageUser},
}};

void ApplyKind(TOwnMessagesView& box, TMessageType type) {
    const TKindInfo& kind = KindTable[static_cast<size_t>(type)];
    box.setWindowTitle(QString::fromUtf8(Spanish() ? kind.Spanish : kind.English));
    (box.*kind.Image)->show();
}

TButtons CreateButtons(TOwnMessagesView& box, TMsgButtons buttons, TDefaultBtn defButton) {
    TButtons created{};
    int count = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        if (!buttons.Contains(static_cast<TBtnMessage>(i))) continue;
        const TButtonInfo& info = ButtonTable[static_cast<size_t>(i)];
        QPushButton* button = box.AddButton(QString::fromUtf8(Spanish() ? info.Spanish : info.English),
                                            QString::fromLatin1(info.Name), info.Result);
        created[static_cast<size_t>(i)] = button;
        if (++count == static_cast<int>(defButton) + 1) {
            box.SetActiveControl(button);
            button->setFocus();
        }
    }
    return created;
}

void AssignKeyRoles(TOwnMessagesView& box, const TButtons& buttons) {
    QPushButton* ok = Present(buttons, TBtnMessage::mbOK);
    QPushButton* byDefault = ok ? ok : Present(buttons, TBtnMessage::mbYes);
    QPushButton* cancel = Present(buttons, TBtnMessage::mbCancel);
    if (!cancel) cancel = Present(buttons, TBtnMessage::mbNo);
    if (!cancel && ok && box.Buttons().size() == 1) cancel = ok;
    if (byDefault) byDefault->setDefault(true);
    box.SetDefaultButton(byDefault);
    box.SetCancelButton(cancel);
}

int RoundedToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The width of the text's longest word, which no wrapping can break.
float LongestWordWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    float widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, static_cast<float>(metrics.horizontalAdvance(word)));
    return widest;
}

// As wide as the text's longest line, but not wider than the screen where the line can
// wrap at its words: the box grows in height instead.
void SizeToText(TOwnMessagesView& box, const QString& text) {
    const QFont& font = box.MessageLabel()->font();
    int width = std::max(MsgDlgMinWidth, RoundedToEven(TOwnMessagesView::LayoutLeftWidth +
                                                       TMessage::GetTextWidthOf(text, font) + ExtraWidth));
    float textHeight = TMessage::GetTextHeightOf(text, font);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int widest = screen
                           ? std::max({MsgDlgMinWidth, screen->availableGeometry().width() - 2 * ScreenMargin,
                                       RoundedToEven(TOwnMessagesView::LayoutLeftWidth +
                                                     LongestWordWidth(text, font) + ExtraWidth)})
                           : width;
    if (width > widest) {
        width = widest;
        const int textWidth = width - TOwnMessagesView::LayoutLeftWidth - ExtraWidth;
        textHeight = static_cast<float>(
            QFontMetricsF(font).boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, text).height() +
            TextHeightRoom);
    }
    const int height =
        std::max(MsgDlgMinHeight, RoundedToEven(TOwnMessagesView::LayoutBottomHeight + textHeight));
    box.setFixedSize(width, height);
}

// A box of many buttons is as wide as its row of buttons.
void WidenToButtons(TOwnMessagesView& box, const TButtons& buttons) {
    int needed = 2 * mgBtnLRMargin - mgButtonSpacing;
    for (QPushButton* button : buttons)
        if (button) needed += std::max(button->width(), MsgDlgBtnSize) + mgButtonSpacing;
    if (needed > box.width()) box.setFixedWidth(needed);
}

// The last button of the enumeration stands rightmost.
void PlaceButtons(TOwnMessagesView& box, const TButtons& buttons) {
    const int top = TOwnMessagesView::LayoutBottomHeight - MsgDlgBtnHeight - ButtonsBottomGap;
    int left = box.width() - MsgDlgBtnSize - mgBtnLRMargin;
    for (int i = ButtonCount - 1; i >= 0; --i) {
        QPushButton* button = buttons[static_cast<size_t>(i)];
        if (!button) continue;
        button->move(left, top);
        left -= button->width() + mgButtonSpacing;
    }
}

int Ask(QWidget* form, const QString& text, TMessageType type, TMsgButtons buttons, TDefaultBtn defButton) {
    return TMessage::MessageFormRef(text, type, buttons, defButton, form);
}

// Position of the named button among `choices`; anything else is refused with `refusal`.
TDefaultBtn DefaultAmong(std::initializer_list<TBtnMessage> choices, TBtnMessage defButton,
                         const char* refusal) {
    int position = 0;
    for (TBtnMessage choice : choices) {
        if (choice == defButton) return static_cast<TDefaultBtn>(position);
        ++position;
    }
    throw Exception(QString::fromLatin1(refusal));
}

} // namespace

std::shared_ptr<TMessagePresenter> TMessagePresenter::CreateSystem() {
    return std::make_shared<TSystemPresenter>();
}

std::unique_ptr<TOwnMessagesView> TMessage::CreateMsgBox(const QString& aText, TMessageType AType,
                                                         TMsgButtons Buttons, TDefaultBtn DefButton) {
    auto box = std::make_unique<TOwnMessagesView>();
    box->resize(MsgDlgMinWidth, MsgDlgMinHeight);
    ApplyKind(*box, AType);
    box->SetText(aText);
    const TButtons buttons = CreateButtons(*box, Buttons, DefButton);
    AssignKeyRoles(*box, buttons);
    SizeToText(*box, aText);
    WidenToButtons(*box, buttons);
    // The window manager's title bar shows the kind of message and the program's name whole.
    WidenForTitle(*box);
    PlaceButtons(*box, buttons);
    return box;
}

int TMessage::MessageShow(const QString& aText, TMessageType aType, TMsgButtons Buttons,
                          TDefaultBtn DefButton) {
    return MessagePos(aText, aType, Buttons, DefButton, -1, -1);
}

int TMessage::MessagePos(const QString& aText, TMessageType aType, TMsgButtons Buttons, TDefaultBtn DefButton,
                         int X, int Y, int) {
    const std::unique_ptr<TOwnMessagesView> box = CreateMsgBox(aText, aType, Buttons, DefButton);
    if (X >= 0 || Y >= 0) {
        box->SetPosition(TFormPosition::poDesigned);
        box->move(X >= 0 ? X : box->x(), Y >= 0 ? Y : box->y());
    } else {
        box->SetPosition(TFormPosition::poScreenCenter);
    }
    box->UpdateFormPosition();
    return TMessagePresenter::Current().Present(*box);
}

int TMessage::MessageFormRef(const QString& Text, TMessageType AType, TMsgButtons Buttons,
                             TDefaultBtn DefButton, QWidget* AForm, int) {
    const std::unique_ptr<TOwnMessagesView> box = CreateMsgBox(Text, AType, Buttons, DefButton);
    PlaceOver(*box, AForm);
    return TMessagePresenter::Current().Present(*box);
}

void TMessage::PlaceOver(TOwnMessagesView& Box, QWidget* AForm) {
    if (!AForm) {
        Box.SetPosition(TFormPosition::poScreenCenter);
        Box.UpdateFormPosition();
        return;
    }
    Box.SetPosition(TFormPosition::poDesigned);
    Box.move(AForm->width() / 2 + AForm->x() - Box.width() / 2,
             AForm->height() / 2 + AForm->y() - Box.height() / 2);
    Box.KeepOnScreen();
}

int TMessage::Confirmation(const QString& aText, TBtnMessage DefButton) {
    return Confirmation(nullptr, aText, DefButton);
}

TDefaultBtn TMessage::ConfirmationDefault(TBtnMessage DefButton) {
    return DefaultAmong({TBtnMessage::mbYes, TBtnMessage::mbNo}, DefButton,
                        "Bad parameter: DefButton at MsgConfirmation");
}

int TMessage::Confirmation(QWidget* AForm, const QString& aText, TBtnMessage DefButton) {
    return Ask(AForm, aText, TMessageType::mtConfirmation, mbSiNo, ConfirmationDefault(DefButton));
}

int TMessage::Continue(const QString& aText, TBtnMessage DefButton) {
    return Continue(nullptr, aText, DefButton);
}

int TMessage::Continue(QWidget* AForm, const QString& aText, TBtnMessage DefButton) {
    const TDefaultBtn focused =
        DefaultAmong({TBtnMessage::mbAbort, TBtnMessage::mbIgnore, TBtnMessage::mbAll}, DefButton,
                     "Bad parameter: DefButton at MsgContinue");
    return Ask(AForm, aText, TMessageType::mtConfirmation,
               {TBtnMessage::mbAbort, TBtnMessage::mbIgnore, TBtnMessage::mbAll}, focused);
}

int TMessage::Attention(const QString& aText) {
    return Attention(nullptr, aText);
}

int TMessage::Attention(QWidget* AForm, const QString& aText) {
    return Ask(AForm, aText, TMessageType::mtAttention, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
}

int TMessage::Information(const QString& aText) {
    return Information(nullptr, aText);
}

int TMessage::Information(QWidget* AForm, const QString& aText) {
    return Ask(AForm, aText, TMessageType::mtInformation, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
}

int TMessage::Error(const QString& aText) {
    return Error(nullptr, aText);
}

int TMessage::Error(QWidget* AForm, const QString& aText) {
    return Ask(AForm, aText, TMessageType::mtError, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
}

int TMessage::Retry(const QString& aText, TBtnMessage DefButton) {
    return Retry(nullptr, aText, DefButton);
}

int TMessage::Retry(QWidget* AForm, const QString& aText, TBtnMessage DefButton) {
    const TDefaultBtn focused = DefaultAmong({TBtnMessage::mbAbort, TBtnMessage::mbRetry}, DefButton,
                                             "Bad parameter: DefButton at MsgRetry");
    return Ask(AForm, aText, TMessageType::mtError, {TBtnMessage::mbAbort, TBtnMessage::mbRetry}, focused);
}

float TMessage::GetTextWidthOf(const QString& aString, const QFont& aFont) {
    return static_cast<float>(QFontMetricsF(aFont).size(0, aString).width());
}

float TMessage::GetTextHeightOf(const QString& aString, const QFont& aFont) {
    return static_cast<float>(QFontMetricsF(aFont).size(0, aString).height() + TextHeightRoom);
}
