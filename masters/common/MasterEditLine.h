#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

// A labelled row of line edits into ALayout, one per column, named "Edit<column>"; the
// edits go into AEdits by column.
QLabel* AddEditLine(QWidget* AParent, QFormLayout* ALayout, const QString& ALabelName,
                    const QStringList& AColumns, QMap<QString, QLineEdit*>& AEdits);

// The address and contact lines of a firm, each by AAddLine (label name, columns): address
// (two lines), city, province, postal code, country, phones (two), web page and mail.
void AddAddressLines(const std::function<void(const QString&, const QStringList&)>& AAddLine);
