/*
 * Stores values of several types in one map by copying their bytes into strings. The typed setters
 * go through setRaw and the typed getters through getRaw; no type is recorded, so a reader must
 * ask for the type that was written.
 */
#include "toolkit_b/table/QDataStorage.h"

#include <cstring>

template <typename T>
void QDataStorage::setRaw(const std::string& key, T value)
{
    std::string bytes(sizeof(T), '\0');
    std::memcpy(&bytes[0], &value, sizeof(T));
    m_values[key] = bytes;
}

// A missing key gives zero. Bytes beyond the stored ones stay zero, so an int of -1 read as a
// 64-bit value on a little-endian machine gives 4294967295.
template <typename T>
T QDataStorage::getRaw(const std::string& key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return T();
    unsigned char raw[sizeof(T)] = {};
    // The smaller size bounds the copy: a longer value is cut to its first sizeof(T) bytes.
    std::memcpy(raw, it->second.data(), std::min(sizeof(T), it->second.size()));
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

void QDataStorage::setStringValue(std::string key, std::string value)
{
    m_values[key] = value;
}
void QDataStorage::setIntValue(std::string key, int value)
{
    setRaw<int>(key, value);
}
void QDataStorage::setInt64Value(std::string key, long long value)
{
    setRaw<long long>(key, value);
}
void QDataStorage::setBoolValue(std::string key, bool value)
{
    // Stored as one byte, the same type that getBoolValue reads.
    setRaw<unsigned char>(key, value ? 1 : 0);
}
void QDataStorage::setDoubleValue(std::string key, double value)
{
    setRaw<double>(key, value);
}

std::string QDataStorage::getStringValue(std::string key)
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

int QDataStorage::getIntValue(std::string key)
{
    return getRaw<int>(key);
}
long long QDataStorage::getInt64Value(std::string key)
{
    return getRaw<long long>(key);
}
bool QDataStorage::getBoolValue(std::string key)
{
    return getRaw<unsigned char>(key) != 0;
}
double QDataStorage::getDoubleValue(std::string key)
{
    return getRaw<double>(key);
}
