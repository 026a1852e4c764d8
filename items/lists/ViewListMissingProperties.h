#pragma once

#include "Corvelan.CustomView.h"

class QPushButton;
class QToolButton;
class QTreeWidget;

// The missing-properties window: the offered properties (type, description, the
// parent's value) and the button that includes the selected one.
class TListMissingPropertiesView : public TFormCustomView {
    Q_OBJECT

public:
    // The style name each row carries in this role of its first column.
    static constexpr int StyleRole = Qt::UserRole + 1;

    explicit TListMissingPropertiesView(QWidget* AOwner = nullptr);

    QTreeWidget* TreeViewProperties = nullptr;
    QPushButton* BtnInclude = nullptr;
    QToolButton* ImageHelp = nullptr;
};
