#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ManufacturingTypes.h"
#include "ORMDrawableType.h"

#include <QList>
#include <QPair>

#include <memory>
#include <vector>

// The drawable kinds of one user (table DRAWABLE_TYPES): the rows are completed to the
// 27 kinds of TManufacturingTools, a kind missing being inserted drawn ("T") while the
// rows already stored keep their flag; the drawing asks for the kinds it draws. The
// owner sets the user before any other call.
class TDrawableTypesModel : public TDBCustomModel {
public:
    TDrawableTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);

    const QString& User() const { return FUser; }
    void SetUser(const QString& AUser) { FUser = AUser; }

    // Completes the user's rows and lists them, by code.
    void DoInitialize() override;
    // Nothing for the report designer.
    void InitializeReports() override {}
    // Inserts, in one transaction, the kinds the user has no row of.
    void RepairDBInformation();

    void Refresh();
    bool Eof() const { return FQuery->Eof(); }
    void Next() { FQuery->Next(); }
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TDrawableTypeOrm> GetCurrent() const;

    // The user's row of the kind drawn ("T") or not ("F"); a missing row changes nothing.
    void Update(const QString& AKindCode, bool ADrawable);
    // Every row of the list (kind code, drawn) written in one transaction: a failure
    // writes none.
    void Update(const QList<QPair<QString, bool>>& ARows);

    // The kinds drawn for the user, by code; a user without any drawn row has the rows
    // completed first, so a new user draws every kind and one who cleared them all none.
    std::vector<TCSGObject> GetDrawableTypes();

private:
    std::vector<TCSGObject> DrawnKinds() const;
    void Write(TQuery& AUpdate, const QString& AKindCode, bool ADrawable) const;

    QString FUser;
    std::unique_ptr<TQuery> FQuery;
};
