#pragma once

// Registers the finance screens by their class names and the finance lists with the
// list-query registry.
void RegisterFinanceControllers();
