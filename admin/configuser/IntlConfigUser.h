#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the user configuration screen, English or Spanish.
class TIntlConfigUser {
public:
    explicit TIntlConfigUser(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    // The label of a report row / series box of the kind ("BDG_PRS" ... "INV_SLS");
    // empty for another kind.
    QString ReportLabel(const QString& AKind) const;
    QString SeriesLabel(const QString& AKind) const;

    QString CaptionConfigUser;
    QString BtnModify;
    QString BtnCancel;
    QString BtnAccept;
    QString TextMandatoryField;
    QString TextAtLessOfThisLength;
    QString TextEditWindowCantClose;
    QString TextTheTableIsEmpty;
    QString TextPasswordsDiffer;
    QString TabItemReports;
    QString TabItemSeries;
    QString TabItemEmailServer;
    QString LabelShowList;
    QString LabelNameOfTheReport;
    QString LabelNumberOfCopies;
    QString ReportBDG_PRS, ReportBDG_SLS, ReportORD_PRS, ReportORD_SLS, ReportORD_MNF;
    QString ReportDLN_PRS, ReportDLN_SLS, ReportINV_PRS, ReportINV_SLS;
    QString SeriesBDG_PRS, SeriesBDG_SLS, SeriesORD_PRS, SeriesORD_SLS, SeriesORD_MNF;
    QString SeriesDLN_PRS, SeriesDLN_SLS, SeriesINV_PRS, SeriesINV_SLS;
    QString LabelSMTP_ADDRESS;
    QString LabelSMTP_USERNAME;
    QString LabelSMTP_PASSWORD;
    QString LabelPASSWORD_REP;
    QString LabelSMTP_PORT;
    QString LabelSMTP_TLS_SSL;
    QString LabelMAIL_FROM;
    QString LabelMAIL_CC;
    QString BtnTestEmail;
};
