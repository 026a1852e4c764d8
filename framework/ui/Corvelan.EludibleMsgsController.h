#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.EludibleMsgsModel.h"
#include "Corvelan.OwnMessages.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

// The recurring questions a user may answer once for good.
enum class TTypeOfMessage {
    am_Perdida_de_Datos_Cambio_de_Linea,
    am_Perdida_De_Datos_Nueva_Linea,
    am_Eliminar_Descuento_Documento
};

// Asks a recurring question in a confirmation box with a "remember" check box.
// Once the user ticks it, the answer is kept per user and message in the
// enterprise database; later the question is not asked again, the status text of
// the kept answer is shown instead and the kept answer is returned. A document
// screen makes one when it opens:
//
//   FEludible = std::make_unique<TEludibleMsgsController>(Setup());
//   FEludible->SetForm(View());
//   FEludible->SetShowMessageDelegate([this](const QString& AText) { View()->ShowMessage(AText); });
//   if (FEludible->Message(TTypeOfMessage::am_Perdida_de_Datos_Cambio_de_Linea) == TModalResult::mrYes) ...
class TEludibleMsgsController : public TCustomController {
    Q_OBJECT

public:
    using TShowMessageEvent = std::function<void(const QString& AText)>;

    // Needs the enterprise connection and the logged user.
    explicit TEludibleMsgsController(TSetup& aSetup);
    ~TEludibleMsgsController() override;

    QWidget* Form() const { return FForm; }
    void SetForm(QWidget* Value) { FForm = Value; }
    void SetShowMessageDelegate(TShowMessageEvent Value) { FShowMessageDelegate = std::move(Value); }
    TEludibleMsgsModel& Model() { return *FModel; }
    // The check box of the last box shown.
    bool Remember() const { return FRemember; }

    // The user's answer, or the kept one without asking (0 when the kept answer
    // names no known button).
    int Message(TTypeOfMessage prmMessage);
    // Yes/no with the check box; DefButton mbYes or mbNo, otherwise Exception.
    int Confirmation(QWidget* AForm, const QString& Text, TBtnMessage DefButton);
    // A message box with the check box, centred over AForm (on the screen without one).
    int MessageForm(const QString& Text, TMessageType AType, TMsgButtons Buttons, TDefaultBtn DefButton,
                    QWidget* AForm, int HelpContext = 0);
    void ShowMessage(const QString& Value);

    static QString MessageToDBText(TTypeOfMessage prmMessage);
    // "mbYes" and the like; any unknown result gives "mbAbort".
    static QString AnswerToDBText(int prmAnswer);
    // The modal result of a kept answer; 0 for "mbHelp" and any unknown text.
    static int DBTextToAnswer(const QString& prmAnswer);

private:
    QPointer<QWidget> FForm;
    std::unique_ptr<TEludibleMsgsModel> FModel;
    bool FRemember = false;
    TShowMessageEvent FShowMessageDelegate;
};
