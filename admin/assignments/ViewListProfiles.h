#pragma once

#include "Corvelan.CustomView.h"

class QPushButton;
class QToolButton;
class QTreeWidget;

// The window of an assignment picker: a header with the help image, the list of
// offered pairs, each a styled row, and the include button. A small tool window on top of the others;
// Enter includes the selected pair while the include button is enabled.
class TListProfilesView : public TFormCustomView {
    Q_OBJECT

public:
    TListProfilesView(const QString& AName, const QString& AIncludeName, QWidget* AOwner = nullptr);

    QToolButton* ImageHelp = nullptr;
    QTreeWidget* TreeView = nullptr;
    QPushButton* BtnInclude = nullptr;
};

// The enterprise-profile picker's window, opened for one user.
class TListEnterpriseProfilesView : public TListProfilesView {
    Q_OBJECT

public:
    explicit TListEnterpriseProfilesView(QWidget* AOwner = nullptr);
};

// The user-profile picker's window, opened for one enterprise.
class TListUserProfilesView : public TListProfilesView {
    Q_OBJECT

public:
    explicit TListUserProfilesView(QWidget* AOwner = nullptr);
};
