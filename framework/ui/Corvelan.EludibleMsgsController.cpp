#include "Corvelan.EludibleMsgsController.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ViewOwnMessages.h"

#include <QCheckBox>

#include <array>

namespace {

constexpr int CheckBoxRoom = 30;
constexpr int CheckBoxLeft = 12;
constexpr int CheckBoxWidth = 280;
constexpr int CheckBoxFromBottom = 25;

struct TMessageInfo {
    const char* Name;
    const char* Question;
    const char* YesText;
    const char* NoText;
};

const char* const LostChangesQuestion =
    "La línea contiene datos modificados. Si continua perderá los cambios\r¿Desea continuar?";

// By TTypeOfMessage.
constexpr std::array<TMessageInfo, 3> Messages{{
    {"am_Perdida_de_Datos_Cambio_de_Linea", LostChangesQuestion, "Se deshicieron los cambios de edición",
     "Debe confirmar o cancelar los cambios antes de cambiar de línea"},
    {"am_Perdida_De_Datos_Nueva_Linea", LostChangesQuestion, "Se deshicieron los cambios de edición",
     "Debe confirmar o cancelar los cambios antes de cambiar de línea"},
    {"am_Eliminar_Descuento_Documento", "Se eliminará el último Descuento. \r¿Desea continuar?",
     "Se eliminó el último descuento del documento", "Operación Cancelada."},
}};

const TMessageInfo& InfoOf(TTypeOfMessage AMessage) {
    return Messages[static_cast<size_t>(AMessage)];
}

struct TAnswerName {
    int Result;
    const char* Name;
};

// The buttons whose answer may be kept.
constexpr std::array<TAnswerName, 8> AnswerNames{{
    {TModalResult::mrYes, "mbYes"},
    {TModalResult::mrNo, "mbNo"},
    {TModalResult::mrOk, "mbOK"},
    {TModalResult::mrAbort, "mbAbort"},
    {TModalResult::mrRetry, "mbRetry"},
    {TModalResult::mrIgnore, "mbIgnore"},
    {TModalResult::mrAll, "mbAll"},
    {TModalResult::mrCancel, "mbCancel"},
}};
constexpr int HelpResult = 9;

TDBController& EnterpriseConnection(const TSetup& ASetup) {
    if (!ASetup.DBController()) throw Exception(QStringLiteral("No enterprise database is open."));
    return *ASetup.DBController();
}

QString LoggedUser(const TSetup& ASetup) {
    if (!ASetup.UserLogged()) throw Exception(QStringLiteral("No user is logged in."));
    return ASetup.UserLogged()->FCD_USER->AsString();
}

QCheckBox* AddRememberBox(TOwnMessagesView& ABox) {
    ABox.setFixedSize(ABox.width(), ABox.height() + CheckBoxRoom);
    auto* remember = new QCheckBox(QStringLiteral("Recordar esta acción y no volver a preguntar"), &ABox);
    remember->setObjectName(QStringLiteral("CheckBoxRemember"));
    remember->setChecked(false);
    remember->setGeometry(CheckBoxLeft, ABox.height() - CheckBoxFromBottom, CheckBoxWidth,
                          remember->sizeHint().height());
    return remember;
}

} // namespace

TEludibleMsgsController::TEludibleMsgsController(TSetup& aSetup)
    : TCustomController(aSetup), FModel(std::make_unique<TEludibleMsgsModel>(EnterpriseConnection(aSetup))) {
    FModel->CD_USER = LoggedUser(aSetup);
    FModel->SetCD_MESSAGE(QStringLiteral("x"));
    FModel->ELUDE = QStringLiteral("N");
    FModel->ANSWER = QStringLiteral("x");
}

TEludibleMsgsController::~TEludibleMsgsController() = default;

int TEludibleMsgsController::Message(TTypeOfMessage prmMessage) {
    const TMessageInfo& info = InfoOf(prmMessage);
    FModel->LoadMessageData(MessageToDBText(prmMessage));
    if (FModel->ANSWER.isNull()) {
        const int answer = Confirmation(FForm, QString::fromUtf8(info.Question), TBtnMessage::mbYes);
        if (FRemember) {
            FModel->ANSWER = AnswerToDBText(answer);
            FModel->MarkAsEludible();
        }
        return answer;
    }
    const int kept = DBTextToAnswer(FModel->ANSWER.toString());
    if (kept == TModalResult::mrYes) ShowMessage(QString::fromUtf8(info.YesText));
    if (kept == TModalResult::mrNo) ShowMessage(QString::fromUtf8(info.NoText));
    return kept;
}

int TEludibleMsgsController::Confirmation(QWidget* AForm, const QString& Text, TBtnMessage DefButton) {
    return MessageForm(Text, TMessageType::mtConfirmation, mbSiNo, TMessage::ConfirmationDefault(DefButton),
                       AForm);
}

int TEludibleMsgsController::MessageForm(const QString& Text, TMessageType AType, TMsgButtons Buttons,
                                         TDefaultBtn DefButton, QWidget* AForm, int) {
    const std::unique_ptr<TOwnMessagesView> box = TMessage::CreateMsgBox(Text, AType, Buttons, DefButton);
    const QCheckBox* remember = AddRememberBox(*box);
    TMessage::PlaceOver(*box, AForm);
    const int result = TMessagePresenter::Current().Present(*box);
    FRemember = remember->isChecked();
    return result;
}

void TEludibleMsgsController::ShowMessage(const QString& Value) {
    if (FShowMessageDelegate) FShowMessageDelegate(Value);
}

QString TEludibleMsgsController::MessageToDBText(TTypeOfMessage prmMessage) {
    QStringList pieces = QString::fromLatin1(InfoOf(prmMessage).Name).split(QLatin1Char('_'));
    pieces.removeFirst();
    QString key;
    for (const QString& piece : pieces)
        key += piece + QLatin1Char(' ');
    return key;
}

QString TEludibleMsgsController::AnswerToDBText(int prmAnswer) {
    if (prmAnswer == HelpResult) return QStringLiteral("mbHelp");
    for (const TAnswerName& answer : AnswerNames)
        if (answer.Result == prmAnswer) return QString::fromLatin1(answer.Name);
    return QStringLiteral("mbAbort");
}

int TEludibleMsgsController::DBTextToAnswer(const QString& prmAnswer) {
    for (const TAnswerName& answer : AnswerNames)
        if (prmAnswer == QLatin1String(answer.Name)) return answer.Result;
    return TModalResult::mrNone;
}
