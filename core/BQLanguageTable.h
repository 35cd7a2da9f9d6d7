#pragma once

#include <QString>

// English names of the ISO 639 language codes found in stream metadata.
class BQLanguageTable
{
public:
    // Two-letter codes match the ISO 639-1 column exactly; three-letter
    // codes match the terminology column, then the bibliographic one; "und"
    // in any case is "Undefined". Anything else gives an empty text.
    static QString nameOfCode(const QString& code);
};
