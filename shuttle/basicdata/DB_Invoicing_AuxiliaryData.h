#pragma once

#include "DB_DataLoadingStep.h"

#include <array>

struct TAuxiliaryCatalogue;

// The optional ready-made catalogues of an enterprise database, each written only when
// its switch is on, in Spanish or English by the run's language. The plain catalogues
// update the row of a code already stored and insert the others (event types are only
// inserted); payment forms, banks and price schemas go through the models of their
// screens. A row the engine refuses is logged and skipped; any other failure ends the
// step. Each catalogue is one transaction, committed also before a failure leaves it.
class TDB_Invoicing_AuxiliaryData : public TDB_DataLoadingStep {
public:
    TDB_Invoicing_AuxiliaryData() : TDB_DataLoadingStep(TRowFailure::LogAndSkip) {}

    bool FInsertCURRENCIES = false;
    bool FInsertACTIVITIES = false;
    bool FInsertADDRESS_TYPES = false;
    bool FInsertSUPPLIER_TYPES = false;
    bool FInsertCUSTOMER_TYPES = false;
    bool FInsertPAYMENT_FORMS = false;
    bool FInsertDISCOUNTS = false;
    bool FInsertZONES = false;
    bool FInsertROUTES = false;
    bool FInsertCATEGORIES = false;
    bool FInsertCONTRACT_TYPES = false;
    bool FInsertEVENT_TYPES = false;
    bool FInsertBANKS_ENTERPRISE = false;
    bool FInsertPRICE_SCHEMAS = false;

    static constexpr int ProgressMax = 13;
    // The fourteen switches in the order of the request's keys and of Execute.
    void SetSwitches(const std::array<bool, 14>& Switches);

    void Execute();

    void InsertData_CURRENCIES();
    void InsertData_ACTIVITIES();
    void InsertData_ADDRESS_TYPES();
    void InsertData_SUPPLIER_TYPES();
    void InsertData_CUSTOMER_TYPES();
    void InsertData_PAYMENT_FORMS();
    void InsertData_DISCOUNTS();
    void InsertData_ZONES();
    void InsertData_ROUTES();
    void InsertData_CATEGORIES();
    void InsertData_CONTRACT_TYPES();
    void InsertData_EVENT_TYPES();
    void InsertData_BANKS_ENTERPRISE();
    void InsertData_PRICE_SCHEMAS();

    // "Inserting Data Sample into " and the table name filled with blanks to 16 characters.
    static QString Label(const QString& Table);

private:
    struct TCatalogueStep {
        bool TDB_Invoicing_AuxiliaryData::*Switch;
        const char* Table;
        void (TDB_Invoicing_AuxiliaryData::*Operation)();
    };
    static const QList<TCatalogueStep>& CatalogueSteps();

    // Update or insert of every row of the catalogue, in one committed transaction.
    void WriteCatalogue(const TAuxiliaryCatalogue& Catalogue);
    // A model's writes of one table in one committed transaction, then its skipped line.
    void WriteThroughModel(const QString& Table, const std::function<void()>& Work);
};
