#pragma once

#include "DB_CreationStep.h"

#include <QVariant>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class TCustomerOrm;
class TCustomersModel;
class TItemOrm;
class TItemsModel;
class TOrmField;
class TPriceSchemaModel;
class TPriceSchemaOrm;
class TSeriesController;
class TSetup;
class TSupplierOrm;
class TSuppliersModel;
class TTaxOrm;
class TTaxesModel;

// Invented documents of nine kinds for a demonstration enterprise: quotes, orders,
// delivery notes and invoices of sales and purchases, and manufacturing orders. Each
// document is built in memory for a drawn party, price schema and items, totalled by
// the document engine and stored through its kind's model with its number. The run is one
// transaction and each document's writes sit behind a savepoint of their own: a document
// whose filling or storing fails is not stored and its series counter does not move; the
// failure ends the run, and the documents stored before it stay.
class TDB_Invoicing_DataOnDocuments : public TDB_CreationStep {
public:
    TDB_Invoicing_DataOnDocuments();
    ~TDB_Invoicing_DataOnDocuments();

    bool FGenerateBDG_PRS = false;
    bool FGenerateBDG_SLS = false;
    bool FGenerateORD_PRS = false;
    bool FGenerateORD_SLS = false;
    bool FGenerateORD_MNF = false;
    bool FGenerateDLN_PRS = false;
    bool FGenerateDLN_SLS = false;
    bool FGenerateINV_PRS = false;
    bool FGenerateINV_SLS = false;
    bool FGenerateEVNT_CB = false;
    qint32 FNumeroDeBDG_PRS = -1;
    qint32 FNumeroDeBDG_SLS = -1;
    qint32 FNumeroDeORD_PRS = -1;
    qint32 FNumeroDeORD_SLS = -1;
    qint32 FNumeroDeORD_MNF = -1;
    qint32 FNumeroDeDLN_PRS = -1;
    qint32 FNumeroDeDLN_SLS = -1;
    qint32 FNumeroDeINV_PRS = -1;
    qint32 FNumeroDeINV_SLS = -1;
    int FPercentEVNT_CB = 0;

    // For tests: runs before each tax lookup of a line; what it raises fails the line.
    std::function<void()> FBeforeTaxLookup;

    // The codes drawn from, read once by the preparation.
    QStringList FListCustomers;
    QStringList FListSuppliers;
    QStringList FListItems;
    QStringList FListItemsManufacturing; // final products (type "001") with configuration rows
    QStringList FListPriceSchemas;
    QStringList FListColors;

    static constexpr int ProgressMax = 10;
    // The nine kinds' switches and counts in the order of the request's keys: BDG_SLS,
    // BDG_PRS, ORD_SLS, ORD_PRS, ORD_MNF, DLN_SLS, DLN_PRS, INV_SLS, INV_PRS.
    void SetChoices(const std::array<bool, 9>& Switches, const std::array<int, 9>& Counts);

    void Execute();
    void DocumentPreparation();
    void DocumentReleasing();
    void InstantiateSetup();
    void CreateListCustomers();
    void CreateListSuppliers();
    void CreateListItems();
    void CreateListItemsManufacturing();
    void CreateListPriceSchemas();
    void CreateListColors();

    // Each the record of a code drawn from its list, read once per run and kept by the
    // step until the release; an empty list raises a message naming what is missing.
    const TCustomerOrm& SelectCustomer();
    const TSupplierOrm& SelectSupplier();
    const TItemOrm& SelectItem();
    const TItemOrm& SelectItemManufacturing();
    const TPriceSchemaOrm& SelectPriceSchema();
    QString SelectColor();

    // The first and second active series of a document type, by priority.
    QString GetFirstSerie(const QString& DocType);
    QString GetSecondSerie(const QString& DocType);
    // The active series of a document type, by priority.
    QStringList ActiveSeries(const QString& DocType);
    // The series' next number, not stored.
    int GetNewSerialNumber(const QString& Serie);
    // The first number at or above Number that no document of the series has, stored as
    // the series' counter.
    int FixDocumentNumber(const QString& Serie, int Number);
    // The item's price in the schema into the field of the schema's price type; false,
    // all three cleared, without a price or without both codes. Each pair is read once
    // per run: the prices do not change during it.
    bool GetCurrentPrice(TOrmField& Unit, TOrmField& Points, TOrmField& WithTax, const TOrmField& Schema,
                         const TOrmField& Item);
    // The item's net unit price in the schema, read once per run and pair.
    bool GetCurrentRawPrice(TOrmField& Unit, const TOrmField& Schema, const TOrmField& Item);

    void InsertData_BDG_PRS(qint32 prmCount);
    void InsertData_BDG_SLS(qint32 prmCount);
    void InsertData_ORD_PRS(qint32 prmCount);
    void InsertData_ORD_SLS(qint32 prmCount);
    void InsertData_ORD_MNF(qint32 prmCount);
    void InsertData_DLN_PRS(qint32 prmCount);
    void InsertData_DLN_SLS(qint32 prmCount);
    void InsertData_INV_PRS(qint32 prmCount);
    void InsertData_INV_SLS(qint32 prmCount);
    // Collection events are not generated.
    void InsertData_EVENTOS_COBRO(int prmPercent) { Q_UNUSED(prmPercent); }

    // A draw below 100 above 80, twice, gives a percentage with two decimals below 20;
    // above 80 once, a whole one below 20; otherwise none (null).
    static QVariant DrawDiscount();

private:
    struct TCommercialKind;
    // A price read: whether there was one, and the fields it wrote (null: cleared).
    struct TPriceRead {
        bool Found = false;
        QVariant Unit;
        QVariant Points;
        QVariant WithTax;
    };
    using TPriceKey = std::pair<QString, QString>; // schema, item
    template <class TModel, class THeader, class TLine>
    void InsertCommercial(const TCommercialKind& Kind, qint32 Count);
    // The series' tax regime, "N" when it has none; read once per run.
    QString RegimeOf(const QString& Serie);
    // The tax's rates, read once per run.
    const TTaxOrm& TaxOf(const QString& Code);
    // Runs a document's save behind a savepoint: a failing save leaves nothing of it.
    void SaveAlone(const std::function<void()>& Save);
    TSetup& Setup() const;
    const TItemOrm& ItemOf(const QString& Code);

    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TSeriesController> FSeries;
    std::unique_ptr<TPriceSchemaModel> FPrices;
    std::unique_ptr<TTaxesModel> FTaxes;
    std::unique_ptr<TCustomersModel> FCustomers;
    std::unique_ptr<TSuppliersModel> FSuppliers;
    std::unique_ptr<TItemsModel> FItems;
    // The records drawn so far, by code: the masters do not change during the run.
    std::map<QString, std::unique_ptr<TCustomerOrm>> FCustomerRows;
    std::map<QString, std::unique_ptr<TSupplierOrm>> FSupplierRows;
    std::map<QString, std::unique_ptr<TItemOrm>> FItemRows;
    std::map<QString, std::unique_ptr<TPriceSchemaOrm>> FSchemaRows;
    std::map<QString, std::unique_ptr<TTaxOrm>> FTaxRows;
    std::map<QString, QString> FRegimes;
    std::map<TPriceKey, TPriceRead> FPriceReads;
    std::map<TPriceKey, TPriceRead> FRawPriceReads;
};
