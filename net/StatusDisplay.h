#pragma once

// Where a server status check shows its region: one line of rich text and one small icon. The window
// implements it on the two labels of a status row; tests record what they are given.

#include <QString>

class StatusDisplay
{
public:
    virtual ~StatusDisplay() = default;
    // Rich text such as "<font color="#D8D3D3">West: Server is online</font>".
    virtual void setStatusText(const QString& text) = 0;
    // A resource path such as ":/icon_circle_green.png".
    virtual void setStatusIcon(const QString& resource) = 0;
};
