#include "DB_InvoicedNoteMarks.h"

#include "DB_DocumentTables.h"

namespace InvoicedNoteMarks {

namespace {

const QString Notes = QStringLiteral("DELIVERYN_SLS");
const QString NoteLines = QStringLiteral("LIN_DLN_SLS");

// Each write of an invoice line moves the counts of the note and the note line it takes,
// and the note line's sum, by what it adds or takes away: one statement per row, which
// the engine refuses should another transaction have written the row since it was read.
const char* const InvoiceLinesTrigger = R"(CREATE TRIGGER TR_LIN_INV_SLS_NOTE_MARKS FOR LIN_INV_SLS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
   IF (UPDATING) THEN
      IF (NEW.ID_DLN_SLS IS NOT DISTINCT FROM OLD.ID_DLN_SLS AND NEW.LN_DLN_SLS IS NOT DISTINCT FROM OLD.LN_DLN_SLS AND
          NEW.QTY_QUANTITY IS NOT DISTINCT FROM OLD.QTY_QUANTITY) THEN EXIT;
   IF (NOT INSERTING AND OLD.ID_DLN_SLS IS NOT NULL) THEN
   BEGIN
      IF (DELETING OR NEW.ID_DLN_SLS IS DISTINCT FROM OLD.ID_DLN_SLS) THEN
         UPDATE DELIVERYN_SLS SET QTY_INV_LINES = QTY_INV_LINES - 1 WHERE ID_DLN_SLS = OLD.ID_DLN_SLS;
      IF (OLD.LN_DLN_SLS IS NOT NULL AND OLD.QTY_QUANTITY IS NOT NULL) THEN
         UPDATE LIN_DLN_SLS SET QTY_INV_QUANTITIES = QTY_INV_QUANTITIES - 1,
            QTY_INVOICED = IIF(QTY_INV_QUANTITIES = 1, NULL, QTY_INVOICED - OLD.QTY_QUANTITY)
         WHERE ID_DLN_SLS = OLD.ID_DLN_SLS AND LN_DLN_SLS = OLD.LN_DLN_SLS;
   END
   IF (NOT DELETING AND NEW.ID_DLN_SLS IS NOT NULL) THEN
   BEGIN
      IF (INSERTING OR NEW.ID_DLN_SLS IS DISTINCT FROM OLD.ID_DLN_SLS) THEN
         UPDATE DELIVERYN_SLS SET QTY_INV_LINES = QTY_INV_LINES + 1 WHERE ID_DLN_SLS = NEW.ID_DLN_SLS;
      IF (NEW.LN_DLN_SLS IS NOT NULL AND NEW.QTY_QUANTITY IS NOT NULL) THEN
         UPDATE LIN_DLN_SLS SET QTY_INV_QUANTITIES = QTY_INV_QUANTITIES + 1,
            QTY_INVOICED = COALESCE(QTY_INVOICED, 0) + NEW.QTY_QUANTITY
         WHERE ID_DLN_SLS = NEW.ID_DLN_SLS AND LN_DLN_SLS = NEW.LN_DLN_SLS;
   END
END)";

// A note or note line stored, or given another key, counts the invoice lines that take it.
const char* const NotesTrigger = R"(CREATE TRIGGER TR_DELIVERYN_SLS_INV_MARK FOR DELIVERYN_SLS
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
   IF (INSERTING OR NEW.ID_DLN_SLS IS DISTINCT FROM OLD.ID_DLN_SLS) THEN
      NEW.QTY_INV_LINES = (SELECT COUNT(*) FROM LIN_INV_SLS WHERE ID_DLN_SLS = NEW.ID_DLN_SLS);
END)";

const char* const NoteLinesTrigger = R"(CREATE TRIGGER TR_LIN_DLN_SLS_INV_MARK FOR LIN_DLN_SLS
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
   IF (INSERTING OR NEW.ID_DLN_SLS IS DISTINCT FROM OLD.ID_DLN_SLS OR NEW.LN_DLN_SLS IS DISTINCT FROM OLD.LN_DLN_SLS) THEN
      SELECT COUNT(QTY_QUANTITY), SUM(QTY_QUANTITY) FROM LIN_INV_SLS
      WHERE ID_DLN_SLS = NEW.ID_DLN_SLS AND LN_DLN_SLS = NEW.LN_DLN_SLS
      INTO NEW.QTY_INV_QUANTITIES, NEW.QTY_INVOICED;
END)";

} // namespace

const QList<TMarkColumn>& Columns() {
    static const QList<TMarkColumn> columns{
        {Notes, {"QTY_INV_LINES", Integer().NotOnMSSQL()}},
        {NoteLines, {"QTY_INV_QUANTITIES", Integer().NotOnMSSQL()}},
        {NoteLines, {"QTY_INVOICED", Amount().NotOnMSSQL()}},
    };
    return columns;
}

const QList<TMarkTrigger>& Triggers() {
    static const QList<TMarkTrigger> triggers{
        {QStringLiteral("TR_LIN_INV_SLS_NOTE_MARKS"), QStringLiteral("LIN_INV_SLS"),
         QString::fromLatin1(InvoiceLinesTrigger)},
        {QStringLiteral("TR_DELIVERYN_SLS_INV_MARK"), Notes, QString::fromLatin1(NotesTrigger)},
        {QStringLiteral("TR_LIN_DLN_SLS_INV_MARK"), NoteLines, QString::fromLatin1(NoteLinesTrigger)},
    };
    return triggers;
}

QString AddColumnStatement(const TMarkColumn& AColumn, const TCollateClause& ACollate) {
    return ::AddColumnStatement(AColumn.Table, AColumn.Column, TSqlDialect::Firebird, ACollate);
}

QStringList FillStatements() {
    return {
        QStringLiteral("UPDATE LIN_DLN_SLS L SET L.QTY_INV_QUANTITIES = (SELECT COUNT(I.QTY_QUANTITY) FROM "
                       "LIN_INV_SLS I WHERE I.ID_DLN_SLS = L.ID_DLN_SLS AND I.LN_DLN_SLS = L.LN_DLN_SLS), "
                       "L.QTY_INVOICED = (SELECT SUM(I.QTY_QUANTITY) FROM LIN_INV_SLS I WHERE I.ID_DLN_SLS = "
                       "L.ID_DLN_SLS AND I.LN_DLN_SLS = L.LN_DLN_SLS) WHERE L.QTY_INV_QUANTITIES IS NULL"),
        QStringLiteral("UPDATE DELIVERYN_SLS D SET D.QTY_INV_LINES = (SELECT COUNT(*) FROM LIN_INV_SLS I "
                       "WHERE I.ID_DLN_SLS = D.ID_DLN_SLS) WHERE D.QTY_INV_LINES IS NULL")};
}

} // namespace InvoicedNoteMarks
