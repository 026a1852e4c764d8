#pragma once

#include "DMOrderGroups.h"
#include "ModelCustomDocuments.h"

#include <QDate>
#include <QVariantMap>

// A numbered group of manufacturing orders (a batch, a shipment): its orders are the
// ORDERS_MNF rows, with their lines and components, that carry the group's identifier.
// Including, excluding and deleting are each one transaction: a failure changes nothing.
class TOrderGroupsModel : public TCustomDocumentsModel {
public:
    static constexpr const char* TextNumberChanged = "The number assigned is differenct of the initially set";
    static constexpr const char* TextDeleteImpossible =
        "Delete Imposible!  There is a problem with this operation";

    // The failures shown through the message hook.
    struct TTexts {
        const char* IncludeFailed;
        const char* ExcludeFailed;
        const char* DeleteImpossible;
    };

    TOrderGroupsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                      TOrderGroupTables ATables, TTexts ATexts);

    const TOrderGroupTables& Tables() const { return FTables; }

    // Whether the group of that identifier is stored.
    bool Exists(const QString& AIdGroup) const;
    // Ties the order, its lines and components to the group, dated today; nothing changes
    // on a failure, which is shown.
    bool IncludeOrder(const QString& AIdOrder, const QString& AIdGroup, const QDate& AToday);
    // The same only while the order is still free: in AReadyState, in no group, its account
    // not blocked, and the group still stored. False, nothing changed, when it is not, or
    // when the write fails (shown).
    bool IncludeFreeOrder(const QString& AIdOrder, const QString& AIdGroup, const QString& AReadyState,
                          const QDate& AToday);
    // Out of AIdGroup only while it is in it; false, nothing changed, otherwise.
    bool ExcludeOrder(const QString& AIdOrder, const QString& AIdGroup);
    // Frees its orders, deletes its files, history and the group; "Record not found!" when
    // it is not stored.
    void DeleteGroup(const QString& AIdGroup);

protected:
    // Attempts of a write that met another workstation's write of the same group.
    static constexpr int MaxConcurrentWrites = 5;

    // One transaction; false, all rolled back, on a failure (shown) or when AFirstMustChange
    // and the first statement changed no row (not shown). ARead, when given, is read after
    // the first statement. The stored counts of the groups the order (PRMID_ORD_MNF) was and
    // is in are kept in the same transaction.
    bool RunAll(const QStringList& AStatements, const QVariantMap& AParams, const char* AFailure,
                bool AFirstMustChange = false, const QString& ARead = {});

private:
    TOrderGroupTables FTables;
    TTexts FTexts;
};
