#pragma once

#include <map>
#include <string>

// A typed key/value store: every value kept as the raw bytes of its type.
class QDataStorage
{
public:
    virtual void setStringValue(std::string key, std::string value);
    virtual void setIntValue(std::string key, int value);
    virtual void setInt64Value(std::string key, long long value);
    virtual void setBoolValue(std::string key, bool value);
    virtual void setDoubleValue(std::string key, double value);
    virtual std::string getStringValue(std::string key);
    // A typed read of a shorter value zero-fills the missing bytes.
    virtual int getIntValue(std::string key);
    virtual long long getInt64Value(std::string key);
    virtual bool getBoolValue(std::string key);
    virtual double getDoubleValue(std::string key);

protected:
    ~QDataStorage() = default;

private:
    template <typename T>
    void setRaw(const std::string& key, T value);
    template <typename T>
    T getRaw(const std::string& key) const;

    std::map<std::string, std::string> m_values;
};
