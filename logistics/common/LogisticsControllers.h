#pragma once

// Registers the carriers and warehouses screens by their class names.
void RegisterLogisticsControllers();
