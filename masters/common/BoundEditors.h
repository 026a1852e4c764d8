#pragma once

#include <QString>

#include <vector>

class QWidget;
class TCustomOrm;
class TFormCustomView;

// An editor of the edit page and the column it shows: a line edit (the column's edit
// text), a check box ("Y" ticked), a combo box (the entry whose data is the value) or
// any other widget through its user property, as text (empty is null).
struct TEditorBinding {
    QWidget* Editor = nullptr;
    QString Field;
};

// The record's values into the bound editors (none empties them), and back. AAsShown puts
// the display text (the display formats) into line edits, for values that are not edited.
void ShowBoundRecord(const std::vector<TEditorBinding>& ABindings, const TCustomOrm* ARecord,
                     bool AAsShown = false);
void ReadBoundEdits(const std::vector<TEditorBinding>& ABindings, TCustomOrm& ARecord);
// The same; a typed text that does not read as the column's number or date is refused on
// the form (AForm.RefuseTypedValue) and stays typed: false, the record as far as read.
bool ReadBoundEdits(const std::vector<TEditorBinding>& ABindings, TCustomOrm& ARecord,
                    TFormCustomView& AForm);
// The caption beside the editor bound to the column (EditorCaption); empty without one.
QString BoundCaption(const std::vector<TEditorBinding>& ABindings, const QString& AField);
// A bound line edit takes no more characters than its text column (in ARecord) holds.
void LimitBoundLengths(const std::vector<TEditorBinding>& ABindings, const TCustomOrm& ARecord);

// Where a check box bound with BindNullable keeps whether it still shows a null value.
inline constexpr char NullUntilClicked[] = "NullUntilClicked";
