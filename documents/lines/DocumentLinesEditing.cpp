#include "DocumentLinesEditing.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.TextFormat.h"

namespace {

bool Editing(const TCustomOrm& ARecord) {
    return ARecord.State() == dsEdit || ARecord.State() == dsInsert;
}

} // namespace

TDocumentLinesEditing::TDocumentLinesEditing(const TDocumentKind& AKind, THeaderOrm& AHeader,
                                             TLanguageLocation ALanguage)
    : FKind(AKind), FHeader(AHeader), FLanguage(ALanguage) {}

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
    if (!Editing(line)) line.Edit();
    FCurrent = &line;
    return line;
}

void TDocumentLinesEditing::FieldChanged() {
    if (FCurrent && FCurrent->LineState != rsNew) FCurrent->LineState = rsModified;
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
        if (FKind.CalcDoc) FKind.CalcDoc(FHeader);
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
    LineCalculate();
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
    if (FNewLine) FHeader.AdoptLine(std::move(FNewLine));
    Close();
    DocumentCalculate();
    return true;
}

void TDocumentLinesEditing::Cancel() {
    if (!FCurrent) return;
    if (FNewLine) {
        FNewLine.reset();
    } else {
        TCustomOrm& line = *FCurrent;
        if (!Editing(line)) line.Edit();
        for (int i = 0; i < line.DataSet().FieldCount() && i < FSavedValues.size(); ++i)
            line.DataSet().Field(i).SetAsVariant(FSavedValues.at(i));
        line.Post();
        line.LineState = FSavedState;
    }
    Close();
}

void TDocumentLinesEditing::Close() {
    FCurrent = nullptr;
    FSavedValues.clear();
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
