#pragma once

#include <QString>

#include <functional>

// How outputs are named: pure text rules, with "taken" telling which paths
// are already used (on disk, or handed out earlier).
namespace OutputNaming {

using Taken = std::function<bool(const QString& path)>;

// Every "//" of a path becomes "/".
QString collapsed(QString path);
// A name without its extension; a dot before a separator (a stream named
// "../x") is no extension.
QString stem(const QString& name);
// Text from outside the user's typing made safe as a file-name part: no
// separators or control characters, no leading dots, at most 200 bytes of
// UTF-8 cut at whole characters; "_" when nothing is left.
QString sanitizedStem(const QString& text);

// The folder of a split item's outputs: folder + stem, else the first free
// "stem(n)". No trailing separator.
QString splitFolder(const QString& folder, const QString& stem, const Taken& taken);
// One output: "stem.ext", else the first free "stem(n).ext".
QString singleOutput(const QString& folder, const QString& stem, const QString& extension, const Taken& taken);
// A segment's output: the first free "stem_n.ext" from n = 1.
QString segmentOutput(const QString& folder, const QString& stem, const QString& extension, const Taken& taken);

} // namespace OutputNaming
