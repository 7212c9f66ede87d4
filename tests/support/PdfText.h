#pragma once

#include <QString>

// Reading back what was printed or saved as PDF.
namespace PdfText {

// Where cups-pdf puts its files: the "Out" folder of its configuration,
// ${HOME} being the home folder of the user who prints.
QString cupsPdfOutputFolder();
// The file's text as pdftotext -layout lays it out; empty when it cannot.
QString of(const QString& pdf);

}
