#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QPushButton;
class TAttachmentsPanel;
class TSetup;

// What the customer and supplier screen tests share for the attached files.

// The enterprise parameters the screens read, with that document filter.
void UseDocumentFilter(TSetup& ASetup, const QString& AFilter);
// The enterprise parameters with those values.
void UseParameters(TSetup& ASetup, const QVariantMap& AValues);
// Frees them.
void ForgetParameters();
// Writes the file (and its folders) and answers its path.
QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes);
QByteArray ReadFile(const QString& APath);
// The named button (BtnDelete, BtnView, BtnExport) of a row of the panel's list.
QPushButton* EntryButton(TAttachmentsPanel* APanel, int ARow, const char* AName);
