#pragma once

#include "Corvelan.SettingsView.h"
#include "IntlFreeFields.h"

#include <QHash>

class QGroupBox;
class QLabel;
class QLineEdit;

// A free-field label screen built from its definition: a tab per entity or
// document kind, group boxes of label boxes Edit<COLUMN> with captions Label<COLUMN>.
class TFreeFieldsView : public TFormSettingsView {
    Q_OBJECT

public:
    TFreeFieldsView(const TFreeFieldsScreenDef& AScreen, QWidget* AOwner = nullptr);

    const TFreeFieldsScreenDef& Screen() const { return FScreen; }
    QWidget* Tab(const QString& AName) const { return FTabs.value(AName); }
    QGroupBox* Group(const QString& AName) const { return FGroups.value(AName); }
    QLineEdit* Edit(const QString& AColumn) const { return FEdits.value(AColumn); }
    QLabel* Label(const QString& AColumn) const { return FLabels.value(AColumn); }

private:
    QGroupBox* AddGroup(QWidget* ATab, const TFreeFieldsGroupDef& AGroup);

    const TFreeFieldsScreenDef& FScreen;
    QHash<QString, QWidget*> FTabs;
    QHash<QString, QGroupBox*> FGroups;
    QHash<QString, QLineEdit*> FEdits;
    QHash<QString, QLabel*> FLabels;
};

class TFreeFieldsSheetView : public TFreeFieldsView {
    Q_OBJECT

public:
    explicit TFreeFieldsSheetView(QWidget* AOwner = nullptr);
};

class TFreeFieldsDocSlsView : public TFreeFieldsView {
    Q_OBJECT

public:
    explicit TFreeFieldsDocSlsView(QWidget* AOwner = nullptr);
};

class TFreeFieldsDocPrsView : public TFreeFieldsView {
    Q_OBJECT

public:
    explicit TFreeFieldsDocPrsView(QWidget* AOwner = nullptr);
};
