#pragma once

#include <QPersistentModelIndex>
#include <QString>

#include <memory>

struct TConfigurationsHost;
class QEvent;
class QMimeData;
class QObject;
class TConfigMemberOrm;
class TConfigurationDeployTree;
class TConfigurationMemberEdit;
class TConfigurationMemberForm;
class TConfigurationNewRows;
class TConfiguredItem;
class TItemOrm;

// The commands on the configured item's first-level rows: edit, save and cancel of the
// selected one, clone, delete, moves, copy and paste, the insertion of a component picked
// from the item list or dropped, and storing the rows with the question when another
// window stored them meanwhile.
class TConfigurationRowCommands {
public:
    TConfigurationRowCommands(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                              TConfigurationMemberEdit& AEdit, TConfigurationNewRows& ANewRows,
                              TConfigurationDeployTree& ATree, TConfigurationMemberForm& AForm);

    // The drop target, the buttons and the tree's pop-up menu wired.
    void Attach();

    void Modify();
    // Stores the edited copy unless its scripts or formulas cannot run; the edit stays
    // open on what is wrong.
    void Save();
    // Every answer ends the edit: a copy left behind in view mode could never be saved.
    void Cancel();
    void Clone();
    // The row and its member are taken now; the deletion runs once the click has been
    // handled (the button lives on the row it deletes).
    void Delete();
    void Move(int AStep);
    void Copy();
    void Paste();
    // Enables the paste entry while a copy is kept and a first-level row is selected.
    void UpdatePasteEntry();

    // Opens the item list to pick a component from.
    void PickComponent();
    // Appends a first-level member for the item, stores the rows and selects the new row;
    // refused with a message in edit mode.
    void Insert(const TItemOrm& AComponent);
    // Whether a dragged record may be dropped on ATarget: an item on the drop target.
    bool DragOver(QObject* ATarget, const QMimeData* AData) const;
    // True when the event was a drag or drop on the drop target, now handled.
    bool FilterDrop(QObject* AWatched, QEvent* AEvent);

    // Writes the first-level rows, in tree order, as the item's stored configuration, in
    // one transaction. False when nothing was written: in edit mode; on a failure (shown;
    // the stored rows and the tree stay as they were); or when the stored rows changed
    // since this editor read them and the user keeps them (Cancel) or reloads them (No:
    // the tree then shows the stored rows, new members).
    bool SaveChanges();

private:
    void DeleteRow(const QPersistentModelIndex& ARow, const TConfigMemberOrm* AMember);
    void Drop(QObject* ATarget, const QMimeData* AData);
    // Adds the member as the last first-level row, stores the rows and shows it.
    void Append(std::unique_ptr<TConfigMemberOrm> AMember);
    // The edited copy takes the shown member's place with its branch.
    void StoreEdited();
    // Tells the other screens that stored rows changed, once the handler has ended.
    void Announce();
    // The shown item again with its stored rows.
    void Reload();

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    TConfigurationMemberEdit& FEdit;
    TConfigurationNewRows& FNewRows;
    TConfigurationDeployTree& FTree;
    TConfigurationMemberForm& FForm;
};
