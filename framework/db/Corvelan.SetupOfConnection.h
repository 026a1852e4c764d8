#pragma once

class TDBController;
class TSetup;

// The live settings whose enterprise connection is ADB; null when none is. Lets a
// service that is handed only a connection reach the settings it belongs to.
TSetup* SetupOfConnection(const TDBController& ADB);
