#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ORMClasses.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The caption of an editor: the label a form layout shows beside it, without its
// mnemonic and colon; empty when it has none.
QString EditorCaption(const QWidget* AEditor);

// What the user typed into the fields he changed from ARead (the record as it was read
// when he began), for re-entry after a save was refused: "Your entries: City: City84;
// Phone: 555." in the language. Only fields with a caption count; empty when none of
// them changed.
QString TypedEntriesText(const TCustomOrm& ATyped, const TCustomOrm& ARead,
                         const std::function<QString(const QString& AField)>& ACaptionOf,
                         TLanguageLocation ALanguage);
// The same, AFound (a copy of the record as he found it) first put through the
// screen's editors (AThroughEditors shows it and reads it back), so that what the
// editors make of a value he never touched (a null flag read as "N") does not count.
QString TypedEntriesText(const TCustomOrm& ATyped, TCustomOrm& AFound,
                         const std::function<void(TCustomOrm& ARecord)>& AThroughEditors,
                         const std::function<QString(const QString& AField)>& ACaptionOf,
                         TLanguageLocation ALanguage);

// The entries alone, "City: City84", in field order; the same rules.
QStringList TypedEntryList(const TCustomOrm& ATyped, const TCustomOrm& ARead,
                           const std::function<QString(const QString& AField)>& ACaptionOf);
QStringList TypedEntryList(const TCustomOrm& ATyped, TCustomOrm& AFound,
                           const std::function<void(TCustomOrm& ARecord)>& AThroughEditors,
                           const std::function<QString(const QString& AField)>& ACaptionOf);
// "Your entries: " and the entries joined by "; ", in the language; empty for none.
QString TypedEntriesText(const QStringList& AEntries, TLanguageLocation ALanguage);

class TFormCustomView;
// A save refused because another user changed the row: the refusal in the form's
// message line, and with the entries in a box, so that they stay in sight until read.
void ShowRefusalWithEntries(TFormCustomView& AView, const QString& ARefusal, const QString& AEntries);
