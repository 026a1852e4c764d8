#pragma once

#include "ConfigurationDeploy.h"
#include "OpenSCADViewer.h"

#include <functional>
#include <memory>

// What a drawing of the configuration editor is made from.
struct TDrawRequest {
    // The configured item and its configuration.
    const TCustomOrm& Item;
    const TConfigMemberOrm::TMembers& Configuration;
    // The manufacturing parameters in force (SHOW_SELECTED_ONE, CD_COLOR_SELECTED).
    const TCustomOrm& Parameters;
    // Index of the active drawing tab (0 for the main drawing).
    int DrawingTab = 0;
    // No parent items on the stack: the configuration's top level is drawn.
    bool ItemStackEmpty = true;
    // Shift held: the viewer starts a new OpenSCAD process.
    bool ForceNewOpenSCAD = false;
};

// The editor's drawing steps that need no window.
namespace ConfigurationDrawing {

// The drawing number of a drawing tab: 1, 2 or 3; any other index draws the main one.
int DrawingOfTab(int ATabIndex);

// The root node of the item with the item's deployed configuration below it; the
// parameters decide whether and in which colour the selected part is painted.
std::unique_ptr<TComponentOrm> BuildRoot(TConfigurationDeploy& ADeploy, const TDrawRequest& ARequest);

// A viewer already open gets the tab's drawing number; the root is built; AOpenViewer
// opens (or reuses) the viewer, which takes the top or detail options and draws the
// root. The root is freed afterwards, also on a failure. Returns the viewer used.
TOpenSCADViewer& Draw(TConfigurationDeploy& ADeploy, TOpenSCADViewer* AExisting,
                      const std::function<TOpenSCADViewer&()>& AOpenViewer, const TDrawRequest& ARequest);

// The opacity buttons: with Shift one step of 1, otherwise to the next multiple of 10
// below or above; kept within 0 to 100.
int DeclinedOpacity(int AOpacity, bool AShift);
int RaisedOpacity(int AOpacity, bool AShift);

// The main drawing's placement into drawing 2 or 3 of the member: USE_DRAWING_n "Y",
// and each non-null opacity, hide, position and rotation column copied unchanged.
void CloneMainDrawing(TCustomOrm& AMember, int ADrawing);
// Drawing 2 or 3 of the member emptied: USE_DRAWING_n "N" and those columns null.
void CleanDrawing(TCustomOrm& AMember, int ADrawing);
// USE_OPAC_n "N" when OPACITY_n is 0, "Y" otherwise (a track bar has written OPACITY_n).
void ApplyOpacityFlag(TCustomOrm& AMember, int ADrawing);

} // namespace ConfigurationDrawing
