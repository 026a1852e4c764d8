#include "ModelOrderGroups.h"

#include "Corvelan.Exceptions.h"
#include "OrderGroupCounts.h"

#include <functional>

TOrderGroupsModel::TOrderGroupsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     TOrderGroupTables ATables, TTexts ATexts)
    : TCustomDocumentsModel(ADBController, ADisplayFormats), FTables(std::move(ATables)), FTexts(ATexts) {}

bool TOrderGroupsModel::RunAll(const QStringList& AStatements, const QVariantMap& AParams,
                               const char* AFailure, bool AFirstMustChange, const QString& ARead) {
    const auto withParams = [&](const QString& AText) {
        auto query = DBController().GetQuery({AText});
        for (const QString& name : query->ParamNames())
            query->SetParam(name, AParams.value(name));
        return query;
    };
    const bool singleAttempt = DBController().InTransaction();
    for (int attempt = 1;; ++attempt) {
        try {
            TTransaction transaction(DBController());
            const std::function<void()> counts = OrderGroupCounts::AroundOrderWrite(
                DBController(), FTables, AParams.value(QStringLiteral("PRMID_ORD_MNF")).toString());
            for (const QString& statement : AStatements) {
                auto query = withParams(statement);
                query->ExecSQL();
                if (statement != AStatements.first()) continue;
                // The first statement's condition refused the row: nothing is written.
                if (AFirstMustChange && query->RowsAffected() == 0) return false;
                if (!ARead.isEmpty()) withParams(ARead)->Open();
            }
            if (counts) counts();
            transaction.Commit();
            return true;
        } catch (const EDatabaseError& e) {
            // Another workstation wrote the same group's counts meanwhile: again on what it stored.
            if (!singleAttempt && e.IsLockConflict() && attempt < MaxConcurrentWrites) continue;
            ShowMessage(QString::fromLatin1(AFailure));
            return false;
        } catch (const Exception&) {
            ShowMessage(QString::fromLatin1(AFailure));
            return false;
        }
    }
}

bool TOrderGroupsModel::Exists(const QString& AIdGroup) const {
    if (AIdGroup.trimmed().isEmpty()) return false;
    auto query = DBController().GetQuery({DMOrderGroups::Exists(FTables)});
    query->SetParam(QStringLiteral("prmID_GROUP"), AIdGroup);
    query->Open();
    return !query->Eof();
}

// The lines and components of an included order are read before they are written: the
// engine then clears the versions of the order's former inclusions and exclusions in that
// read. Cleared row by row between the writes instead, each clearing forced pages to the
// disk at once, and an order of 2,000 components took three times as long.
bool TOrderGroupsModel::IncludeOrder(const QString& AIdOrder, const QString& AIdGroup, const QDate& AToday) {
    return RunAll(DMOrderGroups::IncludeOrder(FTables),
                  {{QStringLiteral("PRMID_ORD_MNF"), AIdOrder},
                   {QStringLiteral("PRMID_GROUP"), AIdGroup},
                   {QStringLiteral("PRMDTE_INCL"), AToday.startOfDay()}},
                  FTexts.IncludeFailed, false, DMOrderGroups::CountOrderRows());
}

bool TOrderGroupsModel::IncludeFreeOrder(const QString& AIdOrder, const QString& AIdGroup,
                                         const QString& AReadyState, const QDate& AToday) {
    return RunAll(DMOrderGroups::IncludeFreeOrder(FTables),
                  {{QStringLiteral("PRMID_ORD_MNF"), AIdOrder},
                   {QStringLiteral("PRMID_GROUP"), AIdGroup},
                   {QStringLiteral("PRMTARGET_GROUP"), AIdGroup},
                   {QStringLiteral("PRMCD_DOC_STATE"), AReadyState},
                   {QStringLiteral("PRMDTE_INCL"), AToday.startOfDay()}},
                  FTexts.IncludeFailed, true, DMOrderGroups::CountOrderRows());
}

bool TOrderGroupsModel::ExcludeOrder(const QString& AIdOrder, const QString& AIdGroup) {
    return RunAll(DMOrderGroups::ExcludeOrder(FTables),
                  {{QStringLiteral("PRMID_ORD_MNF"), AIdOrder}, {QStringLiteral("PRMID_GROUP"), AIdGroup}},
                  FTexts.ExcludeFailed, true);
}

void TOrderGroupsModel::DeleteGroup(const QString& AIdGroup) {
    if (!Exists(AIdGroup)) throw Exception(QStringLiteral("Record not found!"));
    try {
        TTransaction transaction(DBController());
        for (const QString& statement : DMOrderGroups::DeleteGroup(FTables)) {
            auto query = DBController().GetQuery({statement});
            query->SetParam(QStringLiteral("prmID_GROUP"), AIdGroup);
            query->ExecSQL();
        }
        transaction.Commit();
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(QString::fromLatin1(FTexts.DeleteImpossible), e.Message());
    }
}
