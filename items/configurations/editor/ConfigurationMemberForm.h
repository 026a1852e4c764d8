#pragma once

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

struct TConfigurationsHost;
class QObject;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class TConfigMemberOrm;
class TConfigurationDeployTree;
class TConfigurationMemberEdit;
class TConfiguredItem;

// The member of the selected row on the formula form: its values and scripts, the layout
// and grain choices, the dimension controls placed by the layout and hidden by the
// component's kind, the layout wizard and help, and the refusals of what cannot be stored.
class TConfigurationMemberForm {
public:
    TConfigurationMemberForm(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                             TConfigurationMemberEdit& AEdit, TConfigurationDeployTree& ATree);
    ~TConfigurationMemberForm();

    // The form's edits, marks and bars bound to the member's fields; the selection, the
    // layout and grain choices, the wizard, the help and the scripts' tools wired (search,
    // highlight, bookmark, load from file and redo do nothing).
    void Attach();
    // The deploy tree rebuilt from the configured item's members, the first row shown.
    void ShowRows();

    // The selected row's member on the form; with no rows, nothing.
    void ShowSelected();
    // Another row selected in view mode: its member shown, and drawn when auto drawing is on.
    void FollowSelection();
    // No row selected and no member shown.
    void ShowNone();
    // The member's values beside the bound edits; the edited copy's while editing.
    void ShowValues();

    // The edit of a copy of the shown member, with the window in edit mode; nothing without
    // a first-level row selected.
    bool Begin();
    // The copy dropped, the row's member shown again in view mode.
    void Drop();
    // What the form holds into the edited copy, its calculation run and shown again.
    void TakeForm();
    // The form's edits written into the edited copy.
    void Submit();
    // The edited copy evaluated, in the member's place in the list, on the row and shown.
    void EvaluateEdited();
    // The copy in the shown member's place; the old member goes once its row shows the copy.
    void ReplaceShown(std::unique_ptr<TConfigMemberOrm> ACopy);
    // The scripts as typed into the edited copy.
    void TakeScripts();
    // True, with the reason shown and the place of the fault focused, when a script of the
    // edited copy does not compile or a formula does not evaluate within the configured item.
    bool RefuseInvalidScript(bool AFinal);
    bool RefuseInvalidFormula();

    // The dimension controls in the slots of the layout and grain; '#' for either leaves them.
    void PlaceDimensions(QChar ALayout, QChar AOrientation);
    void HideInapplicable(const TConfigMemberOrm& AMember);
    void ChooseLayout(QObject* ARadio);
    void ChooseOrientation(QObject* ARadio);
    void RunLayoutWizard();
    void OpenLayoutHelp();
    // Enter in an edit of the formulas evaluates the edited copy; true when taken.
    bool Enter(QWidget* AFocused);

private:
    void AttachScriptTools(const QList<QToolButton*>& ATools, QPlainTextEdit* AMemo);
    void SaveScript(QPlainTextEdit* AMemo);
    void Clear();
    void BindShown();
    QList<QWidget*> DimensionControls(const QString& AAxis) const;

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    TConfigurationMemberEdit& FEdit;
    TConfigurationDeployTree& FTree;
    // Controls whose group does not apply to the shown member's kind.
    QSet<QWidget*> FInapplicable;
};
