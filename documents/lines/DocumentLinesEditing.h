#pragma once

#include "CalcsStoredTotals.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"
#include "DocumentKind.h"

#include <QVariant>

#include <functional>
#include <memory>

// The editing of a document's lines one at a time, as the lines editor drives it:
// new, modify, accept, cancel, delete, and the line states the document's save reads.
// Nothing is written to the database here.
//
// Line states: a new line is rsNew (and joins the header only when accepted); a
// field changed marks a line rsModified unless it is rsNew; accepting makes
// rsUnchanged and rsModified lines rsModified, rsDeleted and rsUnknown lines
// rsUnknown (a deleted line restored), and refuses rsShallBeSaved lines; deleting a
// stored line marks it rsDeleted, deleting a new line drops it.
//
// A stored document keeps its stored totals while what they are computed from is as
// stored: a stored line opened and accepted without a change is not computed again, and
// the header takes its stored figures back.
// The document's totals refused the line being accepted; the line was put back.
class ELineRefused : public Exception {
public:
    using Exception::Exception;
};

class TDocumentLinesEditing {
public:
    // The referring table when a later document copied the stored line; empty when none.
    using TReferenceCheck = std::function<QString(const TCustomOrm& Line)>;
    // Whether the line may be accepted (the check shows its own message).
    using TLineCheck = std::function<bool(const TCustomOrm& Line)>;
    using TLineDefaults = std::function<void(TCustomOrm& Line)>;
    // A kind's own parts of a stored line opened for a change (a tree, say): taken when
    // it opens, the answer puts them back wherever its values are put back.
    using TLineSnapshot = std::function<std::function<void()>(TCustomOrm& Line)>;

    TDocumentLinesEditing(const TDocumentKind& AKind, THeaderOrm& AHeader, TLanguageLocation ALanguage);
    ~TDocumentLinesEditing();

    void SetLineDefaults(TLineDefaults AValue) { FLineDefaults = std::move(AValue); }
    // The language of the messages, when the user changes it.
    void SetLanguage(TLanguageLocation AValue) { FLanguage = AValue; }
    void SetLineCheck(TLineCheck AValue) { FLineCheck = std::move(AValue); }
    void SetReferenceCheck(TReferenceCheck AValue) { FReferenceCheck = std::move(AValue); }
    // Run on the open line before its totals (the kind's taxes, say).
    void SetLinePrepare(TLineDefaults AValue) { FLinePrepare = std::move(AValue); }
    void SetLineSnapshot(TLineSnapshot AValue) { FLineSnapshot = std::move(AValue); }

    THeaderOrm& Header() const { return FHeader; }
    // The line open in the editor; nullptr when none.
    TCustomOrm* Current() const { return FCurrent; }
    bool IsOpen() const { return FCurrent != nullptr; }
    // Why no other line may be opened now; empty when one may.
    QString OpenLineRefusal() const;

    // Opens a new line (defaults applied, in insert state, rsNew).
    TCustomOrm& NewLine();
    // Opens the header's line at the index in edit state, keeping a copy of it.
    TCustomOrm& ModifyLine(qsizetype AIndex);
    // A field of the open line changed.
    void FieldChanged();
    // Whether a field of the open line changed since it was opened.
    bool CurrentChanged() const { return FCurrent && FChanged; }
    // Calculates the open line and, when the check passes, sets its state, posts it,
    // adds a new line to the header and calculates the header. False when refused. A
    // stored line whose values are all as they were when opened is not computed again.
    // When the header cannot be calculated with the line (a fourth tax rate), a new line
    // is taken out again, a changed one put back as it was, the line stays open, the
    // header is calculated without it and the failure is raised as ELineRefused.
    bool Accept();
    // A new line (rsNew) at the end of the header: the defaults, then AFill, calculated
    // with the header; refused, and not added, when the header cannot be calculated
    // with it. No line may be open.
    TCustomOrm& AddLine(const TLineDefaults& AFill);
    // Puts the open line back as it was when opened (a new line is dropped).
    void Cancel();
    // Marks the stored line deleted (or drops a new one) and calculates the header;
    // an index without a line does nothing.
    void DeleteLine(qsizetype AIndex);

    // The open line from the header's price type and point value (prepared first).
    void LineCalculate();
    // The header's totals from its live lines (the header is put in edit when needed);
    // the totals it held when the editing began while their inputs are those again.
    void DocumentCalculate();

private:
    void CheckNoneOpen() const;
    void Close();
    // The line's values and state as they were when it was opened.
    void Restore(TCustomOrm& ALine);
    bool UnchangedSinceOpened(const TCustomOrm& ALine) const;
    QString Text(const char* AEnglish, const char* ASpanish) const;

    const TDocumentKind& FKind;
    THeaderOrm& FHeader;
    TLanguageLocation FLanguage;
    TLineDefaults FLineDefaults;
    TLineCheck FLineCheck;
    TReferenceCheck FReferenceCheck;
    TLineDefaults FLinePrepare;
    TLineSnapshot FLineSnapshot;
    std::function<void()> FRestoreParts; // the open stored line's own parts as they were
    TCustomOrm* FCurrent = nullptr;
    std::unique_ptr<TCustomOrm> FNewLine; // the open new line, until accepted
    QList<QVariant> FSavedValues;         // the open line as it was
    TOrmStatus FSavedState = rsUnchanged;
    std::unique_ptr<const TStoredTotals> FStoredTotals; // none for a document without totals yet
    bool FChanged = false; // a field of the open line changed
};
