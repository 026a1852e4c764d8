#include "DB_Corvelan_Sequencers.h"

#include "Corvelan.Exceptions.h"
#include "DB_SchemaObjects.h"
#include "DB_Script.h"

const QList<TGeneratorDef>& TDB_Corvelan_Sequencers::Generators() {
    static const QList<TGeneratorDef> generators{
        {.Announce = "Creating SQ_CD_INSTALLATION",
         .Table = "INSTALLATION",
         .Column = "CD_INSTALLATION",
         .Generator = "SQ_CD_INSTALLATION",
         .Trigger = "TR_SQ_CD_INSTALLATION",
         .Sequence = "SQ_CD_INSTALLATION",
         .CommentLabel = "INSTALLATION",
         .Numbers = {1501, 1502, 1503},
         .FirebirdName = "SQ_CD_INSTALLATION",
         .MSSQLName = "SQ_CD_INSTALLATION",
         .MSSQLNumber = 1503},
        {.Announce = "Creating SQ_CD_CONTROL",
         .Table = "CONTROL",
         .Column = "CD_CONTROL",
         .Generator = "SQ_CONTROL",
         .Trigger = "TR_SQ_CONTROL",
         .Sequence = "SQ_CD_CONTROL",
         .CommentLabel = "CONTROL",
         .Numbers = {18901, 18902, 18903},
         .FirebirdName = "SQ_CONTROL",
         .MSSQLName = "SQ_CD_CONTROL",
         .MSSQLNumber = 18903},
    };
    return generators;
}

void TDB_Corvelan_Sequencers::Execute() {
    FRefusals.clear();
    SetMax(1);
    for (const TGeneratorDef& def : Generators()) {
        StepUp(def.Announce);
        for (const TGeneratorStatement& statement : GeneratorStatements(def, FDBType)) {
            if (statement.IsWhole())
                CreateTrigger(statement.Number, statement.Name, statement.SQL.split(QLatin1Char('\n')));
            else
                ExecSQL(statement.Number, statement.SQL);
        }
    }
    if (FRefusals.isEmpty()) return;
    const QStringList missing = MissingGenerators();
    throw Exception(QStringLiteral("The generators could not be created.\n%1\n%2")
                        .arg(FRefusals.join(QLatin1Char('\n')),
                             missing.isEmpty()
                                 ? QStringLiteral("Every generator exists.")
                                 : QStringLiteral("Missing: %1.").arg(missing.join(QStringLiteral(", ")))));
}

void TDB_Corvelan_Sequencers::ExecSQL(int ANumber, const QString& AText) {
    StepUp(QStringLiteral("Creating FOREIGN KEY Number: %1").arg(ANumber));
    try {
        for (const QString& statement : SplitStatements(AText))
            DB().ExecuteDirect(statement);
    } catch (const Exception& e) {
        Refused(AText, e.Message());
    }
}

void TDB_Corvelan_Sequencers::CreateTrigger(int Number, const QString& Text, const QStringList& Data) {
    StepUp(QStringLiteral("%1: %2").arg(Text).arg(Number));
    try {
        DB().ExecuteDirect(Data.join(QLatin1Char('\n')));
    } catch (const Exception& e) {
        Refused(Text, e.Message());
    }
}

void TDB_Corvelan_Sequencers::Refused(const QString& what, const QString& message) {
    Logging(QStringLiteral("Error :") + what);
    Logging(message);
    FRefusals << QStringLiteral("%1: %2").arg(what, message);
}

QStringList TDB_Corvelan_Sequencers::MissingGenerators() const {
    QStringList missing;
    for (const TGeneratorDef& def : Generators()) {
        const QString name = GeneratorName(def, FDBType);
        if (!name.isEmpty() && !GeneratorExists(name)) missing << name;
    }
    return missing;
}

bool TDB_Corvelan_Sequencers::GeneratorExists(const QString& name) const {
    return ::GeneratorExists(DB(), FDBType, name);
}
