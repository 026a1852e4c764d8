#pragma once

// Registers the screens of the purchase documents with the controllers manager.
void RegisterPurchasesControllers();
