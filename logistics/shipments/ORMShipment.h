#pragma once

#include "DB_RecordColumns.h"
#include "ORMHeader.h"

#include <memory>

// One manufacturing order of a shipment, read from ORDERS_MNF.
class TLinShipmentOrm : public TCustomOrm {
public:
    explicit TLinShipmentOrm(const TDisplayFormats& formats);
    std::unique_ptr<TLinShipmentOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// A shipment as listed: its carrier's name, its state's description and the figures of its
// orders; its lines are its orders.
class TShipmentOrm : public TLinesHeaderOrm<TLinShipmentOrm> {
public:
    explicit TShipmentOrm(const TDisplayFormats& formats);
    std::unique_ptr<TShipmentOrm> Clone() const;
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// A row of the shipment's state history: the state it left.
class TShipmentStateOrm : public TCustomOrm {
public:
    explicit TShipmentStateOrm(const TDisplayFormats& formats);
    std::unique_ptr<TShipmentStateOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// A file attached to a shipment.
class TFileShipmentOrm : public TCustomOrm {
public:
    explicit TFileShipmentOrm(const TDisplayFormats& formats);
    std::unique_ptr<TFileShipmentOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};
