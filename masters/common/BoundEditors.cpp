#include "BoundEditors.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.TypedEntries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>

namespace {

const QString Yes = QStringLiteral("Y");

} // namespace

void ShowBoundRecord(const std::vector<TEditorBinding>& ABindings, const TCustomOrm* ARecord, bool AAsShown) {
    for (const TEditorBinding& binding : ABindings) {
        const TOrmField* field = ARecord ? &ARecord->Field(binding.Field) : nullptr;
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor))
            edit->setText(!field ? QString() : AAsShown ? field->DisplayText() : field->EditText());
        else if (auto* check = qobject_cast<QCheckBox*>(binding.Editor)) {
            check->setChecked(field && field->AsString() == Yes);
            if (check->property(NullUntilClicked).isValid())
                check->setProperty(NullUntilClicked, !field || field->IsNull());
        } else if (auto* combo = qobject_cast<QComboBox*>(binding.Editor))
            combo->setCurrentIndex(field && !field->IsNull() ? combo->findData(field->AsString()) : -1);
        else if (const QMetaProperty user = binding.Editor->metaObject()->userProperty(); user.isValid())
            user.write(binding.Editor, field ? field->AsString() : QString());
    }
}

QString BoundCaption(const std::vector<TEditorBinding>& ABindings, const QString& AField) {
    for (const TEditorBinding& binding : ABindings)
        if (binding.Field == AField) return EditorCaption(binding.Editor);
    return QString();
}

void ReadBoundEdits(const std::vector<TEditorBinding>& ABindings, TCustomOrm& ARecord) {
    for (const TEditorBinding& binding : ABindings) {
        TOrmField& field = ARecord.Field(binding.Field);
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor)) {
            const QString text = edit->text().trimmed();
            if (text.isEmpty())
                field.Clear();
            else
                field.SetEditText(text);
        } else if (auto* check = qobject_cast<QCheckBox*>(binding.Editor)) {
            if (check->property(NullUntilClicked).toBool())
                field.Clear();
            else
                field.SetAsString(check->isChecked() ? Yes : QStringLiteral("N"));
        } else if (auto* combo = qobject_cast<QComboBox*>(binding.Editor)) {
            if (combo->currentIndex() < 0)
                field.Clear();
            else
                field.SetAsString(combo->currentData().toString());
        } else if (const QMetaProperty user = binding.Editor->metaObject()->userProperty(); user.isValid()) {
            const QString value = user.read(binding.Editor).toString();
            if (value.isEmpty())
                field.Clear();
            else
                field.SetAsString(value);
        }
    }
}

bool ReadBoundEdits(const std::vector<TEditorBinding>& ABindings, TCustomOrm& ARecord,
                    TFormCustomView& AForm) {
    for (const TEditorBinding& binding : ABindings)
        try {
            ReadBoundEdits({binding}, ARecord);
        } catch (const EConvertError& refused) {
            AForm.RefuseTypedValue(binding.Editor, refused.Text(), refused.IsDate(), refused.MaxDecimals());
            return false;
        }
    return true;
}

void LimitBoundLengths(const std::vector<TEditorBinding>& ABindings, const TCustomOrm& ARecord) {
    for (const TEditorBinding& binding : ABindings) {
        const TOrmField& field = ARecord.Field(binding.Field);
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && field.Kind() == ftWideString)
            edit->setMaxLength(field.Size());
    }
}
