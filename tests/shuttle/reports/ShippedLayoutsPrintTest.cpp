// The layouts a new enterprise ships with, printed for every priced kind in Spanish and in
// English as Print prints the shown document: the list of the user's language holds its one
// layout, and the PDF holds in order the title, the party, every line with its tax rate, the
// totals per tax rate and the total, and "Page x of y" on each page; codes of the longest
// length print whole.
#include "Corvelan.DisplayFormats.h"
#include "EnterpriseTables.h"
#include "FullWidthValues.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNPrs.h"
#include "ModelDeliveryNSls.h"
#include "ModelDocumentReports.h"
#include "ModelInvoicesPrs.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersPrs.h"
#include "ModelOrdersSls.h"
#include "ModelReporting.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "ShippedReportCatalogue.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString CustomerCode = QStringLiteral("CLIENTE-0012345"); // as long as a code may be
const QString SupplierCode = QStringLiteral("PROVEED-0012345");
const QString ItemCode = QStringLiteral("TABLERO-ROBLE-1800");

template <class TModel>
std::unique_ptr<TCustomDocumentsModel> ModelOf(TDBController& ADB, const TDisplayFormats& AFormats) {
    return std::make_unique<TModel>(ADB, AFormats, true);
}

template <class THeader> std::unique_ptr<THeaderOrm> HeaderOf(const TDisplayFormats& AFormats) {
    return std::make_unique<THeader>(AFormats);
}

struct TPrintedKind {
    const char* Code;
    const TDocumentKind& (*Kind)();
    std::unique_ptr<TCustomDocumentsModel> (*Model)(TDBController&, const TDisplayFormats&);
    std::unique_ptr<THeaderOrm> (*Header)(const TDisplayFormats&);
    const char* Series;
    bool Purchase;
    const char* SpanishTitle;
    const char* EnglishTitle;
};

const TPrintedKind Kinds[] = {
    {"BDG_SLS", &BdgSlsKind, &ModelOf<TBudgetsSlsModel>, &HeaderOf<TBudgetSlsOrm>, "BS1", false,
     "PRESUPUESTO", "QUOTE"},
    {"ORD_SLS", &OrdSlsKind, &ModelOf<TOrdSlsModel>, &HeaderOf<TOrderSlsOrm>, "OS1", false, "PEDIDO",
     "ORDER"},
    {"DLN_SLS", &DlnSlsKind, &ModelOf<TDlnSlsModel>, &HeaderOf<TDeliveryNSlsOrm>, "WS1", false, "ALBARÁN",
     "DELIVERY NOTE"},
    {"INV_SLS", &InvSlsKind, &ModelOf<TInvSlsModel>, &HeaderOf<TInvoiceSlsOrm>, "IS1", false, "FACTURA",
     "INVOICE"},
    {"BDG_PRS", &BdgPrsKind, &ModelOf<TBudgetsPrsModel>, &HeaderOf<TBudgetPrsOrm>, "BP1", true,
     "PRESUPUESTO DE COMPRA", "PURCHASE QUOTE"},
    {"ORD_PRS", &OrdPrsKind, &ModelOf<TOrdPrsModel>, &HeaderOf<TOrderPrsOrm>, "OP1", true, "PEDIDO DE COMPRA",
     "PURCHASE ORDER"},
    {"DLN_PRS", &DlnPrsKind, &ModelOf<TDlnPrsModel>, &HeaderOf<TDeliveryNPrsOrm>, "WP1", true,
     "ALBARÁN DE COMPRA", "PURCHASE DELIVERY NOTE"},
    {"INV_PRS", &InvPrsKind, &ModelOf<TInvPrsModel>, &HeaderOf<TInvoicePrsOrm>, "IP1", true,
     "FACTURA DE COMPRA", "PURCHASE INVOICE"},
};

struct TCase {
    const TPrintedKind* Kind;
    TLanguageLocation Language;
};

void PrintTo(const TCase& ACase, std::ostream* AOut) {
    *AOut << ACase.Kind->Code << ' ' << LanguageLocationToText(ACase.Language).toStdString();
}

std::vector<TCase> Cases() {
    std::vector<TCase> cases;
    for (const TPrintedKind& kind : Kinds)
        for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB})
            cases.push_back({&kind, language});
    return cases;
}

struct TLine {
    QString Description;
    int Quantity;
    QString Price;
    bool Reduced; // at 10 %, else at 21 %
};

QList<TLine> Lines(int ACount, const QString& APrefix) {
    QList<TLine> lines;
    for (int i = 1; i <= ACount; ++i)
        lines.append(
            {QStringLiteral("%1 %2%3")
                 .arg(APrefix)
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i % 10 == 0 ? QStringLiteral(" with a description long enough to wrap over two "
                                                   "lines of its column")
                                  : QString()),
             i % 4 + 1, QStringLiteral("%1.75").arg(1000 + 37 * i), i % 3 == 0});
    return lines;
}

// The display locale of the program's language while a document prints.
class TLanguageLocale {
public:
    explicit TLanguageLocale(TLanguageLocation ALanguage) : FPrevious(DisplayLocale()) {
        SetDisplayLocale(Locale(ALanguage));
    }
    ~TLanguageLocale() { SetDisplayLocale(FPrevious); }
    static QLocale Locale(TLanguageLocation ALanguage) {
        return IsSpanishLanguage(ALanguage) ? QLocale(QLocale::Spanish, QLocale::Spain)
                                            : QLocale(QLocale::English, QLocale::UnitedKingdom);
    }

private:
    QLocale FPrevious;
};

class ShippedLayoutsPrintTest : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        InsertRow(Db.DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), CustomerCode},
                   {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpintería Ébano S.L.")}});
        InsertRow(Db.DB(), QStringLiteral("SUPPLIERS"),
                  {{QStringLiteral("CD_SUPPLIER"), SupplierCode},
                   {QStringLiteral("DS_SUPPLIER"), QStringLiteral("Maderas del Duero S.A.")}});
        InsertRow(Db.DB(), QStringLiteral("ITEMS"),
                  {{QStringLiteral("CD_ITEM"), ItemCode},
                   {QStringLiteral("DS_ITEM"), QStringLiteral("Oak board")},
                   {QStringLiteral("CD_TAX"), QStringLiteral("1")}});
    }

    const TPrintedKind& Kind() const { return *GetParam().Kind; }
    TLanguageLocation Language() const { return GetParam().Language; }
    bool Spanish() const { return IsSpanishLanguage(Language()); }
    QString PartyName() const {
        return Kind().Purchase ? QStringLiteral("Maderas del Duero S.A.")
                               : QStringLiteral("Carpintería Ébano S.L.");
    }

    // A document of the kind dated 2 March 2026, its totals computed as the editor does.
    // The party's values stand in for the usual ones where given.
    std::unique_ptr<THeaderOrm> Store(const QString& AId, int ANumber, const QList<TLine>& ALines,
                                      const FullWidth::TColumnValues& AParty = {}) {
        const TDocumentKind& kind = Kind().Kind();
        auto document = Kind().Header(Formats);
        document->New();
        const QString party = Kind().Purchase ? QStringLiteral("SUPPLIER") : QStringLiteral("CUSTOMER");
        const QList<std::pair<QString, QString>> values{
            {kind.IdColumn(), AId},
            {kind.NumberColumn(), QString::number(ANumber)},
            {QStringLiteral("CD_SERIES"), QLatin1String(Kind().Series)},
            {QStringLiteral("CD_DOC_STATE"), QStringLiteral("IN_COURSE")},
            {QStringLiteral("CD_") + party, Kind().Purchase ? SupplierCode : CustomerCode},
            {QStringLiteral("DS_") + party, PartyName()},
            {QStringLiteral("ADDR_LINE_1"), QStringLiteral("Calle del Roble 12")},
            {QStringLiteral("POSTAL_CODE"), QStringLiteral("42001")},
            {QStringLiteral("CITY"), QStringLiteral("Soria")},
            {QStringLiteral("ACCOUNT_BLOCKED"), QStringLiteral("N")},
            {QStringLiteral("SURCHARGE"), QStringLiteral("N")},
            {QStringLiteral("IS_EXPORT"), QStringLiteral("N")},
            {QStringLiteral("PRICE_TYPE"), QStringLiteral("N")},
            {QStringLiteral("WITHHOLDING_PAYED"), QStringLiteral("N")},
            {QStringLiteral("VAT_REGIME"), QStringLiteral("N")}};
        for (const auto& [column, value] : values + AParty)
            if (TOrmField* field = document->FindField(column)) field->SetAsString(value);
        document->Field(kind.DateColumn()).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        document->Post();
        for (const TLine& data : ALines) {
            auto line = document->NewLine();
            line->New();
            line->Field(QStringLiteral("CD_ITEM")).SetAsString(ItemCode);
            line->Field(QStringLiteral("DESCRIPTION")).SetAsString(data.Description);
            line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(data.Quantity));
            line->Field(QStringLiteral("PRI_UNIT")).SetAsString(data.Price);
            line->Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
            line->Field(QStringLiteral("CD_TAX"))
                .SetAsString(data.Reduced ? QStringLiteral("2") : QStringLiteral("1"));
            line->Field(QStringLiteral("PRC_TAX"))
                .SetAsString(data.Reduced ? QStringLiteral("10") : QStringLiteral("21"));
            line->Post();
            line->LineState = rsNew;
            document->AdoptLine(std::move(line));
        }
        PrintedQuote::CalculateAndStore(Db.DB(), kind, *document);
        return document;
    }

    // The document printed as the user USER of the new enterprise finds it in his language's
    // list; its PDF.
    QString Print(const QString& AId) {
        const TLanguageLocale locale(Language());
        auto model = Kind().Model(Db.DB(), Formats);
        TDocumentReportsModel data(Db.DB(), Formats, Kind().Kind(), model->ReportLookups());
        data.SetDocument(AId);
        data.InitializeReports();
        TReportingModel reports(Db.DB(), Formats, false);
        reports.Language = Language();
        reports.SetReportGroup(QLatin1String(Kind().Code) + QStringLiteral("_DOCUMS"));
        reports.SetReportUser(QStringLiteral("USER"));
        reports.DoInitialize();
        EXPECT_EQ(reports.RowCount(), 1);
        if (reports.TableIsEmpty()) return {};
        const auto layout = reports.GetCurrent();
        EXPECT_EQ(layout->TemplateLanguage(), ReportLanguageCode(Language()));
        reports.LoadReport(*layout);
        reports.AssignDataToReport(nullptr, &data);
        reports.Output().SetOutputFolder(Out.path());
        reports.Output().SetFileOpener([](const QString&) {});
        return reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
    }

    QString Text(const QString& AFormat, const TOrmField& AField) const {
        return FormatFixed(AFormat, AField.AsFixed(), TLanguageLocale::Locale(Language()));
    }
    QString Amount(const TOrmField& AField) const { return Text(Formats.ImportFormat, AField); }

    // Every line with its rate and amount, the taxes of each rate, the total.
    void ExpectDocument(const QString& AText, const THeaderOrm& ADocument) {
        QStringList parts{QString::fromUtf8(Spanish() ? Kind().SpanishTitle : Kind().EnglishTitle),
                          PartyName(), Kind().Purchase ? SupplierCode : CustomerCode,
                          Spanish() ? QStringLiteral("IVA %") : QStringLiteral("VAT %")};
        for (qsizetype i = 0; i < ADocument.LineCount(); ++i) {
            const TCustomOrm& line = ADocument.LineAt(i);
            parts << ItemCode << line.Field(QStringLiteral("DESCRIPTION")).AsString().section(u' ', 0, 1)
                  << Text(Formats.PercentFormat, line.Field(QStringLiteral("PRC_TAX")))
                  << Amount(line.Field(QStringLiteral("IMP_NET")));
        }
        for (int slot = 1; slot <= 3; ++slot) {
            const QString n = QString::number(slot);
            if (ADocument.Field(QStringLiteral("PRC_TAX_") + n).IsNull()) continue;
            parts << Amount(ADocument.Field(QStringLiteral("IMP_BASE_TAX_") + n))
                  << Text(Formats.PercentFormat, ADocument.Field(QStringLiteral("PRC_TAX_") + n))
                  << Amount(ADocument.Field(QStringLiteral("IMP_TAX_") + n));
        }
        parts << QStringLiteral("TOTAL") << Amount(ADocument.Field(QStringLiteral("IMP_TOTAL")));
        ExpectTextsInOrder(AText, parts);
    }

    QString PageText(int APage, int APages) const {
        return (Spanish() ? QStringLiteral("Página %1 de %2") : QStringLiteral("Page %1 of %2"))
            .arg(APage)
            .arg(APages);
    }

    const TDisplayFormats Formats = EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

TEST_P(ShippedLayoutsPrintTest, AThreeLineDocumentPrintsOnOnePageInTheUsersLanguage) {
    const auto document = Store(QStringLiteral("D3"), 7, Lines(3, QStringLiteral("Short")));
    const QString pdf = Print(QStringLiteral("D3"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
    const QString text = ReportTest::PdfText(pdf);
    ExpectDocument(text, *document);
    ExpectTextsInOrder(text, {QStringLiteral("TOTAL"), PageText(1, 1)});
}

TEST_P(ShippedLayoutsPrintTest, A120LineDocumentRunsOverPagesWithItsHeadsOnEachPageOfLines) {
    Store(QStringLiteral("OTHER"), 8, Lines(2, QStringLiteral("Foreign")));
    const auto document = Store(QStringLiteral("D120"), 9, Lines(120, QStringLiteral("Long")));
    const QString pdf = Print(QStringLiteral("D120"));
    ASSERT_FALSE(pdf.isEmpty());
    const int pages = ReportTest::PdfPageCount(pdf);
    EXPECT_GE(pages, 3);
    const QString text = ReportTest::PdfText(pdf);
    ExpectDocument(text, *document);
    EXPECT_FALSE(text.contains(QStringLiteral("Foreign")));
    QStringList footers;
    for (int page = 1; page <= pages; ++page) {
        footers << PageText(page, pages);
        // A page of lines shows their heads; the totals may have a page of their own.
        const QString onPage = ReportTest::PdfPageText(pdf, page);
        if (onPage.contains(QStringLiteral("Long ")))
            EXPECT_TRUE(onPage.contains(Spanish() ? QStringLiteral("IVA %") : QStringLiteral("VAT %")))
                << "page " << page;
        else
            EXPECT_EQ(page, pages);
    }
    ExpectTextsInOrder(text, footers);
}

// The party's name, contact, address, tax id, phone and e-mail and the enterprise's, each as
// wide as its column, print whole on the one page of a short document.
TEST_P(ShippedLayoutsPrintTest, PartyAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    const QStringList enterprise = FullWidth::Values(FullWidth::SetEnterprise(Db.DB()));
    auto party =
        FullWidth::PartyValues(Kind().Kind().HeaderTable(), Kind().Purchase ? QStringLiteral("DS_SUPPLIER")
                                                                            : QStringLiteral("DS_CUSTOMER"));
    // A document shows the party's web address nowhere.
    party.removeIf([](const auto& AColumn) { return AColumn.first == QLatin1String("WEB_ADDRESS"); });
    ASSERT_EQ(party.size(), 11);
    Store(QStringLiteral("DW"), 11, Lines(3, QStringLiteral("Short")), party);
    // With the dates a quote or an order may show beside its number, and their heads.
    QStringList values = FullWidth::Values(party) + enterprise;
    for (const QString& column : {QStringLiteral("DTE_EXPECTED"), QStringLiteral("DTE_ESTIMATED")})
        if (FullWidth::HasColumn(Kind().Kind().HeaderTable(), column)) {
            Db.Exec(
                QStringLiteral("UPDATE %1 SET %2 = '2026-03-20'").arg(Kind().Kind().HeaderTable(), column));
            values.append(QStringLiteral("20/03/2026"));
        }
    const QString pdf = Print(QStringLiteral("DW"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
    FullWidth::ExpectWhole(pdf, values);
}

// As many lines as leave room under them, at the end of the first page, for the head of the
// tax rows and both rows but not for the totals under them: the taxes and the totals print
// together at the top of the next page.
TEST_P(ShippedLayoutsPrintTest, TheTaxesAndTotalsStayTogetherWhereThePageEnds) {
    const QString group = QLatin1String(Kind().Code) + QStringLiteral("_DOCUMS");
    const auto& shipped = ShippedReports(Language());
    const auto it = std::find_if(shipped.begin(), shipped.end(),
                                 [&](const TShippedReport& AReport) { return AReport.Group == group; });
    ASSERT_NE(it, shipped.end());
    const TReportTemplate layout = TReportTemplate::FromXml(it->Template);
    ASSERT_TRUE(layout.ReportTitle && layout.PageFooter && layout.Summary);
    ASSERT_EQ(layout.Data.size(), 3u);
    const TReportDataSection &lines = layout.Data[0], &taxes = layout.Data[2];
    ASSERT_EQ(taxes.Dataset, QStringLiteral("TAX_BREAKDOWN"));
    const double room = layout.Page.Height - layout.Page.Top - layout.Page.Bottom -
                        layout.PageFooter->Height - layout.ReportTitle->Height -
                        lines.Groups[0].Header->Height - lines.Groups[0].Footer->Height;
    const double taxRows = taxes.Groups[0].Header->Height + 2 * taxes.Row.Height;
    const int count = int((room - taxRows) / lines.Row.Height);
    const double left = room - count * lines.Row.Height;
    ASSERT_GE(left, taxRows);
    ASSERT_LT(left, taxRows + layout.Summary->Height);
    QList<TLine> rows = Lines(count, QStringLiteral("Short"));
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].Description = QStringLiteral("Short %1").arg(i + 1);
    const auto document = Store(QStringLiteral("DT"), 12, rows);
    const QString pdf = Print(QStringLiteral("DT"));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(ReportTest::PdfPageCount(pdf), 2);
    const QString taxHead = Spanish() ? QStringLiteral("Base imponible") : QStringLiteral("Tax base");
    const QString first = ReportTest::PdfPageText(pdf, 1), second = ReportTest::PdfPageText(pdf, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("Short %1 ").arg(count))) << first.toStdString();
    for (const QString& text :
         {taxHead, QStringLiteral("TOTAL"), Amount(document->Field(QStringLiteral("IMP_TAX_1"))),
          Amount(document->Field(QStringLiteral("IMP_TAX_2"))),
          Amount(document->Field(QStringLiteral("IMP_TOTAL")))}) {
        EXPECT_FALSE(first.contains(text)) << text.toStdString();
        EXPECT_TRUE(second.contains(text)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPricedKind, ShippedLayoutsPrintTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& AInfo) {
                             return std::string(AInfo.param.Kind->Code) + '_' +
                                    (IsSpanishLanguage(AInfo.param.Language) ? "es" : "en");
                         });

} // namespace
