#pragma once

#include "ConfigurationBOM.h"

#include <QStringList>

#include <memory>

struct TConfigurationsHost;
class TConfiguredItem;
class TReportingController;

// The bill of materials of the configured item on its tab, printed through its own
// template in a preview; and the editor's report designer.
class TConfigurationBOMPanel {
public:
    TConfigurationBOMPanel(const TConfigurationsHost& AHost, TConfiguredItem& AItem);
    ~TConfigurationBOMPanel();

    // The B.O.M. and Report buttons wired.
    void Attach();
    // The bill of materials the B.O.M. button built last.
    const TBillOfMaterials& BOM() const { return FBOM; }
    // Built again and listed.
    void List();
    // The list's heads; it keeps them while it is empty.
    void CaptionEmpty();
    // Nothing of the item shown before stays.
    void Clear();
    // Built, listed and printed through its own template, shown in a preview.
    void Print();
    void OpenDesigner();

private:
    void Caption(const QStringList& ACaptions);
    void Show();

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    TBillOfMaterials FBOM;
    std::unique_ptr<TReportingController> FReportDesign;
};
