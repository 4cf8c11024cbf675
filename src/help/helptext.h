#pragma once

#include <QString>

// The help text: four paragraphs separated by two carriage returns.
QString helpText();
