#include "Corvelan.Validations.h"

#include "Corvelan.Exceptions.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool IsTextEditor(const QObject* component) {
    return qobject_cast<const QTextEdit*>(component) || qobject_cast<const QPlainTextEdit*>(component);
}

QString PlainText(const QObject* component) {
    if (auto* edit = qobject_cast<const QTextEdit*>(component)) return edit->toPlainText();
    return qobject_cast<const QPlainTextEdit*>(component)->toPlainText();
}

bool HasLengthCheckPending(const QObject* component) {
    return qobject_cast<const QComboBox*>(component) || IsTextEditor(component) ||
           qobject_cast<const QCheckBox*>(component) || qobject_cast<const QListView*>(component);
}

bool IsEmptyDate(const QDateTimeEdit* edit) {
    return !edit->specialValueText().isEmpty() && edit->dateTime() == edit->minimumDateTime();
}

// Trimmed length of a QLineEdit's text; other kinds raise the "still not developed" failure.
int TrimmedLength(const QObject* component, const char* check) {
    if (auto* edit = qobject_cast<const QLineEdit*>(component))
        return static_cast<int>(edit->text().trimmed().length());
    const QString kind = HasLengthCheckPending(component)
                             ? QString::fromLatin1(component->metaObject()->className())
                             : QStringLiteral("\"THIS COMPONENT\"");
    throw Exception(
        QStringLiteral("Validation of %1 %2, still not developed.").arg(kind, QLatin1String(check)));
}

} // namespace

bool TValidationFunctions::IsEmpty(const QObject* prmComponent) {
    if (auto* edit = qobject_cast<const QLineEdit*>(prmComponent)) return edit->text().trimmed().isEmpty();
    if (auto* date = qobject_cast<const QDateTimeEdit*>(prmComponent)) return IsEmptyDate(date);
    if (auto* combo = qobject_cast<const QComboBox*>(prmComponent)) return combo->currentIndex() < 0;
    if (IsTextEditor(prmComponent)) return PlainText(prmComponent).isEmpty();
    if (qobject_cast<const QCheckBox*>(prmComponent)) return false;
    if (auto* list = qobject_cast<const QListView*>(prmComponent))
        return !list->model() || list->model()->rowCount(list->rootIndex()) == 0;
    throw Exception(QStringLiteral("Validation of \"THIS COMPONENT\" IsEmpty, still not developed."));
}

bool TValidationFunctions::MaxLength(const QObject* prmComponent, int Value) {
    return TrimmedLength(prmComponent, "MaxLength") > Value;
}

bool TValidationFunctions::MinLength(const QObject* prmComponent, int Value) {
    return TrimmedLength(prmComponent, "MinLength") < Value;
}
