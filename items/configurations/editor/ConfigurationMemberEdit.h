#pragma once

#include "ORMConfigMember.h"

#include <QModelIndex>
#include <QString>

#include <memory>
#include <optional>

class TBindDataSet;
class TConfiguredItem;
class TConfigurationsTreeModel;
class TDisplayFormats;

// The member of the selected row and its edited copy. The shown member is bound to the
// form's dataset; an edit works on a copy, so that Cancel leaves the member as it was, and
// the copy evaluated takes the member's place in the item's list and on its row.
class TConfigurationMemberEdit {
public:
    TConfigurationMemberEdit(TConfiguredItem& AItem, TConfigurationsTreeModel& ATree,
                             const TDisplayFormats& AFormats);
    ~TConfigurationMemberEdit();
    TConfigurationMemberEdit(const TConfigurationMemberEdit&) = delete;
    TConfigurationMemberEdit& operator=(const TConfigurationMemberEdit&) = delete;

    // The form's dataset, with the member's fields.
    TBindDataSet& DataSet() const { return *FDataSet; }
    TConfigMemberOrm* Shown() const { return FShown; }
    TConfigMemberOrm* Edited() const { return FEdited.get(); }
    // The edited copy while there is one, else the shown member.
    const TConfigMemberOrm* Current() const { return FEdited ? FEdited.get() : FShown; }

    // The row's member is shown (marked selected, bound to the form) in place of the one before.
    void Show(const QModelIndex& ARow);
    // No member shown.
    void ShowNone();
    // The shown member bound to the form again.
    void BindShown();

    // A copy of the shown member becomes the edited one, bound to the form; false without one.
    bool Begin();
    // The edited copy is dropped.
    void Drop();
    // The edited copy's calculated values, after the form wrote into it.
    void Calculate();
    // An evaluated copy of the edited one, its formula error kept on it; none without an edit.
    std::unique_ptr<TConfigMemberOrm> EvaluatedCopy() const;

    struct TReplaced {
        // The member replaced, to be freed once its row shows the new one; none when the
        // shown member was not on the row.
        std::unique_ptr<TConfigMemberOrm> Old;
        bool WasBound = false;
    };
    // The copy takes the shown member's place in the item's list, on the row and as the
    // shown member, bound to the form when the old one was.
    TReplaced ReplaceShown(const QModelIndex& ARow, std::unique_ptr<TConfigMemberOrm> ACopy);
    // The edited copy, posted and let go of by the form, to take the shown member's place.
    std::unique_ptr<TConfigMemberOrm> TakeEdited();

    // Layout and grain of the edited copy; '#' for none.
    QChar Layout() const;
    QChar Orientation() const;
    // Whether the edited copy takes a layout or grain choice now.
    bool TakesChoices() const;
    // A letter of the layout, or none ("") for no layout and no grain.
    void SetLayout(const QString& ALetter);
    // 'H' or 'V'.
    void SetOrientation(QChar AOrientation);
    // The layout wizard: the dimension names of the layout and grain (their synonyms where
    // named) as the X and Y formulas, 19 as Z; false for no layout or grain.
    bool WriteWizardDimensions();

    // What Save checks and does before storing the edited copy.
    // Opacities of drawings that use none are 0, and shown so.
    void ZeroUnusedOpacities();
    // The scripts as typed; blank ones as none.
    void TakeScripts(const QString& AInitial, const QString& AFinal);
    // The synonyms the copy's formulas are read with; none leaves its own.
    void UseSynonyms(const TConfigMemberOrm::TSynonyms& ASynonyms);
    struct TScriptFault {
        int Line = 0;
        QString Text;
    };
    // The compiler's complaint about the initial or final script; none when it compiles.
    std::optional<TScriptFault> ScriptFault(bool AFinal) const;
    // The first formula that does not compile or evaluate within the configured item.
    std::optional<TFormulaFault> FormulaFault();
    // The copy evaluated against the item with its branch read again from the stored
    // rows; a branch naming the configured item is refused (thrown), as any failure, with
    // the branch left empty.
    void EvaluateWithBranch();

private:
    void ExpandEditedBranch();

    TConfiguredItem& FItem;
    TConfigurationsTreeModel& FTree;
    std::unique_ptr<TBindDataSet> FDataSet;
    TConfigMemberOrm* FShown = nullptr;
    std::unique_ptr<TConfigMemberOrm> FEdited;
};
