#include "ModelBulkItemsTools.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"

TBulkItemsToolsModel::TBulkItemsToolsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), DM(std::make_unique<TDataModuleBulkItemsTools>()) {
    if (AInitialize) DoInitialize();
}

TBulkItemsToolsModel::~TBulkItemsToolsModel() = default;

void TBulkItemsToolsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DM->Bind(DBController());
}

const TBulkItemsToolsColumn& TBulkItemsToolsModel::ColumnNamed(const QString& AColumn, bool AScript) {
    const TBulkItemsToolsColumn* column = BulkItemsToolsColumn(AColumn);
    if (!column || column->Script != AScript)
        throw Exception(QStringLiteral("%1 is not a column the tool changes").arg(AColumn));
    return *column;
}

void TBulkItemsToolsModel::Select(TQuery& AQuery, const TBulkItemsToolsColumn& AColumn,
                                  const QString& AText) {
    AQuery.Close();
    const TDBType engine = DBController().DBType();
    AQuery.SetSQL(TDataModuleBulkItemsTools::SelectStatement(AColumn, engine));
    // A typed "%" or "_" is found as itself.
    const QString pattern = u'%' + LikeLiteral(AText, engine) + u'%';
    // A pattern wider than a formula column would be refused by the engine: it selects nothing.
    if (AColumn.Script)
        AQuery.SetParam(QStringLiteral("prmTEXT"), pattern);
    else
        AQuery.SetKeyParam(QStringLiteral("prmTEXT"), pattern, AColumn.Width);
    AQuery.Open();
    FCount = 0;
    FEOF = AQuery.Eof();
}

void TBulkItemsToolsModel::SelectFormula(const QString& AColumn, const QString& AText) {
    Select(*DM->QChangeFormula, ColumnNamed(AColumn, false), AText);
}

void TBulkItemsToolsModel::SelectScript(const QString& AColumn, const QString& AText) {
    Select(*DM->QChangeScript, ColumnNamed(AColumn, true), AText);
}

QString TBulkItemsToolsModel::Current(TQuery& AQuery, const QString& AAlias) {
    FCurParent = AQuery.AsString(QStringLiteral("CD_PARENT"));
    FCurComponent = qint32(AQuery.AsInteger(QStringLiteral("NM_COMPONENT")));
    return AQuery.AsString(AAlias);
}

QString TBulkItemsToolsModel::GetCurrentFormula() {
    return Current(*DM->QChangeFormula, QStringLiteral("FORMULA"));
}

QString TBulkItemsToolsModel::GetCurrentScript() {
    return Current(*DM->QChangeScript, QStringLiteral("SCRIPT"));
}

void TBulkItemsToolsModel::Next(TQuery& AQuery) {
    ++FCount;
    AQuery.Next();
    FEOF = AQuery.Eof() || (FIsSimulation && FCount >= SimulationRows);
}

void TBulkItemsToolsModel::NextFormula() {
    Next(*DM->QChangeFormula);
}

void TBulkItemsToolsModel::NextScript() {
    Next(*DM->QChangeScript);
}

TCheckedWrite TBulkItemsToolsModel::CheckedWrite(const TBulkItemsToolsColumn& AColumn) {
    TCheckedWrite write = CheckedWriteOf(EnterpriseTable(QStringLiteral("CONFIGURATIONS")));
    write.Compared = write.Written = QStringList{AColumn.ColumnName().toUpper()};
    return write;
}

TCheckedRow TBulkItemsToolsModel::CheckedRow(const TCheckedWrite& AWrite,
                                             const TBulkItemsToolsChange& AChange) {
    const QString& column = AWrite.Written.first();
    return {{{AWrite.Key.at(0), AChange.Parent},
             {AWrite.Key.at(1), AChange.Component},
             {column, AChange.Current}},
            {{column, AChange.New}}};
}

bool TBulkItemsToolsModel::Update(const TBulkItemsToolsColumn& AColumn,
                                  const TBulkItemsToolsChange& AChange) {
    const TCheckedWrite write = CheckedWrite(AColumn);
    TTransaction transaction(DBController());
    const bool written =
        WriteCheckedRows(DBController(), write, {CheckedRow(write, AChange)}).first().State ==
        TStoredRowState::Unchanged;
    transaction.Commit();
    return written;
}

bool TBulkItemsToolsModel::UpdateFormula(const QString& AColumn, const QString& AParent, int AComponent,
                                         const QString& ACurrent, const QString& ANew) {
    return Update(ColumnNamed(AColumn, false), {AParent, AComponent, ACurrent, ANew});
}

bool TBulkItemsToolsModel::UpdateScript(const QString& AColumn, const QString& AParent, int AComponent,
                                        const QString& ACurrent, const QString& ANew) {
    return Update(ColumnNamed(AColumn, true), {AParent, AComponent, ACurrent, ANew});
}

QRegularExpression TBulkItemsToolsModel::WordPattern(const QString& ACurrent) {
    return QRegularExpression(QStringLiteral("\\b") + ACurrent + QStringLiteral("\\b"),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

QString TBulkItemsToolsModel::ReplaceWord(const QString& AText, const QRegularExpression& APattern,
                                          const QString& ANew) {
    QString result;
    qsizetype from = 0;
    for (auto matches = APattern.globalMatch(AText); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(AText).mid(from, match.capturedStart() - from);
        result += ANew;
        from = match.capturedEnd();
    }
    result += QStringView(AText).mid(from);
    return result;
}

std::vector<TBulkItemsToolsChange> TBulkItemsToolsModel::Changes(const TBulkItemsToolsColumn& AColumn,
                                                                 const QString& ACurrent,
                                                                 const QRegularExpression& APattern,
                                                                 const QString& ANew) {
    std::vector<TBulkItemsToolsChange> changes;
    const QString column = AColumn.ColumnName();
    if (AColumn.Script)
        SelectScript(column, ACurrent);
    else
        SelectFormula(column, ACurrent);
    while (!FEOF) {
        TBulkItemsToolsChange change;
        change.Current = AColumn.Script ? GetCurrentScript() : GetCurrentFormula();
        change.Parent = FCurParent;
        change.Component = FCurComponent;
        change.New = ReplaceWord(change.Current, APattern, ANew);
        changes.push_back(std::move(change));
        if (AColumn.Script)
            NextScript();
        else
            NextFormula();
    }
    return changes;
}

TBulkItemsToolsWriteResult
TBulkItemsToolsModel::WriteChanges(const TBulkItemsToolsColumn& AColumn,
                                   const std::vector<TBulkItemsToolsChange>& AChanges,
                                   TCancellableProgress* AProgress) {
    TBulkItemsToolsWriteResult result;
    if (AProgress) AProgress->SetMax(int(AChanges.size()));
    const auto name = [](const TBulkItemsToolsChange& AChange) {
        return QStringLiteral("%1 / %2").arg(AChange.Parent).arg(AChange.Component);
    };
    const TCheckedWrite write = CheckedWrite(AColumn);
    QList<TCheckedRow> rows;
    rows.reserve(qsizetype(AChanges.size()));
    for (const TBulkItemsToolsChange& change : AChanges)
        rows << CheckedRow(write, change);
    TTransaction transaction(DBController());
    // A step for each row written, by the group; a cancel stops the write, which rolls back.
    size_t stepped = 0;
    bool cancelled = false;
    const QList<TCheckedRowResult> results =
        WriteCheckedRows(DBController(), write, rows, [&](qsizetype ADone) {
            for (; AProgress && stepped < size_t(ADone); ++stepped) {
                if (AProgress->CancelRequested()) return !(cancelled = true);
                AProgress->StepUp(name(AChanges[stepped]));
            }
            return true;
        });
    if (cancelled) return result;
    for (size_t at = 0; at < AChanges.size(); ++at)
        if (results.at(qsizetype(at)).State != TStoredRowState::Unchanged)
            result.ChangedMeanwhile << name(AChanges[at]);
    transaction.Commit();
    result.Written = true;
    return result;
}
