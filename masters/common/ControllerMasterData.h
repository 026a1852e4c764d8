#pragma once

#include "BoundEditors.h"
#include "Corvelan.ModuleController.h"
#include "Corvelan.OwnMessages.h"
#include "MasterListRows.h"
#include "ModelMasterData.h"
#include "ViewMasterData.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class TReportingController;

// Opens a screen's report list (or, ADesign, its designer) over its model, the screen's
// pages disabled until the window reports back; refused with a message while another
// report window is open. AController holds the window until then. ADocumentCopies above 0:
// the list serves printed documents and starts with that many copies; EnterpriseCopies: it
// serves printed documents and starts with the enterprise's default number of copies
// (NCOPIES_DEFAULT). AClosed runs once the window reported back.
inline constexpr int EnterpriseCopies = -1;
void OpenModuleReports(TSetup& ASetup, TDBCustomModel& AModel, const QString& AModuleName,
                       TFormModuleView& AView, std::unique_ptr<TReportingController>& AController,
                       bool ADesign, const QString& ACaption, int ADocumentCopies = 0,
                       std::function<void()> AClosed = {});
// The same for any window: AView shows the refusal, ARoot is disabled while the
// reporting window is open.
void OpenModuleReports(TSetup& ASetup, TDBCustomModel& AModel, const QString& AModuleName,
                       TFormCustomView& AView, QWidget& ARoot,
                       std::unique_ptr<TReportingController>& AController, bool ADesign,
                       const QString& ACaption, int ADocumentCopies = 0, std::function<void()> AClosed = {});

// What a master-data screen is doing with its record.
enum class TEditState { esNone, esEdit, esAppend };

// The common list-and-edit screen of the master data, worked out once: the list of
// styled rows searched by typing and sorted by the row captions, the record shown on
// the edit page, New, Clone, Modify, Accept, Cancel and Delete with the duplicate-key
// and reference checks, navigation, picker mode with Locate, the report list and
// designer, the saved layout, and messages 1 and 2. A screen gives its model, its row
// style, its editors and texts, and the differences it has (hooks below).
class TMasterDataController : public TModuleController {
    Q_OBJECT

public:
    TMasterDataController(TSetup& ASetup, TAppModule AModule, TAppGroup AGroup);
    ~TMasterDataController() override;

    // Selects the row of the code: false, with a message, while editing or when no row has it.
    bool LocateCode(const QString& ACode) override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TMasterDataView* MasterView() const { return static_cast<TMasterDataView*>(View()); }
    TMasterDataModel& MasterModel() const { return *FModel; }
    TEditState State() const { return FState; }
    TCustomOrm* ShowItem() const { return FShowItem; }
    TCustomOrm* EditItem() const { return FEditItem.get(); }
    // The rows of the list, every one of them read.
    int ListCount() const;
    int SelectedRow() const;
    // The list's row widget filled for a row, as the list draws it.
    TMasterRowWidget& RowWidget(int ARow) const;
    TReportingController* ReportList() const { return FReportList.get(); }
    TReportingController* ReportDesign() const { return FReportDesign.get(); }
    // The row of that code in the list; -1 when none.
    int RowOfCode(const QString& ACode) const;
    // While editing, puts the code into the catalogue of that column, its list read again
    // first so a code added meanwhile in the catalogue's screen shows.
    void SetCatalogueCode(const QString& AColumn, const QString& ACode);

protected:
    // A catalogue on the edit page: it takes a pick from its screen (opened by class name;
    // the button stays disabled while no such screen is registered), a dropped record of its
    // class and Delete to clear it while editing; its list is read again when its screen
    // changes a row.
    struct TCatalogueLookup {
        QString Column;
        QString DescriptionField;
        TQuery* List = nullptr;
        std::function<void()> Refresh;
        QString RecordClass;
        QString PickerClass;
        TAppModule Module;
        TCatalogueRow* Row = nullptr;
    };

    void SetModel(std::unique_ptr<TMasterDataModel> AModel) { FModel = std::move(AModel); }
    // Registers, binds, fills and wires the catalogues; called from RegisterEditors.
    void AddCatalogueLookups(std::vector<TCatalogueLookup> ALookups);
    // After every mode change: the buttons of catalogues without a registered screen.
    void DisableUnregisteredPickers();
    // The edit page holds a record being edited.
    bool Editing() const;

    // The screen's form, its editors and texts.
    virtual TMasterDataView* CreateMasterView() = 0;
    virtual TMasterRowStyle RowStyle() const = 0;
    // Registers the editors with ModeListAdd (the code editor first) and binds them.
    virtual void RegisterEditors() = 0;
    virtual QString Caption() const = 0;
    // The report windows' caption; the screen's caption by default.
    virtual QString ReportCaption() const { return Caption(); }
    virtual void SetLabelTexts() = 0;
    // The label of a sort column for "Order by %s".
    virtual QString OrderLabel(const QString& AField) const = 0;
    // The message line after ordering by a field: "Order by" and its label by default.
    virtual QString OrderMessage(const QString& AField) const;
    // Fills a row's texts; the base sets every value line from its field's plain text.
    virtual void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const;
    virtual QWidget* CodeEditor() const = 0;
    // Focused when the code may not change.
    virtual QWidget* DescriptionEditor() const = 0;

    // Hooks of the screens that do more.
    virtual void Cloned(const TCustomOrm& AOrigin) {}
    // Saves the edited record: the model's Update or Insert.
    virtual void Save(TCustomOrm& AEdited, TEditState AState);
    virtual void Cancelled() {}
    // Why a code in use is not deleted, naming the first table that uses it.
    virtual QString ReferencedMessage(const QString& ACode, const QString& ATable) const;
    virtual QString DeleteQuestion() const;
    // The buttons of the delete question, the second the default; OK and Cancel by default.
    virtual TMsgButtons DeleteQuestionButtons() const;
    // Non-empty: a failed delete is raised again as a database failure with this text (it
    // reaches the application-wide handler); empty: the failure is shown in the message line.
    virtual QString DeleteFailureText() const { return {}; }
    // Whether Clone with nothing shown says the table is empty; otherwise it does nothing.
    virtual bool CloneReportsEmptyTable() const { return true; }
    // The record class a row dragged out of the list carries; empty: rows are not dragged.
    virtual QString DragClass() const { return {}; }
    // The base Save, with a refusal of the model (insert, update, lost row or a plain failure)
    // shown in the message line and the edit kept open (silent abort).
    void SaveShowingRefusal(TCustomOrm& AEdited, TEditState AState);
    // After the editors took a record's values (the shown one, an edited one or none).
    virtual void RecordShown(const TCustomOrm* ARecord) {}
    // Save failures are shown on the message line and the edit stays open, as
    // SaveShowingRefusal shows them. Otherwise they reach the issue report.
    virtual bool ShowsSaveFailures() const { return false; }
    // What the message line says when the list cannot be read again after a stored
    // change (the change itself stays stored).
    virtual QString RefreshFailureText(const QString& AFailure) const;
    // While the form is shown, the application's report-design command designs its list.
    virtual bool TakesReportDesignCommand() const { return false; }

    void Bind(QWidget* AEditor, const QString& AField) { FBindings.push_back({AEditor, AField}); }
    // A check box whose column stays null until the user clicks it (shown unticked);
    // each click then writes "Y" or "N".
    void BindNullable(QCheckBox* ABox, const QString& AField);
    // The record's values into the editors; none empties them.
    void ShowRecord(const TCustomOrm* ARecord);
    void ReadEdits(TCustomOrm& ARecord) const;

    TFormModuleView* CreateModuleView() final;
    void RegisterControls() final;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override { return FShowItem; }
    void LinkedWindowGone() override { ForgetLinkedWindow(); }

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;
    void OnClick_Clone();
    void OnClick_Refresh();
    void OpenReportWindow(bool ADesign) override;
    void OnClick_BtnQuickNew();
    void OrderBy(const QString& AField);
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void WireView(TMasterDataView& AView);
    void ShowStoredStateAfter(const QString& ARefusal);
    void RefreshTreeView();
    void SelectRow(int ARow);
    void SelectCode(const QString& ACode);
    void SyncTreeView();
    void StartEditing(std::unique_ptr<TCustomOrm> AItem, TEditState AState, bool ACodeEditable);
    void EndEditing();
    bool ValidateEdited();
    // A required bound column left null: its editor takes the focus, "Mandatory field.".
    bool RequiredFieldsFilled();
    // Saves the edited record; false when a shown failure keeps the edit open.
    bool StoreEdited();
    // Runs a store; a refusal is shown in the message line and gives false.
    bool StoreShowingRefusal(const std::function<void()>& AStore);
    // Rebuilds the list after a stored change; a failure is told as the list's.
    void RefreshAfterChange(const std::function<void()>& ARefresh);
    void DeleteConfirmed(const QString& ACode);
    QString ShownCode() const;
    bool RefuseWhenEmpty();
    void WireCatalogue(const TCatalogueLookup& ACatalogue);
    void RefreshCatalogue(const TCatalogueLookup& ACatalogue);
    void OpenCataloguePicker(const TCatalogueLookup& ACatalogue);

    std::unique_ptr<TMasterDataModel> FModel;
    // Reads up to ARows more rows of the list into the grid; every row left for a negative count.
    void FetchRows(int ARows) const;
    // Reads rows until the list holds ACount of them or none is left.
    void ReadRowsUpTo(int ACount) const;

    mutable TMasterListRows FListItems;
    QPointer<TMasterListModel> FRows;
    TMasterRowDelegate* FDelegate = nullptr;
    TCustomOrm* FShowItem = nullptr;
    std::unique_ptr<TCustomOrm> FEditItem;
    QString FOriginalCode;
    TEditState FState = TEditState::esNone;
    std::vector<TEditorBinding> FBindings;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
    TAppModule FModule;
    bool FTookDesignCommand = false;
    std::vector<TCatalogueLookup> FCatalogues;
};
