#pragma once

#include <memory>

struct TConfigurationsHost;
class TBindDataSet;
class TConfiguredItem;
class TDisplayFormats;

// The configured item in the window's header: its values, its own price and cost formulas
// (changed through a dialog, tried before they are stored), and its calculated price and
// cost applied to the item.
class TConfigurationItemHeader {
public:
    TConfigurationItemHeader(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                             const TDisplayFormats& AFormats);
    ~TConfigurationItemHeader();

    // The header's buttons and pop-up menu wired; the header follows the item's dataset.
    void Attach();
    // The configured item bound to the header's dataset.
    void Bind();
    void Show();
    // The dialog of the item's price (or cost) formula.
    void EditFormula(bool APrice);
    void ApplyCalculated(bool APrice);
    // The item's values sent and shown again.
    void Export();

private:
    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    std::unique_ptr<TBindDataSet> FDataSet;
};
