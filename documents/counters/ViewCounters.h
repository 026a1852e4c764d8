#pragma once

#include "Corvelan.CustomView.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The counters window: one row per kind with its counter and digit count.
class TCountersView : public TFormCustomView {
    Q_OBJECT

public:
    // The rows in their tab order.
    enum TRow : int {
        crCustomers,
        crSuppliers,
        crWhEntries,
        crWhOutputs,
        crSttCommissions,
        crShipments,
        crBatches
    };
    static constexpr int RowCount = 7;

    explicit TCountersView(QWidget* AOwner = nullptr);

    QLabel* HeadCounter = nullptr;
    QLabel* HeadDigits = nullptr;
    std::array<QLabel*, RowCount> Labels{};
    std::array<QLineEdit*, RowCount> Counters{};
    std::array<QLineEdit*, RowCount> Digits{};
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageHelp = nullptr;
};
