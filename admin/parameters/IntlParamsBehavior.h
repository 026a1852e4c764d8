#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the behaviour parameters screen, English or Spanish.
class TIntlParamsBehavior {
public:
    explicit TIntlParamsBehavior(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString CaptionBehavior;
    QString CheckBoxShowCustomerList;
    QString CheckBoxShowSupplierList;
    QString CheckBoxShowItemList;
    QString CheckBoxDeployConfig;
};
