/*
 * Runs pdftotext or pdfinfo on a PDF and picks the wanted values out of the printed text. All
 * public functions go through run, whose null string on failure matches no pattern, so each ends
 * in its own failure value. Nothing is cached: each call starts a new process.
 */
#include "PdfReader.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started also makes waitForFinished return false, so a missing tool
    // ends here too.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString pdfText(const QString &path)
{
    // Typographic ligatures ("ﬁ") read back as their letters.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (text.isNull())
        return text;
    QString out;
    // Only U+FB00 to U+FB06 are normalised, so U+FB01 becomes "fi"; doing it to the whole text
    // would also turn "²" into "2".
    for (QChar c : text)
        out += (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    return out;
}

int pdfPages(const QString &path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString &path)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QPair<double, double> pdfWordX(const QString &path, const QString &word)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    // Captures 1 and 2 are the left and right edges, 3 the word.
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == word)
            return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {-1, -1};
}

} // namespace testsupport
