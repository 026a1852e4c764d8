#pragma once

#include "Corvelan.MemTable.h"
#include "Corvelan.ProgressMonitor.h"

#include <QString>

#include <functional>
#include <optional>

class TCustomOrm;

// How a pass over the list ended: the rows it went through, and whether the user
// stopped it first.
struct TBulkPassResult {
    int Rows = 0;
    bool Cancelled = false;
};

// The checks of a copy template, in the order they are made.
enum class TTemplateCheck { Valid, NotSpecified, Empty, HasBlank, NotValid };

// Where a text is added to a column's text.
enum class TTextEnd { Beginning, End };

// The list actions every bulk screen shares, on its result table. Each pass is one
// update of the table (the grid repaints once) and leaves the cursor on the first row,
// also when it fails or is cancelled; marks only choose rows to drop from the list.
class TBulkListActions {
public:
    // The placeholder answer of the text prompts: returned unchanged, nothing was given.
    static const QString Specify;

    explicit TBulkListActions(TMemTable& ATable) : FTable(ATable) {}

    // Every pass then reads a cancel before each row and steps the progress once per row,
    // naming the row by its value in AStepColumn (-1: no name). Not owned; null for none.
    void SetProgress(TCancellableProgress* AProgress, int AStepColumn = -1);

    // Every row copied into ACopy, changed by AChange and written back; the copy's own
    // flags (WAS_MODIFIED) are what the row keeps. A change that fails inside a row still
    // writes that row back before the failure ends the pass.
    TBulkPassResult RowPass(TCustomOrm& ACopy, const std::function<void(TCustomOrm&)>& AChange);
    // The mark column "Y" in every row, "N", or swapped ("N" where it is anything but
    // "N", "Y" where it is "N"). Each row written counts as a change of the list.
    TBulkPassResult CheckAll(int AColumn);
    TBulkPassResult UncheckAll(int AColumn);
    TBulkPassResult ToggleChecks(int AColumn);
    // Drops from the list (not from the database) every row whose flag is "Y": the marked
    // rows, or those that existed before.
    TBulkPassResult RemoveFlagged(int AColumn);

    // The text rules of the value changes. Replace: when the upper-cased text holds the
    // upper-cased AOld, every occurrence of the upper-cased AOld, matched in exact case,
    // becomes the upper-cased ANew, and the row is to be flagged (a text holding it only
    // in another case is flagged unchanged); none for a text without it. An empty ANew
    // removes every occurrence.
    static std::optional<QString> ReplaceEvery(const QString& AText, const QString& AOld,
                                               const QString& ANew);
    static QString AddText(const QString& AText, const QString& AAdded, TTextEnd AEnd);
    // The position typed, compared upper-cased with the two texts of the user's language.
    static std::optional<TTextEnd> ReadTextEnd(const QString& ATyped, const QString& ABeginning,
                                               const QString& AFinal);

    // Copy templates of a code of AWidth characters: "?" keeps the old code's character
    // at that place, any other character replaces it. The placeholder is all "?"; a
    // template longer than the code is not valid.
    static QString TemplatePlaceholder(int AWidth);
    static TTemplateCheck CheckTemplate(const QString& ATemplate, int AWidth);
    static QString CodeFromTemplate(const QString& ACode, const QString& ATemplate, int AWidth);

    // A prompt's answer: none when cancelled or when the placeholder came back unchanged.
    static std::optional<QString> GivenAnswer(bool AAccepted, const QString& AAnswer);

private:
    // ARow is called on the current row and answers whether the pass moves on (false
    // when it removed the row, the next one being current already).
    TBulkPassResult Pass(const std::function<bool()>& ARow);
    TBulkPassResult WriteMarks(int AColumn, const std::function<QString(const QString&)>& AMark);

    TMemTable& FTable;
    TCancellableProgress* FProgress = nullptr;
    int FStepColumn = -1;
};
