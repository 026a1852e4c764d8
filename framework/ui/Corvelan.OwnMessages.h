#pragma once

#include "Corvelan.EnumSet.h"
#include "Corvelan.Services.h"

#include <QString>

#include <memory>

class QFont;
class QWidget;
class TOwnMessagesView;

enum class TMessageType { mtAttention, mtError, mtInformation, mtConfirmation, mtUser };

enum class TBtnMessage : quint8 {
    mbYes,
    mbNo,
    mbOK,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbCancel,
    mbHelp,
    mbNoToAll,
    mbYesToAll
};
using TMsgButtons = TEnumSet<TBtnMessage>;

// Which created button, counted in the order of TBtnMessage, takes the focus.
enum class TDefaultBtn { dbFirst, dbSecond, dbThird };

inline constexpr TMsgButtons mbSiNo{TBtnMessage::mbYes, TBtnMessage::mbNo};
inline constexpr TMsgButtons mbSiNoCancelar{TBtnMessage::mbYes, TBtnMessage::mbNo, TBtnMessage::mbCancel};
inline constexpr TMsgButtons mbAceptarCancelar{TBtnMessage::mbOK, TBtnMessage::mbCancel};
inline constexpr TMsgButtons mbReintentarCancelar{TBtnMessage::mbRetry, TBtnMessage::mbCancel};
inline constexpr TMsgButtons mbAbortarReintentarIgnorar{TBtnMessage::mbAbort, TBtnMessage::mbRetry,
                                                        TBtnMessage::mbIgnore};

// Modal results of the buttons; 0 (Help) leaves the box open.
namespace TModalResult {
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;
} // namespace TModalResult

// Shows a built box and answers the modal result of the button that closed it.
// The system one runs the box's modal loop; tests answer in place of the user.
class TMessagePresenter : public TReplaceable<TMessagePresenter> {
public:
    virtual ~TMessagePresenter() = default;
    virtual int Present(TOwnMessagesView& Box) = 0;

    static std::shared_ptr<TMessagePresenter> CreateSystem();
};

// The message boxes of every screen: questions and outcomes in a modal box
// built at run time, its captions in the program's language (MessagesLanguage). Each
// answers the modal result of the pressed button (TModalResult).
//
//   if (TMessage::Confirmation(View(), Intl.TextAskForDelete, TBtnMessage::mbNo) == TModalResult::mrYes)
//       Delete();
class TMessage {
public:
    TMessage() = delete;

    // A new box, not shown, owned by the caller.
    static std::unique_ptr<TOwnMessagesView> CreateMsgBox(const QString& aText, TMessageType AType,
                                                          TMsgButtons Buttons, TDefaultBtn DefButton);
    // Centred on the screen.
    static int MessageShow(const QString& aText, TMessageType aType, TMsgButtons Buttons,
                           TDefaultBtn DefButton);
    // Non-negative X and Y place the box; otherwise it is centred on the screen.
    static int MessagePos(const QString& aText, TMessageType aType, TMsgButtons Buttons,
                          TDefaultBtn DefButton, int X, int Y, int HelpContext = 0);
    // Places a built box centred over AForm, or on the screen without one.
    static void PlaceOver(TOwnMessagesView& Box, QWidget* AForm);
    // Centred over AForm.
    static int MessageFormRef(const QString& Text, TMessageType AType, TMsgButtons Buttons,
                              TDefaultBtn DefButton, QWidget* AForm, int HelpContext = 0);

    // The focused button of a yes/no box; DefButton mbYes or mbNo, otherwise Exception.
    static TDefaultBtn ConfirmationDefault(TBtnMessage DefButton);
    // Yes/no; DefButton mbYes or mbNo.
    static int Confirmation(const QString& aText, TBtnMessage DefButton);
    static int Confirmation(QWidget* AForm, const QString& aText, TBtnMessage DefButton);
    // Abort/ignore/all; DefButton one of them.
    static int Continue(const QString& aText, TBtnMessage DefButton);
    static int Continue(QWidget* AForm, const QString& aText, TBtnMessage DefButton);
    static int Attention(const QString& aText);
    static int Attention(QWidget* AForm, const QString& aText);
    static int Information(const QString& aText);
    static int Information(QWidget* AForm, const QString& aText);
    static int Error(const QString& aText);
    static int Error(QWidget* AForm, const QString& aText);
    // Abort/retry; DefButton one of them.
    static int Retry(const QString& aText, TBtnMessage DefButton);
    static int Retry(QWidget* AForm, const QString& aText, TBtnMessage DefButton);

    // The text on one line in that font; the height includes 70 units of room.
    static float GetTextWidthOf(const QString& aString, const QFont& aFont);
    static float GetTextHeightOf(const QString& aString, const QFont& aFont);
};
