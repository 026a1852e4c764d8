#include "CalcsDocuments.h"
#include "CalcsTestExpect.h"

#include <memory>

namespace {

TEST(CalcsSettlement, LineCommission) {
    struct TCase {
        const char* name;
        TValues input;
        const char* commission;
    };
    const TCase cases[] = {
        {"to pay", {{"IMP_BASE", "1000"}, {"PRC_COMMISSION", "3.5"}, {"LN_GROUP", "P"}}, "35.0000"},
        {"to discount", {{"IMP_BASE", "1000"}, {"PRC_COMMISSION", "3.5"}, {"LN_GROUP", "C"}}, "-35.0000"},
        {"no group", {{"IMP_BASE", "1000"}, {"PRC_COMMISSION", "3.5"}}, "35.0000"},
        {"null percentage", {{"IMP_BASE", "1000"}, {"IMP_COMMISSION", "9"}}, "null"},
        {"null base", {{"PRC_COMMISSION", "3.5"}, {"IMP_COMMISSION", "9"}}, "null"},
        {"zero percentage", {{"IMP_BASE", "1000"}, {"PRC_COMMISSION", "0"}}, "0.0000"},
    };
    for (const TCase& c : cases) {
        TTestSettlementLineOrm line;
        line.New();
        SetValues(line, c.input);
        TCalcsDocuments::CalcLinSettleCommission(line);
        ExpectValues(line, {{"IMP_COMMISSION", c.commission}}, QLatin1String(c.name));
    }
}

TEST(CalcsSettlement, HeaderTotals) {
    struct TCase {
        const char* name;
        const char* rate;
        std::vector<std::pair<const char*, TOrmStatus>> commissions;
        TValues expected;
    };
    const TCase cases[] = {
        {"pay and discount",
         "21",
         {{"35", rsNew}, {"-10", rsUnchanged}},
         {{"IMP_NET", "25.0000"}, {"IMP_TAX", "5.2500"}, {"IMP_TOTAL", "30.2500"}}},
        {"deleted and empty lines do not count",
         "21",
         {{"35", rsNew}, {"100", rsDeleted}, {nullptr, rsNew}},
         {{"IMP_NET", "35.0000"}, {"IMP_TAX", "7.3500"}, {"IMP_TOTAL", "42.3500"}}},
        {"no tax rate", nullptr, {{"35", rsNew}}, {{"IMP_TAX", "null"}, {"IMP_TOTAL", "35.0000"}}},
        {"no live lines", "21", {}, {{"IMP_NET", "null"}, {"IMP_TAX", "0.0000"}, {"IMP_TOTAL", "0.0000"}}},
        {"zero tax rate", "0", {{"35", rsNew}}, {{"IMP_TAX", "0.0000"}, {"IMP_TOTAL", "35.0000"}}},
    };
    for (const TCase& c : cases) {
        TTestSettlementOrm header;
        header.New();
        SetValues(header, {{"PRC_TAX", c.rate}, {"IMP_NET", "1"}, {"IMP_TOTAL", "1"}});
        for (const auto& [commission, state] : c.commissions) {
            auto line = std::make_unique<TTestSettlementLineOrm>();
            line->New();
            SetValue(*line, "IMP_COMMISSION", commission);
            line->Post();
            line->LineState = state;
            header.AddLine(std::move(line));
        }
        TCalcsDocuments::CalcDocSettleCommission(header);
        ExpectValues(header, c.expected, QLatin1String(c.name));
    }
}

TEST(CalcsWarehouse, LineValueTaxAndTotal) {
    struct TCase {
        const char* name;
        const char* quantity;
        const char* price;
        const char* rate;
        TValues expected; // in the output line's names
    };
    const TCase cases[] = {
        {"taxed",
         "4",
         "2.50",
         "21",
         {{"IMP_WAREHOUSE", "10.0000"},
          {"PRC_TAX", "21.0000"},
          {"IMP_TAX", "2.1000"},
          {"IMP_TOTAL", "12.1000"}}},
        {"zero rate",
         "4",
         "2.50",
         "0",
         {{"IMP_WAREHOUSE", "10.0000"}, {"PRC_TAX", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "10.0000"}}},
        {"no rate", "4", "2.50", nullptr, {{"IMP_TAX", "null"}, {"IMP_TOTAL", "10.0000"}}},
        {"no quantity",
         nullptr,
         "2.50",
         "21",
         {{"IMP_WAREHOUSE", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "null"}}},
        {"no price", "4", nullptr, "21", {{"IMP_WAREHOUSE", "null"}, {"IMP_TOTAL", "null"}}},
    };
    // The entry line's Spanish names.
    auto inEntry = [](TValues values) {
        const std::pair<const char*, const char*> names[] = {{"QTY_QUANTITY", "QTY_CANTIDAD"},
                                                             {"PRI_UNIT", "PRI_UNIDAD"},
                                                             {"PRC_TAX", "PRC_IVA"},
                                                             {"IMP_TAX", "IMP_IVA"}};
        for (auto& value : values)
            for (const auto& [output, entry] : names)
                if (qstrcmp(value.first, output) == 0) value.first = entry;
        return values;
    };
    for (const TCase& c : cases)
        for (const bool entry : {false, true}) {
            const TValues input = {{"QTY_QUANTITY", c.quantity},
                                   {"PRI_UNIT", c.price},
                                   {"PRC_TAX", c.rate},
                                   {"IMP_TAX", "9"},
                                   {"IMP_TOTAL", "9"}};
            TTestWarehouseLineOrm line(entry);
            line.New();
            SetValues(line, entry ? inEntry(input) : input);
            if (entry)
                TCalcsDocuments::CalcLinWHEntry(line);
            else
                TCalcsDocuments::CalcLinWHOutput(line);
            ExpectValues(line, entry ? inEntry(c.expected) : c.expected,
                         QStringLiteral("%1, %2").arg(entry ? "entry" : "output", c.name));
        }
}

TEST(CalcsWarehouse, OutputHeaderAddsTheLiveLines) {
    TTestWarehouseOrm header(false);
    header.New();
    TCalcsDocuments::CalcDocWHOutput(header);
    ExpectValues(header, {{"IMP_NET", "null"}, {"IMP_TAX", "null"}, {"IMP_TOTAL", "null"}},
                 QStringLiteral("no lines"));

    const struct {
        const char* quantity;
        const char* rate;
        TOrmStatus state;
    } lines[] = {
        {"4", "21", rsNew}, {"2", nullptr, rsUnchanged}, {"100", "21", rsDeleted}, {nullptr, "21", rsNew}};
    for (const auto& given : lines) {
        auto line = std::make_unique<TTestWarehouseLineOrm>(false);
        line->New();
        SetValues(*line, {{"QTY_QUANTITY", given.quantity}, {"PRI_UNIT", "2.50"}, {"PRC_TAX", given.rate}});
        TCalcsDocuments::CalcLinWHOutput(*line);
        line->Post();
        line->LineState = given.state;
        header.AddLine(std::move(line));
    }
    TCalcsDocuments::CalcDocWHOutput(header);
    ExpectValues(header, {{"IMP_NET", "15.0000"}, {"IMP_TAX", "2.1000"}, {"IMP_TOTAL", "17.1000"}},
                 QStringLiteral("deleted line skipped"));
}

} // namespace
