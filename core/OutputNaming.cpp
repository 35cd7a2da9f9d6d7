/*
 * Builds output names from text alone. A stem comes from an existing name or from cleaned outside
 * text, and the three naming functions join it to the folder and count upward until the taken
 * callback accepts a path. The callback must answer false at some point, or the count never ends.
 */
#include "core/OutputNaming.h"

namespace OutputNaming {

namespace {

const int kMaxStemBytes = 200;

} // namespace

QString collapsed(QString path)
{
    return path.replace(QStringLiteral("//"), QStringLiteral("/"));
}

QString stem(const QString& name)
{
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "clip.part.mp4" gives "clip.part", as the last dot counts.
    return dot > separator ? name.left(dot) : name;
}

QString sanitizedStem(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            clean += QLatin1Char('_');
        else
            clean += c;
    }
    int lead = 0;
    while (lead < clean.size() && clean.at(lead) == QLatin1Char('.'))
        ++lead;
    clean.remove(0, lead);

    // Cap at whole characters so that no UTF-8 sequence is cut in two.
    QString capped;
    int bytes = 0;
    for (int i = 0; i < clean.size(); ++i) {
        // A surrogate pair is measured and copied as one character. With 198 bytes taken, a
        // four-byte emoji would make 202, so the loop stops at 198.
        const int width = (clean.at(i).isHighSurrogate() && i + 1 < clean.size()) ? 2 : 1;
        const int charBytes = clean.mid(i, width).toUtf8().size();
        if (bytes + charBytes > kMaxStemBytes)
            break;
        capped += clean.mid(i, width);
        bytes += charBytes;
        i += width - 1;
    }
    // Text made only of dots ends up empty and becomes "_".
    return capped.isEmpty() ? QStringLiteral("_") : capped;
}

QString splitFolder(const QString& folder, const QString& stem, const Taken& taken)
{
    QString candidate = folder + stem;
    for (int n = 1; taken(candidate); ++n)
        candidate = collapsed(folder + stem + QStringLiteral("(%1)").arg(n));
    return candidate;
}

QString singleOutput(const QString& folder, const QString& stem, const QString& extension, const Taken& taken)
{
    QString candidate = collapsed(folder + stem + QStringLiteral(".%1").arg(extension));
    // The stem stays outside the arg() pattern, so a "%1" in a file name is not taken as a
    // placeholder.
    for (int n = 1; taken(candidate); ++n)
        candidate = collapsed(folder + stem + QStringLiteral("(%1).%2").arg(n).arg(extension));
    return candidate;
}

QString segmentOutput(const QString& folder, const QString& stem, const QString& extension, const Taken& taken)
{
    // Numbered from the start: the first segment of "clip" is "clip_1.mp4", not "clip.mp4".
    QString candidate = collapsed(folder + stem + QStringLiteral("_%1.%2").arg(1).arg(extension));
    for (int k = 2; taken(candidate); ++k)
        candidate = collapsed(folder + stem + QStringLiteral("_%1.%2").arg(k).arg(extension));
    return candidate;
}

} // namespace OutputNaming
