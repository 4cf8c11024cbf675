#pragma once

#include <QString>

class QPrinter;

// Prints the text in numbered, time-stamped pages; the nominal 540 x 720
// point page is scaled onto the printer's page.
void printHelpPages(QPrinter &printer, const QString &text, const QString &stamp);
