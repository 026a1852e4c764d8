#pragma once

#include "Corvelan.DBCustomModel.h"
#include "EnterpriseTables.h"

#include <QVariantMap>

// An enterprise database holding the tables the models read, copied from the ones
// EnterpriseTables makes once per program: CONTROL, INTL_TABLES, INTL_FIELDS, USERS,
// SEARCHS, SEARCH_FIELDS and ROUTES (with its labels "Routes" / "Rutas"). The users DEFAULT and ANA exist,
// and DEFAULT has the search "ROUTES" over CD_ROUTE and DS_ROUTE.
class ModelDatabase {
public:
    ModelDatabase();

    TDBController& DB() { return FDatabase.DB(); }
    std::unique_ptr<TDBController> NewController() const { return FDatabase.NewController(); }

    void Exec(const QString& sql, const QVariantMap& params = {}) { FDatabase.Exec(sql, params); }
    qint64 Count(const QString& sql, const QVariantMap& params = {}) { return FDatabase.Count(sql, params); }

    void AddUser(const QString& user);
    void AddSearch(const QString& user, const QString& search);
    void AddSearchField(const QString& user, const QString& search, const QString& column,
                        const QString& name, int order, const QString& dataType,
                        const QString& use = QStringLiteral("Y"));
    void AddRoute(const QString& code, const QString& name);
    // A CONTROL row; a null language leaves DB_LANGUAGE null.
    void AddControl(const QDateTime& updated, const QVariant& language);

private:
    EnterpriseTables FDatabase;
};

// The routes catalogue's model, as a module would write it.
class TRoutesTestModel : public TDBCustomModel {
public:
    static const QStringList MainSQL;

    TRoutesTestModel(TDBController& db, bool Initialize = true);
    void DoInitialize() override;
    void InitializeReports() override { ConfigureReporting(QStringLiteral("ROUTES"), *Main); }

    // The codes the search finds, in order.
    QStringList Search(const QString& text);

    using TDBCustomModel::DeleteRecord;
    using TDBCustomModel::InsertRecord;
    using TDBCustomModel::ReadRecord;
    using TDBCustomModel::UpdateRecord;

    std::unique_ptr<TQuery> Main;
};

// The codes of every remaining row of an open query.
QStringList Codes(TQuery& query, const QString& column = QStringLiteral("CD_ROUTE"));
