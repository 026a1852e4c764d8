#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the batches screen: Spanish for every Spanish language code, English
// otherwise.
class TIntlBatches {
public:
    explicit TIntlBatches(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption, LabelNM_BATCH, LabelUID_BATCH, LabelCOLOR_CODE, LabelDS_BATCH, LabelDTE_START,
        LabelDTE_FINISHED, LabelIMP_RAW, LabelQTY_PIECES, LabelQTY_ITEMS, LabelNOTES, BtnAttachOrders,
        BtnRemoveOrder, BtnFactoryReports, BtnReport, BtnDsgReports, BtnNextState, BtnEditPage, BtnQuickNew,
        BtnBackToSearch, TabLines, TextUidNotUnique, TextAskForDelete, HeaderDescription, HeaderSeries,
        HeaderOrder, HeaderState, HeaderDate, HeaderCode, HeaderCustomer, HeaderImport, HeaderCity,
        HeaderProvince, HeaderDateIncl, HeaderDateEstimated;
};

// The texts of the orders picker.
class TIntlListOrdersForBatches {
public:
    explicit TIntlListOrdersForBatches(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString TextTitle, BtnAddSelectedOrders, BtnCleanupMarked, GroupBoxClaim, GroupBoxUrgent, GroupBoxExport,
        RadioYes, RadioNo, RadioIndifferent, HeaderClaim, HeaderUrgent, HeaderExport, HeaderUIdOrder,
        TextAllSelectedInclusion, TextNoBatch, TextBatchGone, TextAdded, TextNotAdded, TextLeftOutOne,
        TextLeftOutMany, TextNoReadyState, TextNothingListed, TextNothingMarked;
};
