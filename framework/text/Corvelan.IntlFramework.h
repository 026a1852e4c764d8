#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Every framework text by name, in field order.
// clang-format off
#define CORVELAN_FRAMEWORK_TEXTS(X)                                                                          \
    X(BtnNew) X(BtnModify) X(BtnDelete) X(BtnCancel) X(BtnAccept) X(BtnShareUsers) X(BtnReport)              \
    X(TextSearch) X(LabelCode) X(LabelDescription) X(LabelName) X(TextMandatoryField)                        \
    X(TextAtLessOfThisLength) X(TextEditWindowCantClose) X(TextOrderBy) X(TextRecordNotFound)                \
    X(TextMustNotBeInEditMode) X(TextTheLinkedWindowNoLongerExists) X(TextTheTableIsEmpty)                   \
    X(TextReferencedInTable) X(TextAskForDelete) X(TextAskForDeleteOtherUsers) X(TextOperationImpossible)    \
    X(TextCodeProvidedExists) X(TextNoteNewItemOutOfSearch) X(TextExceptionImpossibleInsert)                 \
    X(TextExceptionImpossibleUpdate) X(TextExceptionImpossibleDelete) X(TextExceptionRecordNotFound)         \
    X(TextMustSelectADocument) X(TextDropNewReport) X(TextHelpCreateNewReports) X(TextBuyANewReport)         \
    X(TextCopies) X(BtnPrint) X(CheckShowDialogOptions) X(CheckOpenAfterExport) X(TextThisReportExists)      \
    X(TextTotalImportedFiles) X(TextFilesImported) X(TextHistoryDoesNotExists)                               \
    X(TextDowloadUpdatedNotAllowed) X(TextWithoutConnection) X(TextItemPDF) X(TextItemHTML) X(TextItemRTF)   \
    X(TextItemBMP) X(TextItemJPG) X(TextItemTIFF) X(TextItemTXT) X(TextItemCSV) X(TextAssingNameToNewReport) \
    X(TextDescription) X(TextCreationCanceled) X(TextImportCanceled) X(TextOpenDialogTitle)                  \
    X(TextAskForReplacement) X(TextOwnedByOtherUser) X(TextSaveDialogTitle) X(TextAskDeleteFile)             \
    X(CaptionReportDesign) X(CaptionReportSelection) X(CaptionReportShare) X(TextHeaderShareUsers)        \
    X(BtnPreview) X(TextReportDamaged) X(TextNoViewer) X(BtnDesign) X(BtnExport) X(BtnDuplicate)            \
    X(BtnShare) X(BtnDownload) X(BtnImport) X(TextAskSaveCopy) X(TextSaveCopyTitle) X(TextCopyNotSaved)
// clang-format on

// Texts of the framework's own screens (report manager, report selection and
// sharing, export formats) and the messages of the base form and the report store.
// A screen makes one for the user's language and copies the texts it needs.
// French and German change only the buttons and labels; their messages are English.
class TIntlFramework {
public:
    explicit TIntlFramework(TLanguageLocation ALang);

#define CORVELAN_FRAMEWORK_TEXT_FIELD(name) QString name;
    CORVELAN_FRAMEWORK_TEXTS(CORVELAN_FRAMEWORK_TEXT_FIELD)
#undef CORVELAN_FRAMEWORK_TEXT_FIELD
};

// The refusal of a value typed into a field that does not read as a number (ADate: as a
// date), naming the field by its caption, in the language (Spanish or English). With
// AMaxDecimals 0 or more, the number read but has more decimals than the field holds.
QString TextNotReadableValue(TLanguageLocation ALang, const QString& AText, const QString& ACaption,
                             bool ADate, int AMaxDecimals = -1);
