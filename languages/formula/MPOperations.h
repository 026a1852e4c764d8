#pragma once

#include "MPElements.h"

class TMathParser;

// One operation of the language: works on the parser's evaluation stack and returns
// Error_None or the error kind it met.
using OpFunc = TccErrorKind (*)(TMathParser& parser);

TccErrorKind OpDummy(TMathParser& parser);
TccErrorKind OpPower(TMathParser& parser);
TccErrorKind OpSqr(TMathParser& parser);
TccErrorKind OpMultiply(TMathParser& parser);
TccErrorKind OpDivide(TMathParser& parser);
TccErrorKind OpAdd(TMathParser& parser);
TccErrorKind OpSubstract(TMathParser& parser);
TccErrorKind OpNegate(TMathParser& parser);
TccErrorKind OpFac(TMathParser& parser);
TccErrorKind OpExp(TMathParser& parser);
TccErrorKind OpLn(TMathParser& parser);
TccErrorKind OpLog(TMathParser& parser);
TccErrorKind OpRnd(TMathParser& parser);
TccErrorKind OpDiv(TMathParser& parser);
TccErrorKind OpMod(TMathParser& parser);
TccErrorKind OpTrunc(TMathParser& parser);
TccErrorKind OpRound(TMathParser& parser);
TccErrorKind OpFrac(TMathParser& parser);
TccErrorKind OpCOS(TMathParser& parser);
TccErrorKind OpSIN(TMathParser& parser);
TccErrorKind OpTAN(TMathParser& parser);
TccErrorKind OpAbs(TMathParser& parser);
TccErrorKind OpSum(TMathParser& parser);
TccErrorKind OpSqrt(TMathParser& parser);
TccErrorKind OpATAN(TMathParser& parser);
TccErrorKind OpASIN(TMathParser& parser);
TccErrorKind OpACOS(TMathParser& parser);
TccErrorKind OpXRoot(TMathParser& parser);
TccErrorKind OpSqrSum(TMathParser& parser);
TccErrorKind OpAVG(TMathParser& parser);
TccErrorKind OpNelem(TMathParser& parser);
TccErrorKind OpBT(TMathParser& parser);
TccErrorKind OpST(TMathParser& parser);
TccErrorKind OpNotSame(TMathParser& parser);
TccErrorKind OpSame(TMathParser& parser);
TccErrorKind OpBTSame(TMathParser& parser);
TccErrorKind OpSTSame(TMathParser& parser);
TccErrorKind OpOR(TMathParser& parser);
TccErrorKind OpXOR(TMathParser& parser);
TccErrorKind OpAND(TMathParser& parser);
TccErrorKind OpNOT(TMathParser& parser);
TccErrorKind OpIFTE(TMathParser& parser);
TccErrorKind OpUpperCase(TMathParser& parser);
TccErrorKind OpLowerCase(TMathParser& parser);
TccErrorKind OpIsStr(TMathParser& parser);
TccErrorKind OpIsBoolean(TMathParser& parser);
TccErrorKind OpIsNumber(TMathParser& parser);
TccErrorKind OpIsFloat(TMathParser& parser);
TccErrorKind OpIsInteger(TMathParser& parser);
TccErrorKind OpIsError(TMathParser& parser);
TccErrorKind OpStrLen(TMathParser& parser);
TccErrorKind OpStrPos(TMathParser& parser);
TccErrorKind OpInsertStr(TMathParser& parser);
TccErrorKind OpSubStr(TMathParser& parser);
TccErrorKind OpDeleteStr(TMathParser& parser);
TccErrorKind OpParseStr(TMathParser& parser);
TccErrorKind OpMakeStr(TMathParser& parser);
TccErrorKind OpAssign(TMathParser& parser);
TccErrorKind OpEnd(TMathParser& parser);
TccErrorKind OpDefFloat(TMathParser& parser);
TccErrorKind OpDefInteger(TMathParser& parser);
TccErrorKind OpDefBoolean(TMathParser& parser);
TccErrorKind OpDefString(TMathParser& parser);
