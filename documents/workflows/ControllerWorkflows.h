#pragma once

#include "Corvelan.ORMClasses.h"
#include "DocumentTypes.h"
#include "IntlDocumentServices.h"
#include "ModelWorkflows.h"

#include <QStringList>

#include <memory>

class QAction;
class TSetup;

// What a user asks to do with a stored document.
enum class TWFAction { waEdit, waClone, waDelete };

// The workflow service of one document type, created and kept by a document screen,
// an issuing tool or a conversion: the initial state of a new document, the states a
// document may move to, the menu items offering them, the state change with its
// history row, the user's rights per state and the states that gate and follow each
// conversion. The workflow editor screens build on it with their own type.
class TWorkflowsController {
public:
    explicit TWorkflowsController(TSetup& ASetup);
    virtual ~TWorkflowsController();
    TWorkflowsController(const TWorkflowsController&) = delete;
    TWorkflowsController& operator=(const TWorkflowsController&) = delete;

    TWorkflowsModel& Model() const { return *FModel; }
    const QString& Document() const { return FDocumentType; }
    // The type the service works on; nothing is read again.
    void SetDocumentType(const QString& ACode);
    const QStringList& NextStates() const { return FNextStates; }
    const TShowMessageEvent& OnShowMessage() const { return FShowMessageDelegate; }
    void SetOnShowMessage(TShowMessageEvent AHandler) { FShowMessageDelegate = std::move(AHandler); }

    // INITIAL_STATE of the type; raises FTextConsignateTheDocument without a type.
    QString GetInitialState() const;
    // Fills NextStates with the states a document in ACurrentState may move to, in order.
    void FeedNextStates(const QString& ACurrentState);
    // Names the item "MenuItemSetState<code>", captions it FTextSetState, a blank and the
    // state's description, and keeps the code as its data (documents_ui).
    void ConfigureMenuItem(QAction& AItem, const QString& AState) const;
    static QString MenuItemName(const QString& AState) { return QStringLiteral("MenuItemSetState") + AState; }
    QString MenuItemText(const QString& AState) const;

    // Moves the document from the state the user saw to ANewState as the logged user.
    // False, after showing that another user changed the document, when it no longer
    // holds ACurrentState; either way the caller shows the document again.
    bool ChangeStateTo(const QString& ACurrentState, const QString& AIdDocument, const QString& ANewState);
    // The same after a conversion; a converted state that is not set ("NULL") changes nothing.
    bool SetToConvertedState(const QString& ACurrentState, const QString& AIdDocument,
                             const QString& AConvertedState);
    // The converted state written on the transaction the caller holds open (the
    // conversion's); EcvDocumentChangedByAnotherUser when the document no longer holds
    // ACurrentState. A converted state that is not set writes nothing.
    void SetToConvertedStateWithin(const QString& ACurrentState, const QString& AIdDocument,
                                   const QString& AConvertedState);
    QString GetDS_DOC_STATE(const QString& AState) const { return FModel->GetDS_DOC_STATE(AState); }

    // What a batch says of a document of the type it could not work on, as it is stored
    // now: moved out of the state it was listed in, or deleted, it leaves the list; changed
    // by another user without moving, it stays for another try; any other failure gives
    // its own reason.
    struct TRefusal {
        QString Text;
        bool Leaves = false;
    };
    TRefusal RefusalOf(const QString& AIdDocument, const QString& AListedState,
                       const Exception& AFailure) const;

    // Whether the logged user may modify, clone or delete a document of the type in
    // that state: his WF_CONSTRAINTS row, else the one of "DEFAULT"; without either
    // the workflow sets no limit. Check raises with the reason.
    bool IsAllowed(TWFAction AAction, const QString& AState) const;
    void CheckAllowed(TWFAction AAction, const QString& AState) const;

    // The states of one DOC_TYPES column of a fixed type, "NULL" when not set.
    QString GetCD_STATE_BDG_SLS_READY_FOR_ORDER_MNF() const { return ReadyFor(DocumentTypes::BdgSls, 1); }
    QString GetCD_STATE_BDG_SLS_CONVERTED_ORDER_MNF() const { return Converted(DocumentTypes::BdgSls, 1); }
    QString GetCD_STATE_BDG_SLS_READY_FOR_ORDER() const { return ReadyFor(DocumentTypes::BdgSls, 2); }
    QString GetCD_STATE_BDG_SLS_CONVERTED_ORDER() const { return Converted(DocumentTypes::BdgSls, 2); }
    QString GetCD_STATE_BDG_SLS_READY_FOR_DELIVERYN() const { return ReadyFor(DocumentTypes::BdgSls, 3); }
    QString GetCD_STATE_BDG_SLS_CONVERTED_DELIVERYN() const { return Converted(DocumentTypes::BdgSls, 3); }
    QString GetCD_STATE_BDG_SLS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::BdgSls, 4); }
    QString GetCD_STATE_BDG_SLS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::BdgSls, 4); }
    QString GetCD_STATE_BDG_PRS_READY_FOR_ORDER() const { return ReadyFor(DocumentTypes::BdgPrs, 1); }
    QString GetCD_STATE_BDG_PRS_CONVERTED_ORDER() const { return Converted(DocumentTypes::BdgPrs, 1); }
    QString GetCD_STATE_BDG_PRS_READY_FOR_DELIVERYN() const { return ReadyFor(DocumentTypes::BdgPrs, 2); }
    QString GetCD_STATE_BDG_PRS_CONVERTED_DELIVERYN() const { return Converted(DocumentTypes::BdgPrs, 2); }
    QString GetCD_STATE_BDG_PRS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::BdgPrs, 3); }
    QString GetCD_STATE_BDG_PRS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::BdgPrs, 3); }
    QString GetCD_STATE_ORD_SLS_READY_FOR_DELIVERYN() const { return ReadyFor(DocumentTypes::OrdSls, 1); }
    QString GetCD_STATE_ORD_SLS_CONVERTED_DELIVERYN() const { return Converted(DocumentTypes::OrdSls, 1); }
    QString GetCD_STATE_ORD_SLS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::OrdSls, 2); }
    QString GetCD_STATE_ORD_SLS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::OrdSls, 2); }
    QString GetCD_STATE_ORD_PRS_READY_FOR_DELIVERYN() const { return ReadyFor(DocumentTypes::OrdPrs, 1); }
    QString GetCD_STATE_ORD_PRS_CONVERTED_DELIVERYN() const { return Converted(DocumentTypes::OrdPrs, 1); }
    QString GetCD_STATE_ORD_PRS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::OrdPrs, 2); }
    QString GetCD_STATE_ORD_PRS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::OrdPrs, 2); }
    QString GetCD_STATE_ORD_MNF_READY_FOR_DELIVERYN() const { return ReadyFor(DocumentTypes::OrdMnf, 1); }
    QString GetCD_STATE_ORD_MNF_CONVERTED_DELIVERYN() const { return Converted(DocumentTypes::OrdMnf, 1); }
    // Slot 1, the same state as the delivery-note readiness.
    QString GetCD_STATE_ORD_MNF_READY_FOR_BATCH() const { return ReadyFor(DocumentTypes::OrdMnf, 1); }
    QString GetCD_STATE_ORD_MNF_INCLUDED_INTO_A_BATCH() const { return Converted(DocumentTypes::OrdMnf, 2); }
    QString GetCD_STATE_ORD_MNF_PARTIALLY_PACKAGED() const { return Converted(DocumentTypes::OrdMnf, 3); }
    QString GetCD_STATE_ORD_MNF_TOTALLY_PACKAGED() const { return Converted(DocumentTypes::OrdMnf, 4); }
    QString GetCD_STATE_ORD_MNF_SENT() const { return Converted(DocumentTypes::OrdMnf, 5); }
    QString GetCD_STATE_DLN_SLS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::DlnSls, 1); }
    QString GetCD_STATE_DLN_SLS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::DlnSls, 1); }
    QString GetCD_STATE_DLN_PRS_READY_FOR_INVOICE() const { return ReadyFor(DocumentTypes::DlnPrs, 1); }
    QString GetCD_STATE_DLN_PRS_CONVERTED_INVOICE() const { return Converted(DocumentTypes::DlnPrs, 1); }
    QString GetCD_STATE_INV_SLS_READY_FOR_EVENT() const { return ReadyFor(DocumentTypes::InvSls, 1); }
    QString GetCD_STATE_INV_SLS_CONVERTED_EVENT() const { return Converted(DocumentTypes::InvSls, 1); }
    QString GetCD_STATE_INV_SLS_READY_FOR_SETTLEMENT() const { return ReadyFor(DocumentTypes::InvSls, 2); }
    QString GetCD_STATE_INV_SLS_CONVERTED_SETTLEMENT() const { return Converted(DocumentTypes::InvSls, 2); }
    QString GetCD_STATE_INV_SLS_READY_FOR_BOOK_ENTRY() const { return ReadyFor(DocumentTypes::InvSls, 3); }
    QString GetCD_STATE_INV_SLS_CONVERTED_BOOK_ENTRY() const { return Converted(DocumentTypes::InvSls, 3); }
    QString GetCD_STATE_INV_PRS_READY_FOR_EVENT() const { return ReadyFor(DocumentTypes::InvPrs, 1); }
    QString GetCD_STATE_INV_PRS_CONVERTED_EVENT() const { return Converted(DocumentTypes::InvPrs, 1); }
    QString GetCD_STATE_INV_PRS_READY_FOR_BOOK_ENTRY() const { return ReadyFor(DocumentTypes::InvPrs, 2); }
    QString GetCD_STATE_INV_PRS_CONVERTED_BOOK_ENTRY() const { return Converted(DocumentTypes::InvPrs, 2); }

    // The service's texts, in English; an editor screen puts the user's language in.
    QString FTextStateIsAlready = QStringLiteral("The state is already in this flow");
    QString FTextConsignateTheDocument = QStringLiteral(
        "You should consignate the Document property before call FeedNextStates in DocWorkflowsController");
    QString FTextConsiganteCurrentState =
        QStringLiteral("You should consignate the CurrentState property before call FeedNextStates in "
                       "DocWorkflowsController");
    static inline const QString TextSetStateEnglish = QStringLiteral("Set state");
    QString FTextSetState = TextSetStateEnglish;
    QString FTextAllowEdit = QStringLiteral("ALLOW EDIT");
    QString FTextAllowClone = QStringLiteral("ALLOW CLONE");
    QString FTextAllowDelete = QStringLiteral("ALLOW DELETE");

protected:
    // An editor of one type (FCD_DOC_TYPE): its model's lists are opened for that type.
    TWorkflowsController(TSetup& ASetup, const QString& AEditorDocType);

    TSetup& Setup() const { return FSetup; }
    const QString& EditorDocType() const { return FCD_DOC_TYPE; }

private:
    QString ReadyFor(const QString& AType, int ASlot) const { return FModel->GetReadyForState(AType, ASlot); }
    QString Converted(const QString& AType, int ASlot) const {
        return FModel->GetConvertedState(AType, ASlot);
    }
    void CheckDocumentType() const;
    QString LoggedUser() const;
    QString RightOf(TWFAction AAction, const QString& AState, const QString& AUser) const;

    TSetup& FSetup;
    QString FCD_DOC_TYPE;
    QString FDocumentType;
    std::unique_ptr<TWorkflowsModel> FModel;
    QStringList FNextStates;
    TShowMessageEvent FShowMessageDelegate;
    TIntlDocumentServices FTexts;
};
