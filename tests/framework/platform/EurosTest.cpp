#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Euros, WritesAmountsInSpanishWords) {
    struct Case {
        double amount;
        const char* gender;
        const char* words;
    };
    const Case cases[] = {
        {1234.56, "M", "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"},
        {0, "M", "cero euros con cero céntimos"},
        {0.5, "M", "cero euros con cincuenta céntimos"},
        {0.01, "M", "cero euros con un céntimo"},
        {1.01, "M", "un euro con un céntimo"},
        {1.01, "F", "una euro con una céntimo"},
        {10, "M", "diez euros con cero céntimos"},
        {16, "M", "dieciseis euros con cero céntimos"},
        {20, "M", "veinte euros con cero céntimos"},
        {21, "M", "veintiun euros con cero céntimos"},
        {21, "F", "veintiuna euros con cero céntimos"},
        {99.99, "M", "noventa y nueve euros con noventa y nueve céntimos"},
        {100, "M", "cien euros con cero céntimos"},
        {101, "M", "ciento un euros con cero céntimos"},
        {500, "F", "quinientas euros con cero céntimos"},
        {1000, "M", "mil euros con cero céntimos"},
        {2000, "M", "dos mil euros con cero céntimos"},
        {21000, "M", "veintiun mil euros con cero céntimos"},
        {115000, "M", "ciento quince mil euros con cero céntimos"},
        {1000000, "M", "un millón euros con cero céntimos"},
        {1001000, "M", "un millón mil euros con cero céntimos"},
        {2500000, "M", "dos millones quinientos mil euros con cero céntimos"},
        {500000000, "F", "quinientos millones euros con cero céntimos"},
        {1000000000, "M", "mil millones euros con cero céntimos"},
        {2000000000, "M", "dos mil millones euros con cero céntimos"},
        {9999999999.0, "M",
         "nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa "
         "y "
         "nueve euros con cero céntimos"},
        {0.005, "M", "cero euros con un céntimo"},
        {1234.565, "M", "mil doscientos treinta y cuatro euros con cincuenta y siete céntimos"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfwTools::Euros(c.amount, c.gender), QString::fromUtf8(c.words))
            << c.amount << " " << c.gender;
}

TEST(Euros, RefusesAmountsOutOfItsRange) {
    for (const double amount : {-1.0, -0.01, 1e10, 1e20, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()})
        EXPECT_THROW(TfwTools::Euros(amount), Exception) << amount;
}
