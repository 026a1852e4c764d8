#pragma once

#include "Corvelan.DBController.h"

// Fills the open, empty database that every DocumentsDatabase copies (see
// tests/documents/DocumentsDatabase.h): the tables of users, series, states, types,
// workflows, rights, users' configurations and every document family, with their rows;
// commits do not wait for the disk. Leaves the connection closed.
void BuildDocumentsTemplate(TDBController& db);
