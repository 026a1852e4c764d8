#pragma once

#include "Corvelan.Setup.h"
#include "ItemsDatabase.h"
#include "ModelOrdersMnf.h"

#include <memory>

// An enterprise database for the manufacturing orders beside the items': the state
// IN_COURSE, the type ORD_MNF starting in it, the series OM (counter 0), the customer C1
// (a 34-character IBAN), the station A1, the property types LEN (numeric), FIN (text)
// and DIM_X (numeric, named like an item column), and the configurable item TOP:
//   TOP -> P -> P1 -> P11, and Q
// where P takes DIM_X from its precursor, Q takes DIM_Y := LEN * 2, and every row has
// ROT_X_1 10 and ROT_X_2 20.
class OrdersMnfDatabase : public ItemsDatabase {
public:
    OrdersMnfDatabase();

    static const QString Iban;

    // Settings on a new connection, with the user U1 logged in.
    std::unique_ptr<TSetup> NewSetup() const;
    qint64 Rows(const QString& table, const QString& id);
    // A row of CONFIGURATIONS under the parent; `values` adds or replaces columns.
    void Row(const QString& parent, int number, const QString& component, const QVariantMap& values = {});
};

// A new order of customer C1 in series OM, computed, with the given lines.
std::unique_ptr<TOrderMnfOrm> NewOrder(const QString& id);
// A new line of item TOP with the two property values LEN and FIN, drawing "1" or "2".
TLinOrdMnfOrm& AddLine(TOrderMnfOrm& order, const QString& description, const QString& drawing = "1");
// The line without its property values and with one piece to cut, deployed as it is saved:
// SIDE "Side panel", 2 of 720 x 560 x 19 in WHT.
void GiveOnePieceToCut(TLinOrdMnfOrm& line);
// The totals of the lines and of the order, as a save asks for them.
void Calculate(TOrderMnfOrm& order);
// "code(children...)" of every component, in order.
QString Shape(const TCmpOrdMnfList& components);
// "code=number/parent" of every component in pre-order.
QString Numbers(const TCmpOrdMnfList& components);
