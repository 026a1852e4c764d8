#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the engine's full validation counts its errors and warnings by, in the order of
// its answer.
enum class TValidationKind {
    DatabasePages,
    Records,
    BlobPages,
    DataPages,
    IndexPages,
    PointerPages,
    TransactionInventory,
    PageInventory,
};
constexpr int ValidationKindCount = 8;

// The errors and the warnings the full validation counted, by kind.
struct TValidationCounts {
    std::array<int, ValidationKindCount> Errors{};
    std::array<int, ValidationKindCount> Warnings{};

    int ErrorsOf(TValidationKind AKind) const { return Errors[static_cast<int>(AKind)]; }
    // The kinds a killed writer leaves errors of (a data page its pointer page does not
    // list yet, an index without the entry of a record never committed): the engine
    // counts them beside real damage, so that its report tells them apart.
    bool OnlyCrashKinds() const;
    bool AnyError() const;
};

// What one run of the validator told, line by line: "began" once the engine reads
// pages, "counts" and the sixteen numbers, "refused" and the engine's failure, by its
// codes a damage, "report" and a line of the engine's online validation, and the end line.
struct TValidatorOutput {
    bool Began = false;
    bool Ended = false;
    std::optional<TValidationCounts> Counts;
    QString Refused;
    QStringList Report;

    static TValidatorOutput Parse(const QString& AOutput);
    // The lines the validator prints for it.
    QStringList Lines() const;
};

inline constexpr char ValidatorBeganTag[] = "began";
inline constexpr char ValidatorCountsTag[] = "counts";
inline constexpr char ValidatorRefusedTag[] = "refused";
inline constexpr char ValidatorReportTag[] = "report";
// The validator's last line: the validation has ended.
inline constexpr char ValidatorEndLine[] = "-- validation ended --";

// The damage the output shows, in the language: what and where, how many, in a few
// lines. None for a sound database, or one that holds only what a killed writer leaves.
std::optional<QString> DamageSummary(const TValidatorOutput& AOutput, TLanguageLocation ALanguage);
// The output whole, as the user may read it (the counts in words, the engine's report).
QStringList ValidationReportText(const TValidatorOutput& AOutput, TLanguageLocation ALanguage);
// The summary of an engine's validation that broke off while it read pages.
QString BrokenOffSummary(TLanguageLocation ALanguage);
