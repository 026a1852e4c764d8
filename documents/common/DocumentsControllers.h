#pragma once

// Registers the screens of the documents library with the controllers manager.
void RegisterDocumentsControllers();
