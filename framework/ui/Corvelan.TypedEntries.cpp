#include "Corvelan.TypedEntries.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace {

QString CaptionText(const QLabel& ALabel) {
    QString caption = ALabel.text();
    static const QRegularExpression colon(QStringLiteral(":$"));
    return caption.remove(u'&').trimmed().remove(colon).trimmed();
}

} // namespace

QString EditorCaption(const QWidget* AEditor) {
    if (!AEditor) return QString();
    for (const QWidget* field = AEditor; field && field->parentWidget(); field = field->parentWidget()) {
        const QWidget* parent = field->parentWidget();
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == field) return CaptionText(*label);
        for (const QFormLayout* form : parent->findChildren<QFormLayout*>())
            if (const auto* label =
                    qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
                return CaptionText(*label);
    }
    return QString();
}

QStringList TypedEntryList(const TCustomOrm& ATyped, const TCustomOrm& ARead,
                           const std::function<QString(const QString&)>& ACaptionOf) {
    QStringList entries;
    for (int i = 0; i < ATyped.DataSet().FieldCount(); ++i) {
        const TOrmField& typed = ATyped.DataSet().Field(i);
        const TOrmField* read = ARead.FindField(typed.FieldName());
        if (!read || typed.DisplayText() == read->DisplayText()) continue;
        const QString caption = ACaptionOf(typed.FieldName());
        if (caption.isEmpty()) continue;
        entries << caption + QStringLiteral(": ") + typed.DisplayText();
    }
    return entries;
}

QStringList TypedEntryList(const TCustomOrm& ATyped, TCustomOrm& AFound,
                           const std::function<void(TCustomOrm&)>& AThroughEditors,
                           const std::function<QString(const QString&)>& ACaptionOf) {
    AFound.Edit();
    try {
        AThroughEditors(AFound);
    } catch (const Exception&) {
        // Compared as read, then.
    }
    AFound.Post();
    return TypedEntryList(ATyped, AFound, ACaptionOf);
}

QString TypedEntriesText(const QStringList& AEntries, TLanguageLocation ALanguage) {
    if (AEntries.isEmpty()) return QString();
    return (IsSpanishLanguage(ALanguage) ? QStringLiteral("Sus datos: ") : QStringLiteral("Your entries: ")) +
           AEntries.join(QStringLiteral("; ")) + u'.';
}

QString TypedEntriesText(const TCustomOrm& ATyped, const TCustomOrm& ARead,
                         const std::function<QString(const QString&)>& ACaptionOf,
                         TLanguageLocation ALanguage) {
    return TypedEntriesText(TypedEntryList(ATyped, ARead, ACaptionOf), ALanguage);
}

QString TypedEntriesText(const TCustomOrm& ATyped, TCustomOrm& AFound,
                         const std::function<void(TCustomOrm&)>& AThroughEditors,
                         const std::function<QString(const QString&)>& ACaptionOf,
                         TLanguageLocation ALanguage) {
    return TypedEntriesText(TypedEntryList(ATyped, AFound, AThroughEditors, ACaptionOf), ALanguage);
}

void ShowRefusalWithEntries(TFormCustomView& AView, const QString& ARefusal, const QString& AEntries) {
    AView.ShowMessage(ARefusal);
    TMessage::Information(&AView,
                          AEntries.isEmpty() ? ARefusal : ARefusal + QStringLiteral("\n\n") + AEntries);
}
