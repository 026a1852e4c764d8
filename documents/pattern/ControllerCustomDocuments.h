#pragma once

#include "ControllerMasterData.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.DisplayFormats.h"
#include "DocumentConversions.h"
#include "DocumentKind.h"
#include "DocumentLinesEditing.h"
#include "DocumentListModel.h"
#include "ModelCustomDocuments.h"
#include "ORMDocumentState.h"
#include "PartyLookups.h"
#include "ViewCustomDocuments.h"
#include "ViewFilterDocsSls.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class TDocumentLinesController;
class TQuery;
struct TDocumentLinesHost;
class TReportingController;

// A text of a screen control by object name: a label's, a button's, a group's title or
// a details tab's caption.
struct TControlText {
    const char* Name;
    const char* English;
    const char* Spanish;
};

// What the line form does: on the edited document, or lfShow: a line of the document
// only shown, read-only.
enum class TLineFormAction { lfNew, lfModify, lfDuplicate, lfShow };

// How the document screen reaches its line form. Open shows the form on the edited
// document (ALine is the line's index; -1 for a new line), or with lfShow a line of the
// shown document without Accept and Cancel; the form edits through
// LinesEditing() and calls LinesChanged() after each accepted line. Without a form the
// new-line button stays disabled and the line buttons only delete.
struct TLineFormSeam {
    std::function<void(TLineFormAction AAction, int ALine)> Open;
    std::function<bool()> IsOpen;
    std::function<void()> Close;
    // The user's language changed: the form, open or not, takes it.
    std::function<void()> LanguageChanged = {};
    // The form's window while it is open; none otherwise.
    std::function<TFormCustomView*()> Window = {};
    // Whether the open form may close for the document's Accept with nothing lost.
    std::function<bool()> GivesWay = {};
};

// A mark that the list's order lights: when the first of the list's order columns that
// some mark names is AOrderColumn, the card lights Effect ("EffectNumDoc", ...) and the
// grid its ListFields.
struct TOrderMark {
    QString OrderColumn;
    QString Effect;
    QStringList ListFields;
};

// The module screen of a numbered document of any kind: the list searched by free
// text, the shown document with its card, lines, states and files, navigation,
// picker and Locate, the report list, the saved layout, and the edit cycle around
// the kind's save (New, Modify, Delete, Clone, Accept, Cancel) with the workflow's
// rights of the logged user checked first. A kind gives its model's operations, its
// header editors and its texts.
//
// Its work stands in units by what it does: the screen itself (view, texts, messages,
// layout, header editors, files) in ControllerCustomDocuments.cpp; the list and search in
// ControllerCustomDocumentsList.cpp, over the grid's rows of DocumentListModel; editing and
// lines in ControllerCustomDocumentsEditing.cpp; printing in ControllerCustomDocumentsPrinting.cpp;
// conversions in ControllerCustomDocumentsConversions.cpp; the states in ControllerDocumentStates.cpp.
class TCustomDocumentsController : public TModuleController {
    Q_OBJECT

public:
    TCustomDocumentsController(TSetup& ASetup, const TDocumentKind& AKind, TAppModule AModule);
    ~TCustomDocumentsController() override;

    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    void MessageListener(int ASenderID, int AMessageID) override;
    // While a document is edited: asks whether to cancel it; No keeps the program open.
    bool QueryProgramClose() override;

    TDocumentView* DocumentView() const { return static_cast<TDocumentView*>(View()); }
    const TDocumentKind& Kind() const { return FKind; }
    TDocumentListModel* ListRows() const { return FRows; }
    // The order mark lit by the list's current order; empty when none is.
    QString LitOrderMark() const;
    TEditState DocState() const { return FDocState; }
    bool Editing() const;
    THeaderOrm* ShowDocument() const { return FShowDocument.get(); }
    THeaderOrm* EditDocument() const { return FEditDocument.get(); }
    // The shown document, or the edited one while editing.
    THeaderOrm* Displayed() const;
    TDocumentLinesEditing* LinesEditing() const { return FLinesEditing.get(); }
    TWorkflowsController& Workflow() const { return *FWorkflow; }
    TSeriesController& Series() const { return *FSeries; }
    TReportingController* ReportList() const { return FReportList.get(); }
    QString ShownId() const;
    // The list's order-by and filter panels; none for a kind without a filter.
    TOrderByDocsSlsPanel* OrderByPanel() const { return FOrderByPanel; }
    TFilterDocsSlsPanel* FilterPanel() const { return FFilterPanel; }
    // Clears every criterion of the filter and searches again.
    void OnClick_BtnClearFilter();
    // While editing: the frame of the kind's active series; the chosen one numbers the
    // edited document.
    void OnClick_BtnSelectSerie();
    void ChooseSeries(const QString& ACode);
    // Whether the user types the edited document's number: only on a series with manual
    // numbering (always for a kind keyed by its typed number).
    bool NumberTyped() const;
    // The description of the shown document's state, as the list shows it.
    QString ShownStateDescription() const;

    TLanguageLocation UserLanguage() const;
    // Takes effect at the next change of the form's mode.
    void SetLineForm(TLineFormSeam ASeam);
    // The line form is that window, made on first use and dropped when the screen closes it.
    template <class TWindow>
    void SetLineWindow(std::unique_ptr<TWindow>& AWindow, std::function<void(TLineFormAction, int)> AOpen) {
        SetLineForm({std::move(AOpen), [&AWindow] { return AWindow && AWindow->IsOpen(); },
                     [&AWindow] {
                         if (!AWindow) return;
                         AWindow->CloseIt();
                         AWindow.reset();
                     },
                     [this, &AWindow] {
                         if (AWindow) AWindow->SetLanguage(UserLanguage());
                     },
                     [&AWindow]() -> TFormCustomView* {
                         return AWindow && AWindow->IsOpen() ? AWindow->View() : nullptr;
                     },
                     [&AWindow] { return !AWindow || AWindow->GivesWay(); }});
    }
    // A message of the screen: on the line window as well while one is open, where the
    // user is working.
    void ShowMessage(const QString& AText);
    // What this screen lends a line window: itself, its pages (disabled while a line is
    // edited), the totals and lines shown again after each line, and the lines taking
    // the focus back when the line window closes.
    TDocumentLinesHost LinesHost();
    // After the line form changed the edited lines: the totals and the lines again.
    void LinesChanged();

    // The list's current document becomes the shown one.
    void SyncListGrid();
    void OnClick_First();
    void OnClick_Prior();
    void OnClick_Next();
    void OnClick_Last();
    void OnClick_Refresh();
    void OnClick_Clone();
    void OnClick_BtnGoSearch();
    void OnClick_BtnGoEdition();
    void OnClick_BtnQuickNew();

    // The shown document's previous states, oldest first: one tree item per record of
    // ListStates, holding the record's position.
    void PreviousStates_RefreshTreeView();
    QTreeWidgetItem* PreviousStates_InsertTreeViewItem(TDocumentStateOrm& AState, int APosition);
    void PreviousStates_DoApplyStyleTreeNodes(QTreeWidgetItem& AItem);
    const std::vector<std::unique_ptr<TDocumentStateOrm>>& ListStates() const { return FListStates; }
    // The menu of the states the shown document may move to, beside BtnNextState.
    void OnClick_NextState();
    // Moves the shown document to ANewState as the logged user, then shows it again.
    void OnClick_ChangeState(const QString& ANewState);
    // The convert menu, its entries enabled once their targets registered them.
    void OnClick_Convert();
    // The conversion of the convert menu's entry AIndex on the shown document.
    void RunConversion(int AIndex);
    // The list of the printable documents, or the user's default document printed at
    // once, as the user's configuration says.
    void OnClick_Print();
    void DocumentsDesign();
    TReportingController* DocumsList() const { return FDocums.get(); }
    TReportingController* DocumsDesign() const { return FDocumDesign.get(); }

protected:
    // A conversion on the convert menu and the name of its entry. A kind's own command
    // has no conversion: its text, whether it is usable now, and what it runs on the
    // shown document.
    struct TConversionCommand {
        QString ItemName;
        std::unique_ptr<TDocumentConversion> Conversion;
        QString Text = {};
        std::function<bool()> Available = {};
        std::function<void()> Run = {};
    };
    // The kind's conversions in menu order; none hides the convert button.
    virtual std::vector<TConversionCommand> ConversionCommands() { return {}; }

    // The kind's model operations.
    virtual std::unique_ptr<THeaderOrm> NewDocument() const = 0;
    virtual TCustomDocumentsModel& DocumentModel() const = 0;
    // Runs the free-text search and answers the reopened list (identifier first).
    virtual TQuery& SearchList(const QString& AText) = 0;
    virtual QList<TDocumentColumn> ListColumns() const = 0;
    virtual void LoadDocument(const QString& AId, THeaderOrm& ADocument) = 0;
    virtual void LoadLines(const QString& AId, THeaderOrm& ADocument) = 0;
    virtual void SetDefaultValues(THeaderOrm& ADocument) = 0;
    virtual bool BusinessRulesValidate(THeaderOrm& ADocument) = 0;
    // Saves header, lines and number; the message to show about the number, or empty.
    virtual QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) = 0;
    virtual void DeleteDocument(const QString& AId) = 0;
    // Whether a stored document has that identifier.
    virtual bool DocumentExists(const QString& AId) = 0;
    // The first table whose rows refer to the document; empty when none does.
    virtual QString ReferencingTable(const QString& AId);
    // Why the kind keeps the document from being deleted, beside the rights and the
    // referencing tables; empty when nothing does.
    virtual QString DeleteRefusal(const QString& AId) { return {}; }
    // Why the shown document is not to be printed now, told in a box; empty when it may be.
    virtual QString PrintRefusal(const QString& AId) { return {}; }
    // Why the stored document may not move from AFrom to ATo now, told in a box; empty when
    // it may.
    virtual QString StateChangeRefusal(const QString& AId, const QString& AFrom, const QString& ATo) {
        return {};
    }
    // A clone, with its new identifier, number, date and state, before its edit begins.
    virtual void CloneTaken(THeaderOrm& ADocument) {}
    virtual void CloneFiles(const QString& AOrigin, const QString& ADestiny) = 0;
    virtual void SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) = 0;
    virtual std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) = 0;

    // The kind's screen.
    virtual TDocumentView* NewView() const { return new TDocumentView; }
    virtual QString Caption() const = 0;
    // Builds the header editors into the view, registers their modes and binds them.
    virtual void RegisterHeader() = 0;
    virtual void SetKindTexts() = 0;
    virtual void FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const = 0;
    virtual void FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const;
    // The headings over the lines' columns, one per text FillLine sets, in the user's language;
    // none where the screen has a header of its own.
    virtual QStringList LineHeadings() const;
    // The name a user knows a line's column by, in his language; empty for a column he
    // does not type.
    virtual QString LineFieldCaption(const QString& AField) const;
    // After the editors took a document's values (none: emptied).
    virtual void HeaderShown(const THeaderOrm* ADocument) {}
    // An edit began (the header is in edit or insert state), or ended.
    virtual void EditStarted(TEditState AState, bool AReferenced) {}
    virtual void EditEnded() {}
    // A new document (not a clone) is being edited.
    virtual void NewStarted() {}
    // The code editor of the customer or supplier: locked while a later document refers
    // to the edited one; and the editors that take the focus.
    virtual QWidget* PartyEditor() const { return nullptr; }
    virtual QWidget* ReferencedFocus() const { return nullptr; }
    virtual QWidget* NumberEditor() const { return nullptr; }
    // The button that chooses the series: usable for a new document, not for a stored one.
    virtual QWidget* SeriesButton() const { return nullptr; }
    // Asks whether to delete the shown document; AConfirmed deletes it (and does nothing
    // once the screen left that document or view mode).
    virtual void ConfirmDelete(const std::function<void()>& AConfirmed);
    // After a delete that left rows in the list: true stays on the current page, false
    // goes to the search page.
    virtual bool KeepsPageAfterDelete() const { return false; }
    // The word that fills the duplicate-key message.
    virtual QString CodeLabel() const;
    // The lists of the sales-document filter; none: the list has no order-by and filter
    // panels. The filter applied goes to SetListFilter; the list's date column orders it.
    virtual TFilterDocsSlsLookups* FilterLookups() const { return nullptr; }
    // Whether the list has its order-by panel: with the filter, or alone.
    virtual bool HasOrderPanel() const { return FilterLookups() != nullptr; }
    // The party the order-by panel orders by: the supplier on the purchase lists.
    virtual TOrderByParty OrderParty() const;
    // The marks the list's order lights on the card and the grid; none: nothing lit.
    virtual QList<TOrderMark> OrderMarks() const { return {}; }
    // The card's marks of a party's document, the grid left unlit: series and number, the
    // party, the state and the date; ordered by number the card lights none.
    QList<TOrderMark> CardOrderMarks(const QString& APartyColumn) const;
    // What the filter panel offers: the sales documents' fifteen criteria, the purchase
    // documents' on the purchase lists.
    virtual const TFilterPanelItems& FilterItems() const;
    virtual void SetListFilter(std::unique_ptr<TFilterDocsOrm> AFilter) {}
    virtual QString DateColumn() const { return {}; }
    // The screen of the kind's series, picked from the filter; none: its picker stays disabled.
    virtual QString SeriesScreen() const { return {}; }
    // Whether printing at once takes the design and copies of the shown document's series
    // (CD_REPORT, NCOPIES) before the user's default.
    virtual bool PrintsWithSeriesDesign() const { return false; }
    // A kind only browsed here: New, Modify, Delete and Clone hidden (their keys inert), the
    // attached files only viewed and exported.
    virtual bool BrowseOnly() const { return false; }
    // Closes and releases the line window, shown or not.
    void CloseLineForm();
    // The one window of created documents, reused when open, given that document.
    void ShowTargetDocument(const TIdDocument& ADocument);
    // The screen of that class as a picker standing on the key (none: on its first row);
    // APicked takes its answer, never once this screen is gone. Shift opens a new one.
    void OpenPickerScreen(const QString& AClass, const QString& AKeyField, const QString& AKey,
                          std::function<void(TCustomOrm*)> APicked);

    // The line window for the edited or the shown document (one made for the other is
    // dropped first, AMake(document, editing) makes it); none when nothing may be opened.
    template <class TWindow, class TMake>
    TWindow* LineWindowFor(std::unique_ptr<TWindow>& AWindow, TLineFormAction AAction, TMake AMake) {
        const bool editing = EditDocument() != nullptr;
        THeaderOrm* document = Displayed();
        if (!document || (!editing && AAction != TLineFormAction::lfShow)) return nullptr;
        if (AWindow && AWindow->DocumentEditing() != editing) {
            AWindow->CloseIt();
            AWindow.reset();
        }
        if (!AWindow) AWindow = AMake(*document, editing);
        return AWindow.get();
    }
    // The line form's action on the line at that index.
    static void RunLineAction(TDocumentLinesController& AWindow, TLineFormAction AAction, int ALine);

    // A header editor bound to the field at that cell of the header.
    QLineEdit* AddHeaderEdit(const QString& ALabel, const QString& AName, const QString& AField, int ARow,
                             int AColumn, TMode AMode, TValidations AValidations = {});
    // The series editor with its button in one cell of the header; the button chooses the series.
    QPushButton* AddSeriesCell(QLineEdit* ASeries);
    // The card with the party's code and name beside the number, date and totals.
    void FillPartyCard(TDocumentCard& ACard, const THeaderOrm& ADocument, const QString& APartyCode,
                       const QString& APartyName) const;

    void Bind(QWidget* AEditor, const QString& AField) { FBindings.push_back({AEditor, AField}); }
    // Shown but never read back (computed or chosen through a list).
    void BindShown(QWidget* AEditor, const QString& AField) { FShown.push_back({AEditor, AField}); }
    // The edited header takes the editors' values, AChange runs on it, the totals are
    // computed and the editors show the header again. Nothing outside edit mode.
    void ChangeHeader(const std::function<void(THeaderOrm& AHeader)>& AChange);
    // The host of the header's lookups: a code chosen goes into the displayed document's
    // column through ChangeHeader unless ATakes took it (true); refusals show in the
    // screen's message line.
    TPartyLookups::THost
    HeaderLookupHost(std::function<bool(const QString& AColumn, const QString& ACode)> ATakes = {});
    // The editors show the displayed document.
    void ShowHeader();
    void ShowDatesAsShown(const THeaderOrm& ADocument);
    void ApplyTexts(const TControlText* ATexts, size_t ACount);
    QString Text(const char* AEnglish, const char* ASpanish) const;

    TFormModuleView* CreateModuleView() final;
    void RegisterControls() final;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override { return FShowDocument.get(); }
    void LinkedWindowGone() override;
    // Documents of that module were made or moved here: every other open list of them is
    // read again (this one is read by whoever changed them).
    void AnnounceDocuments(TAppModule AModule);
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;

    // Enter on the list opens the document it stands on (when no caller waits for a pick).
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

private:
    void WireView(TDocumentView& AView);
    void BuildSearchPanels(TDocumentView& AView);
    void SearchAgain();
    // The order radio buttons with their columns, in the order the saved layout tests them.
    QList<QPair<QRadioButton*, QString>> OrderChoices() const;
    void SelectRow(int ARow);
    void MoveTo(int ARow, bool ATowardsEnd);
    int CurrentRow() const;
    void ShowDocumentDetails();
    void ApplyRights();
    void RefreshLines();
    void RefreshFiles();
    TAttachmentStore FilesStore();
    void StartEdit(std::unique_ptr<THeaderOrm> ADocument, TEditState AState, bool AReferenced);
    void EndEdit();
    bool RefuseWhenEmpty();
    // False, with the reason in the message line, when the workflow forbids it.
    bool Allowed(TWFAction AAction);
    bool AcceptChecks();
    void CloneConfirmed();
    void DeleteConfirmed(const QString& AId);
    bool LineFormOpen() const;
    void OpenLineForm(TLineFormAction AAction, int ALine);
    void DeleteLine(int ALine);
    void SearchStandingOn(const QString& AText, const QString& AId);
    // Another screen of this program made or changed documents of this kind.
    void ListChangedElsewhere();
    // The grid on the document's row (read again from the database when asked, as after a
    // save); false when the list's search or filter leaves it out.
    bool StandOn(const QString& AId, bool AReadAgain);
    void ShowOutsideTheList(const QString& AId);
    // A document is shown: the list's current one, or one the list leaves out.
    bool HasShownDocument() const { return FShowDocument && (FRows->rowCount() > 0 || FShownOutsideList); }
    // The card and the grid light the mark of the list's order.
    void LightOrderMarks();
    void ShowStoredStateAfter(const QString& ARefusal);
    QStringList LineEntries() const;
    QString ReportsGroup() const;
    QString DocumsGroup() const;
    // What the printed file names after the layout: the shown document's series and number.
    QString PrintedTitle() const;
    void OpenReports(std::unique_ptr<TReportingController>& AController, const QString& AGroup, bool ADesign,
                     const QString& ACaption, int ADocumentCopies = 0);
    void RegisterDocumentCommands();
    void SetDocumentCommandTexts();
    static bool CommandAvailable(const TConversionCommand& ACommand);
    void PrintDirectly(const QString& AReport, int ACopies);
    // The datasets of the printed documents, on the shown document.
    TDocumentReportsModel& PrintedDocumentModel();

    const TDocumentKind& FKind;
    TAppModule FModule;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    std::unique_ptr<TSeriesController> FSeries;
    TDocumentListModel* FRows = nullptr;
    std::unique_ptr<THeaderOrm> FShowDocument;
    std::unique_ptr<THeaderOrm> FEditDocument;
    std::unique_ptr<TDocumentLinesEditing> FLinesEditing;
    TEditState FDocState = TEditState::esNone;
    bool FSerialModified = false;
    QString FOriginId;
    std::vector<TEditorBinding> FBindings;
    std::vector<TEditorBinding> FShown;
    TLineFormSeam FLineForm;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
    std::unique_ptr<TReportingController> FDocums;
    std::unique_ptr<TReportingController> FDocumDesign;
    std::unique_ptr<TDocumentReportsModel> FPrintedDocument;
    std::vector<std::unique_ptr<TDocumentStateOrm>> FListStates;
    std::vector<TConversionCommand> FConversions;
    QHash<QString, bool> FDeleteAllowed; // by state, read once per search
    // The shown document's states and files, kept for the screen's life.
    std::unique_ptr<TQuery> FStatesQuery;
    std::unique_ptr<TQuery> FFilesQuery;
    QString FShownState;
    bool FShownOutsideList = false;
    // While set, the lines stay drawn as they are: the saved document's own are drawn
    // next, over the rows already shown.
    bool FLinesHeld = false;
    int FLinesDrawn = 0; // times the lines were drawn
    TOrderByDocsSlsPanel* FOrderByPanel = nullptr;
    TFilterDocsSlsPanel* FFilterPanel = nullptr;
    bool FApplyingLayout = false;
    bool FAnnouncing = false;
    // Another screen changed documents of this kind while one was edited: the list is
    // read again once the edit ends.
    bool FListStale = false;
};
