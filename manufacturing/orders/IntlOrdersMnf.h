#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the manufacturing-order model, Spanish for every Spanish language.
struct TIntlOrdersMnf {
    explicit TIntlOrdersMnf(TLanguageLocation ALanguage);

    QString MsgOriginalDocumentNotFound;
    QString MsgDocumentNotFound;
    QString MsgRecordNotFound;
    QString MsgDeleteImposible;
    QString MsgFileToBeDeletedNotFound;
    QString MsgCustomerCodeNotFound;
    QString MsgPriceSchemaNeeded;
    QString MsgItemCodeNotFound;
    QString MsgItemColorNeeded;
    QString MsgLoadPropertyNotWellCalled;
};
