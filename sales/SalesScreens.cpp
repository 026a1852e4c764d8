#include "SalesScreens.h"
