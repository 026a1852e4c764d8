#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The event types screen: the code alone.
class TEventTypesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TEventTypesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_EVENT_TYPE = nullptr;
};
