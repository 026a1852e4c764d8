#include "ModelBulkItemsTools.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.StoredRow.h"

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

bool TBulkItemsToolsModel::Update(const TBulkItemsToolsColumn& AColumn,
                                  const TBulkItemsToolsChange& AChange) {
    const QString column = AColumn.ColumnName();
    const QStringList key{QStringLiteral("CD_PARENT"), QStringLiteral("NM_COMPONENT")};
    const QHash<QString, QVariant> read{
        {key[0], AChange.Parent}, {key[1], AChange.Component}, {column.toUpper(), AChange.Current}};
    TTransaction transaction(DBController());
    if (StoredRowState(DBController(), QStringLiteral("CONFIGURATIONS"), read, key, {column}) !=
        TStoredRowState::Unchanged)
        return false;
    auto query = DBController().GetQuery(TDataModuleBulkItemsTools::UpdateStatement(AColumn));
    query->SetParam(AColumn.Script ? QStringLiteral("prmSCRIPT") : QStringLiteral("prmFORMULA"), AChange.New);
    query->SetParam(QStringLiteral("prmCD_PARENT"), AChange.Parent);
    query->SetParam(QStringLiteral("prmNM_COMPONENT"), AChange.Component);
    query->ExecSQL();
    transaction.Commit();
    return true;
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
    TTransaction transaction(DBController());
    for (const TBulkItemsToolsChange& change : AChanges) {
        const QString name = QStringLiteral("%1 / %2").arg(change.Parent).arg(change.Component);
        if (AProgress) {
            if (AProgress->CancelRequested()) return result;
            AProgress->StepUp(name);
        }
        if (!Update(AColumn, change)) result.ChangedMeanwhile << name;
    }
    transaction.Commit();
    result.Written = true;
    return result;
}
