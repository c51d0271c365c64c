// Hands the user's regional decimal separator to the run-time's number settings.
#pragma once

// Reads it from the user's regional settings; called at start-up and again whenever the system
// announces that they have changed.
void ReadNumberSettings();
