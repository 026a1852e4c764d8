#include "Corvelan.ValidationFindings.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString Choose(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? ASpanish : AEnglish);
}

// The online validation's lines begin with the time; what follows is the engine's.
const QString Time = QStringLiteral("^(?:\\d\\d:\\d\\d:\\d\\d\\.\\d\\d +)?");

// An error or a warning the engine itemises, the mark at the head of the line.
const QRegularExpression& ItemLine() {
    static const QRegularExpression line(Time + QStringLiteral("(Error|Warning): (.*\\S)\\s*$"));
    return line;
}

// "Relation 128 (CUSTOMERS)": the table the lines after it are about.
const QRegularExpression& RelationLine() {
    static const QRegularExpression line(Time + QStringLiteral("Relation (\\d+) \\((.+)\\)\\s*$"));
    return line;
}

// The errors a killed writer leaves and the engine copes with: a data page its pointer
// page does not list yet, an index without the entries of a record never committed.
bool IsCrashResidue(const QString& AMessage) {
    static const QRegularExpression residue(QStringLiteral(
        "^(?:Data page \\d+ is not in PP \\(\\d+\\)\\. Slot \\(\\d+\\) (?:is not found|has value \\d+)"
        "|Pointer page is not found for data page \\d+\\. dpg_sequence \\(\\d+\\) is invalid"
        "|Index \\d+ is corrupt \\{missing entries for record \\d+\\})$"));
    return residue.match(AMessage).hasMatch();
}

// The damage the engine's report itemises: how many errors, by table, and the first one.
struct TReportDamage {
    int Errors = 0;
    QMap<QString, int> ByTable;
    QString First;
};

TReportDamage ReportDamage(const QStringList& AReport) {
    TReportDamage damage;
    QString table;
    for (const QString& line : AReport) {
        if (const QRegularExpressionMatch relation = RelationLine().match(line); relation.hasMatch()) {
            table = relation.captured(2);
            continue;
        }
        const QRegularExpressionMatch item = ItemLine().match(line);
        if (!item.hasMatch() || item.captured(1) != QLatin1String("Error")) continue;
        const QString message = item.captured(2);
        if (IsCrashResidue(message)) continue;
        ++damage.Errors;
        if (!table.isEmpty()) ++damage.ByTable[table];
        // The engine's source file and line, after a corrupt index, tell the user nothing.
        if (damage.First.isEmpty()) damage.First = message.section(QStringLiteral(". File: "), 0, 0);
    }
    return damage;
}

QString KindName(TLanguageLocation ALanguage, int AKind) {
    static const char* const english[ValidationKindCount] = {"database pages",
                                                             "records",
                                                             "blob pages",
                                                             "data pages",
                                                             "index pages",
                                                             "pointer pages",
                                                             "the transaction inventory",
                                                             "the page inventory"};
    static const char* const spanish[ValidationKindCount] = {"páginas de la base de datos",
                                                             "registros",
                                                             "páginas de blobs",
                                                             "páginas de datos",
                                                             "páginas de índices",
                                                             "páginas de punteros",
                                                             "el inventario de transacciones",
                                                             "el inventario de páginas"};
    return Choose(ALanguage, english[AKind], spanish[AKind]);
}

QString Errors(TLanguageLocation ALanguage, int ACount) {
    return ACount == 1 ? Choose(ALanguage, "1 error", "1 error")
                       : Choose(ALanguage, "%1 errors", "%1 errores").arg(ACount);
}

QString Warnings(TLanguageLocation ALanguage, int ACount) {
    return ACount == 1 ? Choose(ALanguage, "1 warning", "1 aviso")
                       : Choose(ALanguage, "%1 warnings", "%1 avisos").arg(ACount);
}

QString CountsSummary(TLanguageLocation ALanguage, const TValidationCounts& ACounts) {
    QStringList parts;
    int total = 0;
    for (int kind = 0; kind < ValidationKindCount; ++kind) {
        const int errors = ACounts.Errors[kind];
        if (errors == 0) continue;
        total += errors;
        parts << Choose(ALanguage, "%1 in %2", "%1 en %2")
                     .arg(Errors(ALanguage, errors), KindName(ALanguage, kind));
    }
    if (parts.size() == 1)
        return Choose(ALanguage, "the engine's validation counted %1", "la validación del motor contó %1")
            .arg(parts[0]);
    return Choose(ALanguage, "the engine's validation counted %1: %2", "la validación del motor contó %1: %2")
        .arg(Errors(ALanguage, total), parts.join(QStringLiteral("; ")));
}

// The tables and how many errors each, the most named first; a long list is cut.
QString TablesOf(TLanguageLocation ALanguage, const QMap<QString, int>& AByTable) {
    QList<std::pair<int, QString>> tables;
    for (auto table = AByTable.cbegin(); table != AByTable.cend(); ++table)
        tables.append({table.value(), table.key()});
    std::stable_sort(tables.begin(), tables.end(),
                     [](const auto& A, const auto& B) { return A.first > B.first; });
    constexpr int Shown = 5;
    QStringList named;
    for (int i = 0; i < tables.size() && i < Shown; ++i)
        named << QStringLiteral("%1 (%2)").arg(tables[i].second).arg(tables[i].first);
    if (tables.size() > Shown) named << Choose(ALanguage, "%1 more", "%1 más").arg(tables.size() - Shown);
    return named.join(QStringLiteral(", "));
}

QString ReportSummary(TLanguageLocation ALanguage, const TReportDamage& ADamage) {
    QString text =
        Choose(ALanguage, "the engine's validation found %1", "la validación del motor encontró %1")
            .arg(Errors(ALanguage, ADamage.Errors));
    if (!ADamage.ByTable.isEmpty())
        text += Choose(ALanguage, " in the tables %1", " en las tablas %1")
                    .arg(TablesOf(ALanguage, ADamage.ByTable));
    constexpr int FirstShown = 160;
    return text +
           Choose(ALanguage, "; the first: \"%1\"", "; el primero: «%1»").arg(ADamage.First.left(FirstShown));
}

} // namespace

bool TValidationCounts::OnlyCrashKinds() const {
    for (int kind = 0; kind < ValidationKindCount; ++kind)
        if (Errors[kind] > 0 && kind != static_cast<int>(TValidationKind::IndexPages) &&
            kind != static_cast<int>(TValidationKind::PointerPages))
            return false;
    return true;
}

bool TValidationCounts::AnyError() const {
    return std::any_of(Errors.begin(), Errors.end(), [](int ACount) { return ACount > 0; });
}

TValidatorOutput TValidatorOutput::Parse(const QString& AOutput) {
    TValidatorOutput output;
    const auto after = [](const QString& ALine, const char* ATag) {
        return ALine.mid(static_cast<int>(qstrlen(ATag)) + 1);
    };
    const auto tagged = [](const QString& ALine, const char* ATag) {
        return ALine == QLatin1String(ATag) || ALine.startsWith(QLatin1String(ATag) + u' ');
    };
    for (const QString& line : AOutput.split(u'\n')) {
        if (output.Ended) break;
        if (line == QLatin1String(ValidatorEndLine)) {
            output.Ended = true;
        } else if (tagged(line, ValidatorBeganTag)) {
            output.Began = true;
        } else if (tagged(line, ValidatorCountsTag)) {
            const QStringList numbers = after(line, ValidatorCountsTag).split(u' ', Qt::SkipEmptyParts);
            if (numbers.size() != 2 * ValidationKindCount) continue;
            TValidationCounts counts;
            for (int kind = 0; kind < ValidationKindCount; ++kind) {
                counts.Errors[kind] = numbers[2 * kind].toInt();
                counts.Warnings[kind] = numbers[2 * kind + 1].toInt();
            }
            output.Counts = counts;
        } else if (tagged(line, ValidatorRefusedTag)) {
            output.Refused = after(line, ValidatorRefusedTag);
        } else if (tagged(line, ValidatorReportTag)) {
            output.Report << after(line, ValidatorReportTag);
        }
    }
    return output;
}

QStringList TValidatorOutput::Lines() const {
    QStringList lines;
    if (Began) lines << QLatin1String(ValidatorBeganTag);
    if (Counts) {
        QStringList numbers;
        for (int kind = 0; kind < ValidationKindCount; ++kind)
            numbers << QString::number(Counts->Errors[kind]) << QString::number(Counts->Warnings[kind]);
        lines << QLatin1String(ValidatorCountsTag) + u' ' + numbers.join(u' ');
    }
    if (!Refused.isEmpty()) lines << QLatin1String(ValidatorRefusedTag) + u' ' + Refused;
    for (const QString& line : Report)
        lines << QLatin1String(ValidatorReportTag) + u' ' + line;
    if (Ended) lines << QLatin1String(ValidatorEndLine);
    return lines;
}

std::optional<QString> DamageSummary(const TValidatorOutput& AOutput, TLanguageLocation ALanguage) {
    if (!AOutput.Refused.isEmpty()) {
        constexpr int Shown = 400;
        return Choose(ALanguage, "the engine cannot open it: %1", "el motor no puede abrirla: %1")
            .arg(AOutput.Refused.left(Shown));
    }
    const TReportDamage itemised = ReportDamage(AOutput.Report);
    if (AOutput.Counts && !AOutput.Counts->OnlyCrashKinds()) {
        QString text = CountsSummary(ALanguage, *AOutput.Counts);
        if (!itemised.ByTable.isEmpty())
            text +=
                Choose(ALanguage, " (tables %1)", " (tablas %1)").arg(TablesOf(ALanguage, itemised.ByTable));
        return text;
    }
    if (itemised.Errors > 0) return ReportSummary(ALanguage, itemised);
    return std::nullopt;
}

QStringList ValidationReportText(const TValidatorOutput& AOutput, TLanguageLocation ALanguage) {
    QStringList text;
    if (!AOutput.Refused.isEmpty()) text << AOutput.Refused;
    if (AOutput.Counts) {
        text << Choose(ALanguage, "What the engine's full validation counted:",
                       "Lo que contó la validación completa del motor:");
        for (int kind = 0; kind < ValidationKindCount; ++kind)
            text << QStringLiteral("  %1: %2, %3")
                        .arg(KindName(ALanguage, kind), Errors(ALanguage, AOutput.Counts->Errors[kind]),
                             Warnings(ALanguage, AOutput.Counts->Warnings[kind]));
    }
    if (!AOutput.Report.isEmpty())
        text << Choose(ALanguage,
                       "The report of the engine's validation:", "El informe de la validación del motor:")
             << AOutput.Report;
    return text;
}

QString BrokenOffSummary(TLanguageLocation ALanguage) {
    return Choose(ALanguage, "the engine's validation broke off on a page it could not read",
                  "la validación del motor se interrumpió en una página que no pudo leer");
}
