#include "DB_DataLoadingStep.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Savepoint.h"

#include <exception>

namespace {

// The engine's codes of a refused row. Firebird's SQLCODE: -803 unique key, -530 foreign
// key, -625 missing value, -297 check, -802 truncation or overflow, -413 and -303
// conversion. SQL Server: 2627 and 2601 unique key, 547 foreign key or check, 515 missing
// value, 8152 and 2628 truncation, 8115 and 220 overflow, 245, 8114, 241 and 242 conversion.
bool IsRefusalCode(const QString& nativeCode) {
    static const QStringList codes{"-803", "-530", "-625", "-297", "-802", "-413", "-303",
                                   "2627", "2601", "547",  "515",  "8152", "2628", "8115",
                                   "220",  "245",  "8114", "241",  "242"};
    for (const QString& part : nativeCode.split(QLatin1Char(';')))
        if (codes.contains(part.trimmed())) return true;
    return false;
}

QString FailureMessage(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

// The text of the innermost failure a wrapper carries; empty when it carries none.
QString CauseText(std::exception_ptr failure) {
    QString cause;
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::nested_exception& wrapper) {
            failure = wrapper.nested_ptr();
            const QString text = FailureMessage(failure).trimmed();
            if (!text.isEmpty()) cause = text;
            continue;
        } catch (...) {
        }
        break;
    }
    return cause;
}

} // namespace

bool IsRowRefusal(std::exception_ptr Failure) {
    while (Failure) {
        try {
            std::rethrow_exception(Failure);
        } catch (const EDatabaseError& e) {
            return IsRefusalCode(e.NativeCode());
        } catch (const std::nested_exception& wrapper) {
            Failure = wrapper.nested_ptr();
        } catch (...) {
            return false;
        }
    }
    return false;
}

TRowInsert& TRowInsert::Set(const QString& Column, const QVariant& Value) {
    FColumns << Column;
    FTerms << QLatin1Char(':') + ParamName(Column);
    FValues.insert(ParamName(Column), Value);
    return *this;
}

TRowInsert& TRowInsert::Now(const QString& Column) {
    return Expression(Column, QStringLiteral("CURRENT_TIMESTAMP"));
}

TRowInsert& TRowInsert::Expression(const QString& Column, const QString& SQL) {
    FColumns << Column;
    FTerms << SQL;
    return *this;
}

TBoundStatement TRowInsert::Statement() const {
    const QString separator = QStringLiteral(", ");
    return {{QStringLiteral("INSERT INTO %1 (%2)").arg(FTable, FColumns.join(separator)),
             QStringLiteral("VALUES (%1)").arg(FTerms.join(separator))},
            FValues};
}

TDB_DataLoadingStep::TDB_DataLoadingStep(TRowFailure OnFailure, bool OnController)
    : FOnFailure(OnFailure), FOnController(OnController) {}

bool TDB_DataLoadingStep::ExistsRow(const QStringList& SQL, const QVariantMap& Values) {
    TQuery& query = Bound(SQL, Values);
    query.Open();
    const bool exists = !query.Eof() && query.AsInteger(QStringLiteral("HOW_MANY")) > 0;
    query.Close();
    return exists;
}

bool TDB_DataLoadingStep::InsertRow(int Row, const QString& Text, const QStringList& SQL,
                                    const QVariantMap& Values) {
    return WriteRow(TWrite::Insert, Row, Text, SQL, Values);
}

bool TDB_DataLoadingStep::InsertRow(int Row, const QString& Text, const TBoundStatement& Statement) {
    return WriteRow(TWrite::Insert, Row, Text, Statement.SQL, Statement.Values);
}

bool TDB_DataLoadingStep::UpdateRow(int Row, const QString& Text, const QStringList& SQL,
                                    const QVariantMap& Values) {
    return WriteRow(TWrite::Update, Row, Text, SQL, Values);
}

void TDB_DataLoadingStep::DeleteRows(const QStringList& SQL) {
    Execute(SQL, {});
}

void TDB_DataLoadingStep::RunStatements(const QList<TBoundStatement>& Statements) {
    for (const TBoundStatement& statement : Statements)
        Execute(statement.SQL, statement.Values);
}

void TDB_DataLoadingStep::InOneTransaction(const std::function<void()>& Work) {
    TTransaction transaction(RowsDB());
    Work();
    transaction.Commit();
}

void TDB_DataLoadingStep::InCommittedTransaction(TDBController& DB, const std::function<void()>& Work) {
    ::InCommittedTransaction(DB, Work);
}

bool TDB_DataLoadingStep::UnlessRefused(const std::function<void()>& Write) {
    try {
        Write();
        return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!IsRowRefusal(failure)) {
            // A model's own text says little: the engine's reason goes with it.
            const QString cause = CauseText(failure);
            if (cause.isEmpty()) throw;
            throw Exception(QStringLiteral("%1 %2").arg(FailureMessage(failure), cause));
        }
        ++FSkipped;
        return false;
    }
}

void TDB_DataLoadingStep::SkippedLine(const QString& Table) {
    StepUp(QStringLiteral("%1: %2 skipped").arg(Table).arg(FSkipped));
    FSkipped = 0;
}

bool TDB_DataLoadingStep::WriteRow(TWrite Kind, int Row, const QString& Text, const QStringList& SQL,
                                   const QVariantMap& Values) {
    const QString rowText = QStringLiteral("%1: %2").arg(Text).arg(Row);
    StepUp(rowText);
    if (FOnFailure == TRowFailure::Propagate) {
        Execute(SQL, Values);
        return true;
    }
    try {
        Execute(SQL, Values);
        return true;
    } catch (const Exception& e) {
        // The logging steps skip only a row the engine refuses.
        if (FOnFailure == TRowFailure::LogAndSkip && !IsRowRefusal(std::current_exception())) throw;
        if (FOnFailure == TRowFailure::LogAndSkip) ++FSkipped;
        Refused(Kind, rowText, SQL, e.Message());
    } catch (const std::exception& e) {
        if (FOnFailure == TRowFailure::LogAndSkip) throw;
        Refused(Kind, rowText, SQL, QString::fromUtf8(e.what()));
    }
    return false;
}

void TDB_DataLoadingStep::RefusedRow(bool Insert, int Row, const QString& Text, const QStringList& SQL,
                                     const QString& Reason) {
    const QString rowText = QStringLiteral("%1: %2").arg(Text).arg(Row);
    StepUp(rowText);
    if (FOnFailure == TRowFailure::LogAndSkip) ++FSkipped;
    Refused(Insert ? TWrite::Insert : TWrite::Update, rowText, SQL, Reason);
}

void TDB_DataLoadingStep::Execute(const QStringList& SQL, const QVariantMap& Values) {
    Bound(SQL, Values).ExecSQL();
}

TQuery& TDB_DataLoadingStep::Bound(const QStringList& SQL, const QVariantMap& Values) {
    std::unique_ptr<TQuery>& query = FStatements[SQL];
    if (!query) query = RowsDB().GetQuery(SQL);
    query->ClearParams();
    query->SetParams(Values);
    return *query;
}

void TDB_DataLoadingStep::Refused(TWrite Kind, const QString& RowText, const QStringList& SQL,
                                  const QString& Message) {
    const bool insert = Kind == TWrite::Insert;
    if (FOnFailure == TRowFailure::LogAndSkip) {
        Logging((insert ? QStringLiteral("Error Inserting: ") : QStringLiteral("Error Updating: ")) +
                RowText);
        Logging(Message);
        Logging(SeparatorLine());
        return;
    }
    // No modal box in the database program: the log and the progress window carry both.
    const QString heading = insert ? QStringLiteral("There is a problem with the next Insert instruction:")
                                   : QStringLiteral("There is a problem with the next Update instruction:");
    const QString statement = SQL.join(QLatin1Char('\n'));
    for (const QString& message : {heading, statement}) {
        Logging(message);
        if (FProgress) FProgress->ShowMessage(message);
    }
    Logging(Message);
}
