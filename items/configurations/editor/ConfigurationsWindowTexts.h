#pragma once

struct TConfigurationsHost;
class TConfigurationBOMPanel;
class TConfigurationsTreeModel;

// The window's texts in the user's language: captions, labels, menus, the tree's heads,
// the synonyms beside the formulas and the scripts' help lists.
class TConfigurationsWindowTexts {
public:
    TConfigurationsWindowTexts(const TConfigurationsHost& AHost, TConfigurationsTreeModel& ATree,
                               TConfigurationBOMPanel& ABOM);

    // Every text of the window in the setup's language, the synonyms as stored now.
    void Apply();
    void FillScriptHelpLists();

private:
    void ApplyLabels();
    void ApplyDrawingTabs();
    void ApplySynonyms();

    const TConfigurationsHost& FHost;
    TConfigurationsTreeModel& FTree;
    TConfigurationBOMPanel& FBOM;
};
