#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ORMClasses.h"

#include <QString>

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
