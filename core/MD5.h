#pragma once

#include <QCryptographicHash>
#include <ostream>
#include <string>

// MD5 digest as lower-case hexadecimal text; names the cached thumbnails.
// The digest itself is Qt's; this keeps the incremental interface callers use.
class MD5
{
public:
    MD5();
    explicit MD5(const std::string& text);

    void update(const unsigned char* data, unsigned length);
    void update(const char* data, unsigned length);
    void finalize();

    // "" until finalize() has run.
    std::string hexdigest() const;
    std::string md5() const { return hexdigest(); }

private:
    bool m_finalized = false;
    QCryptographicHash m_hash;
    std::string m_hex;
};

std::ostream& operator<<(std::ostream& out, const MD5& md5);
