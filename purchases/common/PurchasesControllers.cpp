#include "PurchasesControllers.h"

void RegisterPurchasesControllers() {
    // The purchase documents have no screen yet: their records and models come first.
}
