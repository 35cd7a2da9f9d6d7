#pragma once

#include <QList>
#include <QString>

class QDomDocument;
class QFrameChunk;

// Reads the "config.xml" of one catalogue entry. Catalogue files belong to
// the resource folder: they are only ever read, never repaired or rewritten.
class QReadFrameXML
{
public:
    QReadFrameXML() { }

    // A new entry (the caller owns it), or null when the file is missing or
    // does not parse. The entry's folder is left for the caller to set.
    static QFrameChunk* readFrameChunk(QString path);
    static int getVersionId(QString path);
    static int getAPPMinVersion(QString path);
    // Parses the file into doc; false, with a diagnostic line, when it is
    // missing or not well-formed XML.
    static bool isValidFile(QString path, QDomDocument& doc);

    // Every "config.xml" below folder, in path order so that entry 0 is the
    // same on every machine; a missing folder gives an empty list.
    static QList<QFrameChunk*> readCatalogue(const QString& folder);
};
