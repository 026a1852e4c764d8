#include "Corvelan.IntlCommon.h"
#include "Corvelan.IntlDatabaseFailures.h"
#include "Corvelan.IntlFramework.h"
#include "Corvelan.IntlShuttleRequest.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.TextFormat.h"

#include "Corvelan.Exceptions.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <tuple>
#include <vector>

namespace {

using TLL = TLanguageLocation;

TEST(LanguageLocationTest, NamesRoundTripAndOnlyTheSpanishRunIsSpanish) {
    int spanish = 0;
    for (int i = 0; i < 137; ++i) {
        const auto language = static_cast<TLL>(i);
        const QString name = LanguageLocationToText(language);
        ASSERT_FALSE(name.isEmpty()) << i;
        EXPECT_EQ(LanguageLocationFromText(name), language) << name.toStdString();
        if (IsSpanishLanguage(language)) {
            ++spanish;
            EXPECT_TRUE(name.startsWith(QStringLiteral("es_"))) << name.toStdString();
        }
    }
    EXPECT_EQ(spanish, 19);
    EXPECT_EQ(LanguageLocationToText(TLL::n___n), QStringLiteral("n___n"));
    EXPECT_EQ(LanguageLocationToText(TLL::vi_VN), QStringLiteral("vi_VN"));
    EXPECT_EQ(LanguageLocationFromText(QStringLiteral("es_XX")), std::nullopt);
    EXPECT_EQ(LanguageLocationFromText(QString()), std::nullopt);
}

TEST(LanguageLocationTest, VariantsOfTheBoundaryLanguages) {
    const std::vector<std::tuple<TLL, TTextVariant, TTextVariant>> cases{
        {TLL::sl_SI, TTextVariant::English, TTextVariant::English},
        {TLL::es_AR, TTextVariant::Spanish, TTextVariant::Spanish},
        {TLL::es_VE, TTextVariant::Spanish, TTextVariant::Spanish},
        {TLL::sw_KE, TTextVariant::English, TTextVariant::English},
        {TLL::fr_BE, TTextVariant::English, TTextVariant::French},
        {TLL::fr_CH, TTextVariant::English, TTextVariant::French},
        {TLL::de_AT, TTextVariant::English, TTextVariant::German},
        {TLL::de_CH, TTextVariant::English, TTextVariant::German},
        {TLL::gl_ES, TTextVariant::English, TTextVariant::English},
        {TLL::n___n, TTextVariant::English, TTextVariant::English},
    };
    for (const auto& [language, common, framework] : cases) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        EXPECT_EQ(CommonTextVariant(language), common);
        EXPECT_EQ(FrameworkTextVariant(language), framework);
    }
}

TEST(IntlFrameworkTest, ButtonsAndMessagesFollowTheLanguage) {
    const std::vector<std::tuple<TLL, const char*, const char*, const char*>> cases{
        {TLL::es_MX, "Nuevo", "Cancelar", "Registro no encontrado"},
        {TLL::en_GB, "New", "Cancel", "Record not found"},
        {TLL::it_IT, "New", "Cancel", "Record not found"},
        {TLL::n___n, "New", "Cancel", "Record not found"},
        {TLL::fr_CA, "Nouveau", "Annuler", "Record not found"},
        {TLL::de_DE, "Neu", "Stornieren", "Record not found"},
    };
    for (const auto& [language, btnNew, btnCancel, notFound] : cases) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const TIntlFramework texts(language);
        EXPECT_EQ(texts.BtnNew, QString::fromUtf8(btnNew));
        EXPECT_EQ(texts.BtnCancel, QString::fromUtf8(btnCancel));
        EXPECT_EQ(texts.TextRecordNotFound, QString::fromUtf8(notFound));
    }
}

TEST(IntlFrameworkTest, FrenchAndGermanDifferFromEnglishOnlyInTheirEntries) {
    const TIntlFramework english(TLL::en_GB);
    const TIntlFramework french(TLL::fr_FR);
    const TIntlFramework german(TLL::de_LU);
    EXPECT_EQ(french.LabelName, QStringLiteral("Prénom"));
    EXPECT_EQ(german.LabelName, QStringLiteral("Name"));
    EXPECT_EQ(german.BtnModify, QStringLiteral("Ändern"));
    EXPECT_EQ(french.TextMustNotBeInEditMode, english.TextMustNotBeInEditMode + u'.');
    EXPECT_EQ(german.TextMustNotBeInEditMode, english.TextMustNotBeInEditMode + u'.');
    EXPECT_EQ(french.LabelCode, english.LabelCode);
    EXPECT_EQ(german.TextItemCSV, english.TextItemCSV);
}

TEST(IntlFrameworkTest, EveryTextIsFilledInEveryVariant) {
    for (const TLL language : {TLL::en_GB, TLL::es_ES, TLL::fr_FR, TLL::de_DE}) {
        const TIntlFramework texts(language);
#define CHECK_FILLED(name) EXPECT_FALSE(texts.name.isEmpty()) << #name << " " << static_cast<int>(language);
        CORVELAN_FRAMEWORK_TEXTS(CHECK_FILLED)
#undef CHECK_FILLED
    }
}

TEST(IntlFrameworkTest, TextsWithOddShapesKeepThem) {
    const TIntlFramework english(TLL::en_GB);
    const TIntlFramework spanish(TLL::es_ES);
    EXPECT_EQ(english.TextDowloadUpdatedNotAllowed,
              QStringLiteral(
                  "Download modified files is not allowed\rRename or delete the local file and try again"));
    EXPECT_EQ(FormatText(english.TextAskForReplacement, {QStringLiteral("A.fr3")}),
              QStringLiteral("The file \"A.fr3\" exists previously. Do you want replace it?"));
    EXPECT_EQ(FormatText(spanish.TextAskForReplacement, {QStringLiteral("A.fr3")}),
              QStringLiteral("¿El archivo \"A.fr3\" ya existe. ¿Desea reemplazarlo?"));
    EXPECT_EQ(FormatText(english.TextReferencedInTable, {QStringLiteral("R01"), QStringLiteral("7")}),
              QStringLiteral("The code R01 exists in the table 7. Not deletable."));
    EXPECT_EQ(english.TextTheTableIsEmpty, QStringLiteral("The table is emtpy."));
    // Shown with the report name, which it does not display.
    EXPECT_EQ(FormatText(english.TextOwnedByOtherUser, {QStringLiteral("Invoice")}),
              english.TextOwnedByOtherUser);
}

TEST(IntlCommonTest, EveryTextIsFilledInBothLanguages) {
    for (const TLL language : {TLL::en_GB, TLL::es_ES}) {
        const TIntlCommon texts(language);
#define CHECK_FILLED(name)                                                                                   \
    EXPECT_FALSE(TIntlCommon::name.isEmpty()) << #name << " " << static_cast<int>(language);
        CORVELAN_COMMON_TEXTS(CHECK_FILLED)
#undef CHECK_FILLED
    }
}

TEST(IntlCommonTest, TextsBelongToTheClassAndFollowTheLastInstance) {
    { const TIntlCommon spanish(TLL::es_ES); }
    EXPECT_EQ(TIntlCommon::BtnNew, QStringLiteral("Nuevo"));
    const auto english = std::make_unique<TIntlCommon>(TLL::en_US);
    EXPECT_EQ(TIntlCommon::BtnNew, QStringLiteral("New"));
    EXPECT_EQ(TIntlCommon::TextYes, QStringLiteral("Yes"));
    const TIntlCommon italian(TLL::it_IT);
    EXPECT_EQ(TIntlCommon::TextAskCloseApplication,
              QStringLiteral("Do you really want close the application?"));
    const TIntlCommon french(TLL::fr_FR);
    EXPECT_EQ(TIntlCommon::BtnNew, QStringLiteral("New"));
}

TEST(IntlCommonTest, ReferencedInTableTakesCodeAndTable) {
    const TIntlCommon english(TLL::en_GB);
    EXPECT_EQ(
        FormatText(TIntlCommon::TextReferencedInTable, {QStringLiteral("R01"), QStringLiteral("CUSTOMERS")}),
        QStringLiteral("The code R01 exists in the table CUSTOMERS. Not deletable."));
    EXPECT_EQ(FormatText(TIntlCommon::TextPKProvidedExists, {TIntlCommon::LabelCode}),
              QStringLiteral("The provided Code exists previously in the database."));
    const TIntlCommon spanish(TLL::es_CO);
    EXPECT_EQ(
        FormatText(TIntlCommon::TextReferencedInTable, {QStringLiteral("R01"), QStringLiteral("CLIENTES")}),
        QStringLiteral("El código R01 existe en la tabla CLIENTES. No es eliminable."));
}

// Blanks, quotes and ampersands that are easy to lose in transcription.
TEST(IntlCommonTest, TextsWithOddShapesKeepThem) {
    const TIntlCommon english(TLL::en_GB);
    EXPECT_EQ(TIntlCommon::GroupBoxOpacity, QStringLiteral(" Opacity "));
    EXPECT_EQ(TIntlCommon::InputBoxRemittanceAssigned, QStringLiteral("Remittance Assigned "));
    EXPECT_EQ(TIntlCommon::CaptionExpanderConfiguration,
              QStringLiteral("C O R V E L A N     C O N F I G U R A T I O N"));
    EXPECT_EQ(TIntlCommon::CaptionBulkItemsTools, QStringLiteral("Items && Configurations Tools"));
    EXPECT_EQ(FormatText(TIntlCommon::TextTheFileExistsPreviously, {QStringLiteral("a.pdf")}),
              QStringLiteral("The file \"a.pdf\" previously exists. Replace it?"));
    const TIntlCommon spanish(TLL::es_ES);
    EXPECT_EQ(TIntlCommon::CaptionExpanderConfiguration,
              QStringLiteral("C O N F I G U R A C I Ó N   D E   C O R V E L A N"));
    EXPECT_EQ(TIntlCommon::CaptionSpanish, QStringLiteral("Spanish"));
    EXPECT_EQ(TIntlCommon::LabelSerialNumber, QStringLiteral("Serie/Nº"));
}

TEST(TextFormatTest, FillsPlaceholdersInOrder) {
    const std::vector<std::tuple<const char*, QStringList, const char*>> cases{
        {"Order by %s", {"Code"}, "Order by Code"},
        {"The provided %S exists", {"Code"}, "The provided Code exists"},
        {"%s of %d", {"3", "7"}, "3 of 7"},
        {"100%% sure %s", {"now"}, "100% sure now"},
        {"no placeholders", {"ignored"}, "no placeholders"},
        {"a lone % and %x stay", {}, "a lone % and %x stay"},
        {"ends with %", {}, "ends with %"},
        {"%s", {"%s"}, "%s"},
    };
    for (const auto& [pattern, values, expected] : cases)
        EXPECT_EQ(FormatText(QString::fromUtf8(pattern), values), QString::fromUtf8(expected)) << pattern;
}

TEST(TextFormatTest, AMissingValueIsAnError) {
    EXPECT_THROW(FormatText(QStringLiteral("%s and %s"), {QStringLiteral("one")}), Exception);
}

} // namespace

TEST(TextFormatTest, WrapTextBreaksLongLinesAtBlanks) {
    const struct {
        const char* Text;
        int Columns;
        const char* Wrapped;
    } cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"a /very/long/path/name.pdf b", 10, "a\n/very/long/path/name.pdf\nb"},
        {"kept\n\nparagraphs  and   blanks", 40, "kept\n\nparagraphs and blanks"},
        {"", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(QString::fromUtf8(c.Text), c.Columns), QString::fromUtf8(c.Wrapped)) << c.Text;
}

TEST(TextFormatTest, AComposedLineDropsTheSeparatorsOfEmptyValues) {
    const QString place = QStringLiteral("{POSTAL_CODE} - {CITY} ({PROVINCE})");
    const QString pair = QStringLiteral("{CD} - {DS}");
    const struct {
        const QString& Pattern;
        const char* Code;
        const char* City;
        const char* Province;
        const char* Line;
    } cases[] = {
        {place, "NE46", "Hexham", "Northumberland", "NE46 - Hexham (Northumberland)"},
        {place, "", "Hexham", "Northumberland", "Hexham (Northumberland)"},
        {place, "NE46", "", "Northumberland", "NE46 (Northumberland)"},
        {place, "NE46", "Hexham", "", "NE46 - Hexham"},
        {place, "", "", "Northumberland", "(Northumberland)"},
        {place, "NE46", "", "", "NE46"},
        {place, "  ", "Hexham", " ", "Hexham"},
        {place, "", "", "", ""},
        {pair, "P31", "", "", "P31"},
        {pair, "", "Giro a 30 días", "", "Giro a 30 días"},
        {pair, "P31", "Giro a 30 días", "", "P31 - Giro a 30 días"},
        {QStringLiteral("Tel. {CD}; [{DS}] - {PROVINCE}."), "", "x", "y", "[x] - y."},
        {QStringLiteral("Tel. {CD}; [{DS}] - {PROVINCE}."), "1", "", "", "Tel. 1"},
    };
    for (const auto& c : cases) {
        const QMap<QString, QString> values{{QStringLiteral("POSTAL_CODE"), QString::fromUtf8(c.Code)},
                                            {QStringLiteral("CD"), QString::fromUtf8(c.Code)},
                                            {QStringLiteral("CITY"), QString::fromUtf8(c.City)},
                                            {QStringLiteral("DS"), QString::fromUtf8(c.City)},
                                            {QStringLiteral("PROVINCE"), QString::fromUtf8(c.Province)}};
        EXPECT_EQ(ComposeLine(c.Pattern, [&values](const QString& AName) { return values.value(AName); }),
                  QString::fromUtf8(c.Line))
            << c.Pattern.toStdString() << " " << c.Code << "|" << c.City << "|" << c.Province;
    }
}

// A request's refusals are in the language its Language line names, found wherever the
// line stands and whatever the file around it; English when no whole line names one.
TEST(IntlShuttleRequestTest, TheLanguageIsTheRequestsOwn) {
    const struct {
        const char* Text;
        TLL Language;
    } cases[] = {
        {"[SHUTTLE]\nLanguage=es_ES\nOperation=X\n", TLL::es_ES},
        {"[SHUTTLE]\r\nlanguage = es_MX\r\nOperation=X", TLL::es_MX},
        {"[SHUTTLE]\nOperation=X\nLanguage=en_GB\n", TLL::en_GB},
        {"[SHUTTLE]\nLanguage=es_\n", TLL::en_GB},
        {"[SHUTTLE]\nLanguage=\n", TLL::en_GB},
        {"[SHUTTLE]\nLang", TLL::en_GB},
        {"", TLL::en_GB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RequestLanguage(QString::fromUtf8(c.Text)), c.Language) << c.Text;
    const TIntlShuttleRequest spanish(TLL::es_AR);
    const TIntlShuttleRequest english(TLL::pt_BR);
    EXPECT_EQ(spanish.TextNoSection, QStringLiteral("no empieza con la sección [SHUTTLE]"));
    EXPECT_EQ(english.TextNoSection, QStringLiteral("it does not begin with the section [SHUTTLE]"));
    for (const TIntlShuttleRequest* texts : {&spanish, &english})
        for (const QString* text : {&texts->TextRefused,
                                    &texts->TextCannotBeRead,
                                    &texts->TextNoFileNamed,
                                    &texts->TextNotUtf8,
                                    &texts->TextLastLineCut,
                                    &texts->TextNoSection,
                                    &texts->TextNotKeyValue,
                                    &texts->TextRepeatedKey,
                                    &texts->TextEndMissing,
                                    &texts->TextKeyMissing,
                                    &texts->TextNoOperation,
                                    &texts->TextUnknownOperation,
                                    &texts->TextOperationNotAvailable,
                                    &texts->TextUnknownDBType,
                                    &texts->TextUnknownDBVariant,
                                    &texts->TextDatabaseNameTooLong,
                                    &texts->TextDatabaseNameNotPlain,
                                    &texts->TextDataFolderNotWhole,
                                    &texts->TextDataFolderMissing,
                                    &texts->TextEmbeddedOnly,
                                    &texts->TextDatabaseExists,
                                    &texts->TextLogNotWritten})
            EXPECT_FALSE(text->isEmpty());
}

// A translation that loses or adds a %N would show the engine's words or the server nowhere,
// or a bare "%1".
TEST(IntlDatabaseFailuresTest, EveryTextIsFilledDiffersByLanguageAndKeepsItsPlaceholders) {
    using T = TIntlDatabaseFailures;
    const QString T::*const texts[] = {&T::TextLockConflict,
                                       &T::TextUpdateConflict,
                                       &T::TextDeadlock,
                                       &T::TextUniqueKey,
                                       &T::TextReferenceTargetMissing,
                                       &T::TextReferenceStillReferred,
                                       &T::TextReferenceUnknown,
                                       &T::TextShutdown,
                                       &T::TextConnectionLost,
                                       &T::TextServerUnreachable,
                                       &T::TextLoginRefused,
                                       &T::TextFileMissing,
                                       &T::TextEngineSaid,
                                       &T::TextShuttleNotStarted,
                                       &T::TextShuttleCancelled,
                                       &T::TextShuttleTimedOut,
                                       &T::TextShuttleNotEnded,
                                       &T::TextShuttleUnfinished,
                                       &T::TextShuttleCrashed,
                                       &T::TextShuttleFailed,
                                       &T::TextShuttleSaid};
    const T spanish(TLL::es_MX);
    const T english(TLL::de_DE);
    const auto placeholders = [](const QString& AText) {
        QStringList found;
        for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(AText))
            found << match.captured();
        found.sort();
        return found;
    };
    for (const QString T::*text : texts) {
        const QString& es = spanish.*text;
        const QString& en = english.*text;
        EXPECT_FALSE(es.isEmpty());
        EXPECT_FALSE(en.isEmpty());
        EXPECT_NE(es, en) << en.toStdString();
        EXPECT_EQ(placeholders(es), placeholders(en)) << en.toStdString();
    }
    EXPECT_EQ(english.TextConnectionLost.count(QStringLiteral("%1")), 1);
    EXPECT_EQ(T(TLL::es_ES).TextUniqueKey,
              QStringLiteral("Ya hay otro registro con la misma clave: no se ha guardado nada."));
}
