#include "NumberingSupport.h"

#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "TestDatabase.h"

TTestQuoteOrm::TTestQuoteOrm(const QString& id, const QString& series, int number, bool totalsComputed)
    : TCustomOrm(TDisplayFormats()) {
    Construct();
    New();
    FID_BDG_SLS->SetAsString(id);
    FCD_SERIES->SetAsString(series);
    FNM_BDG_SLS->SetAsInteger(number);
    FCD_DOC_STATE->SetAsString(QStringLiteral("IN_COURSE"));
    if (totalsComputed) FIMP_TOTAL->SetAsString(QStringLiteral("121.5"));
    Post();
}

void TTestQuoteOrm::Initialize() {
    FID_BDG_SLS = &AddField(ftWideString, QStringLiteral("ID_BDG_SLS"), 32, true);
    FCD_SERIES = &AddField(ftWideString, QStringLiteral("CD_SERIES"), 3);
    FNM_BDG_SLS = &AddField(ftInteger, QStringLiteral("NM_BDG_SLS"));
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15);
    FIMP_TOTAL = &AddField(ftFMTBcd, QStringLiteral("IMP_TOTAL"), 3);
    DataSet().CreateDataSet();
}

void InsertQuoteRow(TDBController& db, const TCustomOrm& header) {
    ExecOn(db,
           "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, CD_CUSTOMER, "
           "ACCOUNT_BLOCKED, "
           "SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE) VALUES (:prmID, :prmSERIES, "
           ":prmNUMBER, CURRENT_TIMESTAMP, 'C1', 'N', 'N', 'N', :prmSTATE, 'N', 'N')",
           {{"prmID", header.Field("ID_BDG_SLS").AsString()},
            {"prmSERIES", header.Field("CD_SERIES").AsString()},
            {"prmNUMBER", header.Field("NM_BDG_SLS").AsInteger()},
            {"prmSTATE", header.Field("CD_DOC_STATE").AsString()}});
}

void InsertQuoteRows(TDBController& db, const TCustomOrm& header, int lines) {
    InsertQuoteRow(db, header);
    for (int line = 1; line <= lines; ++line)
        ExecOn(db,
               "INSERT INTO LIN_BDG_SLS (ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) VALUES (:prmID, :prmLINE, "
               "'N')",
               {{"prmID", header.Field("ID_BDG_SLS").AsString()}, {"prmLINE", line}});
}

QStringList SaveQuotes(TSetup& setup, const QString& idPrefix, int count, const QString& seriesCode,
                       int lines) {
    TSeriesController series(setup);
    QStringList failures;
    for (int i = 0; i < count; ++i) {
        TTestQuoteOrm quote(idPrefix + QString::number(i), seriesCode, series.GetNextNumber(seriesCode));
        try {
            series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix,
                                [&setup, lines](TCustomOrm& header) {
                                    InsertQuoteRows(*setup.DBController(), header, lines);
                                });
        } catch (const Exception& e) {
            failures << e.Message();
        }
    }
    return failures;
}
