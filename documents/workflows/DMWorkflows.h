#pragma once

#include "Corvelan.DBController.h"
#include "DocumentTypes.h"

#include <QStringList>

#include <memory>

// The statements of the workflow configuration and of the state change. The type
// travels as :prmCD_DOC_TYPE, a state as :prmCD_DOC_STATE; table and column names
// come only from the program's own lists.
namespace DMWorkflows {

QStringList DocType();
QStringList UpdateDocType();
QStringList Workflow();
QStringList WFNextStates();
QStringList DocStates();
// Every user code; the other columns of a user are placeholders, never read.
QStringList Users(TDBType ADBType);

QStringList StateValue(const QString& AColumn);
QStringList NextStates();
QStringList DescriptionOfState();

// The header takes the new state only while it still holds the state the user saw.
QStringList UpdateDocumentState(const TDocumentType& AType);
QStringList CountDocument(const TDocumentType& AType);
// The state the document holds (prmID_DOCUMENT).
QStringList DocumentState(const TDocumentType& AType);
QStringList InsertStateHistory(const TDocumentType& AType);

QStringList CountWorkflowState();
QStringList CountWFNextState();
// Insert a step or next state numbered one above the highest of its list.
QStringList InsertWorkflow(TDBType ADBType);
QStringList StepOfState();
QStringList InsertWFNextState(TDBType ADBType);
QStringList PositionOfNextState();
QStringList RenumWorkflow();
QStringList RenumWFNextState();
QStringList DeleteWFNextStatesOfState();
QStringList DeleteWorkflow();
QStringList DeleteWFNextState();

QStringList WFConstraint();
// AColumn is ALLOW_EDIT, ALLOW_CLONE or ALLOW_DELETE.
QStringList UpdateWFConstraint(const QString& AColumn);

} // namespace DMWorkflows

// The lists of the workflow model.
class TDataModuleWorkflows {
public:
    explicit TDataModuleWorkflows(const TDBController& ADB);

    std::unique_ptr<TQuery> QDocTypes;
    std::unique_ptr<TQuery> QWorkflow;
    std::unique_ptr<TQuery> QWFNextStates;
    std::unique_ptr<TQuery> QDocStates;
    std::unique_ptr<TQuery> QUsers;
};
