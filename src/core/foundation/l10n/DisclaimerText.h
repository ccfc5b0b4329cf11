#pragma once

#include <QString>

class Localisation;

// The warranty disclaimer of the disclaimer and About windows, in the current language.
QString DisclaimerText(const Localisation &texts);
