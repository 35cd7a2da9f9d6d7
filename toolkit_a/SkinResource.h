#pragma once

#include <QString>

// Where toolkit A finds the images it names itself (badge, message dialog).
class SkinResource
{
public:
    // The resource folder, without a trailing "/".
    static QString folder();
    // relative begins with "/", as "/pic/bg_msg.png".
    static QString path(const QString& relative);
};
