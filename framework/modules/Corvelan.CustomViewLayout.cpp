#include "Corvelan.CustomViewLayout.h"

const QStringList& TCustomViewLayout::DateTimeFields() {
    static const QStringList fields{"FilterDTE_SINCE", "FilterDTE_HIS_DATE", "FilterDTE_DUE_SINCE"};
    return fields;
}
