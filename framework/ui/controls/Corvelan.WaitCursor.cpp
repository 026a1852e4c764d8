#include "Corvelan.WaitCursor.h"

TWaitCursor::TWaitCursor() : FCursor(TSmartCursor::HourGlass()) {}
