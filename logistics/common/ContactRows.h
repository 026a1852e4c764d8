#pragma once

#include "ViewMasterData.h"

class TCustomOrm;

// The list row of a firm with an address: code and name, sorted by the captions "Codigo"
// and "Descripcion" beside them; tax number, phone and mail; address and postal line.
// ANameElement names the name's value ("textNOMBRE"); AExtra lines go under the name.
TMasterRowStyle ContactRowStyle(const QString& AStyle, const QString& ACodeField, const QString& ANameField,
                                const QString& ANameElement, const QList<TMasterRowLine>& AExtra = {});
// The postal line "code - city (province)", and the sort captions without text.
void FillContactRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord);
