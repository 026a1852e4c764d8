#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

// A labelled row of line edits into ALayout, one per column, named "Edit<column>"; the
// edits go into AEdits by column.
QLabel* AddEditLine(QWidget* AParent, QFormLayout* ALayout, const QString& ALabelName,
                    const QStringList& AColumns, QMap<QString, QLineEdit*>& AEdits);
