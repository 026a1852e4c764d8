#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the shipments screen: Spanish for every Spanish language code, English
// otherwise.
class TIntlShipments {
public:
    explicit TIntlShipments(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption, LabelNM_SHIPMENT, LabelDS_SHIPMENT, LabelDTE_OUTPUT, LabelDTE_CLOSE, LabelCD_DOC_STATE,
        LabelDS_DOC_STATE, LabelCD_TRANSPORT, LabelDS_TRANSPORT, LabelDESTINY, LabelIMP_RAW, LabelQTY_PIECES,
        LabelQTY_ITEMS, LabelQTY_PACKAGES, LabelNOTES, BtnAttachOrders, BtnRemoveOrder, BtnReport,
        BtnDsgReports, BtnNextState, BtnEditPage, BtnQuickNew, BtnBackToSearch, TabLines, TextAskForDelete,
        TextOrderIncluded, HeaderSeries, HeaderOrder, HeaderDate, HeaderCode, HeaderCustomer, HeaderImport,
        HeaderCity, HeaderProvince, HeaderDateIncl, HeaderDateEstimated;
};

// The texts of the orders picker that name the shipment: Spanish for every Spanish
// language code, English otherwise.
class TIntlShipmentPicker {
public:
    explicit TIntlShipmentPicker(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString TextAllSelectedInclusion, TextNoShipment, TextShipmentGone;
};
