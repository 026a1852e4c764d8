#pragma once

#include "ModelItems.h"
#include "ViewOrderFilterPanels.h"

// What the order-by and filter panels of the item search pages offer, read from the
// items model, and how their choice reaches the model.
namespace ItemsSearchPanels {

// The model's order choices; code and description take the item screen's captions.
QList<TOrderChoice> OrderChoices(const TItemsModel& AModel);
// Family, item type, catalogue, package type, tax, colour and warning with the model's lists.
QList<TFilterChoice> FilterChoices(TItemsModel& AModel);

// The list's order: the given columns, none for the database's order.
void SetOrderBy(TItemsModel& AModel, const QStringList& AColumns);
// A filter record with the given codes; every other value null.
void SetFilter(TItemsModel& AModel, const QMap<QString, QString>& AValues);

} // namespace ItemsSearchPanels
