#pragma once

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.LanguageLocation.h"
#include "ModelOrderGroups.h"
#include "ORMShipment.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

// Shipments: manufacturing orders loaded onto a carrier's trip, numbered from the
// shipments counter; their orders are the ORDERS_MNF rows (with lines and components)
// that carry the shipment's identifier. Each write is one transaction.
class TShipmentsModel : public TOrderGroupsModel {
public:
    static constexpr const char* TextIncludeFailed =
        "There is a problem updating information of ORDERS_MNF, LIN_ORD_MNF and CMP_ORD_MNF";
    static constexpr const char* TextExcludeFailed =
        "There is a problem cleaning information of CMP_ORD_MNF, LIN_ORD_MNF and ORDERS_MNF";

    TShipmentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                    TLanguageLocation ALanguage, bool AInitialize);
    ~TShipmentsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;

    // The shipments whose carrier code or name, number or destination hold the text, by number.
    bool ExecuteSearch(const QString& AText);
    bool Eof() const;
    void First();
    void Next();
    std::unique_ptr<TShipmentOrm> GetCurrent() const;
    std::unique_ptr<TShipmentOrm> LoadShipment(const QString& AIdShipment) const;
    // The record read again from the database; false when the shipment is gone.
    bool Refresh(TShipmentOrm& AShipment) const;
    // The shipment's orders into its lines; its history, oldest first.
    void LoadLines(TShipmentOrm& AShipment) const;
    std::vector<std::unique_ptr<TShipmentStateOrm>> States(const QString& AIdShipment) const;

    // A new shipment, in insert state: identifier, AToday as output date, the initial
    // state of "SHIPMEN", the next free number.
    std::unique_ptr<TShipmentOrm> NewShipment(const QDate& AToday) const;
    // Stores a new shipment with its number fixed under the counter's lock, in one
    // transaction: the first free number at that moment (the record takes it and the
    // message is shown when it differs). A failed save leaves the counter as it was.
    void InsertShipment(TShipmentOrm& AShipment);
    // "Document not found!" when the old identifier is no longer stored.
    void UpdateShipment(const TShipmentOrm& AShipment, const TShipmentOrm& AOld);

    // Ties the order, its lines and components to the shipment, dated AToday (moving it
    // from another shipment); nothing changes on a failure, which is shown.
    bool IncludeIntoShipment(const QString& AIdOrder, const QString& AIdShipment, const QDate& AToday) {
        return IncludeOrder(AIdOrder, AIdShipment, AToday);
    }
    bool ExcludeFromShipment(const QString& AIdOrder, const QString& AIdShipment) {
        return ExcludeOrder(AIdOrder, AIdShipment);
    }
    // Frees its orders, deletes its files, history and the shipment.
    void DeleteShipment(const QString& AIdShipment) { DeleteGroup(AIdShipment); }
    // Whether the order is in a shipment other than AIdShipment (any, when empty).
    bool OrderMnfInOtherShipment(const QString& AIdOrder, const QString& AIdShipment = QString()) const;

    // The carrier's name; none when no carrier has that code.
    std::optional<QString> TransportName(const QString& ACode) const;

    TAttachedFiles& Files() { return FFiles; }
    // The report datasets of one shipment: the shipment alone, its history, its orders, and
    // a state; kept for the datasets set up afterwards.
    void SetReportShipment(const QString& AIdShipment, const QString& ACdDocState = QString());

private:
    // The amounts and items of every shipment, read once per search; the counts are stored
    // with each shipment.
    struct TFigures {
        QVariant Amount, Items;
    };
    void ReadFigures();
    std::unique_ptr<TShipmentOrm> ReadShipment(const TQuery& AQuery, const TFigures* AFigures) const;

    QHash<QString, TFigures> FFigures;
    std::unique_ptr<TQuery> QShipmentsReport;
    std::unique_ptr<TQuery> QShipmentReport;
    QString FReportShipment;
    QString FReportState;

    TLanguageLocation FLanguage;
    std::unique_ptr<TQuery> QShipments;
    std::unique_ptr<TQuery> QShipmentsStates;
    std::unique_ptr<TQuery> QLinsShipment;
    std::unique_ptr<TQuery> QTransports;
    std::unique_ptr<TQuery> QDocStates;
    TAttachedFiles FFiles;
};
