#pragma once

#include "Corvelan.CustomController.h"
#include "DrawingServiceDouble.h"

// The drawing screen as the registry makes it; every instance answers as the double and
// fails with NextFailure when that is set.
class TTestDrawingController : public TCustomController, public TDrawingServiceDouble {
public:
    explicit TTestDrawingController(TSetup& ASetup) : TCustomController(ASetup) { Failure = NextFailure; }
    static inline QString NextFailure;
};
