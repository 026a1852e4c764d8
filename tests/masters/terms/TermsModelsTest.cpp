#include "Corvelan.Exceptions.h"
#include "ModelCurrencies.h"
#include "ModelDiscounts.h"
#include "ModelPaymentForms.h"
#include "TermsDatabase.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

QString Message(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return QString();
}

const QString DeleteRefused = QStringLiteral("Delete Imposible!  There is a problem with this operation");

class DiscountsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.WriteDefaultSearchs();
        FDB.AddDiscount(QStringLiteral("A"), QStringLiteral("Family"), QStringLiteral("12.5"));
        FDB.AddDiscount(QStringLiteral("B"), QStringLiteral("Staff all"), QStringLiteral("100"));
        FDB.AddDiscount(QStringLiteral("C"), QStringLiteral("O'Hara friends"), QStringLiteral("5"));
        FModel = std::make_unique<TDiscountsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown = text; });
    }

    QStringList Listed(const QString& AField = QStringLiteral("CD_DISCOUNT")) {
        QStringList values;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            values << FModel->GetCurrent()->Field(AField).AsString();
        return values;
    }

    TermsDatabase FDB;
    std::unique_ptr<TDiscountsModel> FModel;
    QString FShown;
};

TEST_F(DiscountsModelTest, OrdersByQualifiedColumnsAndSearchesWithBoundText) {
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"A", "B", "C"}));
    FModel->OrderBy() = {TOrderField{QStringLiteral("PRC_DISCOUNT"), ftFMTBcd}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(QStringLiteral("PRC_DISCOUNT")), (QStringList{"5", "12.5", "100"}));
    FModel->OrderBy() = {TOrderField{QStringLiteral("DS_DISCOUNT"), ftWideString}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"A", "C", "B"}));
    FModel->ExecuteSearch(QStringLiteral("o'hara"));
    EXPECT_EQ(Listed(), QStringList{"C"});
    FModel->ExecuteSearch(QStringLiteral("friends hara o'"));
    EXPECT_EQ(Listed(), QStringList{"C"});
    FModel->ExecuteSearch(QStringLiteral("nobody"));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(DiscountsModelTest, GetDiscountReadsTheCodeWhateverTheListShows) {
    FModel->ExecuteSearch(QStringLiteral("family"));
    auto staff = FModel->GetDiscount(QStringLiteral("B"));
    EXPECT_EQ(staff->FDS_DISCOUNT->AsString(), QStringLiteral("Staff all"));
    EXPECT_EQ(staff->FPRC_DISCOUNT->AsFixed(), TFixed::Parse(u"100"));
    EXPECT_EQ(staff->FOVER_PREVIOUS->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(FShown.isEmpty());
    for (const QString code : {"ZZ", "", "TOOLONG"}) {
        FShown.clear();
        auto missing = FModel->GetDiscount(code);
        EXPECT_TRUE(missing->FCD_DISCOUNT->IsNull()) << code.toStdString();
        EXPECT_TRUE(missing->FDS_DISCOUNT->IsNull());
        EXPECT_EQ(FShown, QStringLiteral("Record not found!"));
    }
}

TEST_F(DiscountsModelTest, WritesRowsWithTheirDefaults) {
    TDiscountOrm discount{TDisplayFormats()};
    discount.New();
    FModel->SetDefaultValues(discount);
    EXPECT_EQ(discount.FOVER_PREVIOUS->AsString(), QStringLiteral("N"));
    EXPECT_EQ(discount.FFINANCIAL->AsString(), QStringLiteral("N"));
    discount.FCD_DISCOUNT->SetAsString(QStringLiteral("NEG"));
    discount.FDS_DISCOUNT->SetAsString(QStringLiteral("Surcharge"));
    discount.FPRC_DISCOUNT->SetAsFixed(TFixed::Parse(u"-7.125"));
    discount.Post();
    FModel->Insert(discount);
    auto stored = FModel->GetDiscount(QStringLiteral("NEG"));
    EXPECT_EQ(stored->FPRC_DISCOUNT->AsFixed(), TFixed::Parse(u"-7.125"));
    EXPECT_EQ(stored->FFINANCIAL->AsString(), QStringLiteral("N"));

    auto renamed = stored->Clone();
    renamed->Edit();
    renamed->FCD_DISCOUNT->SetAsString(QStringLiteral("N2"));
    renamed->FOVER_PREVIOUS->SetAsString(QStringLiteral("Y"));
    renamed->Post();
    FModel->Update(*renamed, *stored);
    EXPECT_TRUE(FModel->GetDiscount(QStringLiteral("NEG"))->FCD_DISCOUNT->IsNull());
    EXPECT_EQ(FModel->GetDiscount(QStringLiteral("N2"))->FOVER_PREVIOUS->AsString(), QStringLiteral("Y"));

    discount.Edit();
    discount.FCD_DISCOUNT->SetAsString(QStringLiteral("A/B"));
    EXPECT_FALSE(FModel->BusinessRulesValidate(discount));
    EXPECT_EQ(FShown, QStringLiteral("Code contains invalid character: /"));
}

TEST_F(DiscountsModelTest, ReferencesAndForeignKeysKeepTheRow) {
    FDB.Insert(QStringLiteral("DISC_DOC_SUPPLIER"), {{QStringLiteral("CD_DISCOUNT"), QStringLiteral("A")}});
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("A")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("DISC_DOC_SUPPLIER"));

    // Customers are left to the database's foreign key.
    FDB.Insert(QStringLiteral("CUSTOMERS"), {{QStringLiteral("CD_DISCOUNT_PP"), QStringLiteral("B")},
                                             {QStringLiteral("CD_DISCOUNT_FIX"), QVariant()}});
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("B")));
    auto staff = FModel->GetDiscount(QStringLiteral("B"));
    EXPECT_EQ(Message([&] { FModel->Delete(*staff); }), DeleteRefused);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM DISCOUNTS WHERE CD_DISCOUNT = 'B'")), 1);

    auto friends = FModel->GetDiscount(QStringLiteral("C"));
    FModel->Delete(*friends);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM DISCOUNTS")), 2);
}

TEST(DiscountsModelWithoutSearch, OpensAndSearchesFailWithTheFrameworkMessage) {
    TermsDatabase db;
    db.AddDiscount(QStringLiteral("A"), QStringLiteral("Family"), QStringLiteral("12.5"));
    TDiscountsModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_EQ(model.GetDiscount(QStringLiteral("A"))->FDS_DISCOUNT->AsString(), QStringLiteral("Family"));
    EXPECT_FALSE(Message([&] { model.ExecuteSearch(QStringLiteral("fam")); }).isEmpty());
}

class PaymentFormsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddPaymentForm(QStringLiteral("P1"), QStringLiteral("Contado"), 1);
        FDB.AddPaymentForm(QStringLiteral("P2"), QStringLiteral("Giro 30"), 1, 30, 30);
        FDB.AddPaymentForm(QStringLiteral("P3"), QStringLiteral("Tres giros"), 3, 45, 30);
        FModel = std::make_unique<TPaymentFormsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }

    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_PAYMENT_FORM->AsString();
        return codes;
    }

    TermsDatabase FDB;
    std::unique_ptr<TPaymentFormsModel> FModel;
    QStringList FShown;
};

TEST_F(PaymentFormsModelTest, ValidationOfTheFreeDueDates) {
    const struct {
        QVariant Dates;
        QVariant Payments;
        QString Code;
        bool Valid;
        QVariant DatesAfter;
        QVariant PaymentsAfter;
        QStringList Shown;
    } cases[] = {
        {"10,20", 4, "P9", true, "10,20", 2, {"Se eliminaron los datos no compatibles."}},
        {" 7,-3,0", 1, "P9", true, " 7,-3,0", 3, {"Se eliminaron los datos no compatibles."}},
        {"15,x", 1, "P9", false, "15,x", 1, {"x is not a valid Integer value"}},
        {"   ", 2, "P9", true, QVariant(), 2, {}},
        {"   ", QVariant(), "P9", false, QVariant(), QVariant(), {"Debe haber al menos un efecto"}},
        {QVariant(), 0, "P/", false, QVariant(), 0, {"Debe haber al menos un efecto"}},
        {"30,,60", 1, "P9", false, "30,,60", 1, {" is not a valid Integer value"}},
        {"30,", 1, "P9", false, "30,", 1, {" is not a valid Integer value"}},
        {"30, 60", 1, "P.9", true, "30, 60", 2, {"Se eliminaron los datos no compatibles."}},
        {"30 ,60", 1, "P9", false, "30 ,60", 1, {"30  is not a valid Integer value"}},
        {"30", 1, "P/", false, "30", 1, {"Code contains invalid character: /"}},
        {QVariant(), 2, "P/", false, QVariant(), 2, {"Code contains invalid character: /"}},
        {QVariant(), 2, "P 9", true, QVariant(), 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dates.toString().toStdString() + " / " + c.Code.toStdString());
        FShown.clear();
        TPaymentFormOrm form{TDisplayFormats()};
        form.New();
        form.FCD_PAYMENT_FORM->SetAsString(c.Code);
        form.FFREE_DUE_DATES->SetAsVariant(c.Dates);
        form.FQTY_PAYMENTS->SetAsVariant(c.Payments);
        form.FFIRST_PAYMENT->SetAsInteger(15);
        form.FRATE_OF_PAYMENT->SetAsInteger(30);
        form.FPRC_DOWN_PAYMENT->SetAsFixed(TFixed::Parse(u"10"));
        form.FPRC_FINANCING->SetAsFixed(TFixed::Parse(u"2"));
        EXPECT_EQ(FModel->BusinessRulesValidate(form), c.Valid);
        EXPECT_EQ(FShown, c.Shown);
        EXPECT_EQ(form.FFREE_DUE_DATES->AsVariant(), c.DatesAfter);
        EXPECT_EQ(form.FQTY_PAYMENTS->IsNull(), c.PaymentsAfter.isNull());
        if (!c.PaymentsAfter.isNull()) {
            EXPECT_EQ(form.FQTY_PAYMENTS->AsInteger(), c.PaymentsAfter.toInt());
        }
        const bool cleared = c.Valid && !c.DatesAfter.isNull();
        for (const TOrmField* field :
             {form.FFIRST_PAYMENT, form.FRATE_OF_PAYMENT, form.FPRC_DOWN_PAYMENT, form.FPRC_FINANCING})
            EXPECT_EQ(field->IsNull(), cleared) << field->FieldName().toStdString();
    }
}

TEST_F(PaymentFormsModelTest, LoadPaymentFormReadsEachCodeAgain) {
    EXPECT_EQ(FModel->LoadPaymentForm(QStringLiteral("P2"))->FDS_PAYMENT_FORM->AsString(),
              QStringLiteral("Giro 30"));
    EXPECT_EQ(FModel->LoadPaymentForm(QStringLiteral("P3"))->FQTY_PAYMENTS->AsInteger(), 3);
    FModel->ExecuteSearch(QStringLiteral("contado"));
    EXPECT_EQ(Listed(), QStringList{"P1"});
    auto third = FModel->LoadPaymentForm(QStringLiteral("P3"));
    EXPECT_EQ(third->FCD_PAYMENT_FORM->AsString(), QStringLiteral("P3"));
    EXPECT_EQ(third->FFIRST_PAYMENT->AsInteger(), 45);
    for (const QString code : {"NO", "", "TOOLONG", " P3"})
        EXPECT_EQ(Message([&] { FModel->LoadPaymentForm(code); }),
                  QStringLiteral("Payment form not found: ") + code);
}

TEST_F(PaymentFormsModelTest, ExistsTrimsTheCode) {
    EXPECT_TRUE(FModel->Exists(QStringLiteral("P2")));
    EXPECT_TRUE(FModel->Exists(QStringLiteral(" P2  ")));
    EXPECT_FALSE(FModel->Exists(QStringLiteral("NONE")));
    EXPECT_FALSE(FModel->Exists(QString()));
}

TEST_F(PaymentFormsModelTest, SearchesNumbersAndTexts) {
    FModel->ExecuteSearch(QStringLiteral("45"));
    EXPECT_EQ(Listed(), QStringList{"P3"});
    FModel->ExecuteSearch(QStringLiteral("giro 30"));
    EXPECT_EQ(Listed(), (QStringList{"P2", "P3"}));
    FModel->OrderBy() = {TOrderField{QStringLiteral("QTY_PAYMENTS"), ftInteger},
                         TOrderField{QStringLiteral("CD_PAYMENT_FORM"), ftWideString}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"P1", "P2", "P3"}));
}

TEST_F(PaymentFormsModelTest, DeleteNamesTheFirstReferenceOrIsRefusedByTheDatabase) {
    FDB.Insert(QStringLiteral("SUPPLIERS"), {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P2")}});
    FDB.Insert(QStringLiteral("INVOICES_SLS"), {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P2")}});
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("P2")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("INVOICES_SLS"));

    FDB.Insert(QStringLiteral("AGENTS"), {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P3")}});
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("P3")));
    auto third = FModel->LoadPaymentForm(QStringLiteral("P3"));
    EXPECT_EQ(Message([&] { FModel->Delete(*third); }), DeleteRefused);
    EXPECT_TRUE(FModel->Exists(QStringLiteral("P3")));
}

class CurrenciesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddCurrency(QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("1"),
                        QDateTime(QDate(2024, 1, 5), QTime(10, 30)));
        FDB.AddCurrency(QStringLiteral("USD"), QStringLiteral("Dollar"), QStringLiteral("0.915"),
                        QDateTime(QDate(2024, 11, 23), QTime()));
        FDB.AddCurrency(QStringLiteral("GBP"), QStringLiteral("Pound"), QStringLiteral("1.2"));
        FModel = std::make_unique<TCurrenciesModel>(FDB.DB(), TDisplayFormats(), true);
    }

    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_CURRENCY->AsString();
        return codes;
    }

    TermsDatabase FDB;
    std::unique_ptr<TCurrenciesModel> FModel;
};

TEST_F(CurrenciesModelTest, SearchesTheUpdateDateAsDayMonthYearAndOrdersByTheChange) {
    EXPECT_EQ(Listed(), (QStringList{"EUR", "GBP", "USD"}));
    FModel->ExecuteSearch(QStringLiteral("05/01/2024"));
    EXPECT_EQ(Listed(), QStringList{"EUR"});
    FModel->ExecuteSearch(QStringLiteral("23/11"));
    EXPECT_EQ(Listed(), QStringList{"USD"});
    FModel->ExecuteSearch(QStringLiteral("0.92"));
    EXPECT_EQ(Listed(), QStringList{"USD"});
    FModel->ExecuteSearch(QStringLiteral("'; pound"));
    EXPECT_TRUE(Listed().isEmpty());
    FModel->OrderBy() = {TOrderField{QStringLiteral("DEC_CHANGE"), ftFMTBcd}};
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"USD", "EUR", "GBP"}));
}

TEST_F(CurrenciesModelTest, DefaultsAndReferences) {
    TCurrencyOrm currency{TDisplayFormats()};
    currency.New();
    FModel->SetDefaultValues(currency);
    EXPECT_EQ(currency.FDEC_CHANGE->AsFixed(), TFixed::Parse(u"1"));
    EXPECT_EQ(currency.FNM_DECIMALS->AsInteger(), 2);
    EXPECT_EQ(currency.FFACTOR->AsInteger(), 1);
    EXPECT_TRUE(currency.FDTE_UPDATE->IsNull());
    EXPECT_TRUE(currency.FSHORT_CURRENCY->IsNull());

    FDB.Insert(QStringLiteral("SUPPLIERS"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("USD")}});
    FDB.Insert(QStringLiteral("PARAMETERS"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("USD")}});
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("USD")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("PARAMETERS"));
    FDB.Insert(QStringLiteral("TRANSPORTS"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("GBP")}});
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("GBP")));
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("EUR")));
}

} // namespace
