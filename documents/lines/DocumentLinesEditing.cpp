#include "DocumentLinesEditing.h"

#include "CalcsDocuments.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.TextFormat.h"

namespace {

bool Editing(const TCustomOrm& ARecord) {
    return ARecord.State() == dsEdit || ARecord.State() == dsInsert;
}

} // namespace

TDocumentLinesEditing::TDocumentLinesEditing(const TDocumentKind& AKind, THeaderOrm& AHeader,
                                             TLanguageLocation ALanguage)
    : FKind(AKind), FHeader(AHeader), FLanguage(ALanguage) {
    const TTotalsColumns* totals = TotalsColumnsOf(FKind.TotalsRule);
    if (totals && TCalcsDocuments::TotalsComputed(FHeader))
        FStoredTotals = std::make_unique<const TStoredTotals>(*totals, FHeader);
}

TDocumentLinesEditing::~TDocumentLinesEditing() = default;

QString TDocumentLinesEditing::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(FLanguage) ? ASpanish : AEnglish);
}

QString TDocumentLinesEditing::OpenLineRefusal() const {
    return FCurrent ? Text("You must before Accept or Cancel the current line",
                           "Antes debe Aceptar o Cancelar la línea actual")
                    : QString();
}

void TDocumentLinesEditing::CheckNoneOpen() const {
    if (const QString refusal = OpenLineRefusal(); !refusal.isEmpty()) throw Exception(refusal);
}

TCustomOrm& TDocumentLinesEditing::NewLine() {
    CheckNoneOpen();
    FNewLine = FHeader.NewLine();
    FNewLine->New();
    if (FLineDefaults) FLineDefaults(*FNewLine);
    FNewLine->LineState = rsNew;
    FCurrent = FNewLine.get();
    FChanged = false;
    FSavedValues.clear();
    FSavedState = rsNew;
    return *FCurrent;
}

TCustomOrm& TDocumentLinesEditing::ModifyLine(qsizetype AIndex) {
    CheckNoneOpen();
    TCustomOrm& line = FHeader.LineAt(AIndex);
    FSavedValues.clear();
    for (int i = 0; i < line.DataSet().FieldCount(); ++i)
        FSavedValues << line.DataSet().Field(i).AsVariant();
    FSavedState = line.LineState;
    FRestoreParts = FLineSnapshot ? FLineSnapshot(line) : nullptr;
    if (!Editing(line)) line.Edit();
    FCurrent = &line;
    FChanged = false;
    return line;
}

void TDocumentLinesEditing::FieldChanged() {
    if (!FCurrent) return;
    FChanged = true;
    if (FCurrent->LineState != rsNew) FCurrent->LineState = rsModified;
}

void TDocumentLinesEditing::LineCalculate() {
    if (!FCurrent) return;
    if (FLinePrepare && Editing(*FCurrent)) FLinePrepare(*FCurrent);
    FKind.CalcLine(*FCurrent, FHeader);
}

void TDocumentLinesEditing::DocumentCalculate() {
    const bool editing = Editing(FHeader);
    if (!editing) FHeader.Edit();
    try {
        // A kind without totals (receivables) has nothing to compute.
        const bool restored = FStoredTotals && FStoredTotals->RestoreIfSame(FHeader);
        if (!restored) FKind.CalcDoc(FHeader);
    } catch (...) {
        // Kept: a failed calculation leaves the totals uncomputed, which blocks the save.
        if (!editing) FHeader.Post();
        throw;
    }
    if (!editing) FHeader.Post();
}

bool TDocumentLinesEditing::Accept() {
    if (!FCurrent) return false;
    TCustomOrm& line = *FCurrent;
    if (line.LineState == rsShallBeSaved)
        throw Exception(QStringLiteral("Impossible make post if not in Edit or Insert Mode"));
    if (!UnchangedSinceOpened(line)) LineCalculate();
    switch (line.LineState) {
    case rsUnchanged:
    case rsModified:
        line.LineState = rsModified;
        break;
    case rsDeleted:
    case rsUnknown:
        line.LineState = rsUnknown;
        break;
    default:
        break;
    }
    if (FLineCheck && !FLineCheck(line)) return false;
    if (Editing(line)) line.Post();
    const bool wasNew = FNewLine != nullptr;
    if (wasNew) FHeader.AdoptLine(std::move(FNewLine));
    try {
        DocumentCalculate();
    } catch (const Exception& failure) {
        // The header refuses the line (a fourth tax rate, say): it goes back out, or back
        // to what it was, and stays open; the header keeps the totals it can compute.
        if (wasNew) {
            FNewLine = FHeader.TakeLine(FHeader.LineCount() - 1);
            FNewLine->Edit();
            FNewLine->LineState = rsNew;
        } else {
            Restore(line);
            line.Edit();
        }
        try {
            DocumentCalculate();
        } catch (const Exception&) {
            // Left uncomputed, as before the line was accepted.
        }
        if (dynamic_cast<const ESilentAbort*>(&failure)) throw;
        throw ELineRefused(failure.Message());
    }
    Close();
    return true;
}

void TDocumentLinesEditing::Restore(TCustomOrm& ALine) {
    if (!Editing(ALine)) ALine.Edit();
    ALine.DisableCalcs();
    for (int i = 0; i < ALine.DataSet().FieldCount() && i < FSavedValues.size(); ++i)
        ALine.DataSet().Field(i).SetAsVariant(FSavedValues.at(i));
    ALine.EnableCalcs();
    ALine.Post();
    if (FRestoreParts) FRestoreParts();
    ALine.LineState = FSavedState;
}

// A stored line is computed again only when the user changed it: computed from its stored
// values (three decimals) or from a tax changed since, its amounts could move.
bool TDocumentLinesEditing::UnchangedSinceOpened(const TCustomOrm& ALine) const {
    // A kind's own parts of the line (a component tree) may have changed beside its values.
    if (FNewLine || FLineSnapshot || (FSavedState != rsUnchanged && FSavedState != rsModified)) return false;
    const TMemDataSet& fields = ALine.DataSet();
    if (fields.FieldCount() != FSavedValues.size()) return false;
    for (int i = 0; i < fields.FieldCount(); ++i)
        if (fields.Field(i).AsVariant() != FSavedValues.at(i)) return false;
    return true;
}

TCustomOrm& TDocumentLinesEditing::AddLine(const TLineDefaults& AFill) {
    CheckNoneOpen();
    std::unique_ptr<TCustomOrm> line = FHeader.NewLine();
    line->New();
    if (FLineDefaults) FLineDefaults(*line);
    AFill(*line);
    FKind.CalcLine(*line, FHeader);
    line->Post();
    line->LineState = rsNew;
    TCustomOrm& added = FHeader.AdoptLine(std::move(line));
    try {
        DocumentCalculate();
    } catch (const Exception&) {
        FHeader.TakeLine(FHeader.LineCount() - 1);
        try {
            DocumentCalculate();
        } catch (const Exception&) {
            // Left uncomputed, as before the line came.
        }
        throw;
    }
    return added;
}

void TDocumentLinesEditing::Cancel() {
    if (!FCurrent) return;
    if (FNewLine) {
        FNewLine.reset();
    } else {
        Restore(*FCurrent);
    }
    Close();
}

void TDocumentLinesEditing::Close() {
    FCurrent = nullptr;
    FSavedValues.clear();
    FRestoreParts = nullptr;
}

void TDocumentLinesEditing::DeleteLine(qsizetype AIndex) {
    if (AIndex < 0 || AIndex >= FHeader.LineCount()) return;
    if (FCurrent) throw Exception(QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
    TCustomOrm& line = FHeader.LineAt(AIndex);
    switch (line.LineState) {
    case rsNew:
        FHeader.RemoveLinesIf([&line](const TCustomOrm& ALine) { return &ALine == &line; });
        break;
    case rsDeleted:
        throw Exception(QStringLiteral("Esta línea ya se eliminó"));
    default: {
        const QString table = FReferenceCheck ? FReferenceCheck(line) : QString();
        if (!table.isEmpty())
            throw Exception(FormatText(Text("Value with reference in the table %s. Can't be deleted",
                                            "Valor con referencia en la Tabla %s. No se puede borrar"),
                                       {table}));
        line.LineState = rsDeleted;
    }
    }
    DocumentCalculate();
}
