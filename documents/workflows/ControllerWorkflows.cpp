#include "ControllerWorkflows.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"

namespace {

// The user whose rights apply to everyone without rows of his own.
const QString DefaultUser = QStringLiteral("DEFAULT");

} // namespace

TWorkflowsController::TWorkflowsController(TSetup& ASetup) : TWorkflowsController(ASetup, QString()) {}

TWorkflowsController::TWorkflowsController(TSetup& ASetup, const QString& AEditorDocType)
    : FSetup(ASetup), FCD_DOC_TYPE(AEditorDocType),
      FModel(std::make_unique<TWorkflowsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false)),
      FTexts(ASetup.Language()) {
    FModel->Language = ASetup.Language();
    FModel->SetCD_DOC_TYPE(FCD_DOC_TYPE);
    FModel->DoInitialize();
}

TWorkflowsController::~TWorkflowsController() = default;

void TWorkflowsController::SetDocumentType(const QString& ACode) {
    FDocumentType = ACode;
    FModel->SetCD_DOC_TYPE(ACode);
}

void TWorkflowsController::CheckDocumentType() const {
    if (FDocumentType.trimmed().isEmpty()) throw Exception(FTextConsignateTheDocument);
}

QString TWorkflowsController::GetInitialState() const {
    CheckDocumentType();
    return FModel->GetStateValue(QStringLiteral("INITIAL_STATE"));
}

void TWorkflowsController::FeedNextStates(const QString& ACurrentState) {
    CheckDocumentType();
    if (ACurrentState.trimmed().isEmpty()) throw Exception(FTextConsiganteCurrentState);
    FNextStates = FModel->GetListOfNextStates(FDocumentType, ACurrentState);
}

QString TWorkflowsController::MenuItemText(const QString& AState) const {
    return FTextSetState + QLatin1Char(' ') + GetDS_DOC_STATE(AState);
}

QString TWorkflowsController::LoggedUser() const {
    const TUserOrm* user = FSetup.UserLogged();
    if (!user) throw Exception(QStringLiteral("No user is logged in"));
    return user->FCD_USER->AsString();
}

bool TWorkflowsController::ChangeStateTo(const QString& ACurrentState, const QString& AIdDocument,
                                         const QString& ANewState) {
    try {
        FModel->UpgradeState(FDocumentType, AIdDocument, ACurrentState, ANewState, LoggedUser());
        return true;
    } catch (const EcvDocumentChangedByAnotherUser& e) {
        if (FShowMessageDelegate) FShowMessageDelegate(e.Message());
        return false;
    }
}

TWorkflowsController::TRefusal TWorkflowsController::RefusalOf(const QString& AIdDocument,
                                                               const QString& AListedState,
                                                               const Exception& AFailure) const {
    CheckDocumentType();
    const std::optional<QString> stored = FModel->DocumentState(FDocumentType, AIdDocument);
    if (!stored) return {FTexts.TextDeletedMeanwhile, true};
    const QString description = GetDS_DOC_STATE(*stored);
    const QString state = description.isEmpty() ? *stored : description;
    if (*stored != AListedState.trimmed()) return {FTexts.TextMovedMeanwhile.arg(state), true};
    if (dynamic_cast<const EcvDocumentChangedByAnotherUser*>(&AFailure))
        return {FTexts.TextChangedStaysChosen.arg(state)};
    return {AFailure.Message()};
}

bool TWorkflowsController::SetToConvertedState(const QString& ACurrentState, const QString& AIdDocument,
                                               const QString& AConvertedState) {
    if (DocStates::IsUnset(AConvertedState)) return true;
    return ChangeStateTo(ACurrentState, AIdDocument, AConvertedState);
}

void TWorkflowsController::SetToConvertedStateWithin(const QString& ACurrentState, const QString& AIdDocument,
                                                     const QString& AConvertedState) {
    if (DocStates::IsUnset(AConvertedState)) return;
    FModel->UpgradeStateWithin(FDocumentType, AIdDocument, ACurrentState, AConvertedState, LoggedUser());
}

QString TWorkflowsController::RightOf(TWFAction AAction, const QString& AState, const QString& AUser) const {
    const auto constraint = FModel->GetCurrenWFConstraint(AState, AUser);
    switch (AAction) {
    case TWFAction::waEdit:
        return constraint->FALLOW_EDIT->AsString();
    case TWFAction::waClone:
        return constraint->FALLOW_CLONE->AsString();
    case TWFAction::waDelete:
        return constraint->FALLOW_DELETE->AsString();
    }
    return QString();
}

bool TWorkflowsController::IsAllowed(TWFAction AAction, const QString& AState) const {
    CheckDocumentType();
    QString right = RightOf(AAction, AState, LoggedUser());
    if (right.isEmpty()) right = RightOf(AAction, AState, DefaultUser);
    return right.isEmpty() || right == QLatin1String("Y");
}

void TWorkflowsController::CheckAllowed(TWFAction AAction, const QString& AState) const {
    if (IsAllowed(AAction, AState)) return;
    const QString description = GetDS_DOC_STATE(AState);
    const QString action = AAction == TWFAction::waEdit    ? FTexts.TextActionEdit
                           : AAction == TWFAction::waClone ? FTexts.TextActionClone
                                                           : FTexts.TextActionDelete;
    throw Exception(FTexts.TextStateNotAllowed.arg(description.isEmpty() ? AState : description, action));
}
