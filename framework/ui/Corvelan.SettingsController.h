#pragma once

#include "Corvelan.ModuleController.h"

#include <QByteArray>

#include <memory>

class TBindDataSet;
class TFormSettingsView;

// The controller of a one-record settings screen (TFormSettingsView) over a table
// kept as a history. It shows the row in force; Modify edits a copy read afresh
// from the newest row, Accept validates and saves it as the screen decides (a new
// row) and shows the newest row again, Cancel drops the copy. The form cannot
// close while editing; message 2 sets the texts again.
//
// A screen overrides CreateSettingsView, NewRecord, ReadNewest, SaveEdited,
// RegisterControls (its controls and their bindings, in tab order) and
// SetIntlViewTexts (calling the base), and AfterSave when the save has effects
// beyond the table.
class TSettingsController : public TViewController {
    Q_OBJECT

public:
    explicit TSettingsController(TSetup& ASetup);
    ~TSettingsController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TFormSettingsView* SettingsView() const;
    // The record shown (null while the table is empty) and the copy being edited.
    const TCustomOrm* ShowItem() const { return FShowItem.get(); }
    const TCustomOrm* EditItem() const { return FEditItem.get(); }

protected:
    virtual TFormSettingsView* CreateSettingsView() = 0;
    // An empty record of the table.
    virtual std::unique_ptr<TCustomOrm> NewRecord() const = 0;
    // Copies the row in force into the record; false when the table is empty.
    virtual bool ReadNewest(TCustomOrm& ARecord) = 0;
    virtual void SaveEdited(const TCustomOrm& AEdited) = 0;
    virtual void AfterSave() {}
    // Called once Modify has put the copy on the form.
    virtual void EditStarted() {}
    // A last check of Accept after the form's validation; false keeps editing.
    virtual bool AcceptAllowed() { return true; }
    // Shown by Modify when the table holds no row.
    virtual QString TextTableIsEmpty() const;
    virtual void RegisterControls() {}
    // The buttons and the form's messages in the user's language.
    virtual void SetIntlViewTexts();

    TBindDataSet& DataSet() const { return *FDataSet; }
    // Shows the column in the control's property (its user property when empty).
    void Bind(QWidget* AControl, const QString& AColumn, const QByteArray& AProperty = {});
    // Shows the row in force.
    void SyncView();
    // The copy being edited, null in view mode.
    TCustomOrm* Editing() const { return FEditItem.get(); }
    // Sets a column of the copy (empty clears it) after taking what the controls
    // hold, and shows the copy again. Nothing in view mode.
    void SetEditedValue(const QString& AColumn, const QString& AValue);
    // Takes what the controls hold into the copy being edited.
    void SubmitControls();

    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();

private:
    void WireButtons();
    void Show(TCustomOrm* ARecord);

    std::unique_ptr<TBindDataSet> FDataSet;
    std::unique_ptr<TCustomOrm> FShowItem;
    std::unique_ptr<TCustomOrm> FEditItem;
};
