#pragma once

#include "DB_DataLoadingStep.h"

#include <array>

class TCustomOrm;
class TDataGenerator;
class TPersonRow;

// Invented master data for a demonstration enterprise: customers and suppliers through
// their models, agents, workers, carriers and warehouses through one prepared INSERT
// each, and the storage locations of two warehouses. Each kind is generated only when
// its switch is on, count + 1 attempts (none for a negative count); a code already
// stored is skipped. The catalogue codes the records refer to are read once, before
// anything is generated. A row the engine refuses is counted and skipped; any other
// failure ends the step. Each table's generation is one transaction, committed also
// before a failure leaves it.
class TDB_Invoicing_DataOnTables : public TDB_DataLoadingStep {
public:
    TDB_Invoicing_DataOnTables() : TDB_DataLoadingStep(TRowFailure::Propagate) {}

    bool FGenerateCustomers = false;
    bool FGenerateSuppliers = false;
    bool FGenerateAgents = false;
    bool FGenerateWorkers = false;
    bool FGenerateTransports = false;
    bool FGenerateWarehouses = false;
    qint32 FNumberOfCustomers = -1;
    qint32 FNumberOfSuppliers = -1;
    qint32 FNumberOfAgents = -1;
    qint32 FNumberOfWorkers = -1;
    qint32 FNumberOfTransports = -1;
    qint32 FNumberOfWarehouses = -1;

    // The lookup lists: the codes of the catalogues when Execute starts.
    QStringList ListPriceSchema;
    QStringList ListPaymentForms;
    QStringList ListTaxes;
    QStringList ListActivities;
    QStringList ListZones;
    QStringList ListCustomerTypes;
    QStringList ListSupplierTypes;
    QStringList ListAgents;
    QStringList ListRoutes;
    QStringList ListCurrencies;
    QStringList ListTransports;
    QStringList ListCategories;
    QStringList ListContractTypes;

    static constexpr int ProgressMax = 6;
    // The six kinds' switches and counts, in the order of the request's keys.
    void SetChoices(const std::array<bool, 6>& Switches, const std::array<int, 6>& Counts);

    void Execute();
    void CreateLists();
    void DestroyLists();

    void InsertData_CUSTOMERS(qint32 prmCount);
    void InsertData_SUPPLIERS(qint32 prmCount);
    void InsertData_AGENTS(qint32 prmCount);
    void InsertData_WORKERS(qint32 prmCount);
    void InsertData_TRANSPORTS(qint32 prmCount);
    void InsertData_WAREHOUSES(qint32 prmCount);
    void InsertData_WH_LOCATIONS();

    // The location codes of the two sets, in their order.
    static const QStringList& ElementsWH_LOCATIONS_1();
    static const QStringList& ElementsWH_LOCATIONS_2();

private:
    struct TPartyKind;
    struct TPlainKind;
    // The columns customers and suppliers share, and their lookup draws.
    void FillParty(TCustomOrm& Record, const TPartyKind& Kind, const TPersonRow& Person,
                   TDataGenerator& Generator);
    // Sets the column to a random entry of the list when a draw below 101 is above the
    // threshold; an empty list takes no draw.
    void MaybePick(TCustomOrm& Record, const QString& Column, const QStringList& List, int Threshold) const;
    // The category and the contract type of an agent or a worker.
    void DrawStaffValues(QVariantMap& Values, const char* Kind) const;
    void InsertParties(const TPartyKind& Kind, qint32 Count);
    void InsertPlainRows(const TPlainKind& Kind, qint32 Count);
    void InsertLocations(int Set, const QString& Warehouse, const QStringList& Locations);
};
