#pragma once

#include <QString>

// A plain information box with one OK button; the style is not consulted.
int ShowMessage(QString text, QString title, unsigned int style);
int ShowMessage(char const* text, char const* title, unsigned int style);
