/*
 * Collects bytes in a Qt hash and, on the first finalize(), stores the digest as hex text for
 * later reads. Bytes must arrive before that call; building from a string does both steps, so such
 * an object takes no more updates.
 */
#include "core/MD5.h"

MD5::MD5()
    : m_hash(QCryptographicHash::Md5)
{
}

MD5::MD5(const std::string& text)
    : MD5()
{
    m_hash.addData(text.data(), static_cast<int>(text.size()));
    finalize();
}

void MD5::update(const unsigned char* data, unsigned length)
{
    update(reinterpret_cast<const char*>(data), length);
}

void MD5::update(const char* data, unsigned length)
{
    // Bytes added after finalizing would not change the stored digest.
    if (m_finalized || !data)
        return;
    m_hash.addData(data, static_cast<int>(length));
}

void MD5::finalize()
{
    if (m_finalized)
        return;
    m_hex = m_hash.result().toHex().toStdString();
    m_finalized = true;
}

std::string MD5::hexdigest() const
{
    return m_finalized ? m_hex : std::string();
}

std::ostream& operator<<(std::ostream& out, const MD5& md5)
{
    return out << md5.hexdigest();
}
