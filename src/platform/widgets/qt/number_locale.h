// Hands the user's regional decimal separator to the run-time's number settings.
#pragma once

// Reads it from the system locale (LC_ALL, LC_NUMERIC or LANG); called at start-up and again
// whenever the system announces a change of its regional settings.
void ReadNumberSettings();
