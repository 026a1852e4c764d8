// What the validator's output tells: the engine's counts by kind and the items of its report
// decide, never a word somewhere in a line; what a killed writer leaves is no damage; a long
// report is summed up in a few lines.
#include "Corvelan.ValidationFindings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TValidationCounts Counted(std::initializer_list<std::pair<TValidationKind, int>> AErrors,
                          std::initializer_list<std::pair<TValidationKind, int>> AWarnings = {}) {
    TValidationCounts counts;
    for (const auto& [kind, count] : AErrors)
        counts.Errors[static_cast<int>(kind)] = count;
    for (const auto& [kind, count] : AWarnings)
        counts.Warnings[static_cast<int>(kind)] = count;
    return counts;
}

TValidatorOutput Output(std::optional<TValidationCounts> ACounts, QStringList AReport = {}) {
    TValidatorOutput output;
    output.Began = true;
    output.Ended = true;
    output.Counts = ACounts;
    output.Report = std::move(AReport);
    return output;
}

// The lines of the engine's online validation, as the engine prints them.
QStringList Report(std::initializer_list<const char*> ALines) {
    QStringList lines;
    for (const char* line : ALines)
        lines << QStringLiteral("01:31:33.37 ") + QString::fromUtf8(line);
    return lines;
}

} // namespace

TEST(ValidationFindings, OnlyTheEnginesCountsAndItemsDecideAndACrashsLeftoversAreNoDamage) {
    using K = TValidationKind;
    struct TCase {
        const char* Name;
        TValidatorOutput Output;
        bool Damage;
        const char* Said; // a part of the summary
    };
    const TCase cases[] = {
        {"sound", Output(Counted({})), false, ""},
        {"warnings alone: orphan pages, pointer bits, record versions",
         Output(Counted({}, {{K::DatabasePages, 5677}, {K::PointerPages, 7}, {K::Records, 1}})), false, ""},
        {"data pages a killed writer left out of their pointer page",
         Output(Counted({{K::PointerPages, 2}}, {{K::DatabasePages, 22}}),
                Report({"Relation 128 (SPOILED)",
                        "Error: Data page 876 is not in PP (181). Slot (684) is not found",
                        "Error: Data page 877 is not in PP (181). Slot (685) has value 912",
                        "Error: Pointer page is not found for data page 880. dpg_sequence (700) is invalid",
                        "Relation 128 (SPOILED) : 3 ERRORS found"})),
         false, ""},
        {"index entries of a row a killed writer never committed",
         Output(
             Counted({{K::IndexPages, 2}}),
             Report({"Relation 128 (SPOILED)", "Index 1 (RDB$PRIMARY1)",
                     "Error: Index 1 is corrupt {missing entries for record 96480}", "Index 2 (SPOILED_NAME)",
                     "Error: Index 2 is corrupt {missing entries for record 96480}"})),
         false, ""},
        {"names and values that read as errors",
         Output(Counted({}),
                Report({"Relation 130 (ERROR_LOG)", "Index 3 (ERRORS_BY_DATE)",
                        "Relation 130 (ERROR_LOG) is ok", "Relation 131 (CORRUPT_CHECKSUM) is ok"})),
         false, ""},
        {"a damaged pointer page among a crash's leftovers",
         Output(Counted({{K::PointerPages, 2}}),
                Report({"Relation 128 (SPOILED)",
                        "Error: Data page 876 is not in PP (181). Slot (684) is not found",
                        "Error: Pointer page 181 {sequence 0} inconsistent"})),
         true, "SPOILED (1)"},
        {"a damaged index page",
         Output(Counted({{K::IndexPages, 1}}),
                Report({"Relation 128 (SPOILED)", "Index 1 (RDB$PRIMARY1)",
                        "Error: Index 1 is corrupt on page 185 level 208 at offset 0. File: "
                        "./src/jrd/validation.cpp, line: 2029"})),
         true, "Index 1 is corrupt on page 185"},
        {"a damaged transaction inventory",
         Output(Counted({{K::TransactionInventory, 1}}, {{K::DatabasePages, 614}})), true,
         "1 error in the transaction inventory"},
        {"a damaged data page beside a crash's leftovers",
         Output(Counted({{K::DataPages, 1}, {K::PointerPages, 1}})), true, "1 error in data pages"},
        {"the online validation alone, on a server",
         Output(std::nullopt,
                Report({"Relation 140 (VIEW_LAYOUT)", "Error: Data page 344 {sequence 152} is confused",
                        "Warning: Pointer page 181 {sequence 0} bits {0x09 full, secondary} are not "
                        "consistent with data page 344 {sequence 152} state {0x00 }"})),
         true, "VIEW_LAYOUT (1)"},
    };
    for (const TCase& c : cases) {
        const std::optional<QString> summary = DamageSummary(c.Output, TLanguageLocation::en_GB);
        EXPECT_EQ(summary.has_value(), c.Damage)
            << c.Name << ": " << summary.value_or(QString()).toStdString();
        if (summary) {
            EXPECT_TRUE(summary->contains(QLatin1String(c.Said))) << c.Name << ": " << summary->toStdString();
        }
    }
}

TEST(ValidationFindings, TheEnginesRefusalAndItsWordsAreSaidInTheUsersLanguage) {
    TValidatorOutput refused = Output(std::nullopt);
    refused.Refused = QStringLiteral("I/O error during \"read\" operation for file \"/data/ENT_01.FDB\"");
    EXPECT_EQ(DamageSummary(refused, TLanguageLocation::es_ES).value_or(QString()),
              QStringLiteral("el motor no puede abrirla: I/O error during \"read\" operation for file "
                             "\"/data/ENT_01.FDB\""));
    const TValidatorOutput counted =
        Output(Counted({{TValidationKind::IndexPages, 3}, {TValidationKind::BlobPages, 1}}));
    EXPECT_EQ(
        DamageSummary(counted, TLanguageLocation::es_ES).value_or(QString()),
        QStringLiteral("la validación del motor contó 4 errores: 1 error en páginas de blobs; 3 errores en "
                       "páginas de índices"));
    const QStringList whole = ValidationReportText(counted, TLanguageLocation::es_ES);
    EXPECT_TRUE(whole.contains(QStringLiteral("  páginas de índices: 3 errores, 0 avisos")))
        << whole.join(u'\n').toStdString();
}

// A damaged index root page makes the online validation report every index as corrupt:
// tens of thousands of lines, summed up in one, the whole kept for the report.
TEST(ValidationFindings, AHugeReportIsSummedUpInALine) {
    QStringList lines;
    for (int relation = 0; relation < 300; ++relation) {
        lines << QStringLiteral("Relation %1 (TABLE_%1)").arg(relation);
        for (int error = 0; error < 230; ++error)
            lines << QStringLiteral("Error: Page %1 wrong type (expected index B-tree encountered data)")
                         .arg(error)
                  << QStringLiteral("Error: Index %1 is corrupt on page %1 level 0 at offset 0. File: "
                                    "./src/jrd/validation.cpp, line: 2029")
                         .arg(error);
    }
    const TValidatorOutput output = Output(std::nullopt, Report({}) + lines);
    const QString summary = DamageSummary(output, TLanguageLocation::en_GB).value_or(QString());
    EXPECT_TRUE(
        summary.startsWith(QStringLiteral("the engine's validation found 138000 errors in the tables ")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("295 more"))) << summary.toStdString();
    EXPECT_LT(summary.size(), 400);
    EXPECT_FALSE(summary.contains(u'\n'));
    EXPECT_EQ(ValidationReportText(output, TLanguageLocation::en_GB).size(), lines.size() + 1);
}

// The validator's lines read back as it printed them; what follows its end line is no part of it.
TEST(ValidationFindings, TheValidatorsLinesReadBackWhole) {
    TValidatorOutput output =
        Output(Counted({{TValidationKind::PointerPages, 2}}, {{TValidationKind::Records, 4}}),
               Report({"Relation 128 (SPOILED) is ok", "Validation finished"}));
    const QString printed = output.Lines().join(u'\n') + QStringLiteral("\nreport after the end\n");
    const TValidatorOutput read = TValidatorOutput::Parse(printed);
    EXPECT_TRUE(read.Began);
    EXPECT_TRUE(read.Ended);
    ASSERT_TRUE(read.Counts.has_value());
    EXPECT_EQ(read.Counts->Errors, output.Counts->Errors);
    EXPECT_EQ(read.Counts->Warnings, output.Counts->Warnings);
    EXPECT_EQ(read.Report, output.Report);
    const TValidatorOutput cut = TValidatorOutput::Parse(QStringLiteral("began\ncounts 1 2 3\n"));
    EXPECT_TRUE(cut.Began);
    EXPECT_FALSE(cut.Ended);
    EXPECT_FALSE(cut.Counts.has_value());
}
