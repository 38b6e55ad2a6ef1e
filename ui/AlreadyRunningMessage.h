#pragma once

// The box of a launcher that gives way to one already running (see app/SingleInstance.h): shown before the
// launcher window and the log exist, in the given launcher language and the window's dark style, modal
// until the player confirms it. The translation it loads is removed again before it returns.

#include <QString>

void ShowAlreadyRunningMessage(const QString& languageCode);
