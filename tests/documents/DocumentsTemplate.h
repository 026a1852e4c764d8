#pragma once

#include <QString>

// Writes the database that every DocumentsDatabase copies (see DocumentsDatabase.h):
// the tables of users, series, states, types, workflows, rights and every document
// family, with their rows; commits do not wait for the disk.
void BuildDocumentsTemplate(const QString& path);
