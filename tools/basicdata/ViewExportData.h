#pragma once

#include "ViewBasicData.h"

// The export screen: the shared form at its designed size.
class TExportDataView : public TBasicDataView {
    Q_OBJECT

public:
    explicit TExportDataView(QWidget* AOwner = nullptr);
};
