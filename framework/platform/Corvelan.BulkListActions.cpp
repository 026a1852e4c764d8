#include "Corvelan.BulkListActions.h"

#include "Corvelan.ORMClasses.h"

#include <QScopeGuard>

const QString TBulkListActions::Specify = QStringLiteral("specify");

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

} // namespace

void TBulkListActions::SetProgress(TCancellableProgress* AProgress, int AStepColumn) {
    FProgress = AProgress;
    FStepColumn = AStepColumn;
}

TBulkPassResult TBulkListActions::Pass(const std::function<bool()>& ARow) {
    FTable.BeginUpdate();
    const auto done = qScopeGuard([this] {
        FTable.EndUpdate();
        FTable.First();
    });
    if (FProgress) FProgress->SetMax(FTable.RowCount());
    TBulkPassResult result;
    FTable.First();
    while (!FTable.Eof()) {
        if (FProgress && FProgress->CancelRequested()) {
            result.Cancelled = true;
            break;
        }
        const QString step = FStepColumn >= 0 ? FTable.Text(FTable.CurrentRow(), FStepColumn) : QString();
        if (ARow()) FTable.Next();
        ++result.Rows;
        if (FProgress) FProgress->StepUp(step);
    }
    return result;
}

TBulkPassResult TBulkListActions::RowPass(TCustomOrm& ACopy,
                                          const std::function<void(TCustomOrm&)>& AChange) {
    return Pass([&] {
        FTable.ReadCurrent(ACopy);
        ACopy.Edit();
        try {
            AChange(ACopy);
        } catch (...) {
            // What the change did so far stays in the row; the first failure is the one reported.
            try {
                FTable.WriteCurrent(ACopy);
            } catch (...) {
            }
            throw;
        }
        ACopy.Post();
        FTable.WriteCurrent(ACopy);
        return true;
    });
}

TBulkPassResult TBulkListActions::WriteMarks(int AColumn,
                                             const std::function<QString(const QString&)>& AMark) {
    return Pass([&] {
        const int row = FTable.CurrentRow();
        FTable.SetValue(row, AColumn, AMark(FTable.Text(row, AColumn)));
        FTable.SetChangedAnything(true);
        return true;
    });
}

TBulkPassResult TBulkListActions::CheckAll(int AColumn) {
    return WriteMarks(AColumn, [](const QString&) { return Yes; });
}

TBulkPassResult TBulkListActions::UncheckAll(int AColumn) {
    return WriteMarks(AColumn, [](const QString&) { return No; });
}

TBulkPassResult TBulkListActions::ToggleChecks(int AColumn) {
    return WriteMarks(AColumn, [](const QString& mark) { return mark == No ? Yes : No; });
}

TBulkPassResult TBulkListActions::RemoveFlagged(int AColumn) {
    return Pass([&] {
        if (!FTable.IsFlagSet(FTable.CurrentRow(), AColumn)) return true;
        FTable.RemoveCurrent();
        return false;
    });
}

std::optional<QString> TBulkListActions::ReplaceEvery(const QString& AText, const QString& AOld,
                                                      const QString& ANew) {
    const QString old = AOld.toUpper();
    if (old.isEmpty() || !AText.toUpper().contains(old)) return std::nullopt;
    return QString(AText).replace(old, ANew.toUpper(), Qt::CaseSensitive);
}

QString TBulkListActions::AddText(const QString& AText, const QString& AAdded, TTextEnd AEnd) {
    return AEnd == TTextEnd::Beginning ? AAdded + AText : AText + AAdded;
}

std::optional<TTextEnd> TBulkListActions::ReadTextEnd(const QString& ATyped, const QString& ABeginning,
                                                      const QString& AFinal) {
    const QString typed = ATyped.trimmed().toUpper();
    if (typed == ABeginning.toUpper()) return TTextEnd::Beginning;
    if (typed == AFinal.toUpper()) return TTextEnd::End;
    return std::nullopt;
}

QString TBulkListActions::TemplatePlaceholder(int AWidth) {
    return QString(AWidth, QLatin1Char('?'));
}

TTemplateCheck TBulkListActions::CheckTemplate(const QString& ATemplate, int AWidth) {
    if (ATemplate == TemplatePlaceholder(AWidth)) return TTemplateCheck::NotSpecified;
    if (ATemplate.isEmpty()) return TTemplateCheck::Empty;
    for (const QChar c : ATemplate)
        if (c.isSpace()) return TTemplateCheck::HasBlank;
    if (ATemplate.count(QLatin1Char('?')) >= AWidth || ATemplate.size() > AWidth)
        return TTemplateCheck::NotValid;
    return TTemplateCheck::Valid;
}

QString TBulkListActions::CodeFromTemplate(const QString& ACode, const QString& ATemplate, int AWidth) {
    const QString pattern = ATemplate.left(AWidth).leftJustified(AWidth, QLatin1Char('?'));
    const QString code = ACode.left(AWidth).leftJustified(AWidth, QLatin1Char(' '));
    QString result(AWidth, QLatin1Char(' '));
    for (int i = 0; i < AWidth; ++i)
        result[i] = pattern[i] == QLatin1Char('?') ? code[i] : pattern[i];
    return result.trimmed();
}

std::optional<QString> TBulkListActions::GivenAnswer(bool AAccepted, const QString& AAnswer) {
    if (!AAccepted || AAnswer == Specify) return std::nullopt;
    return AAnswer;
}
