#pragma once

#include "Corvelan.IntlTable.h"
