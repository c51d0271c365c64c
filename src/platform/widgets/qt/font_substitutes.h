// The fonts that stand in for the ones the form descriptions ask for, where those are missing.
#pragma once

// Registers them with Qt's font matching; called once, before the first form is built.
void InstallFontSubstitutes();
