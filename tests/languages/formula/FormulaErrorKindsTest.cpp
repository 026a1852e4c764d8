#include "FormulaTestSupport.h"

#include <QSet>
#include <array>
#include <gtest/gtest.h>

TEST(FormulaErrorKinds, TextsCarryTheirOwnNumbers) {
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_None), QStringLiteral("-01 Sin Errores"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_Division_By_Zero),
              QString::fromUtf8("-14 División por cero"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_List_Error_During_Evaluation),
              QString::fromUtf8("-13 Error en la lista durante la evaluación"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_Variable_Not_Found),
              QStringLiteral("-03 Variable no encontrada"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_Wrong_Number_Of_Parameters_Passed_To_Function),
              QString::fromUtf8("-12 Función: Número de parámetros erróneo"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_Wrong_MOD_Operand),
              QString::fromUtf8("-25 Operando de \"MOD\" erróneo"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_String_Too_Long),
              QString::fromUtf8("-41 La cadena excede los 255 carácteres"));
    EXPECT_EQ(TccEError::GetError(TccErrorKind::Error_Result_Espected_Float_Find_String),
              QStringLiteral("-76 Resultado Esperado: Float. Conseguido: String"));
}

TEST(FormulaErrorKinds, NumbersAreUniqueAndFollowTheOrdinals) {
    QSet<QString> numbers;
    for (int ordinal = 0; ordinal < TccErrorKindCount; ++ordinal) {
        const QString text = TccEError::GetError(static_cast<TccErrorKind>(ordinal));
        const int number = -text.left(3).toInt();
        numbers.insert(text.left(3));
        const int expected = ordinal >= 13  ? ordinal + 1
                             : ordinal >= 3 ? ordinal
                                            : std::array{1, 2, 13}[ordinal];
        EXPECT_EQ(number, expected) << text.toStdString();
    }
    EXPECT_EQ(numbers.size(), TccErrorKindCount);
}

TEST(FormulaErrorKinds, KindsBeyondTheEnumerationAreInternalErrors) {
    for (int ordinal : {76, 77, 200, 255})
        EXPECT_EQ(TccEError::GetError(static_cast<TccErrorKind>(ordinal)),
                  QStringLiteral("-77 Error Interno no contemplado"));
}
