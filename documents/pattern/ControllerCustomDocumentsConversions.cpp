// The conversions on the document screen: the convert menu, the kind's conversions and own
// commands run on the shown document, and the window of the documents they made.
#include "ControllerCustomDocuments.h"

#include "ControllerShowTargetDocument.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

const QString StateColumn = QStringLiteral("CD_DOC_STATE");
const QString TargetWindow = QStringLiteral("TShowTargetDocumentController");

} // namespace

bool TCustomDocumentsController::CommandAvailable(const TConversionCommand& ACommand) {
    if (ACommand.Conversion) return ACommand.Conversion->Available();
    return !ACommand.Available || ACommand.Available();
}

void TCustomDocumentsController::OnClick_Convert() {
    if (Editing() || RefuseWhenEmpty() || FConversions.empty()) return;
    TDocumentView* view = DocumentView();
    const QList<QAction*> items = view->PopupMenuConvert->actions();
    for (int i = 0; i < items.size() && i < static_cast<int>(FConversions.size()); ++i)
        items[i]->setEnabled(CommandAvailable(FConversions[static_cast<size_t>(i)]));
    if (view->BtnConvert->isVisible()) PopupBesideButton(*view->PopupMenuConvert, *view->BtnConvert);
}

void TCustomDocumentsController::RunConversion(int AIndex) {
    if (AIndex < 0 || AIndex >= static_cast<int>(FConversions.size()) || Editing() || RefuseWhenEmpty())
        return;
    const TConversionCommand& command = FConversions[static_cast<size_t>(AIndex)];
    if (!command.Conversion) {
        if (command.Run && CommandAvailable(command)) command.Run();
        return;
    }
    TDocumentConversion& conversion = *command.Conversion;
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    const QString state = FShowDocument->Field(StateColumn).AsString();
    if (const QString blocked = conversion.BlockingMessage(id); !blocked.isEmpty()) {
        view->ShowMessage(blocked);
        return;
    }
    for (const QString& question : conversion.Questions(id))
        if (TMessage::MessageFormRef(question, TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbFirst,
                                     view) != TModalResult::mrYes)
            return;
    if (const QString notReady = conversion.NotReadyMessage(state); !notReady.isEmpty()) {
        TMessage::Information(view, notReady);
        return;
    }
    TIdDocument made;
    try {
        made = conversion.Convert(id, state);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        OnClick_Refresh();
        view->ShowMessage(changed.Message());
        return;
    } catch (...) {
        OnClick_Refresh();
        throw;
    }
    OnClick_Refresh();
    // The open lists of both kinds show the new document and the source's new state.
    AnnounceDocuments(FModule);
    AnnounceDocuments(made.MODULE_TARGET);
    ShowTargetDocument(made);
}

// The one window of created documents, reused when open.
void TCustomDocumentsController::ShowTargetDocument(const TIdDocument& ADocument) {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(TargetWindow)) {
        DocumentView()->ShowMessage(ADocument.TYPE_TARGET + QLatin1Char(' ') + ADocument.TEXT_TARGET);
        return;
    }
    const int index = manager->Instantiate(TControllerClass::Named(TargetWindow), Setup(), false);
    if (index < 0) return;
    if (auto* window = dynamic_cast<TShowTargetDocumentController*>(&manager->Controllers(index)))
        window->SetDocument(std::make_unique<TIdDocument>(ADocument));
}
