#pragma once
// Reads a written PDF back with poppler's command-line tools.
#include <QSizeF>
#include <QString>

namespace testsupport {

// The text of the PDF (pdftotext, layout kept, ligatures as letters); null when the tool failed.
QString pdfText(const QString &path);
// Number of pages and the first page's size in points (pdfinfo); -1 / empty on failure.
int pdfPages(const QString &path);
QSizeF pdfPageSize(const QString &path);
// The horizontal extent (points) of the first word equal to word, from pdftotext's bounding
// boxes; {-1,-1} when absent.
QPair<double, double> pdfWordX(const QString &path, const QString &word);

} // namespace testsupport
