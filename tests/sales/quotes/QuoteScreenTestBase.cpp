#include "QuoteScreenTestBase.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "MastersScreens.h"
#include "NumbersByHand.h"
#include "QuoteTotals.h"

#include <QLineEdit>
#include <QtTest>

void QuoteScreenTestBase::PrepareScreens() {
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterSalesControllers();
    FSystem = CreateSystemDatabase();
}

void QuoteScreenTestBase::CloseScreens() {
    FManager.reset();
    FlushDeletes();
    FSetup.reset();
    FDB.reset();
}

TBudgetsSlsController& QuoteScreenTestBase::Open(const QString& AUser, TLanguageLocation ALanguage,
                                                 TOptionStatusFunc AStatus, const TDisplayFormats& AFormats) {
    FSetup = SetupOf(*FSystem, FDB->NewController(), AUser, ALanguage);
    FSetup->SetDisplayFormats(AFormats);
    FManager = std::make_unique<TControllersManager>();
    FManager->SetOptionStatus(std::move(AStatus));
    return static_cast<TBudgetsSlsController&>(
        OpenScreen(*FManager, *FSetup, QStringLiteral("TBudgetsSlsController")));
}

void QuoteScreenTestBase::AddQuote(const QString& AId, int ANumber, const QString& AState,
                                   const QList<TStoredLine>& ALines,
                                   const QList<std::pair<const char*, QString>>& AValues) {
    const TDisplayFormats formats;
    auto setup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
    TBudgetsSlsModel model(*setup->DBController(), formats, true);
    TSeriesController series(*setup);
    TBudgetSlsOrm quote(formats);
    quote.New();
    const auto set = [](TCustomOrm& ARecord, const QList<std::pair<const char*, QString>>& AColumns) {
        for (const auto& [name, value] : AColumns)
            ARecord.Field(QLatin1String(name)).SetAsString(value);
    };
    set(quote, {{"ID_BDG_SLS", AId},
                {"CD_SERIES", "A"},
                {"NM_BDG_SLS", QString::number(ANumber)},
                {"CD_DOC_STATE", AState},
                {"CD_CUSTOMER", "C1"},
                {"DS_CUSTOMER", "First customer"},
                {"ACCOUNT_BLOCKED", "N"},
                {"SURCHARGE", "N"},
                {"IS_EXPORT", "N"},
                {"PRICE_TYPE", "N"},
                {"WITHHOLDING_PAYED", "N"},
                {"VAT_REGIME", "N"}});
    set(quote, AValues);
    quote.Field(QStringLiteral("DTE_BDG_SLS")).SetAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    quote.Post();
    for (const TStoredLine& stored : ALines) {
        auto line = std::make_unique<TLinBdgSlsOrm>(formats);
        line->New();
        set(*line, {{"CD_ITEM", stored.Item},
                    {"DESCRIPTION", stored.Description},
                    {"QTY_QUANTITY", stored.Quantity},
                    {"APPLY_SURCHARGE", "N"}});
        set(*line, stored.Values);
        line->Post();
        line->LineState = rsNew;
        quote.AddLine(std::move(line));
    }
    Calculate(quote);
    WithNumbersByHand(model.DBController(), quote.Field(QStringLiteral("CD_SERIES")).AsString(),
                      [&] { model.SaveDocument(series, quote, TNumbering::nmKeep, true); });
}

void QuoteScreenTestBase::TypeCustomer(TSalesDocumentsController& AScreen, const QString& ACode) {
    AScreen.EditCD_CUSTOMER_H->setFocus();
    AScreen.EditCD_CUSTOMER_H->clear();
    QTest::keyClicks(AScreen.EditCD_CUSTOMER_H, ACode);
    QTest::keyClick(AScreen.EditCD_CUSTOMER_H, Qt::Key_Return);
}

void QuoteScreenTestBase::AddLine(TSalesDocumentsController& AScreen, const QString& AItem,
                                  const QString& AQuantity, const QString& APrice) {
    TCustomOrm& line = AScreen.LinesEditing()->NewLine();
    for (const auto& [name, value] : {std::pair{"CD_ITEM", AItem}, std::pair{"DESCRIPTION", AItem},
                                      std::pair{"QTY_QUANTITY", AQuantity}, std::pair{"PRI_UNIT", APrice}})
        line.Field(QLatin1String(name)).SetAsString(value);
    QVERIFY(AScreen.LinesEditing()->Accept());
    AScreen.LinesChanged();
}
