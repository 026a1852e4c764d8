#pragma once

#include "Corvelan.Modes.h"
#include "DocumentLinesEditing.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TDocumentLinesView;

// What a document's window lends its line window.
struct TDocumentLinesHost {
    QWidget* Window = nullptr;  // the document's window; the line window opens beside it
    QWidget* Content = nullptr; // disabled while a line is being edited, but for Kept
    // The document's lines or totals changed: rebuild the list of lines, show the header.
    std::function<void()> LinesChanged;
    // The line window closed.
    std::function<void()> Closed;
    // Controls of Content that stay usable while a line is edited (the document's own
    // Accept and Cancel, which answer for the open line).
    QList<QWidget*> Kept = {};
};

// Drives the line window of a document: opens it beside the document's window (to its
// right, inside the screen) for a new line, a change or a look at one line; binds that line to it, so each
// value typed goes into the line, which is calculated again; accepts, cancels and deletes lines through the
// document's line editing, and recalculates the document. While a line is edited the document's window is
// disabled, but for the controls it keeps usable. Nothing is written to the database here.
//
// Cancel (after Yes to the question when the line changed) and closing the window put
// the line back as it was when it was opened; a new line not accepted is dropped.
class TDocumentLinesController : public QObject {
    Q_OBJECT

public:
    // ADocumentEditing: whether the document is being edited (otherwise lines are only shown).
    TDocumentLinesController(TDocumentLinesHost AHost, THeaderOrm& AHeader,
                             std::unique_ptr<TDocumentLinesEditing> AEditing, TLanguageLocation ALanguage,
                             bool ADocumentEditing);
    ~TDocumentLinesController() override;

    THeaderOrm& Header() const { return FHeader; }
    TDocumentLinesEditing& Editing() const { return *FEditing; }
    bool DocumentEditing() const { return FDocumentEditing; }
    // The line window while it is open.
    TDocumentLinesView* View() const;
    bool IsOpen() const;
    // The line shown in the window; nullptr when none.
    TCustomOrm* Line() const { return FLine; }

    void NewLine();
    void ModifyLine(qsizetype AIndex);
    // Shows the line read-only, without Accept and Cancel.
    void ShowLine(qsizetype AIndex);
    // Marks the stored line deleted (a new one is dropped after a question); an index
    // without a line does nothing.
    void DeleteLine(qsizetype AIndex);
    // The kind's copy of the line at the index (see Duplicate); refused while a line is
    // open or the document is only shown.
    void DuplicateLine(qsizetype AIndex);
    void Accept();
    void Cancel();
    // Closes the line window when it is open, putting an edited line back as it was.
    void CloseIt();
    // Whether the window may close for the document's Accept with nothing lost: it edits no
    // line, or a new line nothing was typed or chosen into. A typed value the line refuses
    // keeps it open.
    bool GivesWay();

    // The line's calculation: the kind's preparation, then its totals.
    void LineCalculate();
    void DocumentCalculate();
    // The user's language changed: the messages and an open window's texts follow it.
    void SetLanguage(TLanguageLocation ALanguage);

protected:
    // False: the unit price is typed whatever the document's price type, with no
    // points or price-with-tax editors.
    virtual bool PricedByType() const { return true; }
    virtual TDocumentLinesView* CreateView(QWidget* AOwner) = 0;
    // The texts of the window in the language; on a new window and on a language change.
    virtual void SetViewTexts(TDocumentLinesView& /*AView*/) {}
    // Choices and wiring of a new window.
    virtual void PrepareView(TDocumentLinesView& /*AView*/) {}
    // Enter was pressed in the window: true when the kind took it (Enter accepts otherwise).
    virtual bool EnterTaken() { return false; }
    // Before the typed values are checked and the line is accepted.
    virtual void BeforeAccept() {}
    // The kind's own check before a new line opens (it tells the user why not).
    virtual bool MayStartNewLine() { return true; }
    // The kind's own checks before the line is accepted; false keeps the line open.
    virtual bool MayAccept() { return true; }
    // A line was bound to the window (AIsNew: a new line) and shown.
    virtual void LineOpened(bool /*AIsNew*/) {}
    // The line is about to leave the window (before it is put back or kept).
    virtual void LineReleased(TCustomOrm& /*ALine*/) {}
    // The window is about to close, still where and as large as the user left it.
    virtual void ViewClosing(TDocumentLinesView& /*AView*/) {}
    // The window has closed (it is freed later).
    virtual void ViewClosed() {}
    // A new line is shown: where the user starts.
    virtual void StartNewLine();
    // Whether accepting a line opens a new one at once (AWasNew: the accepted line was
    // new); otherwise the window closes.
    virtual bool NewLineFollows(bool AWasNew) const { return !AWasNew; }
    // Whether the document's totals follow each value typed into a line it holds.
    virtual bool HeaderFollowsLine() const { return false; }
    // Places the window, before it shows: to the right of the document's window at its top,
    // or against the screen's right edge when it does not fit there.
    virtual void PlaceView(TDocumentLinesView& AView);
    // Adds a copy of the line to the document (the document is calculated afterwards);
    // false when the kind copies no lines, which only says the button was pressed.
    virtual bool Duplicate(const TCustomOrm& ALine);
    // Refusal to edit lines now (empty when allowed).
    virtual QString CannotEditLines() const;
    // Texts in the user's language.
    QString Text(const char* AEnglish, const char* ASpanish) const;
    // On the line window (when open) and on the document's window.
    void ShowMessage(const QString& AText) const;
    TLanguageLocation Language() const { return FLanguage; }
    // The document's window the line window opens beside.
    QWidget* HostWindow() const { return FHost.Window; }
    // Shows the bound line's values again (after the program changed it).
    void RefreshView();

private:
    // Whether a line may be opened now (AForEdit: to be edited); the refusal is shown.
    bool MayOpen(bool AForEdit) const;
    // Whether the line at the index may be deleted or copied now; a refusal is shown.
    bool MayChangeLine(qsizetype AIndex) const;
    TDocumentLinesView& EnsureView(TMode AMode);
    void Bind(TCustomOrm& ALine, bool ACalculating);
    void Unbind();
    void ShowBeside();
    void FocusQuantity();
    void DropView();
    void Changed();
    // The document's window disabled while a line is edited, but for the controls it keeps.
    void LockHost();
    void UnlockHost();

    TDocumentLinesHost FHost;
    THeaderOrm& FHeader;
    std::unique_ptr<TDocumentLinesEditing> FEditing;
    TLanguageLocation FLanguage;
    bool FDocumentEditing;
    QPointer<TDocumentLinesView> FView;
    TCustomOrm* FLine = nullptr;
    bool FHostLocked = false;
    QList<QPointer<QWidget>> FLocked; // what LockHost disabled
};
