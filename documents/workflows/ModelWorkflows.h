#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMUser.h"
#include "DMWorkflows.h"
#include "ORMWorkflows.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

// The state the user saw is no longer the document's: another user moved it first.
class EcvDocumentChangedByAnotherUser : public Exception {
public:
    using Exception::Exception;
};

// The columns of one document's row (ATable, its key column AKeyColumn) read and locked
// until the caller's transaction ends (WITH LOCK, UPDLOCK on SQL Server). Another user
// holding the row raises EcvDocumentChangedByAnotherUser in ALanguage; the query is open,
// at its end when there is no such row.
std::unique_ptr<TQuery> OpenLockedDocumentRow(TDBController& ADB, const QString& AColumns,
                                              const QString& ATable, const QString& AKeyColumn,
                                              const QString& AKey, TLanguageLocation ALanguage);

// The workflow configuration of one document type (its DOC_TYPES row, steps, next
// states and users' rights, with the catalogue of states and the users) and the
// state change of a document.
//
// The lists are read like a dataset: each has its current row (GetCurrent…), a
// Next… and an end flag. The next states follow the current step.
class TWorkflowsModel : public TDBCustomModel {
public:
    TWorkflowsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    // Opens the lists for CD_DOC_TYPE (the type row, its steps with the next states of
    // the first, every state and every user).
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }
    TDataModuleWorkflows& DataModule() { return FDataModule; }

    // The type the model works on; set before DoInitialize or the calls that use it.
    const QString& CD_DOC_TYPE() const { return FCD_DOC_TYPE; }
    void SetCD_DOC_TYPE(const QString& Value) { FCD_DOC_TYPE = Value; }

    bool Eof() const { return FDataModule.QDocTypes->Eof(); }
    bool WorkflowEof() const { return FDataModule.QWorkflow->Eof(); }
    bool WFNextStatesEof() const { return FDataModule.QWFNextStates->Eof(); }
    bool DocStatesEof() const { return FDataModule.QDocStates->Eof(); }
    bool UsersEof() const { return FDataModule.QUsers->Eof(); }
    void Next() { FDataModule.QDocTypes->Next(); }
    void NextWorkflow();
    void NextWFNextState() { FDataModule.QWFNextStates->Next(); }
    void NextDocState() { FDataModule.QDocStates->Next(); }
    void NextUser() { FDataModule.QUsers->Next(); }
    bool WFNextStatesIsEmpty() const { return FWFNextStatesEmpty; }

    // Copies of the current rows; the caller owns them. Raises at the end of a list.
    std::unique_ptr<TDocTypeOrm> GetCurrent() const;
    std::unique_ptr<TWorkflowOrm> GetCurrentWorkflow() const;
    std::unique_ptr<TWFNextStateOrm> GetCurrentWFNextState() const;
    std::unique_ptr<TDocStateOrm> GetCurrentDocState() const;
    // Only the code is real; the other columns are placeholders.
    std::unique_ptr<TUserOrm> GetCurrentUser() const;

    // Reads the type row, the steps and the next states again; states and users stay.
    void Refresh();
    void RefreshDocStates() { Refresh(); }
    // Moves to the step of the state (the next states follow).
    void LocateWorkflow(const QString& AState);
    bool BusinessRulesValidate(const TDocTypeOrm&) const { return true; }
    // Rewrites the DOC_TYPES row of APrevious with AEdited's values; a state shown as
    // "NULL" is stored as no state.
    void Update(const TDocTypeOrm& AEdited, const TDocTypeOrm& APrevious);

    // A column of the type's DOC_TYPES row (one of its own column names); empty
    // without a row or value.
    QString GetStateValue(const QString& AColumn) const;
    QStringList GetListOfNextStates(const QString& AType, const QString& AState) const;
    // Slot 1 to 5 of a type; "NULL" when not set or without a row.
    QString GetReadyForState(const QString& AType, int APosition) const;
    QString GetConvertedState(const QString& AType, int APosition) const;
    QString GetDS_DOC_STATE(const QString& AState) const;

    // Moves a document from ASource to ATarget and records, in the same transaction,
    // the state it leaves, the moment and the user in its history. Raises "Error:
    // Don't exists the document type" for an unknown type, and
    // EcvDocumentChangedByAnotherUser when the document no longer holds ASource;
    // nothing is written then.
    void UpgradeState(const QString& AType, const QString& AIdDocument, const QString& ASource,
                      const QString& ATarget, const QString& AUser);
    // The same on the transaction the caller holds open on the connection (a conversion
    // writing its target document and the source's converted state at once).
    void UpgradeStateWithin(const QString& AType, const QString& AIdDocument, const QString& ASource,
                            const QString& ATarget, const QString& AUser);

    // The state the document of that type is stored in now; none when it is stored no more.
    std::optional<QString> DocumentState(const QString& AType, const QString& AIdDocument) const;

    bool StateNotInWorkflow(const QString& AState) const;
    bool StateNotInWFNextStates(const QString& AState, const QString& ANextState) const;
    // Stores, in list order, the steps or next states not stored yet (position -1),
    // each numbered one above the highest of its list, and gives them their position.
    void SaveWorkflow(const QList<TWorkflowOrm*>& ASteps);
    void SaveWFNextState(const QList<TWFNextStateOrm*>& ANextStates);
    // Positions 1, 2, 3 … in list order.
    void RenumWorkflow(const QList<TWorkflowOrm*>& ASteps);
    void RenumWFNextStates(const QList<TWFNextStateOrm*>& ANextStates);
    // The step of the state with its next states.
    void DeleteWorkflow(const QString& AState);
    void DeleteWFNextState(const QString& AState, const QString& ANextState);

    // A user's rights in a state of the type; empty rights without a row.
    std::unique_ptr<TWFConstraintOrm> GetCurrenWFConstraint(const QString& AState,
                                                            const QString& AUser) const;
    // Update an existing row only; a user without one is left as he is.
    void UpdateALLOW_EDIT(bool AAllowed, const QString& AState, const QString& AUser);
    void UpdateALLOW_CLONE(bool AAllowed, const QString& AState, const QString& AUser);
    void UpdateALLOW_DELETE(bool AAllowed, const QString& AState, const QString& AUser);

private:
    std::unique_ptr<TQuery> TypeQuery(const QStringList& ASQL, const QString& AType) const;
    std::unique_ptr<TQuery> StateQuery(const QStringList& ASQL, const QString& AState) const;
    QString SlotState(const QString& AType, const QString& AColumn) const;
    void OpenWFNextStates();
    void ChangeHeaderState(const TDocumentType& AType, const QString& AIdDocument, const QString& ASource,
                           const QString& ATarget);
    bool DocumentExists(const TDocumentType& AType, const QString& AIdDocument) const;
    int CountOf(TQuery& AQuery) const;
    void UpdateRight(const QString& AColumn, bool AAllowed, const QString& AState, const QString& AUser);

    TDataModuleWorkflows FDataModule;
    QString FCD_DOC_TYPE;
    bool FWFNextStatesEmpty = true;
};
