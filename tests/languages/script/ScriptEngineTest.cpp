// The host side: registering variables and functions, values in and out, and the
// scripts a configuration row runs.
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString Total = QStringLiteral("var i: Integer; t: Currency; begin t := 0; for i := 0 to "
                                     "ComponentCount-1 do t := t + GetPRICE(i); PRICE := t; end.");

// A member with three children priced 1.25, 2.50 and 3.75.
void RegisterChildren(TScriptEngine& engine) {
    engine.AddFunction(QStringLiteral("function ComponentCount:Integer;"),
                       [](const QList<TScriptValue>&) { return TScriptValue(3); });
    engine.AddFunction(QStringLiteral("function GetPRICE         (Index :Integer):Currency;"),
                       [](const QList<TScriptValue>& args) {
                           const qint64 index = args.at(0).ToInteger();
                           if (index < 0 || index >= 3)
                               throw std::out_of_range("List index out of bounds (" + std::to_string(index) +
                                                       ")");
                           return TScriptValue(TScriptCurrency::FromScaled(12500 * (index + 1)));
                       });
}

TEST(ScriptEngine, ExtendedDividedIntoCurrencyKeepsFourDecimals) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PARENT_DIM_X"), QStringLiteral("Extended"));
    engine.AddVariable(QStringLiteral("DIM_X"), QStringLiteral("Currency"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("DIM_X := PARENT_DIM_X / 3;")));
    engine.SetValue(QStringLiteral("PARENT_DIM_X"), TScriptCurrency::FromScaled(1000000));
    engine.SetValue(QStringLiteral("DIM_X"), -1);
    ASSERT_TRUE(engine.Execute()) << engine.LastError().Text().toStdString();
    EXPECT_EQ(engine.Value(QStringLiteral("DIM_X")).Kind(), TScriptValue::TKind::Currency);
    EXPECT_EQ(engine.Value(QStringLiteral("DIM_X")).ToCurrency().Scaled, 333333);
}

TEST(ScriptEngine, RunsAStatementWithoutTheMainBlock) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PARENT_HIDE_1"), QStringLiteral("String"));
    engine.AddVariable(QStringLiteral("PACKAGE"), QStringLiteral("Integer"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("if PARENT_HIDE_1 = 'Y' then PACKAGE := 2;")));
    for (const char* hide : {"N", "Y"}) {
        engine.SetValue(QStringLiteral("PARENT_HIDE_1"), hide);
        engine.SetValue(QStringLiteral("PACKAGE"), -1);
        ASSERT_TRUE(engine.Execute());
        EXPECT_EQ(engine.Value(QStringLiteral("PACKAGE")).ToInteger(), *hide == 'Y' ? 2 : -1);
    }
}

TEST(ScriptEngine, SumsTheChildrenThroughRegisteredFunctions) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PRICE"), QStringLiteral("Currency"));
    RegisterChildren(engine);
    ASSERT_TRUE(engine.Compile(Total)) << engine.LastError().Text().toStdString();
    ASSERT_TRUE(engine.Execute()) << engine.LastError().Text().toStdString();
    EXPECT_EQ(engine.Value(QStringLiteral("PRICE")).ToCurrency().Scaled, 75000);
}

TEST(ScriptEngine, WithoutTheChildFunctionsTheScriptDoesNotCompile) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PRICE"), QStringLiteral("Currency"));
    ASSERT_FALSE(engine.Compile(Total));
    const TScriptError& error = engine.LastError();
    EXPECT_EQ(error.Kind, TScriptError::TKind::Compile);
    EXPECT_EQ(error.Message, QStringLiteral("Unknown identifier 'ComponentCount'"));
    EXPECT_EQ(error.Line, 1);
    EXPECT_EQ(error.Column, 58);
    EXPECT_EQ(error.Text(), QStringLiteral("Compile error (1:58): Unknown identifier 'ComponentCount'"));
    EXPECT_FALSE(engine.Execute());
}

TEST(ScriptEngine, AHostFunctionFailureBecomesARunTimeErrorTheScriptCanCatch) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PRICE"), QStringLiteral("Currency"));
    engine.AddVariable(QStringLiteral("EXPLANATION"), QStringLiteral("String"));
    RegisterChildren(engine);
    ASSERT_TRUE(engine.Compile(QStringLiteral("PRICE := 1;\nPRICE := GetPRICE(3);")));
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.LastError().Kind, TScriptError::TKind::Runtime);
    EXPECT_EQ(engine.LastError().Message, QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(engine.LastError().Line, 2);

    TScriptEngine guarded;
    guarded.AddVariable(QStringLiteral("EXPLANATION"), QStringLiteral("String"));
    RegisterChildren(guarded);
    ASSERT_TRUE(guarded.Compile(QStringLiteral(
        "try GetPRICE(-1); except on E: Exception do EXPLANATION := 'no child: ' + E.Message; end;")));
    ASSERT_TRUE(guarded.Execute());
    EXPECT_EQ(guarded.Value(QStringLiteral("EXPLANATION")).ToString(),
              QStringLiteral("no child: List index out of bounds (-1)"));
}

TEST(ScriptEngine, ARunawayLoopEndsWithTheLimitMessage) {
    TScriptEngine engine;
    ASSERT_TRUE(engine.Compile(QStringLiteral("while True do ;")));
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.LastError().Message, QStringLiteral("Script execution limit exceeded"));
}

TEST(ScriptEngine, BlankScriptsAreNotCompiledAndSucceed) {
    for (const char* blank : {"", "   ", "\n\r\n\t "}) {
        TScriptEngine engine;
        engine.AddVariable(QStringLiteral("DIM_X"), QStringLiteral("Currency"));
        engine.SetValue(QStringLiteral("DIM_X"), -1);
        EXPECT_TRUE(engine.Compile(QString::fromLatin1(blank)));
        EXPECT_TRUE(engine.Execute());
        EXPECT_FALSE(engine.LastError().IsError());
        EXPECT_EQ(engine.Value(QStringLiteral("DIM_X")).ToCurrency().Scaled, -10000);
    }
}

TEST(ScriptEngine, AcceptsAnyVariableNameButOnlySpelledOnesAreReachable) {
    TScriptEngine engine;
    EXPECT_TRUE(engine.AddVariable(QStringLiteral("PARENT_DS_NAME ÑU"), QStringLiteral("String")));
    EXPECT_TRUE(engine.AddVariable(QStringLiteral("parent_qty"), QStringLiteral("float")));
    EXPECT_TRUE(engine.HasVariable(QStringLiteral("PARENT_DS_NAME ÑU")));
    EXPECT_TRUE(engine.SetValue(QStringLiteral("PARENT_DS_NAME ÑU"), "kept"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("PARENT_QTY := PARENT_QTY * 2;")));
    engine.SetValue(QStringLiteral("PARENT_QTY"), 1.25);
    ASSERT_TRUE(engine.Execute());
    EXPECT_DOUBLE_EQ(engine.Value(QStringLiteral("Parent_Qty")).ToFloat(), 2.5);
    EXPECT_EQ(engine.Value(QStringLiteral("PARENT_DS_NAME ÑU")).ToString(), QStringLiteral("kept"));
}

TEST(ScriptEngine, RegistrationMistakesFailTheCompileWithTheirMessage) {
    struct TMistake {
        std::function<bool(TScriptEngine&)> Register;
        const char* Message;
    };
    const auto noop = [](const QList<TScriptValue>&) { return TScriptValue(); };
    const TMistake mistakes[] = {
        {[](TScriptEngine& e) { return e.AddVariable("X", "Money"); },
         "Unknown type 'Money' for variable 'X'"},
        {[](TScriptEngine& e) { return e.AddVariable("X", "Integer") && e.AddVariable("x", "String"); },
         "Duplicate identifier 'x'"},
        {[&](TScriptEngine& e) {
             return e.AddVariable("F", "Integer") && e.AddFunction("function F: Integer;", noop);
         },
         "Duplicate identifier 'F'"},
        {[&](TScriptEngine& e) { return e.AddFunction("function F(var I: Integer): Integer;", noop); },
         "Invalid declaration 'function F(var I: Integer): Integer;': var parameters are not supported here"},
        {[&](TScriptEngine& e) { return e.AddFunction("function F(I: Integer)", noop); },
         "Invalid declaration 'function F(I: Integer)': ':' expected but end of script found"},
        {[](TScriptEngine& e) { return e.AddFunction("procedure P;", TScriptFunction()); },
         "Function without callback: procedure P;"},
    };
    for (const TMistake& mistake : mistakes) {
        TScriptEngine engine;
        EXPECT_FALSE(mistake.Register(engine));
        EXPECT_FALSE(engine.Compile(QStringLiteral("begin end.")));
        EXPECT_EQ(engine.LastError().Message, QString::fromUtf8(mistake.Message));
    }
    TScriptEngine late;
    late.Compile(QStringLiteral("begin end."));
    EXPECT_FALSE(late.AddVariable(QStringLiteral("Y"), QStringLiteral("Integer")));
}

TEST(ScriptEngine, ValuesConvertToTheDeclaredTypeOrAreRefused) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("C"), QStringLiteral("Currency"));
    engine.AddVariable(QStringLiteral("B"), QStringLiteral("Byte"));
    engine.AddVariable(QStringLiteral("S"), QStringLiteral("String"));
    engine.AddVariable(QStringLiteral("CH"), QStringLiteral("Char"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("var Own: Integer; Own := Own + B; S := S + CH;")));
    EXPECT_TRUE(engine.SetValue(QStringLiteral("C"), 0.00025));
    EXPECT_EQ(engine.Value(QStringLiteral("C")).ToCurrency().Scaled, 2);
    EXPECT_TRUE(engine.SetValue(QStringLiteral("B"), 300));
    EXPECT_EQ(engine.Value(QStringLiteral("B")).ToInteger(), 44);
    EXPECT_FALSE(engine.SetValue(QStringLiteral("C"), "12"));
    EXPECT_FALSE(engine.SetValue(QStringLiteral("CH"), "ab"));
    EXPECT_FALSE(engine.SetValue(QStringLiteral("NOPE"), 1));
    EXPECT_TRUE(engine.Value(QStringLiteral("NOPE")).IsNone());
    engine.SetValue(QStringLiteral("S"), "a");
    engine.SetValue(QStringLiteral("CH"), "b");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(engine.Execute());
        EXPECT_EQ(engine.Value(QStringLiteral("Own")).ToInteger(), 44); // the script's own globals start anew
    }
    EXPECT_EQ(engine.Value(QStringLiteral("S")).ToString(), QStringLiteral("abb")); // host values carry over
}

TEST(ScriptEngine, HostFunctionsGetTheirArgumentsAndResultsAsDeclared) {
    TScriptEngine engine;
    QList<TScriptValue> seen;
    engine.AddVariable(QStringLiteral("C"), QStringLiteral("Currency"));
    engine.AddVariable(QStringLiteral("S"), QStringLiteral("String"));
    engine.AddFunction(
        QStringLiteral("function Scale(Factor: Double; Name: String; Flag: Boolean): Currency;"),
        [&seen](const QList<TScriptValue>& args) {
            seen = args;
            return TScriptValue(args.at(0).ToFloat() / 3);
        });
    engine.AddFunction(QStringLiteral("function Bad: Integer;"),
                       [](const QList<TScriptValue>&) { return "x"; });
    engine.AddFunction(QStringLiteral("procedure Odd;"),
                       [](const QList<TScriptValue>&) -> TScriptValue { throw 42; });
    ASSERT_TRUE(
        engine.Compile(QStringLiteral("C := Scale(1, 'n' + 'm', 2 > 1); if S = 'bad' then S := IntToStr(Bad);"
                                      "if S = 'odd' then Odd;")));
    ASSERT_TRUE(engine.Execute());
    EXPECT_EQ(engine.Value(QStringLiteral("C")).ToCurrency().Scaled, 3333);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.at(0).Kind(), TScriptValue::TKind::Float);
    EXPECT_EQ(seen.at(1).ToString(), QStringLiteral("nm"));
    EXPECT_EQ(seen.at(2).Kind(), TScriptValue::TKind::Boolean);

    engine.SetValue(QStringLiteral("S"), "bad");
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.LastError().Message,
              QStringLiteral("Host function 'Bad' returned an incompatible value"));
    engine.SetValue(QStringLiteral("S"), "odd");
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.LastError().Message, QStringLiteral("Host function 'Odd' failed"));
}

TEST(ScriptEngine, AHostFunctionCannotRecompileOrRerunItsOwnEngine) {
    TScriptEngine engine;
    bool reentered = true;
    engine.AddFunction(QStringLiteral("procedure Again;"), [&](const QList<TScriptValue>&) {
        reentered = engine.Compile(QStringLiteral("begin end.")) || engine.Execute() ||
                    engine.AddVariable(QStringLiteral("Late"), QStringLiteral("Integer"));
        return TScriptValue();
    });
    ASSERT_TRUE(engine.Compile(QStringLiteral("Again; Again;")));
    EXPECT_TRUE(engine.Execute());
    EXPECT_FALSE(reentered);
    EXPECT_FALSE(engine.LastError().IsError());
}

// The host registers in the compile event and gives values in the execute event, as a
// configuration row does; what either event throws fails the script with its text.
TEST(ScriptEngine, CompileAndExecuteEventsServeTheHost) {
    const QString script = QStringLiteral("DIM_X := PARENT_DIM_X * ComponentCount;");
    const auto registerAll = [](TScriptEngine& engine) {
        engine.AddVariable(QStringLiteral("PARENT_DIM_X"), QStringLiteral("Extended"));
        engine.AddVariable(QStringLiteral("DIM_X"), QStringLiteral("Currency"));
        engine.AddFunction(QStringLiteral("function ComponentCount:Integer;"),
                           [](const QList<TScriptValue>&) { return TScriptValue(3); });
    };
    const auto giveValues = [](TScriptEngine& engine) {
        engine.SetValue(QStringLiteral("PARENT_DIM_X"), 1.5);
        engine.SetValue(QStringLiteral("DIM_X"), -1);
    };
    const auto fail = [](TScriptEngine&) { throw std::runtime_error("TItemOrm: Wrong internal type"); };
    struct TCase {
        const char* Name;
        TScriptEngine::TEvent OnCompile;
        TScriptEngine::TEvent OnExecute;
        bool Compiles;
        bool Runs;
        TScriptError::TKind ErrorKind;
    };
    const TCase cases[] = {
        {"both events", registerAll, giveValues, true, true, TScriptError::TKind::None},
        {"compile event throws", fail, giveValues, false, false, TScriptError::TKind::Compile},
        {"execute event throws", registerAll, fail, true, false, TScriptError::TKind::Runtime},
    };
    for (const TCase& c : cases) {
        TScriptEngine engine;
        int executions = 0;
        engine.SetOnCompile(c.OnCompile);
        engine.SetOnExecute([&](TScriptEngine& e) {
            ++executions;
            c.OnExecute(e);
        });
        EXPECT_EQ(engine.Compile(script), c.Compiles) << c.Name;
        EXPECT_EQ(c.Compiles && engine.Execute(), c.Runs) << c.Name;
        EXPECT_EQ(engine.LastError().Kind, c.ErrorKind) << c.Name;
        EXPECT_EQ(executions, c.Compiles ? 1 : 0) << c.Name;
        if (c.Runs) {
            EXPECT_EQ(engine.Value(QStringLiteral("DIM_X")).ToCurrency().Scaled, 45000) << c.Name;
        } else {
            EXPECT_EQ(engine.LastError().Message, QStringLiteral("TItemOrm: Wrong internal type")) << c.Name;
        }
    }
}

TEST(ScriptEngine, ABlankScriptRaisesNoEvent) {
    TScriptEngine engine;
    bool raised = false;
    engine.SetOnCompile([&](TScriptEngine&) { raised = true; });
    engine.SetOnExecute([&](TScriptEngine&) { raised = true; });
    EXPECT_TRUE(engine.Compile(QStringLiteral(" \n ")));
    EXPECT_TRUE(engine.Execute());
    EXPECT_FALSE(raised);
}

TEST(ScriptEngine, AnEventCannotRecompileOrRerunItsOwnEngine) {
    TScriptEngine engine;
    bool reentered = true;
    engine.SetOnCompile([&](TScriptEngine& e) { reentered = e.Compile(QStringLiteral("begin end.")); });
    engine.SetOnExecute([&](TScriptEngine& e) { reentered = reentered || e.Execute(); });
    ASSERT_TRUE(engine.Compile(QStringLiteral("begin end.")));
    EXPECT_TRUE(engine.Execute());
    EXPECT_FALSE(reentered);
}

// Every child-function declaration of a final script registers, and the script sees them.
TEST(ScriptEngine, TheChildFunctionDeclarationsAllRegister) {
    const char* currency[] = {"QTY_QUANTITY", "DIM_X",   "DIM_Y",   "DIM_Z",   "ROT_X_1", "ROT_Y_1",
                              "ROT_Z_1",      "POS_X_1", "POS_Y_1", "POS_Z_1", "ROT_X_2", "ROT_Y_2",
                              "ROT_Z_2",      "POS_X_2", "POS_Y_2", "POS_Z_2", "ROT_X_3", "ROT_Y_3",
                              "ROT_Z_3",      "POS_X_3", "POS_Y_3", "POS_Z_3", "PRICE",   "COST"};
    const char* text[] = {"CD_COMPONENT",   "CD_COLOR",       "PROGRAM_ID",
                          "MNF_PATH",       "CD_MNF_STATION", "DS_MNF_STATION",
                          "CD_DESTINATION", "DS_DESTINATION", "EXPLANATION"};
    TScriptEngine engine;
    const auto declare = [&engine](const char* field, const char* type) {
        const QString name = QStringLiteral("Get%1").arg(QLatin1String(field));
        return engine.AddFunction(
            QStringLiteral("function %1(Index :Integer):%2;")
                .arg(name.leftJustified(17), QLatin1String(type)),
            [](const QList<TScriptValue>& args) { return TScriptValue(args.at(0).ToInteger() + 1); });
    };
    for (const char* field : currency)
        ASSERT_TRUE(declare(field, "Currency")) << engine.LastError().Text().toStdString();
    for (const char* field : text)
        ASSERT_TRUE(declare(field, "String")) << engine.LastError().Text().toStdString();
    ASSERT_TRUE(declare("PACKAGE", "Integer"));
    ASSERT_TRUE(engine.AddFunction(QStringLiteral("function ComponentCount:Integer;"),
                                   [](const QList<TScriptValue>&) { return TScriptValue(2); }));
    engine.AddVariable(QStringLiteral("EXPLANATION"), QStringLiteral("String"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("EXPLANATION := GetDS_DESTINATION(0) + '/' + "
                                              "CurrToStr(GetCOST(1)) + '/' + IntToStr(GetPACKAGE(1));")))
        << engine.LastError().Text().toStdString();
    ASSERT_TRUE(engine.Execute());
    EXPECT_EQ(engine.Value(QStringLiteral("EXPLANATION")).ToString(), QStringLiteral("1/2/2"));
}

} // namespace

namespace {

TEST(ScriptEngine, HostSlotsSetTheSameValuesAsNames) {
    TScriptEngine engine;
    engine.AddVariable(QStringLiteral("PARENT_DIM_X"), QStringLiteral("Extended"));
    engine.AddVariable(QStringLiteral("DIM_X"), QStringLiteral("Currency"));
    ASSERT_TRUE(engine.Compile(QStringLiteral("var own: Integer; DIM_X := PARENT_DIM_X / 2;")));
    const int slot = engine.HostSlot(QStringLiteral("parent_dim_x"));
    EXPECT_GE(slot, 0);
    EXPECT_EQ(engine.HostSlot(QStringLiteral("OWN")), -1); // the script's own globals have none
    EXPECT_EQ(engine.HostSlot(QStringLiteral("NOTHING")), -1);
    EXPECT_FALSE(engine.SetValueAt(-1, 1.0));
    EXPECT_FALSE(engine.SetValueAt(99, 1.0));
    EXPECT_FALSE(engine.SetValueAt(slot, QStringLiteral("not a number")));
    for (const double value : {600.0, 33.5}) {
        ASSERT_TRUE(engine.SetValueAt(slot, value));
        ASSERT_TRUE(engine.Execute());
        EXPECT_EQ(engine.Value(QStringLiteral("DIM_X")).ToCurrency(),
                  TScriptCurrency::FromScaled(qint64(value * 5000)));
    }
}

} // namespace
