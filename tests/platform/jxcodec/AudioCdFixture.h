// Writes an audio CD as a CUE sheet and its BIN image: one audio track per
// entry of trackSeconds (sine tones), with CD-Text titles.
#pragma once

#include <QString>
#include <QVector>

// Returns the .cue path, or "" with the reason in error.
QString writeAudioCdFixture(const QString &folder, const QVector<double> &trackSeconds, QString *error);
