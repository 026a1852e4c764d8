#pragma once

#include <QList>
#include <QString>

// A document-type code (SERIES.DOCUMENT, DOC_TYPES.CD_DOC_TYPE) and the tables it selects.
struct TDocumentType {
    QString Code;         // "BDG_SLS"
    QString HeaderTable;  // "BUDGETS_SLS"
    QString IdColumn;     // "ID_BDG_SLS", a 32-character text
    QString NumberColumn; // "NM_BDG_SLS"; empty for the kinds not numbered by series
    QString StatesTable;  // "BDG_SLS_STATES", the state history
    // The generator of a whole-number key ("SQ_ID_REM_SLS"): the identifier is that
    // number, typed or, when left empty, the generator's next; empty for text keys.
    QString KeyGenerator;

    bool NumberedBySeries() const { return !NumberColumn.isEmpty(); }
    bool WholeNumberKey() const { return !KeyGenerator.isEmpty(); }
};

namespace DocumentTypes {

inline const QString BdgSls = QStringLiteral("BDG_SLS");
inline const QString OrdSls = QStringLiteral("ORD_SLS");
inline const QString OrdMnf = QStringLiteral("ORD_MNF");
inline const QString DlnSls = QStringLiteral("DLN_SLS");
inline const QString InvSls = QStringLiteral("INV_SLS");
inline const QString BdgPrs = QStringLiteral("BDG_PRS");
inline const QString OrdPrs = QStringLiteral("ORD_PRS");
inline const QString DlnPrs = QStringLiteral("DLN_PRS");
inline const QString InvPrs = QStringLiteral("INV_PRS");
inline const QString EvtCol = QStringLiteral("EVT_COL");
inline const QString SttCmm = QStringLiteral("STT_CMM");
inline const QString Batches = QStringLiteral("BATCHES");
inline const QString LoadSht = QStringLiteral("LOADSHT");
inline const QString Shipmen = QStringLiteral("SHIPMEN");
// The sales remittances, keyed by their whole number; no workflow changes their state.
inline const QString RemSls = QStringLiteral("REM_SLS");

// The fourteen kinds whose state the workflow changes; the first eleven are
// numbered by series.
const QList<TDocumentType>& All();
// The kinds beside those: the remittances.
const QList<TDocumentType>& Others();
// The kind of a code among all of them (compared exactly); nullptr for any other text.
const TDocumentType* Find(const QString& ACode);

} // namespace DocumentTypes
